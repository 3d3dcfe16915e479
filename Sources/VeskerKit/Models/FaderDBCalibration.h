#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The console's fader law: raw 7-bit fader value to dB, for the readout, the fader scales and
// the NULL comparison.
struct FaderDBCalibration {
    struct Point {
        std::int64_t rawValue;
        double decibels;
    };

    // Ascending raw value; the fader scales are drawn from this same list.
    static constexpr std::array<Point, 12> referencePoints{{
        {1, -60.0},
        {5, -50.0},
        {9, -40.0},
        {25, -30.0},
        {40, -25.0},
        {49, -20.0},
        {61, -15.0},
        {77, -10.0},
        {91, -5.0},
        {106, 0.0},
        {118, 5.0},
        {127, 10.0},
    }};

    // Absent (minus infinity) below raw 1, +10 dB above raw 126, else linear between the two
    // reference points that enclose the value.
    static std::optional<double> decibels(std::int64_t rawValue);

    // "-∞", "+%.1f" for 0 dB and above, "%.1f" below: rounded as C's printf rounds the binary
    // value (raw 15 is -36.25 dB and shows "-36.2").
    static QString displayString(std::int64_t rawValue);

    FaderDBCalibration() = delete;
};
