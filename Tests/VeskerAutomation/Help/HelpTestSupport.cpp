/*
 * Maps a theme's colours onto a Qt palette and photographs a widget under the dark and light
 * themes at two pixel ratios. The palette mapping has no side effects, while the rendering sets
 * the palette of the whole application, so other widgets change with it. A running QApplication is
 * needed for both the palette and the pixmaps.
 */
#include "HelpTestSupport.h"

#include "VeskerAutomation/Persistence/Palette.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

QPalette applicationPalette(const Palette& p)
{
    // Lightness runs from 0 to 1: a panel at 0.2 gets near-white text, one at 0.9 near-black.
    const bool dark = p.panelBackground.lightnessF() < 0.5;
    const QColor text = dark ? QColor(235, 235, 235) : QColor(28, 28, 28);
    const QColor dimText = dark ? QColor(150, 150, 150) : QColor(120, 120, 120);
    QPalette q;
    q.setColor(QPalette::Window, p.appBackground);
    q.setColor(QPalette::WindowText, text);
    q.setColor(QPalette::Base, p.inputPanelBackground);
    q.setColor(QPalette::AlternateBase, p.stripBackground);
    q.setColor(QPalette::Text, text);
    q.setColor(QPalette::Button, p.switchOffFill);
    q.setColor(QPalette::ButtonText, text);
    q.setColor(QPalette::ToolTipBase, p.panelBackground);
    q.setColor(QPalette::ToolTipText, text);
    q.setColor(QPalette::PlaceholderText, dimText);
    q.setColor(QPalette::Mid, p.dividerColor);
    q.setColor(QPalette::Dark, p.panelBorder);
    q.setColor(QPalette::Light, p.stripBorder);
    q.setColor(QPalette::Highlight, QColor(10, 132, 255));
    q.setColor(QPalette::HighlightedText, Qt::white);
    // The calls above set a role in every colour group, so this has to come after them or the
    // dimmed Disabled colours would be overwritten.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        q.setColor(QPalette::Disabled, role, dimText);
    return q;
}

QStringList renderHelpScreenshots(QWidget* widget, const QString& name)
{
    QDir().mkpath(QStringLiteral(VESKER_SCREENSHOT_DIR));
    QStringList written;
    const struct {
        const Palette& palette;
        const char* label;
    } palettes[] = {{Palette::dark(), "dark"}, {Palette::light(), "light"}};
    for (const auto& each : palettes) {
        QApplication::setPalette(applicationPalette(each.palette));
        // Lets widgets react to the new palette before they are painted.
        QApplication::processEvents();
        for (qreal ratio : {1.0, 2.0}) {
            // The pixmap is sized in device pixels: a 300 by 200 widget at ratio 2 needs 600 by
            // 400. Setting the ratio then lets the widget paint in its own coordinates.
            QPixmap pixmap(widget->size() * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            widget->render(&pixmap);
            const QString path = QStringLiteral(VESKER_SCREENSHOT_DIR "/%1-%2@%3x.png")
                                     .arg(name, QLatin1String(each.label))
                                     .arg(int(ratio));
            // A file that could not be saved is left out, so full success gives four paths.
            if (pixmap.save(path))
                written << path;
        }
    }
    QApplication::setPalette(applicationPalette(Palette::dark()));
    return written;
}
