#pragma once

class QColor;
class QPainter;
class QRectF;

namespace BandFill {

// QPainter::fillRect for tall areas (a strip's background, its border): Qt's raster engine hands
// a translucent fill of more than 96 rows to its thread pool, which costs more than the fill
// itself, and far more on a busy machine. In bands of fewer rows the pixels are the same.
void fillRect(QPainter& painter, const QRectF& rect, const QColor& color);

// `top` painted over the opaque `bottom`, as one opaque colour with the very pixels the raster
// engine's blend gives: a section that would fill a translucent colour over a known background
// fills this instead, a plain memory fill. `top` as it is when opaque.
QColor over(const QColor& bottom, const QColor& top);

} // namespace BandFill
