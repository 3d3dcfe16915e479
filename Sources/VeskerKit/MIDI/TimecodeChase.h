#pragma once

#include "VeskerKit/MIDI/MTCFrameRate.h"
#include "VeskerKit/MIDI/TimecodePosition.h"

#include <cstdint>
#include <optional>

// A timecode position that runs between MTC updates, for playing and recording frame by frame.
//
// MTC completes a position only every two frames. The quarter frame that completes it (piece 7
// of a cycle that began at frame F) marks F + 1 3/4 on the recorder at the moment it arrived; from
// there the position advances with the monotonic clock at the frame rate (29.97 frames a second
// for drop-frame, whose skipped frame numbers it skips too). It never runs more than two frames
// past the last completed position (a stalled recorder is held there), and never goes backwards
// unless timecode itself steps back or locates.
//
// A full frame is a locate, except that one at or just behind the running position while it
// runs is the one a recorder sends when it stops: the position is held where it is, so that what
// was played is not played again.
class TimecodeChase {
public:
    struct Reading {
        TimecodePosition position; // the whole frame reached
        double fraction = 0;       // how far into that frame, 0 to below 1
        // Until the next frame begins; absent while the position is held.
        std::optional<std::uint64_t> nsToNextFrame;
    };

    // A full frame this many frames behind the running (or held) position, or one ahead, holds
    // it there instead of locating.
    static constexpr double stopFrameWindowBehind = 3;
    static constexpr double stopFrameWindowAhead = 1;

    // A completed quarter-frame cycle: `completed` as the decoder gives it (the cycle's frame plus
    // two), `arrivalNs` when its last piece arrived (monotonic nanoseconds).
    void received(const TimecodePosition& completed, std::uint64_t arrivalNs);
    // When the frame `realFrame` (counted without gaps) begins on the clock of the arrival times
    // if timecode runs on from its last update; nothing while the position is held.
    std::optional<std::uint64_t> startOf(std::int64_t realFrame) const;
    // A full-frame message, handled at `nowNs`.
    void located(const TimecodePosition& position, std::uint64_t nowNs);
    // The position at `nowNs`; nothing before any timecode came. With `aheadNs`, where it will
    // stand that much later if timecode goes on (the two frames it may run past the last
    // completed position count from `nowNs`).
    std::optional<Reading> at(std::uint64_t nowNs, std::uint64_t aheadNs = 0);

    // Real frames per second of a rate, and frame numbers counted without gaps (drop-frame skips
    // the frame numbers 0 and 1 of most minutes; the other rates count as their positions do).
    static double realFramesPerSecond(MTCFrameRate rate);
    static std::int64_t realFrame(MTCFrameRate rate, std::int64_t totalFrames);
    static std::int64_t totalFramesOfReal(MTCFrameRate rate, std::int64_t realFrame);

private:
    double runningValue(std::uint64_t nowNs) const;

    bool hasPosition_ = false;
    bool held_ = false;
    MTCFrameRate rate_ = MTCFrameRate::fps30;
    double anchorValue_ = 0; // in real frames
    std::uint64_t anchorNs_ = 0;
    double cap_ = 0;
    double heldValue_ = 0;
    std::int64_t lastCompleted_ = 0; // total frames of the last completed or located position
    std::optional<double> floor_;    // the last value read
};
