/*
 * Paints the scroll bar from a stored pixmap and has the style redraw that pixmap only when
 * something it depends on differs. paintEvent builds the style option, turns to QScrollBar for the
 * cases it does not cache, and otherwise asks cacheMatches whether the last drawing still fits.
 * changeEvent drops the drawing on changes of style or palette.
 */
#include "CachedScrollBar.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

CachedScrollBar::CachedScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

bool CachedScrollBar::cacheMatches(const QStyleOptionSlider& option, qreal ratio, qreal scale) const
{
    // valid_ is tested first, so the empty pixmap and option are not compared before the first
    // drawing. An option field that affects the look must be listed here, or the bar would keep
    // showing an old state.
    return valid_ && pixmap_.devicePixelRatio() == ratio && scale_ == scale && cached_.rect == option.rect
           && cached_.state == option.state && cached_.direction == option.direction
           && cached_.orientation == option.orientation && cached_.minimum == option.minimum
           && cached_.maximum == option.maximum && cached_.sliderPosition == option.sliderPosition
           && cached_.sliderValue == option.sliderValue && cached_.pageStep == option.pageStep
           && cached_.upsideDown == option.upsideDown && cached_.palette.cacheKey() == option.palette.cacheKey();
}

void CachedScrollBar::paintEvent(QPaintEvent* event)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    if (underMouse() || isSliderDown() || (option.state & QStyle::State_MouseOver)) {
        QScrollBar::paintEvent(event);
        return;
    }
    option.subControls = QStyle::SC_All;
    QPainter painter(this);
    // A render into a pixmap of another ratio reaches this painter as a scaling on the widget's
    // own device: the style is given the same device ratio and scaling here, so the cached
    // drawing is the one it would have painted directly, pixel for pixel.
    const QTransform transform = painter.deviceTransform();
    if (transform.isRotating() || transform.m11() != transform.m22() || transform.m11() <= 0) {
        // The base opens its own painter on this widget, and Qt allows only one at a time.
        painter.end();
        QScrollBar::paintEvent(event);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    // What is left of the scaling beyond the device's own ratio. A 12 by 200 bar with ratio 1 and
    // m11 of 2 gets scale 2 and a pixmap of 24 by 400 pixels.
    const qreal scale = transform.m11() / ratio;
    if (!cacheMatches(option, ratio, scale)) {
        pixmap_ = QPixmap((QSizeF(size()) * ratio * scale).toSize());
        pixmap_.setDevicePixelRatio(ratio);
        pixmap_.fill(Qt::transparent);
        QPainter layer(&pixmap_);
        layer.setRenderHints(painter.renderHints() | QPainter::SmoothPixmapTransform);
        layer.scale(scale, scale);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &layer, this);
        cached_ = option;
        scale_ = scale;
        valid_ = true;
        ++builds_;
    }
    // The source rectangle is in the pixmap's own pixels and the target in widget units, so the
    // whole pixmap lands on the whole bar.
    painter.drawPixmap(QRectF(rect()), pixmap_, QRectF(pixmap_.rect()));
}

void CachedScrollBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        valid_ = false;
    QScrollBar::changeEvent(event);
}
