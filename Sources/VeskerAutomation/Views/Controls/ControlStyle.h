#pragma once

#include "VeskerAutomation/Persistence/ViewFonts.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;
class QPainterPath;
class QWidget;

// What the console controls share in drawing: the lamp colours of switches and indicators, the
// dimmed text colour, single-line texts that shrink to fit, and glows.
namespace ControlStyle {

// The standard lamp colours of switches and indicators (the same in both themes).
QColor red();
QColor green();
QColor orange();
QColor yellow();

// Captions and scale labels: the widget's text colour, dimmed.
QColor secondaryText(const QWidget* widget);
// The selection ring of a knob: the widget palette's highlight.
QColor accent(const QWidget* widget);

// One line of `text` in `rect`: when too wide it is drawn smaller, down to `minimumScale` of
// the font's size, and beyond that cut off with an ellipsis. Never spills out of `rect`
// horizontally.
void drawFittedText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                    Qt::Alignment alignment, qreal minimumScale = 0.7);
// The same at a font's exact size.
void drawFittedText(QPainter& painter, const QRectF& rect, const QString& text, const ViewFonts::Exact& font,
                    Qt::Alignment alignment, qreal minimumScale = 0.7);

// A soft glow of `color` around `shape`, as a shadow of `radius` with no offset: the shape's
// silhouette blurred, drawn at the painter's device pixel ratio. Meant for cached layers.
void drawGlow(QPainter& painter, const QPainterPath& shape, const QColor& color, qreal radius,
              QPointF offset = QPointF());

} // namespace ControlStyle
