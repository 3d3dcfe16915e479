#include "VeskerAutomation/Views/Controls/CachedLayer.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

const QPixmap& CachedLayer::pixmap(QPainter& painter, QSize size, const std::function<void(QPainter&)>& paint)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (!valid_ || size != size_ || ratio != ratio_) {
        const QSize pixels(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
        pixmap_ = QPixmap(pixels.expandedTo(QSize(1, 1)));
        pixmap_.setDevicePixelRatio(ratio);
        pixmap_.fill(Qt::transparent);
        {
            QPainter layer(&pixmap_);
            layer.setRenderHint(QPainter::Antialiasing);
            layer.setRenderHint(QPainter::TextAntialiasing);
            paint(layer);
        }
        size_ = size;
        ratio_ = ratio;
        valid_ = true;
        ++builds_;
    }
    return pixmap_;
}

void CachedLayer::draw(QPainter& painter, QPointF topLeft, QSize size, const std::function<void(QPainter&)>& paint)
{
    painter.drawPixmap(topLeft, pixmap(painter, size, paint));
}
