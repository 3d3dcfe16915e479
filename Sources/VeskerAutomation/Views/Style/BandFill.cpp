#include "VeskerAutomation/Views/Style/BandFill.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

// Qt splits a fill of (rows + 32) / 64 > 1 pieces: 64 rows of the device stay in one.
constexpr qreal bandDeviceRows = 64;

bool whole(qreal value)
{
    return value == std::floor(value);
}

} // namespace

namespace BandFill {

void fillRect(QPainter& painter, const QRectF& rect, const QColor& color)
{
    // An opaque fill is a plain memory fill; a rectangle off the pixel grid is antialiased at
    // its edges, and so would be each band's.
    const QTransform& transform = painter.worldTransform();
    const bool onGrid = transform.type() <= QTransform::TxTranslate && whole(transform.dx()) && whole(transform.dy())
                        && whole(rect.top()) && whole(rect.bottom()) && whole(rect.left()) && whole(rect.right());
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal bandRows = std::max<qreal>(1, std::floor(bandDeviceRows / ratio));
    if (color.alpha() == 255 || !onGrid || rect.height() <= bandRows) {
        painter.fillRect(rect, color);
        return;
    }
    for (qreal top = rect.top(); top < rect.bottom(); top += bandRows)
        painter.fillRect(QRectF(rect.left(), top, rect.width(), std::min(bandRows, rect.bottom() - top)), color);
}

QColor over(const QColor& bottom, const QColor& top)
{
    if (top.alpha() == 255)
        return top;
    // Few pairs (a palette's backgrounds), asked for on every paint.
    static QHash<QPair<QRgb, QRgb>, QColor> made;
    const QPair<QRgb, QRgb> key(bottom.rgba(), top.rgba());
    if (const auto found = made.constFind(key); found != made.constEnd())
        return *found;
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(bottom);
    {
        QPainter painter(&pixel);
        painter.fillRect(QRect(0, 0, 1, 1), top);
    }
    const QColor result = pixel.pixelColor(0, 0);
    made.insert(key, result);
    return result;
}

} // namespace BandFill
