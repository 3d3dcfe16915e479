#pragma once

#include "VeskerAutomation/Appearance/ViewFonts.h"

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// What the console controls share in drawing texts: single-line texts that shrink to fit. Their
// colours are in SystemColors, their glows in Glow.
namespace ControlStyle {

// One line of `text` in `rect`: when too wide it is drawn smaller, down to `minimumScale` of
// the font's size, and beyond that cut off with an ellipsis. Never spills out of `rect`
// horizontally.
void drawFittedText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                    Qt::Alignment alignment, qreal minimumScale = 0.7);
// The same at a font's exact size.
void drawFittedText(QPainter& painter, const QRectF& rect, const QString& text, const ViewFonts::Exact& font,
                    Qt::Alignment alignment, qreal minimumScale = 0.7);

} // namespace ControlStyle
