/*
 * Formats numbers for the controls through std::to_chars, which ignores the locale; rounded()
 * builds on fixed(), while pan() makes its own short text.
 */
#include "VeskerAutomation/Views/Controls/ControlText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace ControlText {

QString fixed(double value, int decimals)
{
    // The longest "%.17f" of a double: sign, 309 digits, point, 17 decimals.
    std::array<char, 340> buffer;
    // The buffer is sized for 17 decimals, so the clamp also keeps the longest double within it.
    const int precision = std::clamp(decimals, 0, 17);
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                      precision);
    if (result.ec != std::errc())
        return QString();
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString rounded(double value)
{
    // std::round settles the halves first, so 2.5 becomes "3"; -0.3 still becomes "-0".
    return fixed(std::round(value), 0);
}

QString pan(double value)
{
    if (std::isnan(value) || std::fabs(value) < 0.03)
        return QStringLiteral("C");
    // Capping before the conversion keeps int() in range even for infinity: 1.7 gives "R100".
    const double percent = std::trunc(std::min(std::fabs(value), 1.0) * 100.0);
    return (value < 0 ? QStringLiteral("L") : QStringLiteral("R")) + QString::number(int(percent));
}

} // namespace ControlText
