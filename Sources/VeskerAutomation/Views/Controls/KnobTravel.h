#pragma once

#include <QString>

// The value maths of a rotary knob over lo…hi (lo < hi; lo > 0 when logarithmic): where a
// value stands on the 270-degree sweep, and what each gesture writes.
struct KnobTravel {
    double lower = 0;
    double upper = 1;
    bool logarithmic = false;
    bool hasCenterDetent = false;

    static constexpr double minAngle = -135;
    static constexpr double maxAngle = 135;
    static constexpr int tickCount = 11;
    // Points of vertical drag, and wheel units, that sweep the whole range.
    static constexpr double dragSpan = 150;
    static constexpr double wheelSpan = 300;

    // The position 0…1 of a value: below the range, above it and NaN stand at the end stops.
    double fraction(double value) const;
    // The value at a position 0…1.
    double valueAt(double fraction) const;
    // Within 2.5 % of the range of its arithmetic centre, a value snaps to it (with the detent).
    double detented(double value) const;

    // A drag `dy` points down (positive) from the start value.
    double dragValue(double start, double dy) const;
    // A wheel turn of `delta` units from the current value (positive raises it).
    double scrollValue(double value, double delta) const;
    // What a double click writes: the centre, geometric when logarithmic; no detent.
    double centreValue() const;

    // The pointer's angle, degrees clockwise from straight up.
    double angle(double value) const;
    // The angle of tick i of 0…10.
    static double tickAngle(int index);
    // The position text 0…127 ("%.0f" of the position times 127, halves away from zero).
    QString positionText(double value) const;
    // The default value text: "%.0f" of the value under C rules.
    static QString defaultValueText(double value);
};
