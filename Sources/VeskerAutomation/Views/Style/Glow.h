#pragma once

#include <QColor>
#include <QPainterPath>

class QFont;
class QPainter;
class QPointF;
class QRectF;
class QString;

// A soft coloured shadow around a shape: the lit look of switches and of the running counter,
// and the fader cap's drop shadow. Painted, not an effect, so it renders the same into any
// device.
namespace Glow {

// Paints the blurred shape, moved by `offset`, in `color` (its alpha is the glow's strength)
// behind whatever is drawn next; `radius` is the blur in device-independent pixels, and none
// paints nothing. Sharp at any pixel ratio.
void paint(QPainter& painter, const QPainterPath& shape, const QColor& color, qreal radius, QPointF offset = QPointF());

// The same around a line of text at `baseline` that lies within `box`. Drawn from the font's glyphs rather than their
// outlines: a text changing with every frame (the running counter) would otherwise be filled as a
// path of many spans, which Qt hands to its thread pool piece by piece.
void paintText(QPainter& painter, const QRectF& box, QPointF baseline, const QFont& font, const QString& text,
               const QColor& color, qreal radius);

} // namespace Glow
