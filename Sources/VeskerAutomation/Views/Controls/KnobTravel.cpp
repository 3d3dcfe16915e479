/*
 * Maps a knob's value to a position 0…1 and back, on a linear or logarithmic scale. Drag and wheel
 * steps share one path: fraction() of the value, a shift, a clamp to 0…1, valueAt(), then the
 * detent. Since the clamp acts on the position, a start beyond the range comes back into it.
 */
#include "VeskerAutomation/Views/Controls/KnobTravel.h"

#include "VeskerAutomation/Views/Controls/ControlText.h"

#include <algorithm>
#include <cmath>

double KnobTravel::fraction(double value) const
{
    double p;
    if (logarithmic)
        p = (std::log(std::max(value, lower)) - std::log(lower)) / (std::log(upper) - std::log(lower));
    else
        p = (value - lower) / (upper - lower);
    // NaN takes this branch too: std::max hands a NaN value through, and an empty range gives 0/0.
    if (std::isnan(p) || p < 0)
        return 0;
    return std::min(p, 1.0);
}

double KnobTravel::valueAt(double p) const
{
    if (logarithmic)
        return std::exp(std::log(lower) + p * (std::log(upper) - std::log(lower)));
    return lower + p * (upper - lower);
}

double KnobTravel::detented(double value) const
{
    if (!hasCenterDetent)
        return value;
    const double centre = (lower + upper) / 2;
    // Over 0…100 the snap reaches less than 2.5 from 50: 48 becomes 50, 47 stays.
    return std::abs(value - centre) < (upper - lower) * 0.025 ? centre : value;
}

double KnobTravel::dragValue(double start, double dy) const
{
    return detented(valueAt(std::clamp(fraction(start) - dy / dragSpan, 0.0, 1.0)));
}

double KnobTravel::scrollValue(double value, double delta) const
{
    double p = fraction(value) + delta / wheelSpan;
    // A NaN delta counts as no movement.
    if (std::isnan(p))
        p = fraction(value);
    return detented(valueAt(std::clamp(p, 0.0, 1.0)));
}

double KnobTravel::centreValue() const
{
    if (logarithmic)
        return std::exp(std::log(lower) + 0.5 * (std::log(upper) - std::log(lower)));
    return lower + 0.5 * (upper - lower);
}

double KnobTravel::angle(double value) const
{
    return minAngle + fraction(value) * (maxAngle - minAngle);
}

double KnobTravel::tickAngle(int index)
{
    return minAngle + (maxAngle - minAngle) * index / (tickCount - 1);
}

QString KnobTravel::positionText(double value) const
{
    return ControlText::rounded(fraction(value) * 127);
}

QString KnobTravel::defaultValueText(double value)
{
    return ControlText::fixed(value, 0);
}
