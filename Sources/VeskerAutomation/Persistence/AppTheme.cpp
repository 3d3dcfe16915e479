/*
 * Maps each theme to its stored text and its displayed title. Reading compares the text with what
 * the writing direction produces, so the stored spellings exist in one place.
 */
#include "VeskerAutomation/Persistence/AppTheme.h"

QString appThemeRawValue(AppTheme theme)
{
    switch (theme) {
    case AppTheme::system:
        return QStringLiteral("system");
    case AppTheme::dark:
        return QStringLiteral("dark");
    case AppTheme::light:
        return QStringLiteral("light");
    }
    return {};
}

std::optional<AppTheme> appThemeFromRawValue(const QString& rawValue)
{
    // A theme left out of allAppThemes could be written but would read back as absent.
    for (AppTheme theme : allAppThemes) {
        if (appThemeRawValue(theme) == rawValue)
            return theme;
    }
    return std::nullopt;
}

QString appThemeTitle(AppTheme theme)
{
    switch (theme) {
    case AppTheme::system:
        return QStringLiteral("System");
    case AppTheme::dark:
        return QStringLiteral("Dark");
    case AppTheme::light:
        return QStringLiteral("Light");
    }
    return {};
}
