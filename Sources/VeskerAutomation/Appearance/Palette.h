#pragma once

#include <QColor>
#include <QPalette>

// The colour scheme in effect for a window.
enum class ColorScheme { light, dark };

// The seventeen neutral colours of the window. There are two, built once and shared; a view
// that was never handed a palette draws with the dark one.
struct Palette {
    QColor appBackground;
    QColor panelBackground;
    QColor inputPanelBackground;
    QColor masterPanelBackground;
    QColor stripBackground;
    QColor channelStripBackground;
    QColor faderBankBackground;
    QColor stripBorder;
    QColor panelBorder;
    QColor dividerColor;
    QColor switchOffFill;
    QColor switchStroke;
    QColor tickColor;
    QColor knurlColor;
    QColor knobStroke;
    QColor grooveColor;
    QColor faderTickColor;

    bool operator==(const Palette&) const = default;

    static const Palette& dark();
    static const Palette& light();
};

// The application's QPalette for a palette: the standard widgets (menus, dialogs, text fields,
// the manual) in the window's own colours.
QPalette applicationPalette(const Palette& palette);
