#pragma once

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>

// Renders a widget to PNG files in the build folder's screenshots/, once for each palette and
// each device pixel ratio (1 and 2): NAME-dark@1x.png, NAME-light@2x.png, … The palette is
// applied to the whole application for each render and the dark one is applied again at the end.
// Returns the files written.
QStringList renderScreenshots(QWidget* widget, const QString& name);

// A test function that only renders pictures to look at, and checks nothing that a picture must
// show, is named renders() and starts with this: it is skipped among the tests and run by the
// render step of scripts/test.sh (scripts/render.sh, with VESKER_RENDER=1).
#define VESKER_RENDER_STEP_ONLY()                        \
    do {                                                 \
        if (!qEnvironmentVariableIsSet("VESKER_RENDER")) \
            QSKIP("a render for scripts/render.sh");     \
    } while (false)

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
