/*
 * Captures the console and the manual settings into snapshots, recalls them, and checks what
 * arrives on the console, in the manual store and at the output. The rig plays the outside world:
 * consoleSends brings in a controller change, and sent hands over what went out since it was last
 * asked, so a call with its result dropped clears the list before the step under test. Takes are
 * recorded by hand in the order mode, position, tick, and the tests call tick themselves. The last
 * two tests count the takes that TakeEndWatcher reports.
 */
#include "VeskerAutomation/Automation/PassEngineRig.h"

#include "VeskerAutomation/Automation/TakeEndWatcher.h"
#include "VeskerAutomation/Coding/JsonWriter.h"
#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"
#include "VeskerAutomation/Session/LoadedItem.h"
#include "VeskerAutomation/Session/SessionDocument.h"
#include "VeskerAutomation/Snapshots/SnapshotRecall.h"
#include "VeskerAutomation/Snapshots/SnapshotStore.h"

#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// The four automated switches of a channel: alike in type and name, so each is checked alone.
struct SwitchFlag {
    const char* key; // in the file
    bool ChannelSnapshot::*entry;
    int byte; // the switch byte with this switch alone on
};

// The bits are active low: 0x3F is every switch off, and a switch that is on clears its own bit.
// 0x3F without bit 0 gives 0x3E, without bit 2 gives 0x3B and without bit 5 gives 0x1F.
const SwitchFlag switchFlags[] = {
    {"monMuted", &ChannelSnapshot::monMuted, 0x3E},
    {"auxMuted", &ChannelSnapshot::auxMuted, 0x3D},
    {"eqOn", &ChannelSnapshot::eqOn, 0x3B},
    {"chanMuted", &ChannelSnapshot::chanMuted, 0x1F},
};

// The names of the switches that are on, in the table's order.
QString switchesOn(const ChannelSnapshot& entry)
{
    QStringList on;
    for (const SwitchFlag& flag : switchFlags)
        if (entry.*flag.entry)
            on << QLatin1String(flag.key);
    // No switch on gives an empty string, and two on would give both names, so comparing with one
    // key also proves the other three off.
    return on.join(' ');
}

QString switchesOn(const ChannelState& state)
{
    return switchesOn(ChannelSnapshot{state.kind(), 0, state.monMuted(), state.auxMuted(), state.eqOn(),
                                      state.chanMuted(), std::nullopt});
}

QString switchesOn(const QJsonObject& object)
{
    QStringList on;
    for (const SwitchFlag& flag : switchFlags)
        if (object.value(QLatin1String(flag.key)).toBool())
            on << QLatin1String(flag.key);
    return on.join(' ');
}

// The switch bytes sent for a channel's switch controller.
std::vector<int> switchBytesTo(const std::vector<PassEngineRig::ControlChange>& sent, ChannelKind kind)
{
    std::vector<int> bytes;
    // Order and repeats are kept, so comparing with a one-element list also proves that the byte
    // went out once. The status byte is not looked at.
    for (const PassEngineRig::ControlChange& change : sent)
        if (change.controller == MIDIChannelMapping::switchCC(kind))
            bytes.push_back(change.value);
    return bytes;
}

} // namespace

class TestSnapshotRecall : public QObject {
    Q_OBJECT

private slots:
    // Manual records are found by identifiers counted from one, the inputs list from zero: input-3
    // is the channel at index 2.
    void captureTakesTheVisibleChannelsWithTheInputsManualRecords()
    {
        PassEngineRig rig;
        ManualSettingsStore manual;
        manual.box(QStringLiteral("input-3"))->setMicTrim(0.25);
        rig.console.setModelSize(ConsoleModel::ModelSize::ch24);
        rig.console.inputs()[2]->setFaderValue(77);
        rig.console.inputs()[2]->setEqOn(true);
        rig.console.inputs()[2]->setNullTarget(12);
        rig.console.stereo()->setFaderValue(101);

        const QDateTime at = QDateTime(QDate(2024, 3, 3), QTime(16, 5, 7, 580), Qt::UTC);
        const Snapshot snapshot = SnapshotRecall::capture(rig.console, manual, QStringLiteral(""), at);
        // 24 inputs at 0 to 23, eight entries from index 24 that begin with group 1, and stereo
        // last at 32.
        QCOMPARE(snapshot.channels.size(), 33);
        QCOMPARE(snapshot.name, QString());
        QVERIFY(!snapshot.id.isNull());
        QCOMPARE(snapshot.createdAt, at);
        QCOMPARE(snapshot.channels[2].faderValue, 77);
        QVERIFY(snapshot.channels[2].eqOn);
        QCOMPARE(snapshot.channels[2].manualSettings->micTrim, 0.25);
        // Never edited: the default record, and no box is made for it.
        QCOMPARE(*snapshot.channels[0].manualSettings, ManualChannelSettings());
        QCOMPARE(manual.allSettings().size(), 1);
        QCOMPARE(snapshot.channels[24].kind, ChannelKind::group(1));
        QVERIFY(!snapshot.channels[24].manualSettings);
        QCOMPARE(snapshot.channels[32].kind, ChannelKind::stereo());
        QCOMPARE(snapshot.channels[32].faderValue, 101);
    }

    // Both captures fall in 16:05:07, at 200 and 580 milliseconds. Sorting by whole seconds would
    // treat them as equal and leave Newer behind Older, in the order of saving, so the store must
    // compare the full time held in memory.
    void twoCapturesOfOneSecondListNewestFirstAndTheFileKeepsWholeSeconds()
    {
        PassEngineRig rig;
        ManualSettingsStore manual;
        SnapshotStore store;
        const QDateTime second(QDate(2024, 3, 3), QTime(16, 5, 7), Qt::UTC);
        store.save(SnapshotRecall::capture(rig.console, manual, QStringLiteral("Older"), second.addMSecs(200)));
        store.save(SnapshotRecall::capture(rig.console, manual, QStringLiteral("Newer"), second.addMSecs(580)));
        QCOMPARE(store.snapshots().size(), 2);
        QCOMPARE(store.snapshots()[0].name, QStringLiteral("Newer"));
        QCOMPARE(store.snapshots()[1].name, QStringLiteral("Older"));

        std::string json;
        JsonWriter writer(json);
        store.snapshots()[0].encode(writer);
        // The fraction is cut, not rounded: 7.580 seconds are written as 07. The check accepts the
        // colon with or without a space before it.
        QVERIFY2(json.find("\"createdAt\" : \"2024-03-03T16:05:07Z\"") != std::string::npos
                     || json.find("\"createdAt\": \"2024-03-03T16:05:07Z\"") != std::string::npos,
                 json.c_str());
    }

    // The snapshot is taken with 32 inputs shown and recalled with 24, so input 30 is out of sight
    // while it is set. Recall goes by the entries of the snapshot and not by what the console
    // shows at the moment.
    void recallSetsEveryChannelItHoldsAndSends()
    {
        PassEngineRig rig;
        ManualSettingsStore manual;
        int changes = 0;
        manual.setOnChange([&] { ++changes; });
        LoadedItem loaded;

        rig.console.setModelSize(ConsoleModel::ModelSize::ch32);
        rig.console.inputs()[29]->setFaderValue(40);
        Snapshot snapshot = SnapshotRecall::capture(rig.console, manual, QStringLiteral("Verse"));
        snapshot.channels[29].faderValue = 90;
        snapshot.channels[29].chanMuted = true;
        snapshot.channels[29].manualSettings->mainPan = -0.5;
        // An entry for an input the console lacks, with a manual record of its own: if recall did
        // not skip it, the change count below would be 33.
        snapshot.channels.append({ChannelKind::input(40), 5, false, false, false, false, ManualChannelSettings()});
        rig.console.setModelSize(ConsoleModel::ModelSize::ch24);
        rig.sent();

        SnapshotRecall::recall(snapshot, rig.console, &manual, rig.output.get(), &loaded);
        ChannelState* hidden = rig.console.inputs()[29];
        QCOMPARE(hidden->faderValue(), 90);
        QCOMPARE(hidden->nullTarget(), std::optional<std::int64_t>(90));
        QVERIFY(hidden->chanMuted());
        QVERIFY(!hidden->neverUpdated());
        QCOMPARE(manual.settings(QStringLiteral("input-30")).mainPan, -0.5);
        // One report per entry with a record; the entry for a channel that does not exist is
        // skipped with its record.
        QCOMPARE(changes, 32);
        QCOMPARE(loaded.name(), std::optional<QString>(QStringLiteral("Verse")));
        QCOMPARE(loaded.type(), std::optional<LoadedItem::Type>(LoadedItem::Type::snapshot));
        // Each recalled channel's fader and switch byte, input 30 among them.
        const auto sent = rig.sent();
        // 41 channels, made up of 32 inputs and nine others, with two messages for each; the
        // skipped input 40 adds none.
        QCOMPARE(sent.size(), std::size_t(2 * 41));
        QVERIFY(std::find(sent.begin(), sent.end(), PassEngineRig::ControlChange{0xB0, 29, 90}) != sent.end());
    }

    // The store, the output and the loaded item may be null, and recall then leaves that part out.
    // The 0.9 written to the snapshot's record stays there, and the store still answers with the
    // default.
    void recallWithoutStoreOrOutputChangesOnlyTheConsole()
    {
        PassEngineRig rig;
        ManualSettingsStore manual;
        Snapshot snapshot = SnapshotRecall::capture(rig.console, manual, QStringLiteral("A"));
        snapshot.channels[0].faderValue = 66;
        snapshot.channels[0].manualSettings->micTrim = 0.9;
        rig.sent();
        SnapshotRecall::recall(snapshot, rig.console, nullptr, nullptr, nullptr);
        QCOMPARE(rig.console.inputs()[0]->faderValue(), 66);
        QCOMPARE(manual.settings(QStringLiteral("input-1")), ManualChannelSettings());
        QVERIFY(rig.sent().empty());
    }

    void eachSwitchAloneKeepsItsPlace_data()
    {
        QTest::addColumn<int>("flag");
        for (int i = 0; i < int(std::size(switchFlags)); ++i)
            QTest::newRow(switchFlags[i].key) << i;
    }

    // One switch of input 5 on, from the console: the snapshot captures it, a WRITE take starts
    // with it, the session file writes it under its own key and reads it back, and a recall and
    // the take's playback set it on the console and send its byte.
    void eachSwitchAloneKeepsItsPlace()
    {
        QFETCH(int, flag);
        const SwitchFlag& each = switchFlags[flag];
        const QString alone = QLatin1String(each.key);
        const ChannelKind input5 = ChannelKind::input(5);
        constexpr int slot = 4;
        const int switchCC = 68;

        PassEngineRig rig;
        ManualSettingsStore manual;
        ChannelState& channel = *rig.console.inputs()[slot];
        rig.consoleSends(switchCC, each.byte);
        QCOMPARE(switchesOn(channel), alone);

        const Snapshot snapshot = SnapshotRecall::capture(rig.console, manual, QStringLiteral("Alone"));
        QCOMPARE(snapshot.channels[slot].kind, input5);
        QCOMPARE(switchesOn(snapshot.channels[slot]), alone);
        QCOMPARE(switchesOn(snapshot.channels[slot + 1]), QString());

        // A WRITE take from here: the switch goes off at frame 2 and on again at frame 4.
        PassEngine& engine = *rig.engine;
        QVERIFY(engine.clickModeButton(AutomationMode::write));
        const TimecodePosition start = timecode(1, 0, 0, 0);
        rig.showPosition(start);
        engine.tick();
        // The first tick with a position starts the pass and stores the state of the channels at
        // that moment.
        QVERIFY(engine.recordingPass() && engine.recordingPass()->initialState);
        QCOMPARE(switchesOn(engine.recordingPass()->initialState->at(slot)), alone);
        rig.showPosition(framesAfter(start, 2));
        rig.consoleSends(switchCC, 0x3F);
        engine.tick();
        rig.showPosition(framesAfter(start, 4));
        rig.consoleSends(switchCC, each.byte);
        engine.tick();
        rig.stopTimecode();
        // The tick after the timecode stops closes the recording. finishRecording then gives the
        // take its name and hands it over; its result can be empty, so it is checked before use.
        engine.tick();
        const std::optional<AutomationPass> take = engine.finishRecording(QStringLiteral("Take"), rig.passes);
        QVERIFY(take);
        // The switch that was on at the start belongs to the initial state and makes no event, so
        // only the changes at frames 2 and 4 count.
        QCOMPARE(take->events.size(), 2);
        QCOMPARE(take->events[0].value, PassEventValue::switches(false, false, false, false));
        const PassEventValue::Switches* on = take->events[1].value.asSwitches();
        QVERIFY(on);
        QCOMPARE(switchesOn(ChannelSnapshot{input5, 0, on->monMuted, on->auxMuted, on->eqOn, on->chanMuted, {}}),
                 alone);

        // The file: each under its own key, and read back the same.
        SessionDocument document;
        document.snapshots = {snapshot};
        document.passes = {*take};
        const QByteArray text = QByteArray::fromStdString(document.encode());
        // The keys are read here with Qt's own parser. A round trip alone would pass even if
        // encoding and decoding both swapped two keys, such as monMuted and auxMuted.
        const QJsonObject root = QJsonDocument::fromJson(text).object();
        const QJsonObject
            snapshotEntry = root["snapshots"].toArray()[0].toObject()["channels"].toArray()[slot].toObject();
        const QJsonObject passJson = root["passes"].toArray()[0].toObject();
        const QJsonObject startEntry = passJson["initialState"].toArray()[slot].toObject();
        const QJsonObject
            eventSwitches = passJson["events"].toArray()[1].toObject()["value"].toObject()["switches"].toObject();
        QCOMPARE(switchesOn(snapshotEntry), alone);
        QCOMPARE(switchesOn(startEntry), alone);
        QCOMPARE(switchesOn(eventSwitches), alone);
        const SessionDocument::Decoding decoding = SessionDocument::decode(text);
        QVERIFY2(decoding.document, qPrintable(decoding.error));
        // (The file keeps whole seconds of the dates.)
        QCOMPARE(decoding.document->snapshots.size(), 1);
        QCOMPARE(decoding.document->snapshots[0].channels, snapshot.channels);
        QCOMPARE(decoding.document->passes.size(), 1);
        QCOMPARE(decoding.document->passes[0].initialState, take->initialState);
        QCOMPARE(decoding.document->passes[0].events, take->events);

        // Recalled onto a console with every switch off.
        PassEngineRig other;
        // A fresh console, and its output emptied first, so the switch and the single byte can
        // come only from the recall.
        other.sent();
        SnapshotRecall::recall(decoding.document->snapshots[0], other.console, nullptr, other.output.get(), nullptr);
        QCOMPARE(switchesOn(*other.console.inputs()[slot]), alone);
        QCOMPARE(switchBytesTo(other.sent(), input5), std::vector<int>{each.byte});

        // The take selected there: its starting state goes out.
        other.consoleSends(switchCC, 0x3F);
        // The 0x3F just received has turned the switch off again, so the two checks below see the
        // work of the take and not what the recall left.
        other.engine->select(decoding.document->passes[0]);
        QCOMPARE(switchesOn(*other.console.inputs()[slot]), alone);
        QCOMPARE(switchBytesTo(other.sent(), input5), std::vector<int>{each.byte});
    }

    void aTakeEndsWhenRecordingStopsWithEvents()
    {
        PassEngineRig rig;
        PassEngine& engine = *rig.engine;
        TakeEndWatcher watcher(engine);
        QSignalSpy ended(&watcher, &TakeEndWatcher::takeEnded);

        const TimecodePosition start = timecode(1, 0, 0, 0);
        engine.clickModeButton(AutomationMode::write);
        rig.showPosition(start);
        engine.tick();
        rig.showPosition(framesAfter(start, 2));
        rig.consoleSends(0, 60);
        engine.tick();
        rig.stopTimecode();
        engine.tick();
        // QCOMPARE needs the same type on both sides, hence the enumerator wrapped as an
        // AutomationMode. The engine went back to READ by itself when the timecode stopped.
        QCOMPARE(engine.mode(), AutomationMode(AutomationMode::read));
        QCOMPARE(ended.count(), 1);

        // OFF and READ changes do not end a take.
        engine.setRecordingPass(std::nullopt);
        engine.setMode(AutomationMode::off);
        engine.setMode(AutomationMode::read);
        QCOMPARE(ended.count(), 1);
    }

    // No position is shown and no tick runs, so the take stays without events. Going from WRITE to
    // UPDATE does not count as an end, and leaving for OFF has nothing to report.
    void aTakeWithoutEventsOrStillRecordingGivesNoPrompt()
    {
        PassEngineRig rig;
        PassEngine& engine = *rig.engine;
        TakeEndWatcher watcher(engine);
        QSignalSpy ended(&watcher, &TakeEndWatcher::takeEnded);
        engine.setMode(AutomationMode::write);
        engine.setMode(AutomationMode::update);
        engine.setMode(AutomationMode::off);
        QCOMPARE(ended.count(), 0);
    }
};

// No window is opened, so the guiless main, with a QCoreApplication only, is enough and the test
// runs without a display. The moc file is included because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(TestSnapshotRecall)
#include "tst_SnapshotRecall.moc"
