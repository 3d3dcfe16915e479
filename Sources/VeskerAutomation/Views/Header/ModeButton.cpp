/*
 * Paints a small switch plate directly on every paint event, without the base class's cached
 * drawing. The lit flag picks both the plate's fill and the text's colour, and setLit() repaints
 * only when the flag changes. The lit fill is kept as a function of the palette, so it follows a
 * palette change, while the lit text keeps the colour it was given.
 */
#include "VeskerAutomation/Views/Header/ModeButton.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QPainter>

ModeButton::ModeButton(const QString& text, int width, SystemColors::ColorFunction litFill, QColor litText,
                       QWidget* parent)
    : PaintedButton(parent)
    , width_(width)
    , litFill_(litFill)
    , litText_(litText)
{
    setText(text);
    setFixedSize(width, plateHeight);
}

void ModeButton::setLit(bool lit)
{
    if (lit_ == lit)
        return;
    lit_ = lit;
    update();
}

QColor ModeButton::litFill() const
{
    return litFill_(ViewPalette::current());
}

QColor ModeButton::textColor() const
{
    return lit_ ? litText_ : SystemColors::secondary();
}

QSize ModeButton::sizeHint() const
{
    return {width_, plateHeight};
}

void ModeButton::paintEvent(QPaintEvent*)
{
    const Palette& palette = ViewPalette::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before anything is drawn, so a disabled switch fades as a whole, plate and text alike.
    if (!isEnabled())
        painter.setOpacity(0.4);
    // The inset is half the 0.75 pen, which keeps the whole stroke inside the widget.
    const QRectF plate = QRectF(rect()).adjusted(0.375, 0.375, -0.375, -0.375);
    painter.setPen(QPen(palette.switchStroke, 0.75));
    painter.setBrush(lit_ ? litFill() : QColor::fromRgbF(0, 0, 0, 0.3f));
    painter.drawRoundedRect(plate, 3, 3);
    // The pressed state is a dark veil over the finished plate, so it works the same on lit and
    // unlit fills. The text comes after it and is not darkened.
    if (isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.15f));
        painter.drawRoundedRect(plate, 3, 3);
    }
    painter.setFont(ViewFonts::ui(9, QFont::ExtraBold));
    painter.setPen(textColor());
    painter.drawText(rect(), Qt::AlignCenter, text());
}
