/*
 * Paints a captioned panel that keeps its given height in a layout while its width may give way.
 */
#include "VeskerAutomation/Views/Window/PlaceholderView.h"

#include "VeskerAutomation/Persistence/ViewFonts.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QPainter>

#include <algorithm>

PlaceholderView::PlaceholderView(const QString& caption, QSize size, QWidget* parent)
    : QWidget(parent), caption_(caption), size_(size)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(size);
    setFocusPolicy(Qt::NoFocus);
}

QSize PlaceholderView::minimumSizeHint() const
{
    // A 120 wide panel may shrink to 40, while one only 30 wide keeps 30 as its minimum, so the
    // minimum never exceeds the given width.
    return {std::min(size_.width(), 40), size_.height()};
}

void PlaceholderView::paintEvent(QPaintEvent*)
{
    const Palette& palette = ViewPalette::current();
    QPainter painter(this);
    painter.fillRect(rect(), palette.stripBackground);
    painter.setPen(palette.stripBorder);
    // drawRect() with a one-pixel pen reaches one pixel past the rectangle's width and height, so
    // without the -1 the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    QColor text = QWidget::palette().color(QPalette::WindowText);
    text.setAlphaF(0.45);
    painter.setPen(text);
    painter.setFont(ViewFonts::ui(9, QFont::DemiBold));
    painter.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWrapAnywhere, caption_);
}
