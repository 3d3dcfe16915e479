#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

// A soft coloured shadow around a shape: the lit look of switches and of the running counter,
// and the fader cap's drop shadow. Painted, not an effect, so it renders the same into any
// device.
namespace Glow {

// Paints the blurred shape, moved by `offset`, in `color` (its alpha is the glow's strength)
// behind whatever is drawn next; `radius` is the blur in device-independent pixels, and none
// paints nothing. Sharp at any pixel ratio.
void paint(QPainter& painter, const QPainterPath& shape, const QColor& color, qreal radius,
           QPointF offset = QPointF());

} // namespace Glow
