#include "VeskerAutomation/Views/Strips/StripBorderOverlay.h"

#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QPainter>

void stripBorderOverlay(QPainter& painter, const QRect& section)
{
    painter.fillRect(QRectF(section.right(), section.top(), 1, section.height()), ViewPalette::current().stripBorder);
}
