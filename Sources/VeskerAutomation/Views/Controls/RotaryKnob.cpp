/*
 * Draws a rotary knob and turns drags, wheel turns and double clicks into writes to the bound
 * number. KnobTravel works out each new value, write() hands it to the binding, and the change the
 * binding follows asks for the repaint that reads it back. Selection is separate state: it decides
 * through updateMonitors() whether the wheel is captured and presses elsewhere are watched. The
 * body and the value text are cached in two layers, so a turn redraws just the pointer, the
 * selection ring and, if it differs, the text.
 */
#include "VeskerAutomation/Views/Controls/RotaryKnob.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Controls/ClickOutsideDetector.h"
#include "VeskerAutomation/Views/Controls/ControlStyle.h"
#include "VeskerAutomation/Views/Controls/ScrollWheelCapture.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHideEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr qreal spacing = 2;

// The fonts and their line heights, made once: paints only look them up.
const QFont& captionFont()
{
    static const QFont font = ViewFonts::ui(7, QFont::Medium);
    return font;
}
const QFont& valueFont()
{
    static const QFont font = ViewFonts::mono(7);
    return font;
}
const QFont& polarityFont()
{
    static const QFont font = ViewFonts::ui(7, QFont::Bold);
    return font;
}
qreal lineHeight(const QFont& font)
{
    // The font is recognised by its address, so callers must pass the reference from captionFont()
    // or valueFont(). A copy of the caption font, or any other font, gets the value height.
    static const qreal caption = std::ceil(QFontMetricsF(captionFont()).height());
    static const qreal value = std::ceil(QFontMetricsF(valueFont()).height());
    return &font == &captionFont() ? caption : value;
}

// A point at radius q and angle a (degrees clockwise from straight up) about c.
QPointF polar(QPointF c, qreal q, double a)
{
    // Angle 0 points up and 90 right: y grows downward on screen, so the cosine is subtracted.
    const double radians = a * std::numbers::pi / 180.0;
    return QPointF(c.x() + q * std::sin(radians), c.y() - q * std::cos(radians));
}

} // namespace

// The initialiser of travel_ goes by position, so its order must match the fields of KnobTravel.
RotaryKnob::RotaryKnob(const QString& label, double lower, double upper, const Options& options, QWidget* parent)
    : ConsoleControl(parent)
    , label_(label)
    , options_(options)
    , travel_{lower, upper, options.logarithmic, options.hasCenterDetent}
    , scrollCapture_(new ScrollWheelCapture(this, this))
    , clickOutside_(new ClickOutsideDetector(this, this))
{
    setGestures({.drag = true, .dragMinimumDistance = 1, .doubleClick = true});
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The value is read anew for each wheel event, so successive turns build on each other,
    // whereas a drag is measured from its start.
    connect(scrollCapture_, &ScrollWheelCapture::scrolled, this,
            [this](double delta) { write(travel_.scrollValue(value(), delta)); });
    // The waiting click is dropped first; left alone, it could still select the knob after this
    // press had deselected it.
    connect(clickOutside_, &ClickOutsideDetector::clickedOutside, this, [this] {
        discardPendingClick();
        setSelected(false);
    });
    clickOutside_->setGuardedRect(faceRect());
}

RotaryKnob::~RotaryKnob() = default;

void RotaryKnob::bindValue(const ControlBinding<double>& binding)
{
    QObject::disconnect(connection_);
    binding_ = binding;
    connection_ = binding_.follow(this, [this] { update(); });
    update();
}

void RotaryKnob::write(double value)
{
    binding_.write(value);
}

void RotaryKnob::setSelected(bool selected)
{
    // Returning early keeps selectedChanged to real changes. The new state is stored before the
    // signal, so a receiver that asks isSelected() gets the new answer.
    if (selected == selected_)
        return;
    selected_ = selected;
    updateMonitors();
    update();
    emit selectedChanged(selected);
}

void RotaryKnob::updateMonitors()
{
    // A click waiting for the double-click interval already watches for presses elsewhere.
    clickOutside_->setActive(selected_ || hasPendingClick());
    // The wheel is captured only once the click has become a selection, not while it waits.
    scrollCapture_->setActive(selected_);
}

void RotaryKnob::pendingClickChanged()
{
    updateMonitors();
}

QString RotaryKnob::valueText() const
{
    const double v = value();
    // The position scale takes precedence over a formatter. Over -67…-25 a value of -46 stands at
    // 0.5, which is 63.5 of 127 and reads "64".
    if (options_.showsPositionScale)
        return travel_.positionText(v);
    return options_.valueFormatter ? options_.valueFormatter(v) : KnobTravel::defaultValueText(v);
}

QRectF RotaryKnob::faceRect() const
{
    // The square leaves room for the ticks: at diameter 26 its half side is 16.9, and the ticks
    // end at 1.28 × 13 = 16.64.
    const qreal side = 1.3 * options_.diameter;
    return QRectF((width() - side) / 2, 0, side, side);
}

QSize RotaryKnob::minimumSizeHint() const
{
    const qreal d = options_.diameter;
    qreal w = 1.3 * d;
    // The polarity signs are centred 0.72 diameters from the middle, outside the face. At diameter
    // 26 that is 37.44 plus two sign widths, more than the face's 33.8.
    if (options_.polarized)
        w = std::max(w, 2 * (0.72 * d + QFontMetricsF(polarityFont()).horizontalAdvance(u'+')));
    return QSize(int(std::ceil(w)),
                 int(std::ceil(1.3 * d + spacing + lineHeight(captionFont()) + spacing + lineHeight(valueFont()))));
}

QSize RotaryKnob::sizeHint() const
{
    const QSize minimum = minimumSizeHint();
    const qreal caption = QFontMetricsF(captionFont()).horizontalAdvance(label_);
    // A long caption widens the preferred size but not the minimum, so a layout may make the knob
    // narrower than its caption.
    return QSize(std::max(minimum.width(), int(std::ceil(caption))), minimum.height());
}

bool RotaryKnob::hitTest(QPointF position) const
{
    const QRectF face = faceRect();
    const QPointF offset = position - face.center();
    const qreal radius = face.width() / 2;
    // The detector guards the whole square, so a press in one of its corners neither selects nor
    // deselects.
    return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

void RotaryKnob::dragMoved(const DragStep& step)
{
    write(travel_.dragValue(step.startValue, step.translation.y()));
}

void RotaryKnob::clicked(QPointF)
{
    setSelected(true);
}

void RotaryKnob::doubleClicked(QPointF)
{
    write(travel_.centreValue());
}

void RotaryKnob::hideEvent(QHideEvent* event)
{
    // A knob no longer shown takes no wheel (a window merely minimised keeps its selection).
    if (!event->spontaneous())
        setSelected(false);
    ConsoleControl::hideEvent(event);
}

void RotaryKnob::changeEvent(QEvent* event)
{
    // Both layers contain text in palette colours and have to be drawn again.
    if (event->type() == QEvent::PaletteChange) {
        staticLayer_.invalidate();
        valueLayer_.invalidate();
    }
    ConsoleControl::changeEvent(event);
}

void RotaryKnob::resizeEvent(QResizeEvent* event)
{
    staticLayer_.invalidate();
    valueLayer_.invalidate();
    // Outside the face means outside its square: the caption and value text included.
    clickOutside_->setGuardedRect(faceRect());
    ConsoleControl::resizeEvent(event);
}

void RotaryKnob::paintStatic(QPainter& painter) const
{
    const Palette& palette = ViewPalette::current();
    const QRectF face = faceRect();
    const QPointF c = face.center();
    const qreal d = options_.diameter;
    const qreal r = d / 2;

    const QPen tickPen(palette.tickColor, 1, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(tickPen);
    for (int i = 0; i < KnobTravel::tickCount; ++i) {
        const double a = KnobTravel::tickAngle(i);
        painter.drawLine(polar(c, 1.05 * r, a), polar(c, 1.28 * r, a));
    }

    QPainterPath body;
    body.addEllipse(c, r, r);
    // The highlight sits up and to the left. The gradient reaches its outer colour at distance r
    // from there, and the far side of the body, up to about 1.46 r away, keeps that colour.
    const QPointF light = c + QPointF(-0.3 * r, -0.35 * r);
    QRadialGradient gradient(light, r, light, 1);
    QColor inner = options_.tint;
    inner.setAlphaF(0.92f);
    QColor outer = options_.tint;
    outer.setAlphaF(0.4f);
    gradient.setColorAt(0, inner);
    gradient.setColorAt(1, outer);
    painter.fillPath(body, gradient);
    painter.strokePath(body, QPen(palette.knobStroke, 1));

    // Qt's dash lengths are in pen widths.
    const qreal knurlWidth = 0.22 * r;
    QPen knurl(palette.knurlColor, knurlWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // At diameter 26 the pen is 2.86 wide, so the division gives dashes 1 point long with gaps of
    // 2.2. The ring covers 0.71 r to 0.93 r and stays inside the body.
    knurl.setDashPattern({1 / knurlWidth, 2.2 / knurlWidth});
    knurl.setDashOffset(0);
    painter.setPen(knurl);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, 0.82 * r, 0.82 * r);

    if (options_.polarized) {
        painter.setPen(palette.tickColor);
        painter.setFont(polarityFont());
        const QSizeF box(10, 10);
        painter.drawText(QRectF(c + QPointF(-0.72 * d, 0.18 * d) - QPointF(5, 5), box), Qt::AlignCenter,
                         QStringLiteral("–"));
        painter.drawText(QRectF(c + QPointF(0.72 * d, 0.18 * d) - QPointF(5, 5), box), Qt::AlignCenter,
                         QStringLiteral("+"));
    }

    painter.setPen(SystemColors::controlText(this));
    const qreal captionTop = face.bottom() + spacing;
    ControlStyle::drawFittedText(painter, QRectF(0, captionTop, width(), lineHeight(captionFont())), label_,
                                 captionFont(), Qt::AlignCenter);
}

void RotaryKnob::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    staticLayer_.draw(painter, QPointF(0, 0), size(), [this](QPainter& p) { paintStatic(p); });

    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = faceRect();
    const QPointF c = face.center();
    const qreal r = options_.diameter / 2;
    const double a = travel_.angle(value());
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.95f), 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(polar(c, 0.24 * r, a), polar(c, 0.82 * r, a));

    if (selected_) {
        painter.setPen(QPen(SystemColors::selection(this), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The ring runs 2 points outside the body, at radius 15 for diameter 26, and so crosses
        // the ticks, which span 13.65 to 16.64.
        const qreal ring = (options_.diameter + 4) / 2;
        painter.drawEllipse(c, ring, ring);
    }

    const QString text = valueText();
    if (text != valueLayerText_) {
        valueLayerText_ = text;
        valueLayer_.invalidate();
    }
    const QSize textSize(width(), int(lineHeight(valueFont())));
    // This sum must agree with the height in minimumSizeHint(), or the value text would be cut off
    // at the bottom.
    const qreal valueTop = face.bottom() + spacing + lineHeight(captionFont()) + spacing;
    valueLayer_.draw(painter, QPointF(0, valueTop), textSize, [this, &text, textSize](QPainter& p) {
        p.setPen(SystemColors::controlText(this));
        ControlStyle::drawFittedText(p, QRectF(QPointF(0, 0), QSizeF(textSize)), text, valueFont(), Qt::AlignCenter);
    });
}
