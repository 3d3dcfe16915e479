/*
 * Drives widgets through their top-level window: a point in a widget is mapped to window
 * coordinates and the event goes to the window's handle, from where Qt passes it on. The handle
 * exists once the window has been created natively, so a window is shown before input is sent to
 * it. Clicks and drags are built from press, move and release.
 */
#include "ControlTestSupport.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace ControlInput {

QWindow* windowOf(QWidget* widget)
{
    return widget->window()->windowHandle();
}

QPoint inWindow(QWidget* widget, QPointF local)
{
    return widget->mapTo(widget->window(), local.toPoint());
}

void press(QWidget* widget, QPointF local, Qt::MouseButton button)
{
    QTest::mousePress(windowOf(widget), button, {}, inWindow(widget, local));
}

void move(QWidget* widget, QPointF local)
{
    QTest::mouseMove(windowOf(widget), inWindow(widget, local));
}

void release(QWidget* widget, QPointF local, Qt::MouseButton button)
{
    QTest::mouseRelease(windowOf(widget), button, {}, inWindow(widget, local));
}

void click(QWidget* widget, QPointF local, Qt::MouseButton button)
{
    press(widget, local, button);
    release(widget, local, button);
}

void drag(QWidget* widget, QPointF from, QPointF to, int steps)
{
    press(widget, from);
    // The last move lands on the end point itself: four steps go to a quarter, a half, three
    // quarters and all of the way.
    for (int i = 1; i <= steps; ++i)
        move(widget, from + (to - from) * (qreal(i) / steps));
    release(widget, to);
}

void wheel(QWidget* widget, QPointF local, QPoint angleDelta, QPoint pixelDelta)
{
    QWidget* top = widget->window();
    const QPointF position = inWindow(widget, local);
    QWheelEvent event(position, top->mapToGlobal(position), pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent() would mark it as sent by the program, and Qt hands such wheel events to the
    // widget under the pointer only, never on to its parents: deliver it as the platform does.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(windowOf(widget), &event);
}

void key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(windowOf(widget), key, modifiers);
}

} // namespace ControlInput

TestWindow::TestWindow(QSize size)
{
    resize(size);
    setAutoFillBackground(true);
}

void TestWindow::showAndWait()
{
    show();
    // QVERIFY returns from this method only; a failure is recorded, but the calling test runs on.
    QVERIFY(QTest::qWaitForWindowExposed(this));
}

void TestWindow::wheelEvent(QWheelEvent* event)
{
    // Counts the wheel events that a child left unaccepted or that fell on the bare window.
    ++wheelEventsSeen;
    event->accept();
}
