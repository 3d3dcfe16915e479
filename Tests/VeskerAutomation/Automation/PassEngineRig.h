#pragma once

#include "Support/ControlChanges.h"
#include "VeskerAutomation/Automation/PassEngine.h"
#include "VeskerAutomation/Automation/PassStore.h"
#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerAutomation/Snapshots/SnapshotStore.h"

#include "PlatformMIDI/VirtualSystem.h"
#include "VeskerKit/MIDI/MTCClock.h"
#include "VeskerKit/MIDI/TimecodeChase.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <cstdint>
#include <memory>
#include <vector>

// A pass engine wired as in the application, against a virtual MIDI system: a timecode source
// that the test drives frame by frame, and a console destination whose received Control Changes
// the test reads back. Time never passes by itself: the clock's uptime moves only when the test
// says so, and the engine ticks only when the test calls tick().
struct PassEngineRig {
    using ControlChange = ::ControlChange;

    static constexpr std::int32_t timecodeSourceID = 5001;
    static constexpr std::int32_t consoleDestinationID = 6001;

    PassEngineRig();
    ~PassEngineRig();

    // Sends the quarter-frame cycle after which the clock shows `position` (and is rolling).
    void showPosition(const TimecodePosition& position);
    // One quarter-frame data byte that arrived at `arrivalNs` (the rig's uptime clock).
    void sendQuarterFrame(std::uint8_t data, std::uint64_t arrivalNs);
    // A full-frame message: the position is set, the rolling state stays.
    void locate(const TimecodePosition& position);
    // Lets more than half a second pass without timecode and runs the watchdog.
    void stopTimecode();
    // A move on the console's surface, as it arrives from the console's MIDI.
    void consoleSends(int controller, int value) { console.handle(controller, value); }

    // Everything sent to the console since the last call, after the output's pacing has run.
    std::vector<ControlChange> sent();

    std::shared_ptr<PlatformMIDI::VirtualSystem> system;
    std::uint64_t uptime = 1'000'000'000;
    PlatformMIDI::EndpointRef timecodeSource = 0;
    PlatformMIDI::EndpointRef consoleDestination = 0;
    ConsoleModel console;
    std::unique_ptr<MTCClock> clock;
    std::unique_ptr<MIDIOutputManager> output;
    SnapshotStore snapshots;
    PassStore passes;
    std::unique_ptr<PassEngine> engine;
};

// A timecode position at 25 fps unless said otherwise.
TimecodePosition timecode(std::int64_t hours, std::int64_t minutes, std::int64_t seconds, std::int64_t frames,
                          MTCFrameRate rate = MTCFrameRate::fps25);
TimecodePosition framesAfter(TimecodePosition position, std::int64_t frames);
