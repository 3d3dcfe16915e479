/*
 * Measures and paints a button made of a symbol and an optional text centred on a bezel.
 * sizeHintFor() and paintButton() add up the same frame, gap, font and text width, so they must
 * change together. Setters that affect the size call updateGeometry() as well as update(), the
 * others only repaint. paintEvent() describes the look in a key and hands it, with paintButton()
 * as the callback, to the inherited paintCached().
 */
#include "VeskerAutomation/Views/Header/BorderedButton.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace {

constexpr qreal gap = 4;
constexpr qreal textPadding = 8;
constexpr qreal symbolPadding = 4;

QFont textFont()
{
    return ViewFonts::ui(11, QFont::DemiBold);
}

} // namespace

BorderedButton::BorderedButton(Symbol symbol, const QString& text, QWidget* parent)
    : PaintedButton(parent)
    , symbol_(symbol)
{
    // The text is kept even when only the symbol shows, because it then serves as the help.
    setText(text);
    setFont(textFont());
}

void BorderedButton::setSymbol(Symbol symbol)
{
    if (symbol_ == symbol)
        return;
    symbol_ = symbol;
    update();
}

void BorderedButton::setSymbolColor(SystemColors::ColorFunction color)
{
    // The function is stored, not its result, so the colour is looked up in the current palette at
    // each paint.
    symbolColor_ = color;
    update();
}

QColor BorderedButton::symbolColor() const
{
    return symbolColor_(ViewPalette::current());
}

void BorderedButton::setSymbolFrame(const QSizeF& frame, qreal symbolSize)
{
    symbolFrame_ = frame;
    symbolSize_ = symbolSize;
    updateGeometry();
    update();
}

void BorderedButton::setSymbolOnly(bool symbolOnly)
{
    // HeaderView::place() calls this on each pass, and updateGeometry() can bring a layout request
    // that runs place() again; returning early on an unchanged value ends that cycle.
    if (symbolOnly_ == symbolOnly)
        return;
    symbolOnly_ = symbolOnly;
    updateGeometry();
    update();
}

QString BorderedButton::helpText() const
{
    return toolTip().isEmpty() && symbolOnly_ ? text() : toolTip();
}

bool BorderedButton::event(QEvent* event)
{
    // toolTip() itself stays empty, so later changes of the text, such as a new item count, appear
    // in the help without being copied.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && symbolOnly_) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return PaintedButton::event(event);
}

QSize BorderedButton::sizeHint() const
{
    return sizeHintFor(symbolOnly_);
}

QSize BorderedButton::sizeHintFor(bool symbolOnly) const
{
    const bool hasText = !symbolOnly && !text().isEmpty();
    // With the default 13 pixel frame, a symbol alone is 13 + 8 = 21 wide; a text 40 wide makes it
    // 13 + 16 + 4 + 40 = 73.
    qreal width = symbolFrame_.width() + 2 * (hasText ? textPadding : symbolPadding);
    if (hasText)
        width += gap + QFontMetricsF(textFont()).horizontalAdvance(text());
    // A frame 13 high stays within the bezel's 20, while one of 30 raises the button to 32.
    const int h = qMax(bezelHeight, int(std::ceil(symbolFrame_.height())) + 2);
    return {int(std::ceil(width)), h};
}

void BorderedButton::paintEvent(QPaintEvent*)
{
    const QColor symbol = symbolColor();
    // A new property that changes the drawing belongs in this key too. The bars keep neighbouring
    // numbers from running together.
    paintCached(QString::number(int(symbol_)) + QLatin1Char('|') + QString::number(symbol.rgba()) + QLatin1Char('|')
                    + (showsText() ? text() : QString()) + QLatin1Char('|') + QString::number(symbolFrame_.width())
                    + QLatin1Char('|') + QString::number(symbolFrame_.height()) + QLatin1Char('|')
                    + QString::number(symbolSize_),
                [this, symbol](QPainter& painter) { paintButton(painter, symbol); });
}

void BorderedButton::paintButton(QPainter& painter, const QColor& symbol) const
{
    const Palette& palette = ViewPalette::current();
    const bool dark = SystemColors::isDark(palette);

    // The half-pixel inset puts the one-pixel outline on pixel centres and keeps it inside the
    // widget.
    const QRectF bezel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill;
    QColor stroke;
    if (dark) {
        fill = QColor::fromRgbF(1, 1, 1, isDown() ? 0.24f : 0.13f);
        stroke = QColor::fromRgbF(1, 1, 1, 0.10f);
    } else {
        fill = isDown() ? QColor::fromRgbF(0.86f, 0.86f, 0.86f) : QColor(Qt::white);
        stroke = QColor::fromRgbF(0, 0, 0, 0.2f);
    }
    if (!isEnabled())
        fill = SystemColors::withOpacity(fill, 0.6);
    painter.setPen(QPen(stroke, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(bezel, 5, 5);

    // Set after the bezel is drawn, so it fades only the symbol and the text; the bezel's fill was
    // weakened separately above.
    if (!isEnabled())
        painter.setOpacity(0.35);
    const bool hasText = showsText();
    const qreal padding = hasText ? textPadding : symbolPadding;
    const QFontMetricsF metrics(textFont());
    const qreal contentWidth = symbolFrame_.width() + (hasText ? gap + metrics.horizontalAdvance(text()) : 0);
    const qreal left = std::round((width() - contentWidth) / 2.0);
    // In a button too narrow for its text the symbol stops at the padding and the text runs out on
    // the right: at width 60 with content 57, left is 2 and the symbol starts at 8.
    const QRectF frame(QPointF(hasText ? qMax(padding, left) : left, (height() - symbolFrame_.height()) / 2.0),
                       symbolFrame_);
    const QRectF glyph(frame.center() - QPointF(symbolSize_ / 2, symbolSize_ / 2), QSizeF(symbolSize_, symbolSize_));
    Symbols::paint(painter, symbol_, glyph, symbol);
    if (hasText) {
        painter.setFont(textFont());
        painter.setPen(SystemColors::primary(palette));
        const QRectF textRect(frame.right() + gap, 0, width() - frame.right() - gap, height());
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    }
}
