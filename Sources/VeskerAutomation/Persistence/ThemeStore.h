#pragma once

#include "VeskerAutomation/Appearance/Palette.h"
#include "VeskerAutomation/Persistence/AppTheme.h"

#include <QObject>

// Keeps the appearance choice, saves it, and picks the palette for a window.
class ThemeStore final : public QObject {
    Q_OBJECT

public:
    // The saved theme, else dark; the initial value is not written back.
    explicit ThemeStore(QObject* parent = nullptr);

    AppTheme theme() const { return theme_; }
    // Notifies only on a change, but saves "appTheme" on every assignment.
    void setTheme(AppTheme theme);

    // The palette for a window whose colour scheme is the given one: that scheme for the
    // system theme, else the theme's own.
    const Palette& palette(ColorScheme windowScheme) const;

signals:
    void themeChanged();

private:
    AppTheme theme_;
};
