/*
 * Builds a fixed column of knobs, switches and dividers and ties them to one channel. build()
 * creates the widgets and records them in items_, from which both the total height and the
 * positions are worked out. The controls on the manual record are bound in bindManualControls() to
 * the box the store gives for the channel, while the EQ switch and two of the mutes are bound in
 * setMidiOutputManager(). Either source can be replaced later without making the widgets again,
 * but build() has to come before both, since they use the pointers and lists it fills.
 */
#include "VeskerAutomation/Views/Strips/ChannelStripUpper.h"

#include "VeskerAutomation/Appearance/ColorHex.h"
#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/ControlText.h"
#include "VeskerAutomation/Views/Controls/MiniFader.h"
#include "VeskerAutomation/Views/Controls/RotaryKnob.h"
#include "VeskerAutomation/Views/Controls/StripDivider.h"
#include "VeskerAutomation/Views/Strips/AutomatedSwitchBinding.h"
#include "VeskerAutomation/Views/Strips/StripBorderOverlay.h"
#include "VeskerAutomation/Views/Style/BandFill.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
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

// build() comes first because it works out contentHeight_, which the fixed size needs, and creates
// the switches that the two setters bind. Neither setter moves anything, so the layout can be done
// before them.
ChannelStripUpper::ChannelStripUpper(ChannelState* channel, ManualSettingsStore* manualSettingsStore,
                                     MIDIOutputManager* midiOutputManager, int width, QWidget* parent)
    : QWidget(parent)
    , channel_(channel)
    , output_(midiOutputManager)
{
    setFocusPolicy(Qt::NoFocus);
    build();
    setFixedSize(width, contentHeight_);
    layoutItems();
    setMidiOutputManager(midiOutputManager);
    setManualSettingsStore(manualSettingsStore);
}

ChannelStripUpper::~ChannelStripUpper() = default;

// The unit is chosen from the raw value, before any rounding: 12500 is not below 1000, so it is
// divided to 12.5 and shown as "12.5K".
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

// The order of the calls is the order of the column from top to bottom, and also the order of
// knobs() and toggles(). Moving a call moves the control on screen and changes its index in those
// lists.
void ChannelStripUpper::build()
{
    using CS = ManualChannelSettings;
    using enum ConsoleToggle::LED;
    const QColor red = SystemColors::lampRed();
    const QColor green = SystemColors::lampGreen();
    const QColor orange = SystemColors::lampOrange();
    const QColor yellow = SystemColors::lampYellow();

    // Input.
    addToggle({.label = "PWR", .color = red, .field = &CS::phantomPower});
    addToggle({.label = "PAD", .color = green, .field = &CS::pad});
    addKnob(
        {.label = "MIC", .lower = -67, .upper = -25, .tint = "ED0707", .field = &CS::micTrim, .positionScale = true});
    addKnob(
        {.label = "LINE", .lower = -20, .upper = 20, .tint = "948E7F", .field = &CS::lineTrim, .positionScale = true});
    addToggle({.label = "LINE", .color = green, .field = &CS::lineSource});
    addToggle({.label = "FLIP", .color = green, .field = &CS::flip});
    addToggle({.label = "HPF", .color = green, .field = &CS::hpfOn});
    addDivider();

    // EQ.
    const KnobSpec eq[] = {
        {.label = "10K", .lower = -15, .upper = 15, .tint = "D59E4C", .field = &CS::eq10kGain, .polarized = true},
        {.label = "HM FREQ",
         .lower = 400,
         .upper = 13000,
         .tint = "67775D",
         .field = &CS::eqHiMidFreq,
         .logarithmic = true,
         .text = &ChannelStripUpper::eqFrequencyText},
        {.label = "HI MID", .lower = -15, .upper = 15, .tint = "67775D", .field = &CS::eqHiMidGain, .polarized = true},
        {.label = "LM FREQ",
         .lower = 40,
         .upper = 1300,
         .tint = "536980",
         .field = &CS::eqLoMidFreq,
         .logarithmic = true,
         .text = &ChannelStripUpper::eqFrequencyText},
        {.label = "LO MID", .lower = -15, .upper = 15, .tint = "536980", .field = &CS::eqLoMidGain, .polarized = true},
        {.label = "100", .lower = -15, .upper = 15, .tint = "D89C5E", .field = &CS::eq100Gain, .polarized = true},
    };
    for (const KnobSpec& knob : eq)
        addKnob(knob);
    // Made by hand rather than through addToggle(), which would pair it with a field of the manual
    // record. It joins toggles_ but not toggleFields_, so bindManualControls() leaves its binding
    // alone; the AUX and MONITOR mutes below are added in the same way.
    eqSwitch_ = new ConsoleToggle(QStringLiteral("EQ"), green, shown, this);
    toggles_.append(eqSwitch_);
    addItem(eqSwitch_, true);
    addDivider();

    // AUX.
    addKnob({.label = "1/3", .lower = 0, .upper = 127, .tint = "ACA18E", .field = &CS::aux1_3Level});
    addKnob({.label = "2/4", .lower = 0, .upper = 127, .tint = "ACA18E", .field = &CS::aux2_4Level});
    const ToggleSpec auxSwitches[] = {
        {.label = "3-4", .color = green, .field = &CS::aux3_4Select},
        {.label = "MON", .color = green, .field = &CS::auxMonSource},
        {.label = "POST", .color = green, .field = &CS::auxPostFader},
    };
    for (const ToggleSpec& toggle : auxSwitches)
        addToggle(toggle);
    addKnob({.label = "5", .lower = 0, .upper = 127, .tint = "ACA18E", .field = &CS::aux5Level});
    addKnob({.label = "6", .lower = 0, .upper = 127, .tint = "ACA18E", .field = &CS::aux6Level});
    auxMute_ = new ConsoleToggle(QStringLiteral("MUTE"), orange, shown, this);
    toggles_.append(auxMute_);
    addItem(auxMute_, true);
    addDivider();

    // MONITOR.
    const ToggleSpec monitorSources[] = {
        {.label = "INP", .color = green, .field = &CS::monitorSourceInput},
        {.label = "PRE", .color = green, .field = &CS::monitorSourcePre},
        {.label = "GRP", .color = green, .field = &CS::monitorSourceGroup},
    };
    for (const ToggleSpec& toggle : monitorSources)
        addToggle(toggle);
    // Kept out of knobs_ and knobFields_, so bindManualControls() binds it in a statement of its
    // own.
    monitorLevel_ = new MiniFader(QStringLiteral("LEVEL"), 0, 127,
                                  {.height = 60, .capHeight = 8, .trackWidth = 14, .scaleWidth = 13}, this);
    addItem(monitorLevel_, false);
    monitorMute_ = new ConsoleToggle(QStringLiteral("MUTE"), orange, shown, this);
    toggles_.append(monitorMute_);
    addItem(monitorMute_, true);
    addKnob({.label = "PAN",
             .lower = -1,
             .upper = 1,
             .tint = "3D71A8",
             .field = &CS::monitorPan,
             .centerDetent = true,
             .text = &ChannelStripUpper::pan});
    addDivider();

    // OUTPUT.
    const ToggleSpec assigns[] = {
        {.label = "1-2", .color = green, .field = &CS::assignGroup1_2},
        {.label = "3-4", .color = green, .field = &CS::assignGroup3_4},
        {.label = "5-6", .color = green, .field = &CS::assignGroup5_6},
        {.label = "7-8", .color = green, .field = &CS::assignGroup7_8},
        {.label = "L-R", .color = green, .field = &CS::assignStereo},
    };
    for (const ToggleSpec& toggle : assigns)
        addToggle(toggle);
    addKnob({.label = "PAN",
             .lower = -1,
             .upper = 1,
             .tint = "3D71A8",
             .field = &CS::mainPan,
             .centerDetent = true,
             .text = &ChannelStripUpper::pan});
    addToggle({.label = "SOLO", .color = yellow, .led = shown, .field = &CS::solo});
    addToggle({.label = "MUTE", .color = red, .led = shown, .field = &CS::manualMute});
    addDivider();

    addToggle({.label = "BYPASS", .color = green, .led = shown, .field = &CS::bypass});

    // This sum has to follow the same steps as layoutItems(), or the last control would not end at
    // the bottom padding. Two controls 20 high and a rule 1 high give 8 + 20 + 4 + 20 + 6 + 1 =
    // 59, and 69 with the padding below.
    int height = paddingTop;
    for (const Item& item : items_)
        height += item.gapAbove + item.widget->sizeHint().height();
    contentHeight_ = height + paddingBottom;
}

// The gap is fixed when the item is added: 0 for the first item, 6 if a section boundary was
// announced through nextStartsSection_, and 4 otherwise. The flag serves one item only and is
// cleared here.
void ChannelStripUpper::addItem(QWidget* widget, bool fullWidth)
{
    const int gap = items_.isEmpty() ? 0 : (nextStartsSection_ ? sectionSpacing : controlSpacing);
    nextStartsSection_ = false;
    items_.append({widget, fullWidth, gap});
}

// Creates a switch for a bool field and records the pair in toggleFields_, from which
// bindManualControls() later connects the two. Until then the switch has no binding.
void ChannelStripUpper::addToggle(const ToggleSpec& entry)
{
    auto* toggle = new ConsoleToggle(QString::fromLatin1(entry.label), entry.color, entry.led, this);
    toggles_.append(toggle);
    toggleFields_.append({toggle, entry.field});
    addItem(toggle, true);
}

// The knob and its field are appended together because bindManualControls() matches knobs_ and
// knobFields_ by index. A knob added to only one of the lists would shift every later pair, and
// knobs would edit the wrong fields.
void ChannelStripUpper::addKnob(const KnobSpec& entry)
{
    RotaryKnob::Options options;
    options.diameter = 26;
    options.polarized = entry.polarized;
    options.tint = colorFromHex(QString::fromLatin1(entry.tint));
    options.hasCenterDetent = entry.centerDetent;
    options.showsPositionScale = entry.positionScale;
    options.logarithmic = entry.logarithmic;
    // Without a text function the options keep the formatter they were created with.
    if (entry.text)
        options.valueFormatter = entry.text;
    auto* knob = new RotaryKnob(QString::fromLatin1(entry.label), entry.lower, entry.upper, options, this);
    knobs_.append(knob);
    knobFields_.append(entry.field);
    addItem(knob, false);
}

void ChannelStripUpper::addDivider()
{
    auto* divider = new StripDivider(this);
    dividers_.append(divider);
    // The rule stands 6 from the section above and the one below.
    nextStartsSection_ = true;
    addItem(divider, true);
    // addItem() used up the flag for the rule itself, so it is set again for the control that
    // follows.
    nextStartsSection_ = true;
}

// Places the items by their size hints and stored gaps, whether they are visible or not, so hiding
// the controls does not change the column.
void ChannelStripUpper::layoutItems()
{
    const int inner = width() - 2 * paddingSide;
    int y = paddingTop;
    for (const Item& item : items_) {
        y += item.gapAbove;
        const QSize hint = item.widget->sizeHint();
        // Switches and rules take the full inner width, while knobs and the level fader keep their
        // own width and are centred. In a strip 60 wide the inner width is 48, so a knob 30 wide
        // lands at x = 6 + (48 - 30) / 2 = 15.
        const int w = item.fullWidth ? inner : std::min(hint.width(), inner);
        item.widget->setGeometry(paddingSide + (inner - w) / 2, y, w, hint.height());
        y += hint.height();
    }
}

// The bindings are made for one given output, so a new output needs new ones. The manual controls
// and the current box are not touched.
void ChannelStripUpper::setMidiOutputManager(MIDIOutputManager* midiOutputManager)
{
    output_ = midiOutputManager;
    eqSwitch_->bindIsOn(automatedSwitchBinding(channel_, AutomatedSwitch::eqOn, midiOutputManager));
    auxMute_->bindIsOn(automatedSwitchBinding(channel_, AutomatedSwitch::auxMuted, midiOutputManager));
    monitorMute_->bindIsOn(automatedSwitchBinding(channel_, AutomatedSwitch::monMuted, midiOutputManager));
}

// The old connection is dropped first, so that a store no longer in use cannot trigger a rebind.
// The controls are then bound even when the new store is null, which is what empties and hides
// them.
void ChannelStripUpper::setManualSettingsStore(ManualSettingsStore* manualSettingsStore)
{
    QObject::disconnect(boxesConnection_);
    store_ = manualSettingsStore;
    if (store_) {
        // A store that hands out a new box for the channel gets the controls rebound to it.
        boxesConnection_ = connect(store_.data(), &ManualSettingsStore::boxesChanged, this, [this] {
            // The signal does not say which channel it concerns, so the boxes are compared, and a
            // change that leaves this channel's box the same causes no rebinding.
            if (store_ && channel_ && store_->box(channel_->id()) != box_)
                bindManualControls();
        });
    }
    bindManualControls();
}

// Points every manual control at the current box, or gives it an empty binding when there is none.
// It can be called repeatedly, since each call replaces the bindings from before.
void ChannelStripUpper::bindManualControls()
{
    // Null when either the store or the channel is gone; the condition covers both, as && binds
    // tighter than the conditional operator.
    box_ = store_ && channel_ ? store_->box(channel_->id()) : nullptr;
    const bool shown = box_ != nullptr;
    // The bindings keep their own guarded pointer to the store they were made for. A write after
    // that store is deleted skips the report, and a later change of store_ does not redirect it.
    QPointer<ManualSettingsStore> store = store_;
    const auto report = [store] {
        if (store)
            store->reportChange();
    };
    for (qsizetype i = 0; i < knobs_.size(); ++i)
        knobs_[i]->bindValue(shown ? ControlBinding<double>::field(box_, knobFields_[i]).then(report)
                                   : ControlBinding<double>());
    // Only the switches with a field are listed here, so the three automated ones keep the binding
    // they got from setMidiOutputManager().
    for (const auto& [toggle, field] : toggleFields_)
        toggle->bindIsOn(shown ? ControlBinding<bool>::field(box_, field).then(report) : ControlBinding<bool>());
    monitorLevel_->bindValue(
        shown ? ControlBinding<double>::field(box_, &ManualChannelSettings::monitorFaderLevel).then(report)
              : ControlBinding<double>());
    // This runs over the whole column, so without a box the rules and the automated switches are
    // hidden along with the manual controls. The widget keeps its height.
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
