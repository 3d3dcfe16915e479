/*
 * Draws icons as filled vector paths, so they stay sharp at any size and take any colour. build()
 * makes a shape in a 24 by 24 square with y pointing down, path() builds it on first request and
 * keeps it, and paint() scales it into the target rectangle. Since painting only fills, lines
 * become outlines through stroked(), and holes are cut with subtracted(). The cache has no lock,
 * so calls belong on one thread.
 */
#include "VeskerAutomation/Views/Style/Symbols.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QtMath>

#include <array>

namespace {

// The side of the square that the coordinates in build() assume; paint() divides by it, so the two
// must change together.
constexpr qreal unit = 24.0;

// Turns a line into a shape that can be filled. simplified() merges the places where segments
// cross, which could otherwise become holes under QPainterPath's default odd-even rule.
QPainterPath stroked(const QPainterPath& line, qreal width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath circlePath(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// A band centred on `radius`: the defaults give a disc of 10.4 minus one of 8.6.
QPainterPath ring(qreal radius = 9.5, qreal width = 1.8)
{
    return circlePath({12, 12}, radius + width / 2).subtracted(circlePath({12, 12}, radius - width / 2));
}

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath starPath()
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Tips and notches alternate every 36 degrees, starting straight up. The centre lies at
        // 12.6 because the lower tips reach less far than the top one: the star spans about 2.1 to
        // 21.1.
        const qreal r = i % 2 == 0 ? 10.5 : 4.4;
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF p(12 + r * std::cos(angle), 12.6 + r * std::sin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath build(Symbol symbol)
{
    switch (symbol) {
    case Symbol::play:
        return polygon({{6.5, 3.5}, {20.5, 12}, {6.5, 20.5}});
    case Symbol::stop:
        return roundedRect(QRectF(5, 5, 14, 14), 2.2);
    case Symbol::pause: {
        QPainterPath p = roundedRect(QRectF(6, 4.5, 4.2, 15), 1.2);
        // addPath() is enough for parts that lie apart. Overlapping parts need united(), or the
        // odd-even rule would leave the overlap empty.
        p.addPath(roundedRect(QRectF(13.8, 4.5, 4.2, 15), 1.2));
        return p;
    }
    case Symbol::record:
        return circlePath({12, 12}, 8);
    case Symbol::rewind:
        return polygon({{12, 5.5}, {12, 18.5}, {1.5, 12}}).united(polygon({{22.5, 5.5}, {22.5, 18.5}, {12, 12}}));
    case Symbol::fastForward:
        return polygon({{12, 5.5}, {12, 18.5}, {22.5, 12}}).united(polygon({{1.5, 5.5}, {1.5, 18.5}, {12, 12}}));
    case Symbol::goToStart:
        return roundedRect(QRectF(4, 5, 3, 14), 0.8).united(polygon({{20, 5}, {20, 19}, {8.5, 12}}));
    case Symbol::goToEnd:
        return roundedRect(QRectF(17, 5, 3, 14), 0.8).united(polygon({{4, 5}, {4, 19}, {15.5, 12}}));
    case Symbol::cameraAperture: {
        QPainterPath p = ring(9.6, 1.7);
        // Six blades: each a line from the inner hexagon's corner, tangent to the ring.
        QPainterPath blades;
        for (int i = 0; i < 6; ++i) {
            const qreal a = qDegreesToRadians(60.0 * i);
            const qreal b = qDegreesToRadians(60.0 * i + 60.0);
            const QPointF inner(12 + 4.2 * std::cos(a), 12 + 4.2 * std::sin(a));
            // Radius 9.0 lies within the ring, which covers 8.75 to 10.45, so the blade joins it.
            // 0.55 radians is about 31.5 degrees: the blade from the corner at 0 degrees ends at
            // 91.5.
            const QPointF outer(12 + 9.0 * std::cos(b + 0.55), 12 + 9.0 * std::sin(b + 0.55));
            QPainterPath line(inner);
            line.lineTo(outer);
            blades.addPath(line);
        }
        QPainterPath hexagon;
        // The seventh point falls on the first again, which closes the outline.
        for (int i = 0; i <= 6; ++i) {
            const qreal a = qDegreesToRadians(60.0 * i);
            const QPointF c(12 + 4.2 * std::cos(a), 12 + 4.2 * std::sin(a));
            if (i == 0)
                hexagon.moveTo(c);
            else
                hexagon.lineTo(c);
        }
        blades.addPath(hexagon);
        return p.united(stroked(blades, 1.4));
    }
    case Symbol::waveform: {
        static constexpr std::array<qreal, 9> heights{4, 9, 15, 20, 12, 17, 8, 12, 5};
        QPainterPath p;
        for (std::size_t i = 0; i < heights.size(); ++i) {
            // Bars 1.6 wide every 2.5 leave gaps of 0.9, and the ninth ends at 23.6, just inside
            // the square.
            const qreal x = 2.0 + qreal(i) * 2.5;
            p.addPath(roundedRect(QRectF(x, 12 - heights[i] / 2, 1.6, heights[i]), 0.8));
        }
        return p;
    }
    case Symbol::arrowCounterclockwise: {
        QPainterPath arc;
        arc.arcMoveTo(QRectF(3.5, 3.5, 17, 17), 120);
        // Qt measures arc angles counter-clockwise from three o'clock: from 120 through 300
        // degrees it ends at 60, leaving a gap of 60 degrees at the top.
        arc.arcTo(QRectF(3.5, 3.5, 17, 17), 120, 300);
        QPainterPath p = stroked(arc, 2.0);
        // The head at the arc's start, pointing along the arc (counter-clockwise on screen).
        const qreal a = qDegreesToRadians(120.0);
        // The sine is subtracted because y points down; the arc starts at about (7.75, 4.64), and
        // the head's corners are offsets from there.
        const QPointF tip(12 + 8.5 * std::cos(a), 12 - 8.5 * std::sin(a));
        p = p.united(polygon({tip + QPointF(-4.6, -0.6), tip + QPointF(2.4, -4.4), tip + QPointF(1.6, 3.6)}));
        return p;
    }
    case Symbol::star:
        return stroked(starPath(), 1.6);
    case Symbol::starFill:
        // Uses the same stroke as the hollow star, so both have the same outer edge and can
        // replace each other without a change in size.
        return starPath().united(stroked(starPath(), 1.6));
    case Symbol::trash: {
        QPainterPath lines;
        // Each moveTo() starts a separate line: lid, handle, tapering can, then the two ribs.
        lines.moveTo(3.5, 6);
        lines.lineTo(20.5, 6);
        lines.moveTo(9, 6);
        lines.lineTo(9.5, 3.5);
        lines.lineTo(14.5, 3.5);
        lines.lineTo(15, 6);
        lines.moveTo(5.5, 6);
        lines.lineTo(6.6, 20.5);
        lines.lineTo(17.4, 20.5);
        lines.lineTo(18.5, 6);
        lines.moveTo(10, 9.5);
        lines.lineTo(10.2, 17.5);
        lines.moveTo(14, 9.5);
        lines.lineTo(13.8, 17.5);
        return stroked(lines, 1.6);
    }
    case Symbol::plusCircleFill: {
        QPainterPath plus = roundedRect(QRectF(11, 6.5, 2, 11), 0.8).united(roundedRect(QRectF(6.5, 11, 11, 2), 0.8));
        return circlePath({12, 12}, 10.5).subtracted(plus);
    }
    case Symbol::circle:
        return ring();
    case Symbol::largeCircleFillCircle:
        return ring().united(circlePath({12, 12}, 5.5));
    case Symbol::smallCircleFilledCircle:
        return ring().united(circlePath({12, 12}, 3.5));
    case Symbol::xmarkCircle: {
        QPainterPath x;
        x.moveTo(8.3, 8.3);
        x.lineTo(15.7, 15.7);
        x.moveTo(15.7, 8.3);
        x.lineTo(8.3, 15.7);
        return ring().united(stroked(x, 1.8));
    }
    case Symbol::warningTriangle: {
        // Joining the triangle with its own stroke rounds the corners and grows it by 1.2 on each
        // side, so the base line at 20.5 ends at 21.7.
        const QPainterPath triangle = stroked(polygon({{12, 3}, {22, 20.5}, {2, 20.5}}), 2.4)
                                          .united(polygon({{12, 3}, {22, 20.5}, {2, 20.5}}));
        QPainterPath mark = roundedRect(QRectF(10.9, 8.2, 2.2, 7.2), 1.1);
        mark.addPath(circlePath({12, 17.8}, 1.35));
        return triangle.subtracted(mark);
    }
    case Symbol::gear: {
        QPainterPath teeth;
        for (int i = 0; i < 8; ++i) {
            QTransform t;
            // The call made last applies first: the tooth is turned about the origin, then moved
            // to the centre.
            t.translate(12, 12);
            t.rotate(45.0 * i);
            // A tooth runs from 11 to 6 units from the centre and so overlaps the body of radius
            // 7.8, leaving no gap after the union.
            teeth.addPath(t.map(roundedRect(QRectF(-2.2, -11, 4.4, 5), 1.0)));
        }
        const QPainterPath body = circlePath({12, 12}, 7.8).united(teeth);
        return body.subtracted(circlePath({12, 12}, 3.4));
    }
    case Symbol::arrowDownCircleFill: {
        QPainterPath arrow;
        arrow.moveTo(12, 6.5);
        arrow.lineTo(12, 16.5);
        arrow.moveTo(7.5, 12.5);
        arrow.lineTo(12, 17);
        arrow.lineTo(16.5, 12.5);
        return circlePath({12, 12}, 10.5).subtracted(stroked(arrow, 2.2));
    }
    }
    return {};
}

} // namespace

namespace Symbols {

const QPainterPath& path(Symbol symbol)
{
    // Sized by arrowDownCircleFill, which must keep the highest value in Symbol: a larger one
    // would index past both arrays.
    static std::array<QPainterPath, std::size_t(Symbol::arrowDownCircleFill) + 1> cache;
    static std::array<bool, cache.size()> built{};
    const auto index = std::size_t(symbol);
    if (!built[index]) {
        cache[index] = build(symbol);
        built[index] = true;
    }
    return cache[index];
}

void paint(QPainter& painter, Symbol symbol, const QRectF& rect, const QColor& color)
{
    // The shorter side decides, and the icon is centred: a 30 by 12 rectangle gives a side of 12,
    // a scale of 0.5 and an offset of 9 from the left.
    const qreal side = qMin(rect.width(), rect.height());
    if (side <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Translating comes before scaling, as the offset is in the caller's units and would otherwise
    // be scaled too.
    painter.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
    painter.scale(side / unit, side / unit);
    painter.fillPath(path(symbol), color);
    painter.restore();
}

} // namespace Symbols
