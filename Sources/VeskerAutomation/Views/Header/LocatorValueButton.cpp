/*
 * Paints a label and a timecode side by side in a rounded field of fixed width. setValue() stores
 * the position and asks for a repaint; paintEvent() then hands the base class a key made of the
 * texts, and paintButton() runs only when the kept drawing no longer fits. What is drawn therefore
 * depends on the key being complete.
 */
#include "VeskerAutomation/Views/Header/LocatorValueButton.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal paddingX = 7;
constexpr qreal paddingY = 3;
constexpr qreal gap = 6;

QFont labelFont()
{
    return ViewFonts::ui(8, QFont::Bold);
}

QFont valueFont()
{
    return ViewFonts::mono(11);
}

} // namespace

LocatorValueButton::LocatorValueButton(const QString& label, QWidget* parent) : PaintedButton(parent)
{
    setText(label);
}

void LocatorValueButton::setValue(const std::optional<TimecodePosition>& value)
{
    // An equal value asks for no repaint, so the setter can be called repeatedly at little cost.
    if (value_ == value)
        return;
    value_ = value;
    update();
}

QString LocatorValueButton::valueText() const
{
    return value_ ? value_->displayString() : QStringLiteral("--:--:--:--");
}

QSize LocatorValueButton::sizeHint() const
{
    // The label and the value share one line, so the taller of their fonts sets the height.
    const qreal content = qMax(QFontMetricsF(labelFont()).height(), QFontMetricsF(valueFont()).height());
    return {fieldWidth, int(std::ceil(content + 2 * paddingY))};
}

void LocatorValueButton::paintEvent(QPaintEvent*)
{
    // Anything paintButton() reads besides size, palette, pressed and enabled state has to be in
    // this key, or an old drawing would stay on screen. A missing value is covered too, since it
    // turns into the dashes.
    paintCached(label() + QLatin1Char('|') + valueText(), [this](QPainter& painter) { paintButton(painter); });
}

void LocatorValueButton::paintButton(QPainter& painter) const
{
    const Palette& palette = ViewPalette::current();
    // Half a pixel inwards puts the 1 px outline on whole pixels and inside the widget.
    const QRectF well = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(palette.panelBorder, 1));
    painter.setBrush(QColor::fromRgbF(0, 0, 0, isDown() ? 0.5f : 0.35f));
    painter.drawRoundedRect(well, 4, 4);

    // Set after the well is drawn, so a disabled button dims its texts but not its background.
    if (!isEnabled())
        painter.setOpacity(0.45);
    const QColor secondary = SystemColors::secondary(palette);
    painter.setFont(labelFont());
    painter.setPen(secondary);
    const QRectF inner = QRectF(rect()).adjusted(paddingX, 0, -paddingX, 0);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, label());
    const qreal labelWidth = QFontMetricsF(labelFont()).horizontalAdvance(label());
    painter.setFont(valueFont());
    painter.setPen(value_ ? SystemColors::primary(palette) : secondary);
    // The value starts right after the measured label: 7 of padding, the label's width, then the
    // gap of 6.
    painter.drawText(inner.adjusted(labelWidth + gap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, valueText());
}
