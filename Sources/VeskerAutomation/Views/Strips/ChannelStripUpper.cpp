#include "VeskerAutomation/Views/Strips/ChannelStripUpper.h"

#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"
#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerAutomation/Persistence/ColorHex.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/ControlStyle.h"
#include "VeskerAutomation/Views/Controls/ControlText.h"
#include "VeskerAutomation/Views/Controls/MiniFader.h"
#include "VeskerAutomation/Views/Controls/RotaryKnob.h"
#include "VeskerAutomation/Views/Controls/StripDivider.h"
#include "VeskerAutomation/Views/Strips/AutomatedSwitchBinding.h"
#include "VeskerAutomation/Views/Strips/StripBorderOverlay.h"
#include "VeskerAutomation/Views/Style/BandFill.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include "VeskerKit/Models/ChannelState.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int paddingSide = 6;
constexpr int paddingTop = 8;
constexpr int paddingBottom = 10;
constexpr int sectionSpacing = 6;
constexpr int controlSpacing = 4;

} // namespace

ChannelStripUpper::ChannelStripUpper(ChannelState* channel, ManualSettingsStore* manualSettingsStore,
                                     MIDIOutputManager* midiOutputManager, int width, QWidget* parent)
    : QWidget(parent), channel_(channel), output_(midiOutputManager)
{
    setFocusPolicy(Qt::NoFocus);
    build();
    setFixedSize(width, contentHeight_);
    layoutItems();
    setMidiOutputManager(midiOutputManager);
    setManualSettingsStore(manualSettingsStore);
}

ChannelStripUpper::~ChannelStripUpper() = default;

QString ChannelStripUpper::eqFrequencyText(double value)
{
    if (value < 1000)
        return ControlText::fixed(value, 0);
    return ControlText::fixed(value / 1000, 1) + QLatin1Char('K');
}

QString ChannelStripUpper::pan(double value)
{
    return ControlText::pan(value);
}

void ChannelStripUpper::build()
{
    using CS = ManualChannelSettings;
    const QColor red = ControlStyle::red();
    const QColor green = ControlStyle::green();
    const QColor orange = ControlStyle::orange();
    const QColor yellow = ControlStyle::yellow();

    // Input.
    addToggle(QStringLiteral("PWR"), red, false, &CS::phantomPower);
    addToggle(QStringLiteral("PAD"), green, false, &CS::pad);
    addKnob(QStringLiteral("MIC"), -67, -25, QStringLiteral("ED0707"), &CS::micTrim, false, true);
    addKnob(QStringLiteral("LINE"), -20, 20, QStringLiteral("948E7F"), &CS::lineTrim, false, true);
    addToggle(QStringLiteral("LINE"), green, false, &CS::lineSource);
    addToggle(QStringLiteral("FLIP"), green, false, &CS::flip);
    addToggle(QStringLiteral("HPF"), green, false, &CS::hpfOn);
    addDivider();

    // EQ.
    addKnob(QStringLiteral("10K"), -15, 15, QStringLiteral("D59E4C"), &CS::eq10kGain, true);
    addKnob(QStringLiteral("HM FREQ"), 400, 13000, QStringLiteral("67775D"), &CS::eqHiMidFreq, false, false, true,
            false, &ChannelStripUpper::eqFrequencyText);
    addKnob(QStringLiteral("HI MID"), -15, 15, QStringLiteral("67775D"), &CS::eqHiMidGain, true);
    addKnob(QStringLiteral("LM FREQ"), 40, 1300, QStringLiteral("536980"), &CS::eqLoMidFreq, false, false, true,
            false, &ChannelStripUpper::eqFrequencyText);
    addKnob(QStringLiteral("LO MID"), -15, 15, QStringLiteral("536980"), &CS::eqLoMidGain, true);
    addKnob(QStringLiteral("100"), -15, 15, QStringLiteral("D89C5E"), &CS::eq100Gain, true);
    eqSwitch_ = new ConsoleToggle(QStringLiteral("EQ"), green, true, this);
    toggles_.append(eqSwitch_);
    addItem(eqSwitch_, true);
    addDivider();

    // AUX.
    addKnob(QStringLiteral("1/3"), 0, 127, QStringLiteral("ACA18E"), &CS::aux1_3Level);
    addKnob(QStringLiteral("2/4"), 0, 127, QStringLiteral("ACA18E"), &CS::aux2_4Level);
    addToggle(QStringLiteral("3-4"), green, false, &CS::aux3_4Select);
    addToggle(QStringLiteral("MON"), green, false, &CS::auxMonSource);
    addToggle(QStringLiteral("POST"), green, false, &CS::auxPostFader);
    addKnob(QStringLiteral("5"), 0, 127, QStringLiteral("ACA18E"), &CS::aux5Level);
    addKnob(QStringLiteral("6"), 0, 127, QStringLiteral("ACA18E"), &CS::aux6Level);
    auxMute_ = new ConsoleToggle(QStringLiteral("MUTE"), orange, true, this);
    toggles_.append(auxMute_);
    addItem(auxMute_, true);
    addDivider();

    // MONITOR.
    addToggle(QStringLiteral("INP"), green, false, &CS::monitorSourceInput);
    addToggle(QStringLiteral("PRE"), green, false, &CS::monitorSourcePre);
    addToggle(QStringLiteral("GRP"), green, false, &CS::monitorSourceGroup);
    monitorLevel_ = new MiniFader(QStringLiteral("LEVEL"), 0, 127,
                                  {.height = 60, .capHeight = 8, .trackWidth = 14, .scaleWidth = 13}, this);
    addItem(monitorLevel_, false);
    monitorMute_ = new ConsoleToggle(QStringLiteral("MUTE"), orange, true, this);
    toggles_.append(monitorMute_);
    addItem(monitorMute_, true);
    addKnob(QStringLiteral("PAN"), -1, 1, QStringLiteral("3D71A8"), &CS::monitorPan, false, false, false, true,
            &ChannelStripUpper::pan);
    addDivider();

    // OUTPUT.
    addToggle(QStringLiteral("1-2"), green, false, &CS::assignGroup1_2);
    addToggle(QStringLiteral("3-4"), green, false, &CS::assignGroup3_4);
    addToggle(QStringLiteral("5-6"), green, false, &CS::assignGroup5_6);
    addToggle(QStringLiteral("7-8"), green, false, &CS::assignGroup7_8);
    addToggle(QStringLiteral("L-R"), green, false, &CS::assignStereo);
    addKnob(QStringLiteral("PAN"), -1, 1, QStringLiteral("3D71A8"), &CS::mainPan, false, false, false, true,
            &ChannelStripUpper::pan);
    addToggle(QStringLiteral("SOLO"), yellow, true, &CS::solo);
    addToggle(QStringLiteral("MUTE"), red, true, &CS::manualMute);
    addDivider();

    addToggle(QStringLiteral("BYPASS"), green, true, &CS::bypass);

    int height = paddingTop;
    for (const Item& item : items_)
        height += item.gapAbove + item.widget->sizeHint().height();
    contentHeight_ = height + paddingBottom;
}

void ChannelStripUpper::addItem(QWidget* widget, bool fullWidth)
{
    const int gap = items_.isEmpty() ? 0 : (nextStartsSection_ ? sectionSpacing : controlSpacing);
    nextStartsSection_ = false;
    items_.append({widget, fullWidth, gap});
}

void ChannelStripUpper::addToggle(const QString& label, const QColor& color, bool showsLED,
                                  bool ManualChannelSettings::*field)
{
    auto* toggle = new ConsoleToggle(label, color, showsLED, this);
    toggles_.append(toggle);
    toggleFields_.append({toggle, field});
    addItem(toggle, true);
}

void ChannelStripUpper::addKnob(const QString& label, double lower, double upper, const QString& tint,
                                double ManualChannelSettings::*field, bool polarized, bool positionScale,
                                bool logarithmic, bool detent, QString (*text)(double))
{
    RotaryKnob::Options options;
    options.diameter = 26;
    options.polarized = polarized;
    options.tint = colorFromHex(tint);
    options.hasCenterDetent = detent;
    options.showsPositionScale = positionScale;
    options.logarithmic = logarithmic;
    if (text)
        options.valueFormatter = text;
    auto* knob = new RotaryKnob(label, lower, upper, options, this);
    knobs_.append(knob);
    knobFields_.append(field);
    addItem(knob, false);
}

void ChannelStripUpper::addDivider()
{
    auto* divider = new StripDivider(this);
    dividers_.append(divider);
    // The rule stands 6 from the section above and the one below.
    nextStartsSection_ = true;
    addItem(divider, true);
    nextStartsSection_ = true;
}

void ChannelStripUpper::layoutItems()
{
    const int inner = width() - 2 * paddingSide;
    int y = paddingTop;
    for (const Item& item : items_) {
        y += item.gapAbove;
        const QSize hint = item.widget->sizeHint();
        const int w = item.fullWidth ? inner : std::min(hint.width(), inner);
        item.widget->setGeometry(paddingSide + (inner - w) / 2, y, w, hint.height());
        y += hint.height();
    }
}

void ChannelStripUpper::setMidiOutputManager(MIDIOutputManager* midiOutputManager)
{
    output_ = midiOutputManager;
    eqSwitch_->bindIsOn(automatedSwitchBinding(channel_, AutomatedSwitch::eqOn, midiOutputManager));
    auxMute_->bindIsOn(automatedSwitchBinding(channel_, AutomatedSwitch::auxMuted, midiOutputManager));
    monitorMute_->bindIsOn(automatedSwitchBinding(channel_, AutomatedSwitch::monMuted, midiOutputManager));
}

void ChannelStripUpper::setManualSettingsStore(ManualSettingsStore* manualSettingsStore)
{
    QObject::disconnect(boxesConnection_);
    store_ = manualSettingsStore;
    if (store_) {
        // A store that hands out a new box for the channel gets the controls rebound to it.
        boxesConnection_ = connect(store_.data(), &ManualSettingsStore::boxesChanged, this, [this] {
            if (store_ && channel_ && store_->box(channel_->id()) != box_)
                bindManualControls();
        });
    }
    bindManualControls();
}

void ChannelStripUpper::bindManualControls()
{
    box_ = store_ && channel_ ? store_->box(channel_->id()) : nullptr;
    const bool shown = box_ != nullptr;
    QPointer<ManualSettingsStore> store = store_;
    const auto report = [store] {
        if (store)
            store->reportChange();
    };
    for (qsizetype i = 0; i < knobs_.size(); ++i)
        knobs_[i]->bindValue(shown ? ControlBinding<double>::field(box_, knobFields_[i]).then(report)
                                   : ControlBinding<double>());
    for (const auto& [toggle, field] : toggleFields_)
        toggle->bindIsOn(shown ? ControlBinding<bool>::field(box_, field).then(report) : ControlBinding<bool>());
    monitorLevel_->bindValue(
        shown ? ControlBinding<double>::field(box_, &ManualChannelSettings::monitorFaderLevel).then(report)
              : ControlBinding<double>());
    for (const Item& item : items_)
        item.widget->setVisible(shown);
}

void ChannelStripUpper::resizeEvent(QResizeEvent* event)
{
    layoutItems();
    QWidget::resizeEvent(event);
}

void ChannelStripUpper::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Over the channel area's background.
    const Palette& palette = ViewPalette::current();
    BandFill::fillRect(painter, rect(), BandFill::over(palette.panelBackground, palette.channelStripBackground));
    stripBorderOverlay(painter, rect());
}
