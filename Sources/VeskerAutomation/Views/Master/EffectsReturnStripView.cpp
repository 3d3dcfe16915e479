/*
 * Stacks the controls of one effects return in a narrow column and paints the caption above them.
 * The constructor does all the wiring: it derives a binding for a single field from the record's
 * binding and gives it to the matching control, so no method here passes values on. The layout and
 * paintEvent share captionHeight, which keeps the painted caption clear of the fader.
 */
#include "VeskerAutomation/Views/Master/EffectsReturnStripView.h"

#include "VeskerAutomation/Appearance/ColorHex.h"
#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/ControlText.h"
#include "VeskerAutomation/Views/Controls/FaderTrackView.h"
#include "VeskerAutomation/Views/Controls/RotaryKnob.h"
#include "VeskerAutomation/Views/Master/RecordBinding.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Built on first use and then shared by all strips. Measuring and painting both take the font from
// here, so the reserved room fits the text.
const QFont& captionFont()
{
    static const QFont font = ViewFonts::ui(11, QFont::Bold);
    return font;
}

// Rounded up so that a fractional line height is not cut: 13.2 gives 14.
int captionHeight()
{
    return int(std::ceil(QFontMetricsF(captionFont()).height()));
}

} // namespace

EffectsReturnStripView::EffectsReturnStripView(const QString& label,
                                               const ControlBinding<EffectsReturnSettings>& settings, QWidget* parent)
    : QWidget(parent)
    , label_(label)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedWidth(stripWidth);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    // The caption is painted into this room. The stack's spacing does not follow a leading
    // spacer, so the room includes it.
    stack->addSpacing(captionHeight() + 6);

    level_ = new FaderTrackView(this);
    level_->setObjectName(QStringLiteral("level"));
    // Centred in the strip's 56, a width of 46 leaves 5 free on either side.
    level_->setFixedSize(46, 150);
    level_->setAccentTint(QColor::fromRgbF(0.92f, 0.92f, 0.92f));
    level_->setDimensions(
        {.capHeight = 16, .grooveWidth = 4, .scaleWidth = 18, .tickFractions = {0, 0.25, 0.5, 0.75, 1}});
    level_->bindEditableValue(RecordBinding::field(settings, &EffectsReturnSettings::level));
    stack->addWidget(level_, 0, Qt::AlignHCenter);

    // Makes a switch for the field that member points to and appends it to switches_. The order of
    // the calls is therefore the order of that list, and they must stay in the top-to-bottom order
    // that switches() promises. The captures by reference are good only inside the constructor,
    // where the lambda is used.
    auto toggle = [&](const char* name, const QString& caption, bool EffectsReturnSettings::*member,
                      const QColor& color, ConsoleToggle::LED led) {
        auto* each = new ConsoleToggle(caption, color, led, this);
        each->setObjectName(QLatin1String(name));
        each->bindIsOn(RecordBinding::field(settings, member));
        switches_ << each;
        return each;
    };

    // The routing switches get a stack of their own so that they stand 4 apart, closer than the 6
    // between the other controls.
    auto* routing = new QVBoxLayout;
    routing->setSpacing(4);
    routing->addWidget(toggle("assignGroup1_2", QStringLiteral("1-2"), &EffectsReturnSettings::assignGroup1_2,
                              SystemColors::lampGreen(), ConsoleToggle::LED::none));
    routing->addWidget(toggle("assignGroup3_4", QStringLiteral("3-4"), &EffectsReturnSettings::assignGroup3_4,
                              SystemColors::lampGreen(), ConsoleToggle::LED::none));
    routing->addWidget(toggle("assignGroup5_6", QStringLiteral("5-6"), &EffectsReturnSettings::assignGroup5_6,
                              SystemColors::lampGreen(), ConsoleToggle::LED::none));
    routing->addWidget(toggle("assignGroup7_8", QStringLiteral("7-8"), &EffectsReturnSettings::assignGroup7_8,
                              SystemColors::lampGreen(), ConsoleToggle::LED::none));
    routing->addWidget(toggle("assignStereo", QStringLiteral("L-R"), &EffectsReturnSettings::assignStereo,
                              SystemColors::lampGreen(), ConsoleToggle::LED::none));
    stack->addLayout(routing);

    // The range is symmetric, which puts 0 in the middle, where the centre detent belongs. The
    // formatter is a static function, so the knob needs no pointer to the strip for its text.
    pan_ = new RotaryKnob(QStringLiteral("PAN"), -1, 1,
                          {.diameter = 26,
                           .polarized = false,
                           .tint = colorFromHex(QStringLiteral("3D71A8")),
                           .hasCenterDetent = true,
                           .showsPositionScale = false,
                           .logarithmic = false,
                           .valueFormatter = &EffectsReturnStripView::pan},
                          this);
    pan_->setObjectName(QStringLiteral("pan"));
    pan_->bindValue(RecordBinding::field(settings, &EffectsReturnSettings::pan));
    stack->addWidget(pan_, 0, Qt::AlignHCenter);

    // These two go straight into the outer stack and follow the five routing switches, so they are
    // entries 5 and 6 of switches_.
    stack->addWidget(toggle("solo", QStringLiteral("SOLO"), &EffectsReturnSettings::solo, SystemColors::lampYellow(),
                            ConsoleToggle::LED::shown));
    stack->addWidget(toggle("mute", QStringLiteral("MUTE"), &EffectsReturnSettings::mute, SystemColors::lampRed(),
                            ConsoleToggle::LED::shown));
}

QString EffectsReturnStripView::pan(double value)
{
    return ControlText::pan(value);
}

// The caption takes the top captionHeight() pixels over the full width. With a height of 14 the
// fader starts at 14 + 6 = 20, as the constructor reserved. The text colour is looked up at each
// paint, so a repaint is enough to pick up a new one.
void EffectsReturnStripView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(SystemColors::controlText(this));
    painter.setFont(captionFont());
    painter.drawText(QRectF(0, 0, width(), captionHeight()), Qt::AlignCenter | Qt::TextSingleLine, label_);
}
