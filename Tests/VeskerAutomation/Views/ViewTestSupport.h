#pragma once

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QString>
#include <QWidget>

// Renders a widget to PNG files in the build folder's screenshots/, once for each palette and
// each device pixel ratio (1 and 2): NAME-dark@1x.png, NAME-light@2x.png, … The palette is
// applied to the whole application for each render and the dark one is applied again at the end.
// Returns the files written.
QStringList renderScreenshots(QWidget* widget, const QString& name);

// One rendering of a widget at a device pixel ratio, with the palette in effect now.
QImage renderWidget(QWidget* widget, qreal devicePixelRatio = 1.0);

// Counts the paint events a widget receives: whether a change of its model drew it again.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};
