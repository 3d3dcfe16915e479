#pragma once

#include <QString>

// Number texts of the console controls, written by the C library's rules whatever the locale:
// "%.Nf" rounds the binary value (2.5 gives "2", -0.3 gives "-0"), never as Qt's formatting
// does. Any double can be written, NaN and infinities included; nothing is converted to an
// integer type on the way, so no value overflows.
namespace ControlText {

// The value with `decimals` digits after the point (0 to 17), as "%.*f" writes it.
QString fixed(double value, int decimals);

// The value rounded to a whole number with halves away from zero, then written as "%.0f".
QString rounded(double value);

// A pan knob's text: "C" within 0.03 of the centre, else "L" or "R" and the whole percent of
// |v| truncated toward zero (-0.5 "L50", 0.29 "R28" since 0.29 × 100 is just below 29). A value
// past ±1, which only a session file brings, reads as the end stop it is drawn at; NaN as "C".
QString pan(double value);

} // namespace ControlText
