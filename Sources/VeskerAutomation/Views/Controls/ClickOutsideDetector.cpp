/*
 * Maps each left press from the window to the control's coordinates and signals when it misses the
 * guarded rectangle; handle() returns false on every path, so it only watches.
 */
#include "VeskerAutomation/Views/Controls/ClickOutsideDetector.h"

#include <QMouseEvent>

QRectF ClickOutsideDetector::guardedRect() const
{
    if (!guardedRect_.isNull())
        return guardedRect_;
    return control() ? QRectF(control()->rect()) : QRectF();
}

bool ClickOutsideDetector::handle(QEvent* event)
{
    // The second press of a double click arrives as a double-click event.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    QWidget* guarded = control();
    const QPointF local = guarded->mapFrom(guarded->window(), mouse->position());
    const QRectF frame = guardedRect();
    // Written out because QRectF::contains would count the far edges as inside: with a frame from
    // 0 to 100, x = 0 is inside and x = 100 is outside.
    const bool inside = local.x() >= frame.left() && local.x() < frame.right() && local.y() >= frame.top()
                        && local.y() < frame.bottom();
    if (!inside)
        emit clickedOutside();
    return false;
}
