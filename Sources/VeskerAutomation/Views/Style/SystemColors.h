#pragma once

#include "VeskerAutomation/Persistence/Palette.h"

#include <QColor>

// The named colours the views draw with beside the palette: signal colours (red, orange, green,
// yellow, accent) and the primary and secondary text colours, each in the shade that reads on a
// dark or a light palette. Without a palette argument they follow ViewPalette::current().
namespace SystemColors {

using ColorFunction = QColor (*)(const Palette&);

bool isDark(const Palette& palette);

QColor red(const Palette& palette);
QColor orange(const Palette& palette);
QColor green(const Palette& palette);
QColor yellow(const Palette& palette);
QColor accent(const Palette& palette);
QColor primary(const Palette& palette);
QColor secondary(const Palette& palette);

QColor red();
QColor orange();
QColor green();
QColor yellow();
QColor accent();
QColor primary();
QColor secondary();

// The colour with its alpha multiplied by `opacity`.
QColor withOpacity(QColor color, qreal opacity);

} // namespace SystemColors
