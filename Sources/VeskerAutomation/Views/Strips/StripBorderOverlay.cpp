/*
 * Draws a section's right edge inside its bounds: QRect::right() is left + width - 1, so 77 for 78
 * columns from 0.
 */
#include "VeskerAutomation/Views/Strips/StripBorderOverlay.h"

#include "VeskerAutomation/Views/Style/BandFill.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QPainter>

void stripBorderOverlay(QPainter& painter, const QRect& section)
{
    BandFill::fillRect(painter, QRectF(section.right(), section.top(), 1, section.height()),
                       ViewPalette::current().stripBorder);
}
