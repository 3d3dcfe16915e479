#include "VeskerAutomation/Views/Window/AppAppearance.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Persistence/ThemeStore.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QTimer>

AppAppearance::AppAppearance(ThemeStore& themeStore, QObject* parent) : QObject(parent), themeStore_(themeStore)
{
    QApplication::setFont(ViewFonts::ui(13));
    connect(&themeStore_, &ThemeStore::themeChanged, this, &AppAppearance::apply);
    qApp->installEventFilter(this);
    apply();
}

AppAppearance::~AppAppearance()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

ColorScheme AppAppearance::systemColorScheme()
{
    // The application's palette is ours once a theme is applied. An empty palette set on the
    // application resolves every colour from the platform's, which is what is read here; the
    // caller applies its own palette again right after.
    QApplication::setPalette(QPalette());
    return QApplication::palette().color(QPalette::Window).lightnessF() < 0.5 ? ColorScheme::dark : ColorScheme::light;
}

void AppAppearance::apply()
{
    ColorScheme scheme = ColorScheme::dark;
    switch (themeStore_.theme()) {
    case AppTheme::system:
        scheme = systemColorScheme();
        break;
    case AppTheme::dark:
        scheme = ColorScheme::dark;
        break;
    case AppTheme::light:
        scheme = ColorScheme::light;
        break;
    }
    ViewPalette::apply(themeStore_.palette(scheme));
    if (scheme != scheme_) {
        scheme_ = scheme;
        emit colorSchemeChanged();
    }
}

bool AppAppearance::eventFilter(QObject* watched, QEvent* event)
{
    // The desktop's theme changed: every window hears of it; one look is enough.
    if (event->type() == QEvent::ThemeChange && themeStore_.theme() == AppTheme::system && !refreshQueued_) {
        refreshQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            refreshQueued_ = false;
            if (themeStore_.theme() == AppTheme::system)
                apply();
        });
    }
    return QObject::eventFilter(watched, event);
}
