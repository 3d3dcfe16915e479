#pragma once

#include <QBasicTimer>
#include <QPointF>
#include <QWidget>

#include <optional>

class QWheelEvent;

// The input base of every console control: press, drag, release, wheel and double click are
// read here once, so that all knobs, faders and switches feel the same. Subclasses choose the
// gestures they take and override the hooks. Controls never take keyboard focus (Space and
// Return belong to the window's shortcuts).
//
// - A drag begins once the pointer has moved `dragMinimumDistance` from the press (0: at the
//   press itself). Its start value is asked of dragStartValue() when it begins and kept until
//   release, so every step is computed from that value and the total translation, not from
//   the previous step: the control follows the pointer without drift.
// - A click is a press and release inside the hit area that did not become a drag. With double
//   clicks taken, a click is reported only once the double-click interval has passed without a
//   second press; a second press released in time is a double click instead (never both).
//   hasPendingClick() is true while a click waits so; pendingClickChanged() tells of it.
// - A gesture whose release never arrives still ends: when the control is hidden or disabled,
//   or its window stops being the active one (a window-modal dialog opening mid-drag). A drag
//   so cut off ends with dragEnded(); a press so cut off is no click. The next press always
//   starts a new gesture, so a grab taken elsewhere (a popup, which tells widgets nothing)
//   ends the old one at the latest then.
// - The wheel's delta is read by wheelDelta().
class ConsoleControl : public QWidget {
    Q_OBJECT

public:
    explicit ConsoleControl(QWidget* parent = nullptr);
    ~ConsoleControl() override;

    // A wheel event as the console controls read it: points of a precise device (trackpad),
    // else wheel lines (a notch turns the system's lines per notch, 3 by default); positive
    // for a turn away from the user.
    static double wheelDelta(const QWheelEvent* event);

    bool isDragging() const { return dragging_; }
    // A click released and waiting for the double-click interval to pass.
    bool hasPendingClick() const { return clickTimer_.isActive(); }

protected:
    struct Gestures {
        bool drag = false;
        qreal dragMinimumDistance = 0;
        bool doubleClick = false;
    };
    void setGestures(Gestures gestures) { gestures_ = gestures; }

    // One step of a drag: the pointer, its translation since the press (y grows downwards) and
    // the value the drag started from.
    struct DragStep {
        QPointF position;
        QPointF translation;
        double startValue;
    };

    // Where presses are taken, in widget coordinates; presses elsewhere go to the parent.
    virtual bool hitTest(QPointF position) const;
    virtual double dragStartValue() const { return 0; }
    virtual void dragMoved(const DragStep&) {}
    virtual void dragEnded() {}
    virtual void clicked(QPointF) {}
    virtual void doubleClicked(QPointF) {}
    // A wheel turn over the control; false lets it go on to the parent (a scroll area).
    virtual bool wheelTurned(double) { return false; }
    virtual void pendingClickChanged() {}
    // Forgets a click waiting for the double-click interval.
    void discardPendingClick();

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void press(QMouseEvent* event);
    void flushPendingClick();
    void startPendingClick();
    // Ends a gesture whose release will not come.
    void cancelGesture();

    Gestures gestures_;
    bool pressed_ = false;
    bool dragging_ = false;
    bool secondPress_ = false;
    QPointF pressPosition_;
    double startValue_ = 0;
    QBasicTimer clickTimer_;
    QPointF pendingClickPosition_;
};
