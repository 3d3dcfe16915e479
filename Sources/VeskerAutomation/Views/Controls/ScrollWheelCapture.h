#pragma once

#include "VeskerAutomation/Views/Controls/EventMonitor.h"

// While active, every wheel event aimed at the main window turns the control instead of
// scrolling: scrolled gives the delta as ConsoleControl::wheelDelta() reads it and the event is
// consumed (also with nothing connected). Wheel events of other windows, and all events once the
// control is gone, pass through.
class ScrollWheelCapture final : public EventMonitor {
    Q_OBJECT

public:
    using EventMonitor::EventMonitor;

signals:
    void scrolled(double delta);

protected:
    bool handle(QEvent* event) override;
};
