/*
 * Draws a thin horizontal rule by filling the whole widget, looking the colour up at each paint so
 * that a repaint follows the current palette.
 */
#include "VeskerAutomation/Views/Controls/StripDivider.h"

#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QPainter>

StripDivider::StripDivider(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(1);
}

void StripDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ViewPalette::current().dividerColor);
}
