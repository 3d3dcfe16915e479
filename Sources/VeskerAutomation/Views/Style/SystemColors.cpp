#include "VeskerAutomation/Views/Style/SystemColors.h"

#include "VeskerAutomation/Views/Style/ViewPalette.h"

namespace SystemColors {

bool isDark(const Palette& palette)
{
    return palette.panelBackground.lightnessF() < 0.5;
}

QColor red(const Palette& p) { return isDark(p) ? QColor(255, 69, 58) : QColor(255, 59, 48); }
QColor orange(const Palette& p) { return isDark(p) ? QColor(255, 159, 10) : QColor(255, 149, 0); }
QColor green(const Palette& p) { return isDark(p) ? QColor(48, 209, 88) : QColor(40, 180, 70); }
QColor yellow(const Palette& p) { return isDark(p) ? QColor(255, 214, 10) : QColor(255, 204, 0); }
QColor accent(const Palette& p) { return isDark(p) ? QColor(10, 132, 255) : QColor(0, 122, 255); }
QColor primary(const Palette& p) { return isDark(p) ? QColor(255, 255, 255, 217) : QColor(0, 0, 0, 217); }
// Dark enough on the light palette to read at 4.5:1 also in the locator wells and mode plates,
// which lay black at 30-35 % over the window.
QColor secondary(const Palette& p) { return isDark(p) ? QColor(235, 235, 245, 153) : QColor(0, 0, 0, 191); }

QColor red() { return red(ViewPalette::current()); }
QColor orange() { return orange(ViewPalette::current()); }
QColor green() { return green(ViewPalette::current()); }
QColor yellow() { return yellow(ViewPalette::current()); }
QColor accent() { return accent(ViewPalette::current()); }
QColor primary() { return primary(ViewPalette::current()); }
QColor secondary() { return secondary(ViewPalette::current()); }

QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

} // namespace SystemColors
