/*
 * Turns wheel events into clamped moves of a hidden vertical scroll bar, or leaves them to the
 * parent widgets when the sideways distance is larger.
 */
#include "VeskerAutomation/Views/Window/VerticalOnlyScrollView.h"

#include "VeskerAutomation/Views/Window/HorizontalOnlyScrollView.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

VerticalOnlyScrollView::VerticalOnlyScrollView(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
}

void VerticalOnlyScrollView::wheelEvent(QWheelEvent* event)
{
    const int dx = HorizontalOnlyScrollView::wheelDistance(event, Qt::Horizontal);
    const int dy = HorizontalOnlyScrollView::wheelDistance(event, Qt::Vertical);
    if (std::abs(dy) < std::abs(dx)) {
        // Sideways: the enclosing strip area takes it as the event travels on to the parents.
        event->ignore();
        return;
    }
    event->accept();
    if (dy == 0 || !widget())
        return;
    QScrollBar* bar = verticalScrollBar();
    // Content shorter than the viewport gives 0, so it cannot move. With content 900 and viewport
    // 600 the limit is 300: from 280, a dy of -50 asks for 330 and stops at 300.
    const int maxY = std::max(0, widget()->height() - viewport()->height());
    bar->setValue(std::min(maxY, std::max(0, bar->value() - dy)));
}

bool VerticalOnlyScrollView::focusNextPrevChild(bool next)
{
    // Skips QScrollArea's own version, which would scroll the newly focused child into view.
    return QWidget::focusNextPrevChild(next);
}
