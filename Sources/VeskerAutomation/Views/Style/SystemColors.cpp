#include "VeskerAutomation/Views/Style/SystemColors.h"

#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QWidget>

namespace SystemColors {

bool isDark(const Palette& palette)
{
    return palette.panelBackground.lightnessF() < 0.5;
}

QColor red(const Palette& p)
{
    return isDark(p) ? QColor(255, 69, 58) : QColor(255, 59, 48);
}
QColor orange(const Palette& p)
{
    return isDark(p) ? QColor(255, 159, 10) : QColor(255, 149, 0);
}
QColor green(const Palette& p)
{
    return isDark(p) ? QColor(48, 209, 88) : QColor(40, 180, 70);
}
QColor yellow(const Palette& p)
{
    return isDark(p) ? QColor(255, 214, 10) : QColor(255, 204, 0);
}
QColor accent(const Palette& p)
{
    return isDark(p) ? QColor(10, 132, 255) : QColor(0, 122, 255);
}
QColor primary(const Palette& p)
{
    return isDark(p) ? QColor(255, 255, 255, 217) : QColor(0, 0, 0, 217);
}
// Dark enough on the light palette to read at 4.5:1 also in the locator wells and mode plates,
// which lay black at 30-35 % over the window.
QColor secondary(const Palette& p)
{
    return isDark(p) ? QColor(235, 235, 245, 153) : QColor(0, 0, 0, 191);
}

QColor red()
{
    return red(ViewPalette::current());
}
QColor orange()
{
    return orange(ViewPalette::current());
}
QColor green()
{
    return green(ViewPalette::current());
}
QColor yellow()
{
    return yellow(ViewPalette::current());
}
QColor accent()
{
    return accent(ViewPalette::current());
}
QColor primary()
{
    return primary(ViewPalette::current());
}
QColor secondary()
{
    return secondary(ViewPalette::current());
}

QColor lampRed()
{
    return red(Palette::dark());
}
QColor lampGreen()
{
    return green(Palette::dark());
}
QColor lampOrange()
{
    return orange(Palette::dark());
}
QColor lampYellow()
{
    return yellow(Palette::dark());
}

QColor controlText(const QWidget* widget)
{
    // The light palette's strips and master panel are a mid grey (7C7875) on which only black
    // reads at 4.5:1; on the dark palette the text is dimmed no further than the scale labels,
    // drawn at 85 % of it, allow.
    QColor color = widget->palette().color(QPalette::WindowText);
    if (color.lightnessF() < 0.5)
        return Qt::black;
    color.setAlphaF(0.68f);
    return color;
}

QColor selection(const QWidget* widget)
{
    return widget->palette().color(QPalette::Highlight);
}

QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

} // namespace SystemColors
