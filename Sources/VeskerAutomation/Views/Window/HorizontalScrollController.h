#pragma once

#include <QPointer>

#include <QPropertyAnimation>
#include <QScrollArea>

// A handle on the input strips' scroll area, with which the window pages the strips and brings
// a strip into view. Holds the area weakly: once it is gone, both operations do nothing.
class HorizontalScrollController {
public:
    static constexpr int animationMs = 200;

    HorizontalScrollController() = default;
    ~HorizontalScrollController();
    HorizontalScrollController(const HorizontalScrollController&) = delete;
    HorizontalScrollController& operator=(const HorizontalScrollController&) = delete;

    QScrollArea* scrollView() const { return scrollView_; }
    void setScrollView(QScrollArea* scrollView) { scrollView_ = scrollView; }

    // The left edge of the visible part of the content; 0 without a scroll area.
    int visibleX() const;

    // Moves the visible part to x, held to the scrollable range; the vertical offset stays.
    void scroll(int x, bool animated);
    // Scrolls just enough to show x to x + width; not at all when it is fully visible.
    void reveal(int x, int width, bool animated);

private:
    QPointer<QScrollArea> scrollView_;
    QPointer<QPropertyAnimation> animation_;
};
