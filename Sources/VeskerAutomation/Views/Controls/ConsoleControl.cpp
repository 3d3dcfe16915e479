/*
 * Turns raw mouse, wheel and timer events into the drag, click and double-click hooks of a
 * subclass. A press sets pressed_, a move past the threshold sets dragging_, and the release
 * decides which hook runs. When double clicks are taken, the first click waits on clickTimer_, and
 * the next press or the timer settles what it was. Lost releases, hiding and disabling go through
 * cancelGesture(), so a started drag gets its dragEnded().
 */
#include "VeskerAutomation/Views/Controls/ConsoleControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimerEvent>
#include <QWheelEvent>

#include <cmath>

ConsoleControl::ConsoleControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

ConsoleControl::~ConsoleControl() = default;

double ConsoleControl::wheelDelta(const QWheelEvent* event)
{
    if (!event->pixelDelta().isNull())
        return event->pixelDelta().y();
    // Angle deltas count 120 to a notch: at 3 lines per notch, 120 gives 3 and a finer step of 60
    // gives 1.5.
    return event->angleDelta().y() / 120.0 * QApplication::wheelScrollLines();
}

bool ConsoleControl::hitTest(QPointF position) const
{
    return QRectF(rect()).contains(position);
}

void ConsoleControl::mousePressEvent(QMouseEvent* event)
{
    press(event);
}

void ConsoleControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event; the base tells double clicks
    // apart by its own timing, so it is one more press.
    if (pressed_) {
        event->accept();
        return;
    }
    press(event);
}

void ConsoleControl::press(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !hitTest(event->position())) {
        event->ignore();
        return;
    }
    event->accept();
    // A left press while pressed: the release of the last gesture went elsewhere.
    if (pressed_)
        cancelGesture();
    pressed_ = true;
    dragging_ = false;
    pressPosition_ = event->position();
    // A running timer means that a first click is still waiting. It is stopped here so that it
    // cannot deliver that click while the button is held; the click's position stays in
    // pendingClickPosition_ in case this press turns out to be no double click.
    secondPress_ = gestures_.doubleClick && clickTimer_.isActive();
    if (secondPress_) {
        clickTimer_.stop();
        pendingClickChanged();
    }
    // With no minimum distance the drag starts here with zero translation, and the release then
    // takes the drag branch, so such a control gets no clicks.
    if (gestures_.drag && gestures_.dragMinimumDistance <= 0) {
        dragging_ = true;
        startValue_ = dragStartValue();
        dragMoved({event->position(), {0, 0}, startValue_});
    }
}

void ConsoleControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_) {
        event->ignore();
        return;
    }
    event->accept();
    if (!gestures_.drag)
        return;
    const QPointF translation = event->position() - pressPosition_;
    if (!dragging_) {
        // With a minimum of 3, a move by (2, 2) is about 2.8 and stays a press, while (3, 1) is
        // about 3.2 and starts the drag. The steps then carry the full translation, threshold
        // included.
        if (std::hypot(translation.x(), translation.y()) < gestures_.dragMinimumDistance)
            return;
        // A second press that turns into a drag is no double click: the first click stands.
        if (secondPress_) {
            secondPress_ = false;
            clicked(pendingClickPosition_);
        }
        dragging_ = true;
        startValue_ = dragStartValue();
    }
    dragMoved({event->position(), translation, startValue_});
}

void ConsoleControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // Cleared before any hook runs: a hook that opens a dialog or hides the control leads to
    // cancelGesture(), which then finds nothing to end.
    pressed_ = false;
    // A drag ends wherever the pointer is; the hit area matters only for clicks.
    if (dragging_) {
        dragging_ = false;
        dragEnded();
        return;
    }
    const QPointF position = event->position();
    if (!hitTest(position)) {
        // A second press that wandered off still leaves the first click.
        if (secondPress_) {
            secondPress_ = false;
            clicked(pendingClickPosition_);
        }
        return;
    }
    if (secondPress_) {
        secondPress_ = false;
        doubleClicked(position);
        return;
    }
    if (!gestures_.doubleClick) {
        clicked(position);
        return;
    }
    pendingClickPosition_ = position;
    startPendingClick();
}

void ConsoleControl::startPendingClick()
{
    // Started before the hook, as hasPendingClick() reads the timer.
    clickTimer_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
    pendingClickChanged();
}

void ConsoleControl::flushPendingClick()
{
    // A QBasicTimer repeats until stopped. Stopping it first makes it fire once, and
    // hasPendingClick() is already false when clicked() runs.
    clickTimer_.stop();
    clicked(pendingClickPosition_);
    pendingClickChanged();
}

void ConsoleControl::discardPendingClick()
{
    if (!clickTimer_.isActive())
        return;
    clickTimer_.stop();
    pendingClickChanged();
}

void ConsoleControl::cancelGesture()
{
    if (!pressed_)
        return;
    // The flags are reset before dragEnded(), so isDragging() is false inside it and a nested call
    // does nothing.
    pressed_ = false;
    secondPress_ = false;
    if (dragging_) {
        dragging_ = false;
        dragEnded();
    }
}

bool ConsoleControl::event(QEvent* event)
{
    // The window no longer the active one (a dialog over it): the release goes elsewhere.
    if (event->type() == QEvent::WindowDeactivate)
        cancelGesture();
    // A click already released keeps waiting through a deactivation, unlike when the control is
    // hidden or disabled.
    return QWidget::event(event);
}

void ConsoleControl::changeEvent(QEvent* event)
{
    // EnabledChange arrives for both directions; only disabling ends the gesture and drops the
    // waiting click.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        cancelGesture();
        discardPendingClick();
    }
    QWidget::changeEvent(event);
}

void ConsoleControl::hideEvent(QHideEvent* event)
{
    cancelGesture();
    // Otherwise the timer would deliver the click to a control that is no longer shown.
    discardPendingClick();
    QWidget::hideEvent(event);
}

void ConsoleControl::timerEvent(QTimerEvent* event)
{
    // Other timers, such as a subclass's own, go on to the base.
    if (event->timerId() == clickTimer_.timerId()) {
        flushPendingClick();
        return;
    }
    QWidget::timerEvent(event);
}

void ConsoleControl::wheelEvent(QWheelEvent* event)
{
    if (wheelTurned(wheelDelta(event)))
        event->accept();
    else
        event->ignore();
}
