#pragma once

#include "VeskerAutomation/Appearance/Palette.h"

#include <QColor>

class QWidget;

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

// The lamps of switches and indicators: one shade in both themes, since a switch keeps the
// colour it was built with.
QColor lampRed();
QColor lampGreen();
QColor lampOrange();
QColor lampYellow();

// The console controls' captions and scale labels: the widget's text colour, dimmed. Its own
// shade rather than secondary(): the light palette's strips are a mid grey.
QColor controlText(const QWidget* widget);
// The selection ring of a knob: the widget palette's highlight.
QColor selection(const QWidget* widget);

// The colour with its alpha multiplied by `opacity`.
QColor withOpacity(QColor color, qreal opacity);

} // namespace SystemColors
