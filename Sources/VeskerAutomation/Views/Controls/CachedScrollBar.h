#pragma once

#include <QPixmap>
#include <QScrollBar>
#include <QStyleOptionSlider>

// A scroll bar that keeps its last drawing while nothing it shows has changed. The style draws
// a tall bar with gradients, which costs more than the rest of a strip; a full repaint of the
// window now copies the pixmap instead. While the mouse is over it or it is pressed, the style
// draws it directly, as those states depend on which part is under the mouse.
class CachedScrollBar : public QScrollBar {
public:
    explicit CachedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // How often the style drew it into the cache (for the tests of the cache).
    int builds() const { return builds_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool cacheMatches(const QStyleOptionSlider& option, qreal ratio, qreal scale) const;

    QPixmap pixmap_;
    QStyleOptionSlider cached_;
    qreal scale_ = 1;
    bool valid_ = false;
    int builds_ = 0;
};
