/*
 * Draws a widget into an image without needing it on screen, and saves one PNG for each pairing of
 * palette and pixel ratio. renderScreenshots() switches the palette and leaves each drawing to
 * renderWidget(), which runs pending events first so that updates already queued are in the
 * picture.
 */
#include "ViewTestSupport.h"

#include "VeskerAutomation/Appearance/Palette.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

QImage renderWidget(QWidget* widget, qreal devicePixelRatio)
{
    QApplication::processEvents();
    // The pixmap is sized in device pixels: a widget of 78 by 52 gives 156 by 104 at ratio 2.
    QPixmap pixmap(widget->size() * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    widget->render(&pixmap);
    return pixmap.toImage();
}

QStringList renderScreenshots(QWidget* widget, const QString& name)
{
    QDir().mkpath(QStringLiteral(VESKER_SCREENSHOT_DIR));
    QStringList written;
    const struct {
        const Palette& palette;
        const char* label;
    } palettes[] = {{Palette::dark(), "dark"}, {Palette::light(), "light"}};
    for (const auto& each : palettes) {
        ViewPalette::apply(each.palette);
        for (qreal ratio : {1.0, 2.0}) {
            const QString path = QStringLiteral(VESKER_SCREENSHOT_DIR "/%1-%2@%3x.png")
                                     .arg(name, QLatin1String(each.label))
                                     .arg(int(ratio));
            // A failed save only leaves its path out of the list, so callers compare the number of
            // paths with 4.
            if (renderWidget(widget, ratio).save(path))
                written << path;
        }
    }
    ViewPalette::apply(Palette::dark());
    return written;
}
