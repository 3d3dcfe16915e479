#pragma once

#include "VeskerKit/MIDI/TimecodePosition.h"

#include <array>
#include <cstdint>
#include <optional>

// Assembles the eight quarter-frame pieces of one two-frame MTC cycle. Only an unbroken run of
// pieces 0 to 7 yields a time; after a gap or disorder it waits for the next piece 0, so
// timecode running backwards never yields one.
struct MTCDecoder {
    std::array<std::uint8_t, 8> pieces{};
    std::int64_t expectedNextPiece = 0;

    // One quarter-frame data byte (0ppp vvvv). Returns the time when the byte completes a cycle:
    // the time the cycle carries plus the two frames its transmission took.
    std::optional<TimecodePosition> handleQuarterFrame(std::int64_t dataByte);

    friend bool operator==(const MTCDecoder&, const MTCDecoder&) = default;
};
