#pragma once

#include "VeskerAutomation/Views/Controls/EventMonitor.h"

#include <functional>

// While active, every wheel event aimed at the main window turns the control instead of
// scrolling: onScroll gets the delta as ConsoleControl::wheelDelta() reads it and the event is
// consumed (also without a callback). Wheel events of other windows, and all events once the
// control is gone, pass through.
class ScrollWheelCapture final : public EventMonitor {
    Q_OBJECT

public:
    using EventMonitor::EventMonitor;

    std::function<void(double delta)> onScroll;

protected:
    bool handle(QEvent* event) override;
};
