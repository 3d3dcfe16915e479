/*
 * Moves a scroll area's horizontal bar to a clamped position, at once or with an animation.
 * Revealing works out a target and leaves the move to scroll.
 */
#include "VeskerAutomation/Views/Window/HorizontalScrollController.h"

#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

HorizontalScrollController::~HorizontalScrollController()
{
    if (animation_)
        animation_->stop();
}

int HorizontalScrollController::visibleX() const
{
    return scrollView_ ? scrollView_->horizontalScrollBar()->value() : 0;
}

void HorizontalScrollController::scroll(int x, bool animated)
{
    if (!scrollView_ || !scrollView_->widget())
        return;
    QScrollBar* bar = scrollView_->horizontalScrollBar();
    // The scroll bar's range is the content width less the visible width, never below 0.
    const int maxX = std::max(0, scrollView_->widget()->width() - scrollView_->viewport()->width());
    const int target = std::min(maxX, std::max(0, x));
    // Stopped before the bar is read or set, or the old animation would go on writing its own
    // values over the new ones.
    if (animation_)
        animation_->stop();
    if (!animated || target == bar->value()) {
        bar->setValue(target);
        return;
    }
    // The bar is the parent, so an animation still running goes with it.
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(animationMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(bar->value());
    animation->setEndValue(target);
    animation_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void HorizontalScrollController::reveal(int x, int width, bool animated)
{
    if (!scrollView_)
        return;
    const int vx = scrollView_->horizontalScrollBar()->value();
    const int vw = scrollView_->viewport()->width();
    // With 100 to 600 in view, a strip at 550 that is 120 wide ends at 670, so the view moves to
    // 670 - 500 = 170. A strip at 40 moves it to 40.
    if (x < vx)
        scroll(x, animated);
    else if (vx + vw < x + width)
        scroll(x + width - vw, animated);
}
