/*
 * Shows a single line of text that takes its natural width when there is room and is shortened
 * with an ellipsis when there is not. The full text is kept, and the elided form is worked out at
 * each paint from the current width. The colour is likewise looked up at paint time, so a palette
 * change needs only a repaint.
 */
#include "VeskerAutomation/Views/Header/PaintedText.h"

#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

PaintedText::PaintedText(const QString& text, const QFont& font, SystemColors::ColorFunction color, QWidget* parent)
    : QWidget(parent)
    , text_(text)
    , font_(font)
    , color_(color)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PaintedText::setText(const QString& text)
{
    if (text_ == text)
        return;
    text_ = text;
    // The hinted width depends on the text, so the surrounding layout has to be told as well.
    updateGeometry();
    update();
}

QColor PaintedText::color() const
{
    return color_(ViewPalette::current());
}

QSize PaintedText::sizeHint() const
{
    const QFontMetricsF metrics(font_);
    // Rounded up, so that text shown at exactly this width is not elided over a fraction of a
    // pixel.
    return {int(std::ceil(metrics.horizontalAdvance(text_))), int(std::ceil(metrics.height()))};
}

QSize PaintedText::minimumSizeHint() const
{
    // A minimum width of 0 lets a layout squeeze the text; the height stays that of the full line.
    return {0, sizeHint().height()};
}

void PaintedText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font_);
    painter.setPen(color());
    const QString shown = QFontMetricsF(font_).elidedText(text_, Qt::ElideRight, width());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void PaintedText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}
