/*
 * Drives the whole application window from both ends of the desk link. Control changes enter
 * through a virtual MIDI source, clicks, drags and keys enter through the widgets, and the checks
 * read the strips, the stores and the words that reached a virtual destination. ConsoleRig carries
 * the MIDI half: one helper injects a message and settles, the other empties the output queue and
 * starts the next count afresh. The session's unsaved state is checked along the way, since
 * console traffic must leave it alone while manual edits must mark it.
 */
#include "VeskerAutomation/Views/Controls/ControlTestSupport.h"
#include "VeskerAutomation/Views/ViewTestSupport.h"
#include "WindowTestSupport.h"

#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/FaderTrackView.h"
#include "VeskerAutomation/Views/Controls/RotaryKnob.h"
#include "VeskerAutomation/Views/Strips/ChannelScribbleBar.h"
#include "VeskerAutomation/Views/Strips/ChannelStripFader.h"
#include "VeskerAutomation/Views/Strips/ChannelStripUpper.h"
#include "VeskerAutomation/Views/Strips/NullIndicatorRow.h"
#include "VeskerAutomation/Views/Strips/ScribbleFocusCoordinator.h"
#include "VeskerAutomation/Views/Strips/ScribbleStrip.h"
#include "VeskerAutomation/Views/Window/ChannelAreaView.h"
#include "VeskerAutomation/Views/Window/ContentView.h"
#include "VeskerAutomation/Views/Window/HorizontalOnlyScrollView.h"
#include "VeskerAutomation/Views/Window/HorizontalScrollController.h"
#include "VeskerAutomation/Views/Window/VerticalOnlyScrollView.h"

#include "VeskerKit/MIDI/MainQueue.h"

#include <QLineEdit>
#include <QTest>

using PlatformMIDI::VirtualSystem;

namespace {

constexpr std::int32_t consoleSourceID = 31;
constexpr std::int32_t consoleDestinationID = 32;

// One decoded MIDI control change. The status keeps its channel in the low four bits, so 0xB1 is a
// control change on channel 2.
struct ControlChange {
    int status;
    int controller;
    int value;
    // Lets whole vectors of messages be compared, so a check fails on a missing, extra or
    // reordered message as well as on a wrong value.
    bool operator==(const ControlChange&) const = default;
};

// The whole application with a console source and destination, both chosen.
struct ConsoleRig : WindowRig {
    // The endpoints are added in the function handed to WindowRig, and the IDs chosen below must
    // be the same two constants.
    ConsoleRig()
        : WindowRig([](VirtualSystem& midi) {
            midi.addSource(consoleSourceID, std::string("Desk Out"));
            midi.addDestination(consoleDestinationID, std::string("Desk In"));
        })
    {
        // The base constructor has finished here, so app and midi can be used.
        app->midiManager->connection()->selectSource(consoleSourceID);
        app->midiOutputManager->selectDestination(consoleDestinationID);
        // Each loop keeps the last endpoint listed. The setup adds one source and one destination,
        // and those are the ones the helpers need.
        for (PlatformMIDI::EndpointRef endpoint : midi->sources())
            source = endpoint;
        for (PlatformMIDI::EndpointRef endpoint : midi->destinations())
            destination = endpoint;
    }

    // Packs a MIDI 1.0 channel voice message into one universal packet word: message type 2, group
    // 0, control change on channel 1. Controller 8 with value 70 becomes 0x20B00846. Neither
    // number is masked, so both must lie in 0 to 127; a larger value would spill into the
    // neighbouring field.
    void consoleSends(int controller, int value)
    {
        PlatformMIDI::EventList events;
        events.appendWord((0x2u << 28) | (0xB0u << 16) | (std::uint32_t(controller) << 8) | std::uint32_t(value));
        midi->inject(source, events);
        // Both waits come before the return, because callers compare the fader straight after this
        // call.
        midi->waitUntilDelivered();
        settle();
    }

    // Returns the control changes sent since the last call, in order. Words of another message
    // type are skipped. 0x20B1413B, for example, comes back as status 0xB1, controller 65, value
    // 0x3B.
    std::vector<ControlChange> sent()
    {
        // Messages wait in a queue, so it is sent by hand until nothing is pending; reading
        // earlier would miss those still waiting.
        while (app->midiOutputManager->pendingMessageCount() > 0)
            app->midiOutputManager->sendNextPending();
        std::vector<ControlChange> result;
        for (std::uint32_t word : midi->sentWordsTo(destination))
            if ((word >> 28) == 0x2)
                result.push_back({int((word >> 16) & 0xFF), int((word >> 8) & 0x7F), int(word & 0x7F)});
        // Forgetting the words here is what makes each call report just the messages since the
        // previous one.
        midi->clearSent();
        return result;
    }

    ChannelAreaView* area() const { return window->content()->channelArea(); }
    // Inputs are counted from 1 as on the desk, while the list starts at 0. The result is null if
    // the cell is of another class.
    ChannelStripFader* inputFader(int number) const
    {
        return qobject_cast<ChannelStripFader*>(area()->inputFaders().at(number - 1));
    }
    ChannelStripUpper* upper(int number) const
    {
        return qobject_cast<ChannelStripUpper*>(area()->upperStrips().at(number - 1));
    }
    // The cast is used without a check, so the cell must be a ChannelScribbleBar;
    // everyStripIsTheRealView() tests that for each input and master cell.
    ScribbleStrip* inputStrip(int number) const
    {
        return qobject_cast<ChannelScribbleBar*>(area()->inputScribbleBars().at(number - 1))->scribbleStrip();
    }
    // Unlike the input helpers this takes the list index itself: the stereo strip comes first, so
    // group g sits at index g.
    ScribbleStrip* masterStrip(int index) const
    {
        return qobject_cast<ChannelScribbleBar*>(area()->masterScribbleBars().at(index))->scribbleStrip();
    }
    bool dirty() const { return app->sessionController->hasUnsavedChanges(); }

    // These initialisers run after the WindowRig constructor and before this constructor's body,
    // so the endpoints found there are kept.
    PlatformMIDI::EndpointRef source = 0;
    PlatformMIDI::EndpointRef destination = 0;
};

} // namespace

class TestStripsInWindow : public QObject {
    Q_OBJECT

private slots:
    // A qobject_cast gives null for any other class, so a plain placeholder widget in a cell would
    // fail here. The window need not be shown for this.
    void everyStripIsTheRealView()
    {
        WindowRig rig;
        ChannelAreaView* area = rig.window->content()->channelArea();
        QCOMPARE(area->upperStrips().size(), 32);
        for (int i = 0; i < 32; ++i) {
            QVERIFY(qobject_cast<ChannelStripUpper*>(area->upperStrips().at(i)));
            QVERIFY(qobject_cast<ChannelScribbleBar*>(area->inputScribbleBars().at(i)));
            QVERIFY(qobject_cast<ChannelStripFader*>(area->inputFaders().at(i)));
        }
        // The master column has nine cells: stereo at index 0, then eight groups.
        for (int i = 0; i < 9; ++i) {
            QVERIFY(qobject_cast<ChannelScribbleBar*>(area->masterScribbleBars().at(i)));
            auto* fader = qobject_cast<ChannelStripFader*>(area->masterFaders().at(i));
            QVERIFY(fader);
            QCOMPARE(fader->width(), 76);
            auto* bypass = qobject_cast<ConsoleToggle*>(area->bypassCells().at(i));
            QVERIFY(bypass);
            QCOMPARE(bypass->label(), QStringLiteral("BYPASS"));
        }
        QCOMPARE(qobject_cast<ChannelStripFader*>(area->masterFaders().at(0))->channel(),
                 rig.app->consoleModel->stereo());
    }

    // Follows one input from its resting look to a matched target. Controllers count from 0 and
    // strips from 1, so controller 8 moves input 9.
    void aConsoleMoveShowsInItsStrip()
    {
        ConsoleRig rig;
        QVERIFY(rig.showWindow());
        ChannelStripFader* strip = rig.inputFader(9);
        // Before the console has sent a value the fader is dimmed and the readout shows no level.
        // The first message brings it to full opacity.
        QCOMPARE(strip->fader()->opacity(), 0.35);
        QCOMPARE(strip->readoutText(), QStringLiteral("-∞"));

        rig.consoleSends(8, 70);
        QCOMPARE(strip->fader()->opacity(), 1.0);
        QCOMPARE(strip->fader()->normalizedValue(), 70.0 / 127.0);
        QTRY_COMPARE(strip->readoutText(), QStringLiteral("-12.2"));
        // With no target set there is nothing to match, so the row stays dark even though the
        // fader has moved.
        QCOMPARE(strip->nullRow()->matchState(), ChannelState::NullMatchState::none);
        // A target from the automation: the arrow says up, then both green at the target.
        rig.app->consoleModel->inputs().at(8)->setNullTarget(80);
        QTRY_COMPARE(strip->nullRow()->matchState(), ChannelState::NullMatchState::needsUp);
        rig.consoleSends(8, 80);
        QTRY_COMPARE(strip->nullRow()->matchState(), ChannelState::NullMatchState::matched);
        QTRY_COMPARE(strip->readoutText(), QStringLiteral("-8.9"));
        // The stereo fader in the master column.
        auto* stereo = qobject_cast<ChannelStripFader*>(rig.area()->masterFaders().at(0));
        // Controller 48 moves the stereo fader, and 127, the highest value, reads as the top of
        // the scale.
        rig.consoleSends(48, 127);
        QTRY_COMPARE(stereo->readoutText(), QStringLiteral("+10.0"));
        QCOMPARE(stereo->fader()->opacity(), 1.0);
        // Positions received from the desk and targets set on the model are not session edits.
        QVERIFY(!rig.dirty());
    }

    // Clicks the two kinds of control in turn: automated switches send a message and leave the
    // session unmarked, manual ones mark it and send nothing.
    void automatedSwitchesSendAndManualEditsMarkTheSession()
    {
        ConsoleRig rig;
        // Channels count from 1 here but from 0 in the status byte, so channel 2 gives the 0xB1
        // expected below.
        rig.app->midiOutputManager->setMidiChannel(2);
        QVERIFY(rig.showWindow());
        QVERIFY(!rig.dirty());
        ChannelStripUpper* upper = rig.upper(2);
        // All four switches of input 2 share controller 65, and the value tells them apart. A
        // mixed-up pair would therefore show in the value alone.
        const struct {
            ConsoleToggle* toggle;
            int value;
        } clicks[] = {
            {upper->eqSwitch(), 0x3B},
            {upper->auxMuteSwitch(), 0x39},
            {upper->monitorMuteSwitch(), 0x38},
            {rig.inputFader(2)->muteSwitch(), 0x18},
        };
        for (const auto& click : clicks) {
            // The upper sections scroll on their own.
            rig.area()->upperScroller()->ensureWidgetVisible(click.toggle);
            ControlInput::click(click.toggle, QPointF(6, 6));
            // The whole list is compared, so one click must send exactly one message. The call
            // also clears the list for the next click.
            QCOMPARE(rig.sent(), (std::vector<ControlChange>{{0xB1, 65, click.value}}));
        }
        auto* groupFader = qobject_cast<ChannelStripFader*>(rig.area()->masterFaders().at(4));
        ControlInput::click(groupFader->muteSwitch(), QPointF(6, 6));
        QCOMPARE(rig.sent(), (std::vector<ControlChange>{{0xB1, 99, 0x1F}}));
        QVERIFY(!rig.dirty());

        // A manual switch, a knob, the master column's BYPASS: each marks the session.
        rig.area()->upperScroller()->ensureWidgetVisible(upper->toggles().first());
        ControlInput::click(upper->toggles().first(), QPointF(6, 6));
        QVERIFY(upper->box()->phantomPower());
        QVERIFY(rig.dirty());
        QVERIFY(rig.sent().empty());
        // Saving clears the mark, so the next edit has to set it again by itself. It also gives
        // the session the path that the plain save() further down writes to.
        QVERIFY(rig.app->sessionController->saveAs(rig.path("a.vesker")));
        QVERIFY(!rig.dirty());
        RotaryKnob* trim = upper->knobs().first();
        rig.area()->upperScroller()->ensureWidgetVisible(trim);
        // The drag runs 30 pixels up from the middle of the knob's face. The check asks just that
        // the trim rose above -67, not by how much.
        ControlInput::drag(trim, trim->faceRect().center(), trim->faceRect().center() - QPointF(0, 30), 3);
        QVERIFY(upper->box()->micTrim() > -67);
        QVERIFY(rig.dirty());
        QVERIFY(rig.app->sessionController->save());
        // Index 3 of the bypass cells must reach the record named group-3, which ties the column's
        // order to the store's keys.
        ControlInput::click(rig.area()->bypassCells().at(3), QPointF(6, 6));
        QVERIFY(rig.app->manualSettingsStore->box(QStringLiteral("group-3"))->bypass());
        QVERIFY(rig.dirty());
    }

    void tabWalksTheConsoleAndRevealsTheStrip_data()
    {
        QTest::addColumn<ConsoleModel::ModelSize>("size");
        QTest::addColumn<int>("inputs");
        QTest::newRow("24") << ConsoleModel::ModelSize::ch24 << 24;
        QTest::newRow("32") << ConsoleModel::ModelSize::ch32 << 32;
    }

    // Tabs through every input, the stereo strip and the eight groups, then all the way back. The
    // number of inputs comes from the data row, because the step after the last input depends on
    // the model size.
    void tabWalksTheConsoleAndRevealsTheStrip()
    {
        QFETCH(ConsoleModel::ModelSize, size);
        QFETCH(int, inputs);
        ConsoleRig rig;
        rig.app->consoleModel->setModelSize(size);
        QVERIFY(rig.showWindow());
        HorizontalScrollController& scroller = rig.window->content()->allInputsScrollController();
        // The viewport's width is taken once, so the window must keep its size during the walk.
        const int visible = rig.area()->inputScroller()->viewport()->width();
        ScribbleFocusCoordinator& focus = rig.window->content()->scribbleFocus();

        ControlInput::click(rig.inputStrip(1), QPointF(1, 1));
        QCOMPARE(focus.editingID(), std::optional<QString>(QStringLiteral("input-1")));
        QTRY_VERIFY(rig.inputStrip(1)->textField()->hasFocus());
        for (int n = 2; n <= inputs; ++n) {
            ControlInput::key(rig.window.get(), Qt::Key_Tab);
            QCOMPARE(focus.editingID(), std::optional<QString>(QStringLiteral("input-%1").arg(n)));
            QTRY_VERIFY(rig.inputStrip(n)->textField()->hasFocus());
            // The strip is fully in view.
            QTRY_VERIFY(scroller.visibleX() <= 78 * (n - 1) && scroller.visibleX() + visible >= 78 * n);
        }
        // The master column is outside the scrolling row, so tabbing through it must leave this
        // position as it is.
        const int scrolled = scroller.visibleX();
        ControlInput::key(rig.window.get(), Qt::Key_Tab);
        QCOMPARE(focus.editingID(), std::optional<QString>(QStringLiteral("stereo")));
        for (int g = 1; g <= 8; ++g) {
            ControlInput::key(rig.window.get(), Qt::Key_Tab);
            QCOMPARE(focus.editingID(), std::optional<QString>(QStringLiteral("group-%1").arg(g)));
            QTRY_VERIFY(rig.masterStrip(g)->textField()->hasFocus());
        }
        // Waits longer than an animation lasts, since comparing at once could pass before an
        // unwanted scroll had moved anything.
        QTest::qWait(HorizontalScrollController::animationMs + 50);
        QCOMPARE(scroller.visibleX(), scrolled);
        // Typing goes to the strip being edited, not to the window's keys.
        for (char c : std::string("Bus 8"))
            QTest::keyClick(rig.window->windowHandle(), c);
        QCOMPARE(rig.app->channelLabelStore->labelsByChannelID().value(QStringLiteral("group-8")).name,
                 QStringLiteral("Bus 8"));
        QVERIFY(rig.dirty());

        // Back to the first input, which scrolls the row to its start.
        for (int i = 0; i < 8 + 1 + inputs - 1; ++i)
            ControlInput::key(rig.window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focus.editingID(), std::optional<QString>(QStringLiteral("input-1")));
        QTRY_COMPARE(scroller.visibleX(), 0);
        ControlInput::key(rig.window.get(), Qt::Key_Return);
        QCOMPARE(focus.editingID(), std::nullopt);
    }

    // Saves a name and a knob value, clears them with a new session, then opens the file again.
    void aSessionsLabelsAndRecordsShowWhenItOpens()
    {
        ConsoleRig rig;
        QVERIFY(rig.showWindow());
        rig.app->channelLabelStore->update({QStringLiteral("Kick"), QStringLiteral("E0553F")},
                                           QStringLiteral("input-1"));
        rig.app->manualSettingsStore->box(QStringLiteral("input-1"))->setEqHiMidFreq(5000);
        QVERIFY(rig.app->sessionController->saveAs(rig.path("Song.vesker")));
        // The same knob pointer is used across all three sessions, so the strip must update this
        // widget rather than replace it.
        RotaryKnob* hiMid = rig.upper(1)->knobs().at(3);
        QCOMPARE(hiMid->valueText(), QStringLiteral("5.0K"));

        rig.window->newSessionAction()->trigger();
        WindowRig::settle();
        QCOMPARE(rig.inputStrip(1)->label(), ChannelLabel());
        QCOMPARE(hiMid->valueText(), QStringLiteral("2.2K"));
        QVERIFY(rig.app->sessionController->open(rig.path("Song.vesker")));
        QCOMPARE(rig.inputStrip(1)->label().name, QStringLiteral("Kick"));
        QCOMPARE(hiMid->valueText(), QStringLiteral("5.0K"));
        // The strips edit the objects now in the stores.
        QVERIFY(rig.upper(1)->box() == rig.app->manualSettingsStore->box(QStringLiteral("input-1")));
        QVERIFY(!rig.dirty());
    }

    void renders_data()
    {
        QTest::addColumn<ConsoleModel::ModelSize>("size");
        QTest::newRow("24") << ConsoleModel::ModelSize::ch24;
        QTest::newRow("32") << ConsoleModel::ModelSize::ch32;
    }

    // Fills the window with a varied state and takes its pictures. The checks count the pictures
    // and do not compare them with earlier ones.
    void renders()
    {
        VESKER_RENDER_STEP_ONLY();
        QFETCH(ConsoleModel::ModelSize, size);
        ConsoleRig rig;
        rig.app->consoleModel->setModelSize(size);
        QVERIFY(rig.showWindow());
        rig.window->resize(1600, 900);
        const QStringList names{"Kick", "Snare", "Hat", "Tom 1", "Tom 2", "OH L", "OH R", "Bass"};
        // Index 0 of the swatches is passed over: the eight names take indices 1 to 8, so the list
        // needs at least nine colours.
        for (int i = 0; i < names.size(); ++i)
            rig.app->channelLabelStore->update({names.at(i), ScribbleStrip::swatchColors().at(1 + i % 8)},
                                               QStringLiteral("input-%1").arg(i + 1));
        rig.app->channelLabelStore->update({QStringLiteral("Drums"), QStringLiteral("6FCB4E")},
                                           QStringLiteral("group-1"));
        // Spreads the first twelve faders from 40 to 117, which stays within the 127 a control
        // change can carry.
        for (int i = 0; i < 12; ++i)
            rig.consoleSends(i, 40 + 7 * i);
        rig.consoleSends(48, 106);
        rig.consoleSends(32, 90);
        rig.consoleSends(66, 0x18);
        ConsoleModel& console = *rig.app->consoleModel;
        // Inputs 2, 3 and 4 stand at 47, 54 and 61, so these targets lie above, below and exactly
        // on the fader and show three different null states.
        console.inputs().at(1)->setNullTarget(100);
        console.inputs().at(2)->setNullTarget(30);
        console.inputs().at(3)->setNullTarget(console.inputs().at(3)->faderValue());
        rig.app->manualSettingsStore->box(QStringLiteral("input-2"))->setPhantomPower(true);
        rig.app->manualSettingsStore->box(QStringLiteral("input-2"))->setEq10kGain(8);
        rig.app->manualSettingsStore->box(QStringLiteral("stereo"))->setBypass(true);
        rig.inputStrip(5)->setEditing(true);
        QTest::qWait(150);
        // Each size gets a name of its own, which keeps the pictures of the two data rows apart.
        const QString name = size == ConsoleModel::ModelSize::ch24 ? QStringLiteral("window-strips-24")
                                                                   : QStringLiteral("window-strips-32");
        QCOMPARE(renderScreenshots(rig.window.get(), name).size(), 4);
        // The end of the row, with the last input.
        rig.window->content()->allInputsScrollController().scroll(100000, false);
        QTest::qWait(50);
        QCOMPARE(renderScreenshots(rig.window.get(), name + QStringLiteral("-end")).size(), 4);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it.
VESKER_WINDOW_TEST_MAIN(TestStripsInWindow)
#include "tst_StripsInWindow.moc"
