#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstdint>
#include <optional>

// The four frame rates of MIDI Time Code; the raw value is the MTC rate code (0-3), which is
// also how a rate is stored in session files.
class MTCFrameRate {
public:
    enum Value : std::uint8_t {
        fps24 = 0,
        fps25 = 1,
        fps30Drop = 2,
        fps30 = 3,
    };

    constexpr MTCFrameRate(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // Any number but 0-3 gives nothing.
    static constexpr std::optional<MTCFrameRate> fromRawValue(std::int64_t raw)
    {
        if (raw < 0 || raw > 3)
            return std::nullopt;
        return MTCFrameRate(static_cast<Value>(raw));
    }

    constexpr int rawValue() const { return value_; }

    // Drop-frame counts like 30 fps: no frame numbers are skipped.
    constexpr std::int64_t framesPerSecond() const
    {
        switch (value_) {
        case fps24:
            return 24;
        case fps25:
            return 25;
        case fps30Drop:
        case fps30:
            return 30;
        }
        return 30;
    }

    // "24 fps", "25 fps", "29.97 fps (drop)", "30 fps".
    QString description() const;

private:
    Value value_;
};

inline size_t qHash(MTCFrameRate rate, size_t seed = 0) noexcept
{
    return ::qHash(rate.rawValue(), seed);
}
