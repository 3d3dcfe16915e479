#pragma once

#include <QPixmap>
#include <QSize>

#include <functional>

class QPainter;

// A drawing that does not move (a scale, tick marks, a knob body), kept as a pixmap at the
// device pixel ratio of the device it is painted on, so a render into a 2x pixmap is as sharp
// as the screen. The owner invalidates it on a palette or size change; a change of the ratio
// or of the size asked for rebuilds it by itself.
class CachedLayer {
public:
    // The layer for `size` (device-independent pixels) on `painter`'s device, drawn by `paint`
    // into a transparent pixmap in those units when missing or stale.
    const QPixmap& pixmap(QPainter& painter, QSize size, const std::function<void(QPainter&)>& paint);
    // Draws it with its top-left corner at `topLeft`.
    void draw(QPainter& painter, QPointF topLeft, QSize size, const std::function<void(QPainter&)>& paint);

    void invalidate() { valid_ = false; }
    // How often it was drawn (for the tests of the caches).
    int builds() const { return builds_; }

private:
    QPixmap pixmap_;
    QSize size_;
    qreal ratio_ = 0;
    bool valid_ = false;
    int builds_ = 0;
};
