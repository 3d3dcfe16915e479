/*
 * Converts a timecode position between its separate fields, a single running frame count, display
 * text and a JSON record. Arithmetic on positions goes through the frame count: the fields are
 * collapsed, the offset is added and the fields are rebuilt. Sums and products saturate at the
 * 64-bit limits, so extreme field values cannot wrap round. Reading JSON is all or nothing.
 */
#include "VeskerKit/MIDI/TimecodePosition.h"

#include <charconv>
#include <limits>

namespace {

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t result = 0;
    // Addition overflows only when both operands share a sign, so the sign of b alone picks the
    // limit.
    if (__builtin_add_overflow(a, b, &result))
        return b > 0 ? int64Max : int64Min;
    return result;
}

std::int64_t saturatingMul(std::int64_t a, std::int64_t b)
{
    std::int64_t result = 0;
    // An overflowing product has no zero factor, so comparing the signs is enough.
    if (__builtin_mul_overflow(a, b, &result))
        return (a < 0) != (b < 0) ? int64Min : int64Max;
    return result;
}

// "%02d" of a signed 64-bit value: at least two characters, zero-padded after any sign.
void appendField(char*& out, std::int64_t value)
{
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    const std::ptrdiff_t length = end - digits;
    // 5 becomes "05"; -5 already fills two characters and stays as it is.
    if (length < 2)
        *out++ = '0';
    for (const char* p = digits; p != end; ++p)
        *out++ = *p;
}

// An integer field of a stored record: a JSON number with a whole value (5.0 is 5, 5.5 is not).
std::optional<std::int64_t> integerField(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    // toInteger() returns its default for a number that is not whole, so two different defaults
    // expose it: 5.5 reads as 0 and then 1, while 5.0 reads as 5 both times.
    const std::int64_t a = value.toInteger(0);
    const std::int64_t b = value.toInteger(1);
    if (a != b)
        return std::nullopt;
    return a;
}

} // namespace

TimecodePosition::TimecodePosition(MTCFrameRate rate, std::int64_t totalFrames) : frameRate(rate)
{
    const std::int64_t fps = rate.framesPerSecond();
    // Counts below zero become 00:00:00:00. Hours do not wrap at 24. At 30 fps, 107892 frames are
    // 3596 s and 12 frames, giving 00:59:56:12.
    const std::int64_t t = totalFrames < 0 ? 0 : totalFrames;
    const std::int64_t s = t / fps;
    hours = s / 3600;
    minutes = (s / 60) % 60;
    seconds = s % 60;
    frames = t % fps;
}

std::int64_t TimecodePosition::totalFrames() const
{
    // Works from hours down, saturating at each step; drop-frame counts a full 30 frames for every
    // second.
    std::int64_t total = saturatingAdd(saturatingMul(hours, 60), minutes);
    total = saturatingAdd(saturatingMul(total, 60), seconds);
    total = saturatingMul(total, frameRate.framesPerSecond());
    return saturatingAdd(total, frames);
}

void TimecodePosition::addFrames(std::int64_t n)
{
    *this = TimecodePosition(frameRate, saturatingAdd(totalFrames(), n));
}

QString TimecodePosition::displayString() const
{
    // Room for four fields of up to 21 characters and three colons; no terminator is written, so
    // the length is passed on.
    char text[4 * 21 + 3];
    char* out = text;
    appendField(out, hours);
    *out++ = ':';
    appendField(out, minutes);
    *out++ = ':';
    appendField(out, seconds);
    *out++ = ':';
    appendField(out, frames);
    return QString::fromLatin1(text, out - text);
}

QJsonObject TimecodePosition::toJson() const
{
    return QJsonObject{
        {QStringLiteral("frameRate"), frameRate.rawValue()}, {QStringLiteral("hours"), qint64(hours)},
        {QStringLiteral("minutes"), qint64(minutes)},        {QStringLiteral("seconds"), qint64(seconds)},
        {QStringLiteral("frames"), qint64(frames)},
    };
}

std::optional<TimecodePosition> TimecodePosition::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto rawRate = integerField(object, QLatin1StringView("frameRate"));
    const auto h = integerField(object, QLatin1StringView("hours"));
    const auto m = integerField(object, QLatin1StringView("minutes"));
    const auto s = integerField(object, QLatin1StringView("seconds"));
    const auto f = integerField(object, QLatin1StringView("frames"));
    // A missing key reads as undefined, not as a number, so it rejects the record just as a
    // fractional value does.
    if (!rawRate || !h || !m || !s || !f)
        return std::nullopt;
    const auto rate = MTCFrameRate::fromRawValue(*rawRate);
    if (!rate)
        return std::nullopt;
    return TimecodePosition(*rate, *h, *m, *s, *f);
}
