#include "VeskerAutomation/Views/Controls/CachedLayer.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <cmath>

const QPixmap& CachedLayer::pixmap(QPainter& painter, QSize size, const std::function<void(QPainter&)>& paint)
{
    // A render into a pixmap of another ratio reaches the painter as a scaling on the widget's
    // own device: the layer is made at the pixels it will land on.
    qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (const QTransform transform = painter.deviceTransform();
        !transform.isRotating() && transform.m11() == transform.m22() && transform.m11() > 0)
        ratio = transform.m11();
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
