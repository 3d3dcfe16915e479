#include "VeskerAutomation/Automation/PassEngineRig.h"

#include "VeskerAutomation/Automation/TakeEndWatcher.h"
#include "VeskerAutomation/Coding/JsonWriter.h"
#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"
#include "VeskerAutomation/Session/LoadedItem.h"
#include "VeskerAutomation/Snapshots/SnapshotRecall.h"
#include "VeskerAutomation/Snapshots/SnapshotStore.h"

#include <QSignalSpy>
#include <QTest>

class TestSnapshotRecall : public QObject {
    Q_OBJECT

private slots:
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
        QVERIFY2(json.find("\"createdAt\" : \"2024-03-03T16:05:07Z\"") != std::string::npos
                     || json.find("\"createdAt\": \"2024-03-03T16:05:07Z\"") != std::string::npos,
                 json.c_str());
    }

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
        QCOMPARE(sent.size(), std::size_t(2 * 41));
        QVERIFY(std::find(sent.begin(), sent.end(), PassEngineRig::ControlChange{0xB0, 29, 90}) != sent.end());
    }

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
        QCOMPARE(engine.mode(), AutomationMode(AutomationMode::read));
        QCOMPARE(ended.count(), 1);

        // OFF and READ changes do not end a take.
        engine.setRecordingPass(std::nullopt);
        engine.setMode(AutomationMode::off);
        engine.setMode(AutomationMode::read);
        QCOMPARE(ended.count(), 1);
    }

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

QTEST_GUILESS_MAIN(TestSnapshotRecall)
#include "tst_SnapshotRecall.moc"
