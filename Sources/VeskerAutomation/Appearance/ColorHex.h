#pragma once

#include <QColor>
#include <QString>

// The opaque sRGB colour of a hex text such as "8A8A8A". The text is read as one hexadecimal
// number the way a string scanner reads it: leading white space and an optional "0x" are
// skipped, digits of either case are taken up to the first other character, and nothing read
// gives 0 (so "#8A8A8A" is black). Only the low 24 bits count: red, green, blue.
QColor colorFromHex(const QString& text);
