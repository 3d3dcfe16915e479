#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

class QFont;
class QPainter;
class QString;

// A soft coloured shadow around a shape: the lit look of switches and of the running counter,
// and the fader cap's drop shadow. Painted, not an effect, so it renders the same into any
// device.
namespace Glow {

// Paints the blurred shape, moved by `offset`, in `color` (its alpha is the glow's strength)
// behind whatever is drawn next; `radius` is the blur in device-independent pixels, and none
// paints nothing. Sharp at any pixel ratio.
void paint(QPainter& painter, const QPainterPath& shape, const QColor& color, qreal radius, QPointF offset = QPointF());

// The glow of one line of text, made once to be drawn many times: drawn from the font's glyphs
// rather than their outlines (a path of many spans, which Qt hands to its thread pool piece by
// piece), at `ratio` device pixels a pixel, its top-left `offset` from the baseline's start.
struct TextGlow {
    QImage image;
    QPointF offset;
};
TextGlow textGlow(const QFont& font, const QString& text, const QColor& color, qreal radius, qreal ratio);

} // namespace Glow
