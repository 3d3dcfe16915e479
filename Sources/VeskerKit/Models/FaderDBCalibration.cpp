/*
 * Interpolates the fader law from referencePoints and formats the result; displayString() builds
 * on decibels() and shows its absent value as minus infinity.
 */
#include "VeskerKit/Models/FaderDBCalibration.h"

#include <charconv>
#include <cstddef>

std::optional<double> FaderDBCalibration::decibels(std::int64_t rawValue)
{
    if (rawValue < 1)
        return std::nullopt;
    if (rawValue > 126)
        return 10.0;
    for (std::size_t i = 0; i + 1 < referencePoints.size(); ++i) {
        const Point& low = referencePoints[i];
        const Point& high = referencePoints[i + 1];
        if (low.rawValue <= rawValue && rawValue <= high.rawValue) {
            // Raw 112 lies between 106 (0 dB) and 118 (+5 dB): 6 / 12 = 0.5, giving +2.5 dB.
            // Neighbouring raw values must differ, or this divides by zero.
            const double fraction = double(rawValue - low.rawValue) / double(high.rawValue - low.rawValue);
            return low.decibels + (high.decibels - low.decibels) * fraction;
        }
    }
    return std::nullopt;
}

QString FaderDBCalibration::displayString(std::int64_t rawValue)
{
    const std::optional<double> dB = decibels(rawValue);
    if (!dB)
        return QStringLiteral(u"-\u221E");

    // to_chars is locale-independent and rounds like printf in the C locale; QString::number
    // rounds halves up and would differ on exact .x5 values.
    char text[32];
    char* begin = text;
    // to_chars writes a minus but never a plus, so raw 106 needs this to show "+0.0".
    if (*dB >= 0)
        *begin++ = '+';
    const auto result = std::to_chars(begin, text + sizeof text, *dB, std::chars_format::fixed, 1);
    return QString::fromLatin1(text, result.ptr - text);
}
