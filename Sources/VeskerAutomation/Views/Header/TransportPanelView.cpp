/*
 * Puts the timecode counter, two locator rows and the transport buttons side by side and ties them
 * to the clock, the locators, the pass engine and the transport. Clicks go outwards: command
 * buttons send their command, while locator fields and go-to buttons hand a position, if there is
 * one, to locate(). State comes back through refresh(), which reads the sources afresh and sets
 * values, enabled states and tooltips. It touches widgets from all over the panel, so it may run
 * only once they are built.
 */
#include "VeskerAutomation/Views/Header/TransportPanelView.h"

#include "VeskerAutomation/Automation/PassEngine.h"
#include "VeskerAutomation/MIDI/TransportManager.h"
#include "VeskerAutomation/Session/LocateTargets.h"
#include "VeskerAutomation/Session/LocatorStore.h"
#include "VeskerAutomation/Views/Header/BorderedButton.h"
#include "VeskerAutomation/Views/Header/LocatorValueButton.h"
#include "VeskerAutomation/Views/Header/SymbolButton.h"
#include "VeskerAutomation/Views/Header/TimecodeCounterView.h"

#include "VeskerKit/MIDI/MTCClock.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr qreal locatorSymbolSize = 13;

// The switch has no default, so a compiler can warn of a command added without a symbol. The
// return after it serves values outside the enumeration.
Symbol commandSymbol(MMCCommand command)
{
    switch (command) {
    case MMCCommand::stop:
        return Symbol::stop;
    case MMCCommand::play:
        return Symbol::play;
    case MMCCommand::fastForward:
        return Symbol::fastForward;
    case MMCCommand::rewind:
        return Symbol::rewind;
    case MMCCommand::recordStrobe:
    // Starting and ending a recording share one symbol.
    case MMCCommand::recordExit:
        return Symbol::record;
    case MMCCommand::pause:
        return Symbol::pause;
    }
    return Symbol::stop;
}

} // namespace

TransportPanelView::TransportPanelView(MTCClock& clock, TransportManager& transport, LocatorStore& locators,
                                       PassEngine& engine, QWidget* parent)
    : QWidget(parent)
    , clock_(clock)
    , transport_(transport)
    , locators_(locators)
    , engine_(engine)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);

    counter_ = new TimecodeCounterView(clock_, this);
    counter_->setObjectName(QStringLiteral("timecodeCounter"));
    row->addWidget(counter_, 0, Qt::AlignVCenter);

    auto* locatorColumn = new QVBoxLayout;
    locatorColumn->setSpacing(3);
    // Both rows must be made before the loop below, which reads their button pointers to lay them
    // out.
    start_ = makeRow(QStringLiteral("START"), true);
    end_ = makeRow(QStringLiteral("END"), false);
    // This stretch and the one after the loop centre the two lines vertically beside the counter.
    locatorColumn->addStretch(1);
    for (const LocatorRow* each : {&start_, &end_}) {
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(each->field, 0, Qt::AlignVCenter);
        line->addWidget(each->capture, 0, Qt::AlignVCenter);
        line->addWidget(each->clear, 0, Qt::AlignVCenter);
        line->addStretch(1);
        locatorColumn->addLayout(line);
    }
    locatorColumn->addStretch(1);
    row->addLayout(locatorColumn);

    goToStart_ = makeButton(Symbol::goToStart, "goToStartButton", &SystemColors::primary);
    // The target is worked out at the click, from the locators and position of that moment, so
    // nothing needs updating when they change.
    connect(goToStart_, &QAbstractButton::clicked, this,
            [this] { locate(LocateTargets::start(locators_, clock_.currentPosition())); });
    rewind_ = commandButton(MMCCommand::rewind, "rewindButton", QStringLiteral("Rewind"), &SystemColors::primary);
    fastForward_ = commandButton(MMCCommand::fastForward, "fastForwardButton", QStringLiteral("Fast Forward"),
                                 &SystemColors::primary);
    goToEnd_ = makeButton(Symbol::goToEnd, "goToEndButton", &SystemColors::primary);
    connect(goToEnd_, &QAbstractButton::clicked, this,
            [this] { locate(LocateTargets::songEnd(locators_, engine_.selectedPass())); });
    stop_ = commandButton(MMCCommand::stop, "stopButton", QStringLiteral("Stop  (Space)"), &SystemColors::primary);
    play_ = commandButton(MMCCommand::play, "playButton", QStringLiteral("Play  (Space)"), &SystemColors::green);
    record_ = commandButton(MMCCommand::recordStrobe, "recordButton", QStringLiteral("Record"), &SystemColors::red);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    // The order in these lists is the order on screen. Buttons stand 4 pixels apart within a
    // group, and the two groups 12 apart.
    for (const auto& group : {std::initializer_list<BorderedButton*>{goToStart_, rewind_, fastForward_, goToEnd_},
                              std::initializer_list<BorderedButton*>{stop_, play_, record_}}) {
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        for (BorderedButton* button : group)
            line->addWidget(button, 0, Qt::AlignVCenter);
        buttons->addLayout(line);
    }
    row->addLayout(buttons);

    // Of the position only whether there is one shows here, and it changes with every frame.
    connect(&clock_, &MTCClock::currentPositionChanged, this, [this] {
        // While timecode runs both sides are true and refresh() is skipped; it runs when the first
        // position arrives or the position is lost.
        if (clock_.currentPosition().has_value() != refreshedWithPosition_)
            refresh();
    });
    connect(&locators_, &LocatorStore::startChanged, this, &TransportPanelView::refresh);
    connect(&locators_, &LocatorStore::endChanged, this, &TransportPanelView::refresh);
    // The selected pass counts because the end target is worked out from it as well as from the
    // locators.
    connect(&engine_, &PassEngine::selectedPassChanged, this, &TransportPanelView::refresh);
    connect(&transport_, &TransportManager::connectedDestinationIDChanged, this, &TransportPanelView::refresh);
    refresh();
}

// Makes the field, capture and clear buttons of one locator and connects them. isStart picks the
// locator that set and value work on, so the click handlers are the same for both rows. The panel
// is the buttons' parent and owns them; the returned row holds plain pointers.
TransportPanelView::LocatorRow TransportPanelView::makeRow(const QString& label, bool isStart)
{
    const QString lower = label.toLower();
    const QString prefix = isStart ? QStringLiteral("start") : QStringLiteral("end");
    LocatorRow row;
    row.field = new LocatorValueButton(label, this);
    row.field->setObjectName(prefix + QStringLiteral("Field"));
    row.capture = new SymbolButton(Symbol::smallCircleFilledCircle, locatorSymbolSize, &SystemColors::primary, this);
    row.capture->setObjectName(prefix + QStringLiteral("CaptureButton"));
    row.capture->setToolTip(QStringLiteral("Set ") + lower
                            + QStringLiteral(" to the current timecode (note: most machines stop sending MTC while "
                                             "shuttling, so this captures the last position actually reported)"));
    row.clear = new SymbolButton(Symbol::xmarkCircle, locatorSymbolSize, &SystemColors::secondary, this);
    row.clear->setObjectName(prefix + QStringLiteral("ClearButton"));
    row.clear->setToolTip(QStringLiteral("Clear ") + lower);

    // Takes an optional so that capture and clear can share it: an empty value clears the locator.
    // Capturing without a position would clear it too, which is why refresh() disables capture
    // then.
    auto set = [this, isStart](const std::optional<TimecodePosition>& position) {
        if (isStart)
            locators_.setStart(position);
        else
            locators_.setEnd(position);
    };
    // Read at each click, so the field locates to the locator's present value and not the one it
    // had when the row was made.
    auto value = [this, isStart] { return isStart ? locators_.start() : locators_.end(); };
    connect(row.field, &QAbstractButton::clicked, this, [this, value] { locate(value()); });
    // Whatever was last decoded, running or not.
    connect(row.capture, &QAbstractButton::clicked, this, [this, set] { set(clock_.currentPosition()); });
    connect(row.clear, &QAbstractButton::clicked, this, [set] { set(std::nullopt); });
    return row;
}

BorderedButton* TransportPanelView::makeButton(Symbol symbol, const char* name, SystemColors::ColorFunction tint)
{
    auto* button = new BorderedButton(symbol, {}, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setSymbolFrame(QSizeF(22, 18), 12);
    button->setSymbolColor(tint);
    return button;
}

// Adds a tooltip and a click handler to a button from makeButton(). The command is captured by
// value, since the handler runs long after this call has returned.
BorderedButton* TransportPanelView::commandButton(MMCCommand command, const char* name, const QString& help,
                                                  SystemColors::ColorFunction tint)
{
    BorderedButton* button = makeButton(commandSymbol(command), name, tint);
    button->setToolTip(help);
    connect(button, &QAbstractButton::clicked, this, [this, command] { transport_.send(command); });
    return button;
}

// The one way from this panel's buttons to a transport locate. An empty position is ignored, so
// callers can pass on an unset locator or a missing song end without a check of their own.
void TransportPanelView::locate(const std::optional<TimecodePosition>& position)
{
    if (position)
        transport_.locate(*position);
}

void TransportPanelView::refresh()
{
    const bool hasDestination = transport_.connectedDestinationID().has_value();
    const bool hasPosition = clock_.currentPosition().has_value();
    // Kept for the clock's handler in the constructor, which compares against it. If it were not
    // updated here, that handler would miss a change or refresh on every frame.
    refreshedWithPosition_ = hasPosition;
    for (const auto& [row, value, lower] : {std::tuple{&start_, locators_.start(), QStringLiteral("start")},
                                            std::tuple{&end_, locators_.end(), QStringLiteral("end")}}) {
        row->field->setValue(value);
        // The field is also the button that locates, so it needs both a value to go to and a
        // device to send to.
        row->field->setEnabled(value && hasDestination);
        // The missing value is named first: with neither value nor device, the tooltip asks for
        // the locator, and for the device once that is set.
        if (!value)
            row->field->setToolTip(QStringLiteral("Set ") + lower + QStringLiteral(" first"));
        else if (!hasDestination)
            row->field->setToolTip(QStringLiteral("Select a transport device first"));
        else
            row->field->setToolTip(QStringLiteral("Locate transport to ") + lower);
        // Capture needs only a position, even one from a stopped clock, and no transport device.
        row->capture->setEnabled(hasPosition);
        row->clear->setEnabled(value.has_value());
    }

    // Only the wording follows the start locator; the button stays enabled either way.
    goToStart_->setToolTip(locators_.start() ? QStringLiteral("Go to start  (Return)")
                                             : QStringLiteral("Return to zero  (Return)"));
    const bool hasSongEnd = LocateTargets::songEnd(locators_, engine_.selectedPass()).has_value();
    // Depends on the target alone, whether or not a transport device is connected.
    goToEnd_->setEnabled(hasSongEnd);
    // With no end locator and no end from the pass, this reads "Go to end of selected pass -- not
    // set yet".
    goToEnd_->setToolTip((locators_.end() ? QStringLiteral("Go to end") : QStringLiteral("Go to end of selected pass"))
                         + (hasSongEnd ? QString() : QStringLiteral(" -- not set yet")));
}
