/*
 * Turns wheel events into scrolled signals and reports them as handled, while other event types
 * are declined.
 */
#include "VeskerAutomation/Views/Controls/ScrollWheelCapture.h"

#include "VeskerAutomation/Views/Controls/ConsoleControl.h"

#include <QWheelEvent>

bool ScrollWheelCapture::handle(QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    emit scrolled(ConsoleControl::wheelDelta(static_cast<QWheelEvent*>(event)));
    return true;
}
