/*
 * Holds the chosen theme, starting from the saved one, and resolves it to a palette.
 */
#include "VeskerAutomation/Persistence/ThemeStore.h"

#include "VeskerAutomation/Persistence/SavedSettings.h"

ThemeStore::ThemeStore(QObject* parent) : QObject(parent), theme_(SavedSettings::appTheme().value_or(AppTheme::dark)) {}

void ThemeStore::setTheme(AppTheme theme)
{
    if (theme_ != theme) {
        theme_ = theme;
        emit themeChanged();
    }
    // Outside the comparison, so that choosing dark while it is only the fallback still stores it.
    SavedSettings::setAppTheme(theme_);
}

const Palette& ThemeStore::palette(ColorScheme windowScheme) const
{
    // The window's scheme survives only for the system theme.
    ColorScheme scheme = windowScheme;
    if (theme_ == AppTheme::dark)
        scheme = ColorScheme::dark;
    else if (theme_ == AppTheme::light)
        scheme = ColorScheme::light;
    return scheme == ColorScheme::dark ? Palette::dark() : Palette::light();
}
