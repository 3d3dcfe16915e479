/*
 * Scrolls its content sideways for wheel movement on either axis. A wheel event becomes a pixel
 * distance, which is taken off the bar's value within the content's range; a controller given at
 * construction can move the same bar.
 */
#include "VeskerAutomation/Views/Window/HorizontalOnlyScrollView.h"

#include "VeskerAutomation/Views/Controls/CachedScrollBar.h"
#include "VeskerAutomation/Views/Window/HorizontalScrollController.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

HorizontalOnlyScrollView::HorizontalOnlyScrollView(HorizontalScrollController* controller, bool showsScrollers,
                                                   QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The content keeps its own width; resized to the viewport it could leave nothing to scroll.
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The style's drawing of a bar as long as the window is the dearest part of a full repaint.
    setHorizontalScrollBar(new CachedScrollBar(Qt::Horizontal, this));
    setHorizontalScrollBarPolicy(showsScrollers ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    if (controller)
        controller->setScrollView(this);
}

int HorizontalOnlyScrollView::wheelDistance(const QWheelEvent* event, Qt::Orientation orientation)
{
    const QPoint pixels = event->pixelDelta();
    const int pixel = orientation == Qt::Horizontal ? pixels.x() : pixels.y();
    // Tests both axes, so a purely vertical touchpad move gives 0 for the horizontal one rather
    // than falling back to the angle.
    if (!pixels.isNull())
        return pixel;
    const QPoint angle = event->angleDelta();
    const int eighths = orientation == Qt::Horizontal ? angle.x() : angle.y();
    // One notch of 120 gives 60 pixels and a fine step of 40 gives 20.
    return eighths * pixelsPerNotch / 120;
}

void HorizontalOnlyScrollView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    int d = wheelDistance(event, Qt::Horizontal);
    // Sideways movement wins; the vertical one counts only when there is none.
    if (d == 0)
        d = wheelDistance(event, Qt::Vertical);
    if (d == 0 || !widget())
        return;
    QScrollBar* bar = horizontalScrollBar();
    const int maxX = std::max(0, widget()->width() - viewport()->width());
    bar->setValue(std::min(maxX, std::max(0, bar->value() - d)));
}

bool HorizontalOnlyScrollView::focusNextPrevChild(bool next)
{
    // Goes past QScrollArea's own version, which would scroll to the newly focused widget.
    return QWidget::focusNextPrevChild(next);
}
