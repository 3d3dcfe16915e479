// The JACK server killed while READ plays a pass back: no crash, no hang of the main thread, and
// the status texts say that the source and the destination are gone.

#include "Peers/JackTestSupport.h"
#include "Support/JackNames.h"

#include "VeskerAutomation/Automation/PassEngine.h"
#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerAutomation/Snapshots/SnapshotStore.h"

#include "VeskerKit/MIDI/MTCClock.h"
#include "VeskerKit/MIDI/MainQueue.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>

using JackTestSupport::Peer;

namespace {

bool waitWithEvents(const std::function<bool()>& condition, int milliseconds = 10000)
{
    return JackTestSupport::waitUntil(condition, milliseconds);
}

// A pass at 25 fps from 01:00:00:00 that moves input 1 every other frame for a minute.
AutomationPass movingPass()
{
    AutomationPass pass;
    pass.id = QUuid::createUuid();
    pass.name = QStringLiteral("Moves");
    pass.createdAt = QDateTime::currentDateTimeUtc();
    pass.frameRate = MTCFrameRate::fps25;
    pass.startTimecode = TimecodePosition(MTCFrameRate::fps25, 1, 0, 0, 0);
    for (int frame = 0; frame < 25 * 60; frame += 2)
        pass.events.append({frame, ChannelKind::input(1), PassEventValue::fader(frame / 2 % 128)});
    pass.initialState = QList<ChannelSnapshot>{};
    return pass;
}

} // namespace

class TestJackServerKilledInPlayback : public QObject {
    Q_OBJECT

private slots:
    void theServerKilledDuringReadPlayback()
    {
        JackTestSupport::PrivateServer server;
        REQUIRE_PRIVATE_SERVER(server);
        std::shared_ptr<PlatformMIDI::JackSystem> system = PlatformMIDI::JackSystem::open(server.name().toStdString());
        QVERIFY(system);
        Peer recorder(JackNames::unique("recorder"), server.name());
        Peer console(JackNames::unique("console"), server.name());
        QVERIFY(recorder.start() && console.start());

        ConsoleModel model;
        MTCClock clock(QStringLiteral("VeskerAutomation Timecode"), system);
        MIDIOutputManager output(system);
        SnapshotStore snapshots;
        PassEngine engine(model, clock, output, snapshots);

        QVERIFY(waitWithEvents([&] {
            for (const MIDISourceInfo& source : clock.connection()->availableSources())
                if (source.name == recorder.outName()) {
                    clock.connection()->selectSource(source.uniqueID);
                    return true;
                }
            return false;
        }));
        QVERIFY(recorder.command("wait-connected", "connected"));
        QVERIFY(waitWithEvents([&] {
            output.refreshDestinations();
            for (const MIDIDestinationInfo& destination : output.availableDestinations())
                if (destination.name == console.inName()) {
                    output.selectDestination(destination.uniqueID);
                    return true;
                }
            return false;
        }));
        QCOMPARE(output.statusText(), "Output: " + console.inName());

        engine.select(movingPass());
        QVERIFY(engine.clickModeButton(AutomationMode::read));
        recorder.write("mtc-steady 60");
        // Playing: the console receives the pass's moves.
        QVERIFY(waitWithEvents([&] { return engine.isRolling() && console.lines("in B0 00").size() >= 10; }));

        int turns = 0;
        QTimer heartbeat;
        heartbeat.setInterval(10);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++turns; });
        heartbeat.start();
        server.kill();

        QElapsedTimer sinceKill;
        sinceKill.start();
        const bool said = waitWithEvents([&] {
            return clock.connection()->statusText() == QStringLiteral("Source reconnecting\u2026")
                && output.statusText() == QStringLiteral("Output: reconnecting\u2026") && !engine.isRolling();
        });
        qInfo("after the kill: \"%s\", \"%s\" within %lld ms; the main thread turned %d times",
              qPrintable(clock.connection()->statusText()), qPrintable(output.statusText()),
              (long long)sinceKill.elapsed(), turns);
        QVERIFY(said);
        QCOMPARE(engine.mode(), AutomationMode::read);
        // Moves still go to the output without a system behind it, and nothing waits for one.
        QElapsedTimer sending;
        sending.start();
        for (int i = 0; i < 100; ++i)
            output.sendFader(ChannelKind::input(1), i);
        while (output.pendingMessageCount() > 0)
            output.sendNextPending();
        QVERIFY(sending.elapsed() < 1000);
        const int before = turns;
        QTest::qWait(200);
        QVERIFY(turns > before);
    }
};

QTEST_GUILESS_MAIN(TestJackServerKilledInPlayback)
#include "tst_JackServerKilledInPlayback.moc"
