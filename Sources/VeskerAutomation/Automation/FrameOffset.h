#pragma once

#include "VeskerKit/MIDI/MTCFrameRate.h"
#include "VeskerKit/MIDI/TimecodePosition.h"

#include <cstdint>

// Frame arithmetic of the pass engine. Values read from session files can be anything, so every
// sum and product here saturates at the ends of the signed 64-bit range instead of overflowing.
struct FrameOffset {
    static std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);
    static std::int64_t saturatingSub(std::int64_t a, std::int64_t b);

    // The position's frame count at `rate`. At the position's own frames per second that is its
    // totalFrames(); at another one the position is converted by time, rounding down to a whole
    // frame of `rate` (both 30 fps rates count alike).
    static std::int64_t framesAt(const TimecodePosition& position, MTCFrameRate rate);

    // Frames from a pass's start to `position`, counted at the pass's frame rate.
    static std::int64_t between(const TimecodePosition& start, const TimecodePosition& position, MTCFrameRate passRate)
    {
        return saturatingSub(framesAt(position, passRate), framesAt(start, passRate));
    }

    // A fader value held to what the console takes: 0 to 127.
    static std::int64_t clampFader(std::int64_t value) { return value < 0 ? 0 : value > 127 ? 127 : value; }

    FrameOffset() = delete;
};
