/*
 * Paints a single symbol centred in the button, with its colour fetched through a function at each
 * paint, so a repaint is enough to follow a new palette. Being disabled or pressed shows only as
 * lower opacity.
 */
#include "VeskerAutomation/Views/Header/SymbolButton.h"

#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QPainter>

#include <cmath>

SymbolButton::SymbolButton(Symbol symbol, qreal symbolSize, SystemColors::ColorFunction color, QWidget* parent)
    : PaintedButton(parent)
    , symbol_(symbol)
    , symbolSize_(symbolSize)
    , color_(color)
{}

QColor SymbolButton::symbolColor() const
{
    return color_(ViewPalette::current());
}

void SymbolButton::setSymbol(Symbol symbol, SystemColors::ColorFunction color)
{
    if (symbol_ == symbol && color_ == color)
        return;
    symbol_ = symbol;
    color_ = color;
    // The symbol's size is fixed at construction, so the size hint still holds and no new layout
    // is needed.
    update();
}

QSize SymbolButton::sizeHint() const
{
    // Leaves about 2 pixels on each side: a size of 14 gives 18 by 18.
    const int side = int(std::ceil(symbolSize_)) + 4;
    return {side, side};
}

void SymbolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(0.3);
    else if (isDown())
        painter.setOpacity(0.6);
    const QRectF glyph(QPointF(width() - symbolSize_, height() - symbolSize_) / 2.0, QSizeF(symbolSize_, symbolSize_));
    Symbols::paint(painter, symbol_, glyph, symbolColor());
}
