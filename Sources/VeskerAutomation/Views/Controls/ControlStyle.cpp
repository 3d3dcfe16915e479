#include "VeskerAutomation/Views/Controls/ControlStyle.h"

#include "VeskerAutomation/Views/Style/Glow.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ControlStyle {

// Switches keep the colour they were built with, so the lamps use one shade in both themes.
QColor red() { return SystemColors::red(Palette::dark()); }
QColor green() { return SystemColors::green(Palette::dark()); }
QColor orange() { return SystemColors::orange(Palette::dark()); }
QColor yellow() { return SystemColors::yellow(Palette::dark()); }

QColor secondaryText(const QWidget* widget)
{
    // The light palette's strips and master panel are a mid grey (7C7875) on which only black
    // reads at 4.5:1; on the dark palette the text is dimmed no further than the scale labels,
    // drawn at 85 % of it, allow.
    QColor color = widget->palette().color(QPalette::WindowText);
    if (color.lightnessF() < 0.5)
        return Qt::black;
    color.setAlphaF(0.68f);
    return color;
}

QColor accent(const QWidget* widget)
{
    return widget->palette().color(QPalette::Highlight);
}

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
    const qreal fit = natural <= rect.width() ? 1.0 : std::max(minimumScale, rect.width() / natural);
    const qreal scale = fit * exact.scale;
    // Scale about the rectangle's vertical centre and its aligned horizontal edge.
    const qreal anchorX = alignment & Qt::AlignLeft    ? rect.left()
                          : alignment & Qt::AlignRight ? rect.right()
                                                       : rect.center().x();
    painter.translate(anchorX, rect.center().y());
    painter.scale(scale, scale);
    const QRectF scaled((rect.left() - anchorX) / scale, (rect.top() - rect.center().y()) / scale,
                        rect.width() / scale, rect.height() / scale);
    const QString shown = natural * fit > rect.width() + 0.01
                              ? metrics.elidedText(text, Qt::ElideRight, scaled.width())
                              : text;
    painter.drawText(scaled, int(alignment) | Qt::TextSingleLine, shown);
    painter.restore();
}

void drawGlow(QPainter& painter, const QPainterPath& shape, const QColor& color, qreal radius, QPointF offset)
{
    if (radius <= 0)
        return;
    Glow::paint(painter, shape.translated(offset), color, radius);
}

} // namespace ControlStyle
