/*
 * Installs an application-wide event filter while active and hands handle() just the events that
 * reach the control's own top-level window.
 */
#include "VeskerAutomation/Views/Controls/EventMonitor.h"

#include <QCoreApplication>
#include <QWindow>

EventMonitor::EventMonitor(QWidget* control, QObject* parent) : QObject(parent), control_(control)
{
    if (control)
        connect(control, &QObject::destroyed, this, [this] { setActive(false); });
}

EventMonitor::~EventMonitor()
{
    setActive(false);
}

void EventMonitor::setActive(bool active)
{
    // Repeated calls stop here, so the filter is installed and removed once per activation.
    if (active == active_)
        return;
    QCoreApplication* app = QCoreApplication::instance();
    // Activation is refused without a control or application; deactivation still goes through.
    if (active && (!control_ || !app))
        return;
    active_ = active;
    if (!app)
        return;
    if (active)
        app->installEventFilter(this);
    else
        app->removeEventFilter(this);
}

bool EventMonitor::eventFilter(QObject* watched, QEvent* event)
{
    // The window sees each input event first; its widgets then see the same event again.
    if (!control_ || !watched->isWindowType())
        return false;
    QWidget* window = control_->window();
    // Events for other windows return false and continue to their targets.
    if (!window || window->windowHandle() != watched)
        return false;
    return handle(event);
}
