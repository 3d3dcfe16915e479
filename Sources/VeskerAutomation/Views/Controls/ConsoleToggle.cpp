/*
 * Paints a one-row latching switch and turns a click on it into a write of the negated value. The
 * switch keeps no on/off state of its own: a click writes through the binding, the followed signal
 * comes back as update(), and paintEvent() reads the value afresh. The row is painted through one
 * of two cached layers, one per state, so whatever changes its look other than the value has to
 * invalidate both.
 */
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Controls/ControlStyle.h"
#include "VeskerAutomation/Views/Style/Glow.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr qreal rowHeight = 13;
constexpr qreal leadingInset = 2; // room for the glow of the first item
constexpr qreal ledSize = 6;
constexpr qreal capSize = 9;
constexpr qreal spacing = 4;

ViewFonts::Exact captionFont()
{
    return ViewFonts::exactUi(7.5, QFont::Medium);
}

qreal captionX(bool showsLED)
{
    // Gives 2 + 9 + 4 = 15 without the LED and 2 + 6 + 4 + 9 + 4 = 25 with it. paintRow() advances
    // x by the same steps, so a change to one must be made in the other or the size hints no
    // longer match the drawing.
    return leadingInset + (showsLED ? ledSize + spacing : 0) + capSize + spacing;
}

} // namespace

ConsoleToggle::ConsoleToggle(const QString& label, const QColor& color, LED led, QWidget* parent)
    : ConsoleControl(parent)
    , label_(label)
    , color_(color)
    , showsLED_(led == LED::shown)
{
    setGestures({.drag = false, .dragMinimumDistance = 0, .doubleClick = false});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ConsoleToggle::bindIsOn(const ControlBinding<bool>& binding)
{
    // The old connection goes first; otherwise the previous model would keep repainting this
    // switch after a rebind.
    QObject::disconnect(connection_);
    binding_ = binding;
    connection_ = binding_.follow(this, [this] { update(); });
    update();
}

QSize ConsoleToggle::sizeHint() const
{
    // The sum is rounded up, since a truncated width would make the caption shrink at its own
    // preferred size.
    const qreal caption = captionFont().horizontalAdvance(label_);
    return QSize(int(std::ceil(captionX(showsLED_) + caption)), int(rowHeight));
}

QSize ConsoleToggle::minimumSizeHint() const
{
    // Reserves nothing for the caption: in a narrow row drawFittedText() shrinks or elides it, and
    // draws nothing at zero width.
    return QSize(int(std::ceil(captionX(showsLED_))), int(rowHeight));
}

void ConsoleToggle::clicked(QPointF)
{
    // With a read-only or empty binding the click does nothing.
    if (binding_.isWritable())
        binding_.write(!binding_.value());
}

void ConsoleToggle::changeEvent(QEvent* event)
{
    // The cap's off fill, its stroke and the caption take their colours from the palette, and
    // those are already painted into the layers.
    if (event->type() == QEvent::PaletteChange) {
        offLayer_.invalidate();
        onLayer_.invalidate();
    }
    ConsoleControl::changeEvent(event);
}

void ConsoleToggle::resizeEvent(QResizeEvent* event)
{
    offLayer_.invalidate();
    onLayer_.invalidate();
    ConsoleControl::resizeEvent(event);
}

void ConsoleToggle::paintRow(QPainter& painter, bool on) const
{
    const Palette& palette = ViewPalette::current();
    const qreal centreY = height() / 2.0;
    qreal x = leadingInset;
    const QPen outline(QColor::fromRgbF(0, 0, 0, 0.5f), 0.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);

    if (showsLED_) {
        QPainterPath led;
        led.addEllipse(QRectF(x, centreY - ledSize / 2, ledSize, ledSize));
        if (on) {
            // The glow is painted before the fill so that the lamp's body lies on top of it.
            QColor glow = color_;
            glow.setAlphaF(0.8f);
            Glow::paint(painter, led, glow, 2.5);
        }
        painter.fillPath(led, on ? color_ : QColor::fromRgbF(0, 0, 0, 0.5f));
        painter.strokePath(led, outline);
        x += ledSize + spacing;
    }

    QPainterPath cap;
    cap.addRect(QRectF(x, centreY - capSize / 2, capSize, capSize));
    if (on) {
        QColor glow = color_;
        glow.setAlphaF(0.7f);
        Glow::paint(painter, cap, glow, 2);
    }
    QColor fill = color_;
    fill.setAlphaF(0.85f);
    painter.fillPath(cap, on ? fill : palette.switchOffFill);
    painter.strokePath(cap, QPen(palette.switchStroke, 0.75, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    x += capSize + spacing;

    painter.setPen(SystemColors::controlText(this));
    ControlStyle::drawFittedText(painter, QRectF(x, 0, width() - x, height()), label_, captionFont(),
                                 Qt::AlignLeft | Qt::AlignVCenter);
}

void ConsoleToggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool on = isOn();
    CachedLayer& layer = on ? onLayer_ : offLayer_;
    layer.draw(painter, QPointF(0, 0), size(), [this, on](QPainter& p) { paintRow(p, on); });
}
