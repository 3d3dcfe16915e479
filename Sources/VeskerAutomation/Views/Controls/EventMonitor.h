#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWidget>

// The base of the local event monitors: an application-wide event filter that is installed
// only while its control is active (a knob selected, a name being edited) and removed when it
// is deactivated, when its control is destroyed and when the monitor itself is destroyed, so
// the application carries no monitor while nothing needs one.
//
// A monitor acts only on events aimed at its control's window (the main window): it looks at
// an event when it reaches that window, before any widget sees it, and passes on everything
// else (a dialog, a menu, another window) untouched. A monitor whose control is gone passes
// every event through.
class EventMonitor : public QObject {
    Q_OBJECT

public:
    // `control` is the widget guarded; the monitor follows its lifetime but need not be its
    // child (the controls make theirs children).
    explicit EventMonitor(QWidget* control, QObject* parent = nullptr);
    ~EventMonitor() override;

    void setActive(bool active);
    bool isActive() const { return active_; }

    QWidget* control() const { return control_.data(); }

protected:
    // Called for events aimed at the control's window while active and while the control
    // exists; true consumes the event.
    virtual bool handle(QEvent* event) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> control_;
    bool active_ = false;
};
