/*
 * Draws a fader and moves its cap either by easing towards a model's position or by showing an
 * editable raw value directly. In display use, setNormalizedValue() sets the start, target and
 * clock, the frame timer requests repaints, and paintEvent() computes the position from the
 * elapsed time. With an editable binding, drags write to the model and its signal triggers the
 * repaint, with no easing. The scale, ticks and groove sit in one cached layer and the cap in
 * another, so moving the cap only changes where its layer is drawn.
 */
#include "VeskerAutomation/Views/Controls/FaderTrackView.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Controls/ControlStyle.h"
#include "VeskerAutomation/Views/Style/Glow.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include "VeskerKit/Models/FaderDBCalibration.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int animationMilliseconds = 60;
constexpr qreal capShadowMargin = 4;

// The curve is a cubic Bézier that starts fast and slows into its end, built once on first use.
const QEasingCurve& easeOut()
{
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve;
}

// "+0", "-60": the dB value truncated toward zero, signed.
QString scaleLabel(double decibels)
{
    const long whole = std::lround(std::trunc(decibels));
    // Both tests are needed: -0.5 truncates to 0 but must not read "+0", so it gives "0".
    return whole >= 0 && decibels >= 0 ? QStringLiteral("+%1").arg(whole) : QString::number(whole);
}

} // namespace

FaderTrackView::FaderTrackView(QWidget* parent) : ConsoleControl(parent)
{
    setGestures({.drag = true, .dragMinimumDistance = 0, .doubleClick = false});
}

const QList<FaderTrackView::ScaleMark>& FaderTrackView::scale()
{
    static const QList<ScaleMark> marks = [] {
        QList<ScaleMark> list;
        for (const FaderDBCalibration::Point& point : FaderDBCalibration::referencePoints)
            list.append({scaleLabel(point.decibels), qreal(point.rawValue) / 127.0});
        // The bottom of the travel has no finite dB value, so its mark is added by hand at
        // fraction 0.
        list.append({QStringLiteral("-∞"), 0});
        return list;
    }();
    return marks;
}

double FaderTrackView::rawValueAt(qreal y, qreal height, qreal capHeight)
{
    const qreal travel = height - capHeight;
    // A view no taller than its cap has no travel, and the division below would fail.
    if (travel <= 0)
        return 0;
    // At height 174 with a cap of 16 the travel is 158: y = 8 gives 127, y = 87 gives 63.5 and y =
    // 166 gives 0.
    return std::clamp((1.0 - (y - capHeight / 2) / travel) * 127.0, 0.0, 127.0);
}

qreal FaderTrackView::lineY(qreal fraction, qreal height, qreal capHeight)
{
    // The inverse of rawValueAt() for a fraction: 0.5 at height 174 with a cap of 16 gives 174 - 8
    // - 79 = 87.
    return height - capHeight / 2 - (height - capHeight) * fraction;
}

qreal FaderTrackView::drawableFraction(double fraction)
{
    // NaN is caught first because std::clamp would pass it through and the cap would get no valid
    // position.
    if (std::isnan(fraction))
        return 0;
    return std::clamp(fraction, -0.1, 1.1);
}

void FaderTrackView::setDimensions(const Dimensions& dimensions)
{
    // Both layers depend on the dimensions: the scale and groove directly, the cap through its
    // height and track width.
    dimensions_ = dimensions;
    staticLayer_.invalidate();
    capLayer_.invalidate();
    update();
}

void FaderTrackView::setAccentTint(const QColor& tint)
{
    if (tint == accentTint_)
        return;
    accentTint_ = tint;
    capLayer_.invalidate();
    update();
}

void FaderTrackView::setOpacity(qreal opacity)
{
    if (opacity == opacity_)
        return;
    // Opacity is applied to the painter in paintEvent(), not inside the layers, so they stay
    // valid.
    opacity_ = opacity;
    update();
}

qint64 FaderTrackView::millisecondsSinceLastFrame() const
{
    // Before the first frame a whole frame counts as elapsed, so the first move paints at once.
    return lastFrame_.isValid() ? lastFrame_.elapsed() : qint64(frameMilliseconds);
}

double FaderTrackView::easedValue() const
{
    // A stopped timer means the cap is at rest, and from_ and clock_ are not consulted.
    if (!frameTimer_.isActive())
        return target_;
    const qreal progress = std::min<qreal>(1.0, qreal(clock_.elapsed()) / animationMilliseconds);
    return from_ + (target_ - from_) * easeOut().valueForProgress(progress);
}

void FaderTrackView::setNormalizedValue(double value)
{
    // NaN never equals itself, so without the second test a repeated NaN would restart the
    // animation each time.
    if (value == target_ || (std::isnan(value) && std::isnan(target_)))
        return;
    const bool animating = frameTimer_.isActive();
    // Must run before target_ changes, since easedValue() reads it. A move arriving mid-animation
    // thus continues from where the cap is now instead of jumping.
    from_ = easedValue();
    target_ = value;
    // Nobody sees the easing while the view is hidden or shows its editable value, so the target
    // is taken at once and no timer runs.
    if (!isVisible() || editable_.isBound()) {
        frameTimer_.stop();
        waitsForFrame_ = false;
        if (!editable_.isBound())
            update();
        return;
    }
    clock_.start();
    // A running animation paints on its next frame; a new one paints now, then per frame,
    // unless the last frame is less than a frame ago: then its first frame waits for the rest.
    if (!animating) {
        const qint64 sinceLastFrame = millisecondsSinceLastFrame();
        if (sinceLastFrame >= frameMilliseconds) {
            update();
            lastFrame_.start();
            frameTimer_.start(frameMilliseconds, Qt::PreciseTimer, this);
        } else {
            waitsForFrame_ = true;
            // If the last frame was 5 ms ago, the timer fires after the remaining 12 ms;
            // timerEvent() then switches to the full interval.
            frameTimer_.start(int(frameMilliseconds - sinceLastFrame), Qt::PreciseTimer, this);
        }
    }
}

void FaderTrackView::bindNormalizedValue(const ControlBinding<double>& binding)
{
    QObject::disconnect(normalizedConnection_);
    frameTimer_.stop();
    waitsForFrame_ = false;
    // A new binding shows its value immediately: with from_ equal to target_ and the timer
    // stopped, nothing eases over from the previous model.
    target_ = from_ = binding.value();
    update();
    normalizedConnection_ = binding.follow(this, [this, binding] { setNormalizedValue(binding.value()); });
}

void FaderTrackView::bindEditableValue(const ControlBinding<double>& binding)
{
    QObject::disconnect(editableConnection_);
    editable_ = binding;
    editableConnection_ = editable_.follow(this, [this] { update(); });
    update();
}

double FaderTrackView::shownFraction() const
{
    // An editable binding takes precedence over the display position, which is kept in target_ and
    // shows again once the binding is emptied.
    if (editable_.isBound())
        return editable_.value() / 127.0;
    return easedValue();
}

void FaderTrackView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != frameTimer_.timerId()) {
        ConsoleControl::timerEvent(event);
        return;
    }
    // The first, shortened wait is over, so the timer restarts at the regular frame interval.
    if (waitsForFrame_) {
        waitsForFrame_ = false;
        frameTimer_.start(frameMilliseconds, Qt::PreciseTimer, this);
    }
    lastFrame_.start();
    // Stopping the timer makes easedValue() return target_, so the update() below paints the exact
    // end position whatever the last tick's timing.
    if (clock_.elapsed() >= animationMilliseconds) {
        frameTimer_.stop();
        from_ = target_;
    }
    update();
}

double FaderTrackView::dragStartValue() const
{
    return editable_.value();
}

void FaderTrackView::dragMoved(const DragStep& step)
{
    if (!editable_.isWritable())
        return;
    // The value comes from the pointer's absolute position, not from the distance dragged, so
    // steps accumulate no error. The repaint follows from the binding's signal.
    editable_.write(rawValueAt(step.position.y(), height(), dimensions_.capHeight));
}

void FaderTrackView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        staticLayer_.invalidate();
        capLayer_.invalidate();
    }
    ConsoleControl::changeEvent(event);
}

void FaderTrackView::resizeEvent(QResizeEvent* event)
{
    // Track width, label positions and groove length all derive from the view's size.
    staticLayer_.invalidate();
    capLayer_.invalidate();
    ConsoleControl::resizeEvent(event);
}

void FaderTrackView::paintStatic(QPainter& painter) const
{
    const Palette& palette = ViewPalette::current();
    const qreal w = width();
    const qreal h = height();
    const Dimensions& d = dimensions_;
    const qreal trackWidth = w - d.scaleWidth;
    // The track is centred in what the scale column leaves: at width 46 with a scale of 18 it is
    // 28 wide, centred at 32.
    const qreal centreX = d.scaleWidth + trackWidth / 2;

    QColor labelColor = SystemColors::controlText(this);
    labelColor.setAlphaF(labelColor.alphaF() * 0.85f);
    painter.setPen(labelColor);
    const ViewFonts::Exact font = ViewFonts::exactMono(5.5);
    for (const ScaleMark& mark : scale()) {
        // Labels and ticks use the same lineY() as the cap, so the cap's centre lines up with the
        // mark of its value.
        const qreal y = lineY(mark.fraction, h, d.capHeight);
        ControlStyle::drawFittedText(painter, QRectF(0, y - 5, d.scaleWidth, 10), mark.label, font, Qt::AlignCenter);
    }

    const qreal tickWidth = 0.4 * trackWidth;
    for (qreal fraction : d.tickFractions) {
        const qreal y = lineY(fraction, h, d.capHeight);
        painter.fillRect(QRectF(centreX - tickWidth / 2, y - 0.5, tickWidth, 1), palette.faderTickColor);
    }

    QPainterPath groove;
    groove.addRoundedRect(QRectF(centreX - d.grooveWidth / 2, 0, d.grooveWidth, h), d.grooveWidth / 2,
                          d.grooveWidth / 2);
    painter.fillPath(groove, palette.grooveColor);
    painter.strokePath(groove, QPen(QColor::fromRgbF(0, 0, 0, 0.6f), 0.5));
}

QSize FaderTrackView::capSpriteSize() const
{
    const qreal trackWidth = width() - dimensions_.scaleWidth;
    // The margin on every side leaves room for the shadow: a 28 by 16 cap needs a 36 by 24 sprite.
    return QSize(int(std::ceil(trackWidth + 2 * capShadowMargin)),
                 int(std::ceil(dimensions_.capHeight + 2 * capShadowMargin)));
}

void FaderTrackView::paintCap(QPainter& painter) const
{
    const qreal trackWidth = width() - dimensions_.scaleWidth;
    const qreal capHeight = dimensions_.capHeight;
    // The cap is inset by the margin within its sprite; paintEvent() subtracts the same margin
    // when placing it.
    const QRectF cap(capShadowMargin, capShadowMargin, trackWidth, capHeight);
    QPainterPath shape;
    shape.addRoundedRect(cap, 3, 3);
    // The shadow goes down first, so the cap's fill covers its inner part.
    Glow::paint(painter, shape, QColor::fromRgbF(0, 0, 0, 0.4f), 1.5, QPointF(0, 1));
    QLinearGradient fill(cap.topLeft(), cap.bottomLeft());
    QColor bottom = accentTint_;
    bottom.setAlphaF(accentTint_.alphaF() * 0.75f);
    fill.setColorAt(0, accentTint_);
    fill.setColorAt(1, bottom);
    painter.fillPath(shape, fill);
    painter.fillRect(QRectF(cap.left(), cap.center().y() - 0.75, trackWidth, 1.5), QColor::fromRgbF(0, 0, 0, 0.35f));
    painter.strokePath(shape, QPen(QColor::fromRgbF(0, 0, 0, 0.4f), 0.75));
}

void FaderTrackView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(opacity_);
    staticLayer_.draw(painter, QPointF(0, 0), size(), [this](QPainter& p) { paintStatic(p); });

    const qreal ratio = painter.device()->devicePixelRatioF();
    const qreal y = lineY(drawableFraction(shownFraction()), height(), dimensions_.capHeight);
    // Snaps the sprite's top to a whole device pixel so the cached picture is not smeared across
    // two rows: at ratio 2, 10.3 becomes 21 / 2 = 10.5.
    const qreal top = std::round((y - dimensions_.capHeight / 2 - capShadowMargin) * ratio) / ratio;
    capLayer_.draw(painter, QPointF(dimensions_.scaleWidth - capShadowMargin, top), capSpriteSize(),
                   [this](QPainter& p) { paintCap(p); });
}
