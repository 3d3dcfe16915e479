/*
 * Draws a single line of text into a rectangle, shrinking it first and eliding it only when the
 * smallest allowed scale is still too wide. The QFont overload forwards to the exact-size one with
 * a scale of 1. Painter state is saved and restored around the drawing, so the caller's font and
 * transform survive.
 */
#include "VeskerAutomation/Views/Controls/ControlStyle.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ControlStyle {

void drawFittedText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                    Qt::Alignment alignment, qreal minimumScale)
{
    drawFittedText(painter, rect, text, ViewFonts::Exact{font, 1}, alignment, minimumScale);
}

void drawFittedText(QPainter& painter, const QRectF& rect, const QString& text, const ViewFonts::Exact& exact,
                    Qt::Alignment alignment, qreal minimumScale)
{
    if (text.isEmpty() || rect.width() <= 0)
        return;
    const QFontMetricsF metrics(exact.font);
    const qreal natural = metrics.horizontalAdvance(text) * exact.scale;
    painter.save();
    painter.setFont(exact.font);
    if (natural <= rect.width() && exact.scale == 1) {
        painter.drawText(rect, int(alignment) | Qt::TextSingleLine, text);
        painter.restore();
        return;
    }
    // Text 100 wide in a rectangle of 80 gets 0.8; text 200 wide would need 0.4 but stops at the
    // default minimum of 0.7.
    const qreal fit = natural <= rect.width() ? 1.0 : std::max(minimumScale, rect.width() / natural);
    const qreal scale = fit * exact.scale;
    // Scale about the rectangle's vertical centre and its aligned horizontal edge.
    const qreal anchorX = alignment & Qt::AlignLeft    ? rect.left()
                          : alignment & Qt::AlignRight ? rect.right()
                                                       : rect.center().x();
    painter.translate(anchorX, rect.center().y());
    painter.scale(scale, scale);
    // The rectangle is divided by the scale so that, once the painter scales it, it covers the
    // original area.
    const QRectF scaled((rect.left() - anchorX) / scale, (rect.top() - rect.center().y()) / scale, rect.width() / scale,
                        rect.height() / scale);
    // Elision measures in the unscaled font, hence the scaled width. The 0.01 keeps rounding error
    // from eliding text that was shrunk to fit exactly.
    const QString shown = natural * fit > rect.width() + 0.01 ? metrics.elidedText(text, Qt::ElideRight, scaled.width())
                                                              : text;
    painter.drawText(scaled, int(alignment) | Qt::TextSingleLine, shown);
    painter.restore();
}

} // namespace ControlStyle
