#pragma once

#include "VeskerKit/MIDI/MTCFrameRate.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>

// One point of timecode at a frame rate. Fields are stored as given (from MIDI or a file) without
// range checks; the conversions produce normalised fields.
//
// Frame counts that would leave the signed 64-bit range (only corrupt files produce such fields)
// saturate at the range's ends instead of overflowing.
struct TimecodePosition {
    MTCFrameRate frameRate = MTCFrameRate::fps24;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::int64_t frames = 0;

    TimecodePosition() = default;
    TimecodePosition(MTCFrameRate rate, std::int64_t h, std::int64_t m, std::int64_t s, std::int64_t f)
        : frameRate(rate)
        , hours(h)
        , minutes(m)
        , seconds(s)
        , frames(f)
    {}
    // A negative count gives 00:00:00:00. Hours are not wrapped at 24.
    TimecodePosition(MTCFrameRate rate, std::int64_t totalFrames);

    // ((hours x 60 + minutes) x 60 + seconds) x fps + frames, saturated.
    std::int64_t totalFrames() const;

    // Moves by n frames (saturated); never goes below 00:00:00:00 and normalises the fields.
    void addFrames(std::int64_t n);

    // "HH:MM:SS:FF", each field at least two digits; the rate is not shown.
    QString displayString() const;

    // Session-file form: {"frameRate": 0-3, "hours", "minutes", "seconds", "frames"}, all required
    // integers; anything else gives nothing.
    QJsonObject toJson() const;
    static std::optional<TimecodePosition> fromJson(const QJsonValue& value);

    friend bool operator==(const TimecodePosition&, const TimecodePosition&) = default;
};
