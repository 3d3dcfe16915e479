#include "VeskerAutomation/Views/Controls/ControlStyle.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One pass of a box blur of radius r along rows (or columns) of a premultiplied image.
void boxBlur(QImage& image, int r, bool horizontal)
{
    if (r <= 0)
        return;
    const int width = image.width();
    const int height = image.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    std::vector<QRgb> line(static_cast<std::size_t>(length));
    const int window = 2 * r + 1;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> QRgb& {
            return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(l))[i]
                              : reinterpret_cast<QRgb*>(image.scanLine(i))[l];
        };
        for (int i = 0; i < length; ++i)
            line[std::size_t(i)] = at(i);
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= length)
                return;
            const QRgb p = line[std::size_t(i)];
            sum[0] += sign * qAlpha(p);
            sum[1] += sign * qRed(p);
            sum[2] += sign * qGreen(p);
            sum[3] += sign * qBlue(p);
        };
        for (int i = -r; i <= r; ++i)
            add(i, 1);
        for (int i = 0; i < length; ++i) {
            at(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            add(i - r, -1);
            add(i + r + 1, 1);
        }
    }
}

} // namespace

namespace ControlStyle {

QColor red() { return QColor(255, 69, 58); }
QColor green() { return QColor(48, 209, 88); }
QColor orange() { return QColor(255, 159, 10); }
QColor yellow() { return QColor(255, 214, 10); }

QColor secondaryText(const QWidget* widget)
{
    QColor color = widget->palette().color(QPalette::WindowText);
    color.setAlphaF(0.55f);
    return color;
}

QColor accent(const QWidget* widget)
{
    return widget->palette().color(QPalette::Highlight);
}

void drawFittedText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                    Qt::Alignment alignment, qreal minimumScale)
{
    if (text.isEmpty() || rect.width() <= 0)
        return;
    const QFontMetricsF metrics(font);
    const qreal natural = metrics.horizontalAdvance(text);
    painter.save();
    painter.setFont(font);
    if (natural <= rect.width()) {
        painter.drawText(rect, int(alignment) | Qt::TextSingleLine, text);
        painter.restore();
        return;
    }
    const qreal scale = std::max(minimumScale, rect.width() / natural);
    // Scale about the rectangle's vertical centre and its aligned horizontal edge.
    const qreal anchorX = alignment & Qt::AlignLeft    ? rect.left()
                          : alignment & Qt::AlignRight ? rect.right()
                                                       : rect.center().x();
    painter.translate(anchorX, rect.center().y());
    painter.scale(scale, scale);
    const QRectF scaled((rect.left() - anchorX) / scale, (rect.top() - rect.center().y()) / scale,
                        rect.width() / scale, rect.height() / scale);
    const QString shown = natural * scale > rect.width() + 0.01
                              ? metrics.elidedText(text, Qt::ElideRight, scaled.width())
                              : text;
    painter.drawText(scaled, int(alignment) | Qt::TextSingleLine, shown);
    painter.restore();
}

void drawGlow(QPainter& painter, const QPainterPath& shape, const QColor& color, qreal radius, QPointF offset)
{
    if (color.alpha() == 0 || radius <= 0)
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal margin = std::ceil(radius * 2 + 1);
    const QRectF area = shape.boundingRect().adjusted(-margin, -margin, margin, margin).translated(offset);
    QImage image(int(std::ceil(area.width() * ratio)), int(std::ceil(area.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter silhouette(&image);
        silhouette.setRenderHint(QPainter::Antialiasing);
        silhouette.scale(ratio, ratio);
        silhouette.translate(-area.topLeft() + offset);
        silhouette.fillPath(shape, color);
    }
    // Three box passes come close to a gaussian of sigma = radius / 2.
    const double sigma = radius / 2.0 * ratio;
    const int box = std::max(0, int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(image, box, true);
        boxBlur(image, box, false);
    }
    image.setDevicePixelRatio(ratio);
    painter.drawImage(area.topLeft(), image);
}

} // namespace ControlStyle
