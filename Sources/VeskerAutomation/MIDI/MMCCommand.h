#pragma once

// The transport commands sent to a recorder by MIDI Machine Control.
enum class MMCCommand {
    stop,
    play,
    fastForward,
    rewind,
    recordStrobe,
    recordExit,
    pause,
};
