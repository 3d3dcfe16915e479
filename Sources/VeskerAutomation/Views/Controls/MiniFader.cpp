/*
 * Draws a small vertical fader and turns drags into writes to the bound number. A drag step runs
 * through dragMoved() and dragValue() to the binding; the change the binding follows asks for a
 * repaint, and paintEvent() places the cap from the value read back, so the widget holds no copy
 * of it. Scale, groove and caption sit in a cached layer that has to be invalidated when the
 * palette or the size changes. Painting and hit testing both take their geometry from faderArea().
 */
#include "VeskerAutomation/Views/Controls/MiniFader.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Controls/ControlStyle.h"
#include "VeskerAutomation/Views/Controls/FaderTrackView.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include "VeskerKit/Models/FaderDBCalibration.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal captionGap = 2;

ViewFonts::Exact captionFont()
{
    return ViewFonts::exactUi(6.5, QFont::Medium);
}
qreal captionHeight()
{
    return std::ceil(captionFont().height());
}

} // namespace

MiniFader::MiniFader(const QString& label, double lower, double upper, const Dimensions& dimensions, QWidget* parent)
    : ConsoleControl(parent)
    , label_(label)
    , lower_(lower)
    , upper_(upper)
    , dimensions_(dimensions)
{
    setGestures({.drag = true, .dragMinimumDistance = 1, .doubleClick = false});
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

const QList<MiniFader::ScaleMark>& MiniFader::scale()
{
    static const QList<ScaleMark> marks = [] {
        constexpr std::int64_t kept[] = {127, 118, 106, 91, 77, 49, 25};
        QList<ScaleMark> list;
        for (const FaderDBCalibration::Point& point : FaderDBCalibration::referencePoints) {
            // The marks come out in the order of the calibration table, not of the kept list; the
            // list only selects.
            if (std::find(std::begin(kept), std::end(kept), point.rawValue) == std::end(kept))
                continue;
            // Decibels are cut toward zero, but the sign is chosen from the uncut number: 0.4
            // reads "+0" and -0.4 reads "0".
            const long whole = std::lround(std::trunc(point.decibels));
            list.append({point.decibels >= 0 ? QStringLiteral("+%1").arg(whole) : QString::number(whole),
                         qreal(point.rawValue) / 127.0});
        }
        list.append({QStringLiteral("-∞"), 0});
        return list;
    }();
    return marks;
}

double MiniFader::dragValue(double start, qreal dy, double lower, double upper, const Dimensions& dimensions)
{
    // The cap's centre can move only by the height less one cap. With the default 60 and 8 that is
    // 52 points, so over 0…127 a drag 26 points up (dy = -26) adds 63.5.
    const qreal travel = dimensions.height - dimensions.capHeight;
    // A cap as tall as the fader leaves nothing to divide by, so the drag changes nothing beyond
    // clamping the start.
    if (travel <= 0)
        return std::clamp(start, lower, upper);
    const double next = start - dy * (upper - lower) / travel;
    // A start outside the range (NaN included) comes back into it with the first step.
    if (std::isnan(next))
        return lower;
    return std::clamp(next, lower, upper);
}

qreal MiniFader::capCentreY(double value, double lower, double upper, const Dimensions& dimensions)
{
    // An empty or reversed range puts the cap at the bottom instead of dividing by zero.
    const double fraction = upper > lower ? (value - lower) / (upper - lower) : 0;
    return FaderTrackView::lineY(FaderTrackView::drawableFraction(fraction), dimensions.height, dimensions.capHeight);
}

QSize MiniFader::sizeHint() const
{
    const qreal area = dimensions_.scaleWidth + dimensions_.trackWidth;
    const qreal caption = captionFont().horizontalAdvance(label_);
    return QSize(int(std::ceil(std::max(area, caption))),
                 int(std::ceil(dimensions_.height + captionGap + captionHeight())));
}

QRectF MiniFader::faderArea() const
{
    const qreal areaWidth = dimensions_.scaleWidth + dimensions_.trackWidth;
    // The left edge is rounded to a whole coordinate. The cached layer and the cap both start from
    // this rectangle, so they stay aligned.
    return QRectF(std::round((width() - areaWidth) / 2), 0, areaWidth, dimensions_.height);
}

bool MiniFader::hitTest(QPointF position) const
{
    // The caption and the margins beside a centred fader take no gestures.
    return faderArea().contains(position);
}

void MiniFader::dragMoved(const DragStep& step)
{
    // Each step is worked out from the start value and the whole translation, not from the last
    // written value, so errors do not add up and the cap follows a pointer that overshoots and
    // returns.
    if (binding_.isWritable())
        binding_.write(dragValue(step.startValue, step.translation.y(), lower_, upper_, dimensions_));
}

void MiniFader::bindValue(const ControlBinding<double>& binding)
{
    // The old connection has to go first, or the former source would keep asking for repaints. On
    // the first call it is empty and disconnecting does nothing.
    QObject::disconnect(connection_);
    binding_ = binding;
    connection_ = binding_.follow(this, [this] { update(); });
    update();
}

void MiniFader::changeEvent(QEvent* event)
{
    // The cached layer contains text drawn in palette colours, which would otherwise stay as they
    // were.
    if (event->type() == QEvent::PaletteChange)
        staticLayer_.invalidate();
    ConsoleControl::changeEvent(event);
}

void MiniFader::resizeEvent(QResizeEvent* event)
{
    // The fader is centred in the width, so the cached drawing no longer fits after a resize.
    staticLayer_.invalidate();
    ConsoleControl::resizeEvent(event);
}

void MiniFader::paintStatic(QPainter& painter) const
{
    const QRectF area = faderArea();
    const Dimensions& d = dimensions_;
    const qreal centreX = area.left() + d.scaleWidth + d.trackWidth / 2;

    QColor labelColor = SystemColors::controlText(this);
    // The alpha is multiplied rather than set, so a text colour that is already translucent stays
    // so.
    labelColor.setAlphaF(labelColor.alphaF() * 0.85f);
    painter.setPen(labelColor);
    const QFont markFont = ViewFonts::mono(5);
    for (const ScaleMark& mark : scale()) {
        // Marks and cap use the same lineY(), so over a range of 0…127 the cap's centre stands
        // exactly on a mark when the value matches it.
        const qreal y = FaderTrackView::lineY(mark.fraction, d.height, d.capHeight);
        ControlStyle::drawFittedText(painter, QRectF(area.left(), y - 4, d.scaleWidth, 8), mark.label, markFont,
                                     Qt::AlignCenter);
    }

    QPainterPath groove;
    groove.addRoundedRect(QRectF(centreX - 1.5, 0, 3, d.height), 1.5, 1.5);
    painter.fillPath(groove, ViewPalette::current().grooveColor);

    painter.setPen(SystemColors::controlText(this));
    ControlStyle::drawFittedText(painter, QRectF(0, d.height + captionGap, width(), captionHeight()), label_,
                                 captionFont(), Qt::AlignCenter);
}

void MiniFader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The cap goes on after the cached layer so that it covers the groove; moving it does not need
    // the layer drawn again.
    staticLayer_.draw(painter, QPointF(0, 0), size(), [this](QPainter& p) { paintStatic(p); });

    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = faderArea();
    const Dimensions& d = dimensions_;
    const qreal centreX = area.left() + d.scaleWidth + d.trackWidth / 2;
    const qreal y = capCentreY(value(), lower_, upper_, d);
    QPainterPath cap;
    cap.addRoundedRect(QRectF(centreX - d.trackWidth / 2, y - d.capHeight / 2, d.trackWidth, d.capHeight), 2, 2);
    painter.fillPath(cap, QColor::fromRgbF(0.85f, 0.85f, 0.85f));
    painter.strokePath(cap, QPen(QColor::fromRgbF(0, 0, 0, 0.4f), 0.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}
