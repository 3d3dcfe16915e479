#pragma once

#include <QString>

#include <array>
#include <optional>

// The user's choice of appearance, stored under "appTheme" by its raw value.
enum class AppTheme { system, dark, light };

// In the order of the settings sheet's picker.
inline constexpr std::array<AppTheme, 3> allAppThemes{AppTheme::system, AppTheme::dark, AppTheme::light};

// "system", "dark", "light".
QString appThemeRawValue(AppTheme theme);
// Exactly one of the raw values (case-sensitive), else absent.
std::optional<AppTheme> appThemeFromRawValue(const QString& rawValue);
// "System", "Dark", "Light", as the settings sheet shows them.
QString appThemeTitle(AppTheme theme);
