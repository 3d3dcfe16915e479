#pragma once

#include "VeskerAutomation/Appearance/Palette.h"

#include <QObject>

class ThemeStore;

// The application's look: the interface font for every widget, and the palette of the chosen
// theme. The system theme follows the desktop's light or dark appearance, told from the
// platform's own window colour, and is looked at again when the desktop's theme changes.
class AppAppearance final : public QObject {
    Q_OBJECT

public:
    // Sets the font and applies the theme's palette at once.
    explicit AppAppearance(ThemeStore& themeStore, QObject* parent = nullptr);
    ~AppAppearance() override;

    // The desktop's appearance: dark when the platform's window colour is dark.
    static ColorScheme systemColorScheme();
    // The scheme in effect for the windows now.
    ColorScheme colorScheme() const { return scheme_; }

    // Applies the palette of the theme (and the desktop's appearance for the system theme).
    void apply();

signals:
    void colorSchemeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ThemeStore& themeStore_;
    ColorScheme scheme_ = ColorScheme::dark;
    bool refreshQueued_ = false;
};
