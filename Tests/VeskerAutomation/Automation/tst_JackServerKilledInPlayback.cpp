// The JACK server killed while READ plays a pass back: no crash, no hang of the main thread, and
// the status texts say that the MIDI system is gone. The server started again: the chosen source
// and destination are connected again by their unique IDs, and MIDI flows both ways again, with
// the pass and the mode as they were.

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

// Gives a condition up to ten seconds by default and tells whether it came true, so callers can
// log before they fail.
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
    // 750 events, at frames 0 to 1498. The value climbs by one per event and returns to 0 after
    // 127, at frame 256, so neighbouring events differ.
    for (int frame = 0; frame < 25 * 60; frame += 2)
        pass.events.append({frame, ChannelKind::input(1), PassEventValue::fader(frame / 2 % 128)});
    // Present but empty: the pass claims no starting values, so what input 1 receives comes from
    // its events.
    pass.initialState = QList<ChannelSnapshot>{};
    return pass;
}

} // namespace

class TestJackServerKilledInPlayback : public QObject {
    Q_OBJECT

private slots:
    void theServerKilledDuringReadPlaybackAndStartedAgain()
    {
        // A server of the test's own, so that killing it touches no other client.
        JackTestSupport::PrivateServer server;
        REQUIRE_PRIVATE_SERVER(server);
        std::shared_ptr<PlatformMIDI::JackSystem> system = PlatformMIDI::JackSystem::open(server.name().toStdString());
        QVERIFY(system);
        // Unique client names keep the peers apart from those of other runs; the second half of
        // the test reuses them.
        Peer recorder(JackNames::unique("recorder"), server.name());
        Peer console(JackNames::unique("console"), server.name());
        QVERIFY(recorder.start() && console.start());

        // The engine is declared after the objects it is built on, so it is destroyed before them.
        ConsoleModel model;
        MTCClock clock(QStringLiteral("VeskerAutomation Timecode"), system);
        MIDIOutputManager output(system);
        SnapshotStore snapshots;
        PassEngine engine(model, clock, output, snapshots);

        // The peer's port may show up late, so the list is read again on every try and the source
        // is chosen the moment its name appears.
        QVERIFY(waitWithEvents([&] {
            for (const MIDISourceInfo& source : clock.connection()->availableSources())
                if (source.name == recorder.outName()) {
                    clock.connection()->selectSource(source.uniqueID);
                    return true;
                }
            return false;
        }));
        // Timecode written before the connection stands would be lost, so the recorder must report
        // it first.
        QVERIFY(recorder.command("wait-connected", "connected"));
        QVERIFY(waitWithEvents([&] {
            // The destination list is refreshed on each try for the same reason as the sources
            // above.
            output.refreshDestinations();
            for (const MIDIDestinationInfo& destination : output.availableDestinations())
                if (destination.name == console.inName()) {
                    output.selectDestination(destination.uniqueID);
                    return true;
                }
            return false;
        }));
        QCOMPARE(output.statusText(), "Output: " + console.inName());

        const AutomationPass pass = movingPass();
        engine.select(pass);
        QVERIFY(engine.clickModeButton(AutomationMode::read));
        recorder.write("mtc-steady 60");
        // Playing: the console receives the pass's moves.
        QVERIFY(waitWithEvents([&] { return engine.isRolling() && console.lines("in B0 00").size() >= 10; }));

        // The timer fires only while the main thread returns to its event loop, so a count that
        // keeps growing shows that nothing blocks it.
        int turns = 0;
        QTimer heartbeat;
        heartbeat.setInterval(10);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++turns; });
        heartbeat.start();
        server.kill();

        QElapsedTimer sinceKill;
        sinceKill.start();
        // Both texts and the stopped roll must hold at the same moment, not one after the other.
        const bool said = waitWithEvents([&] {
            return clock.connection()->statusText() == QStringLiteral("No MIDI: the JACK server has stopped")
                   && output.statusText() == QStringLiteral("Output: no MIDI (the JACK server has stopped)")
                   && !engine.isRolling();
        });
        // Logged before the check, so the figures are there when it fails too.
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
        // Ends only if messages leave the queue although no server takes them; the time limit
        // below catches a send that waits.
        while (output.pendingMessageCount() > 0)
            output.sendNextPending();
        QVERIFY(sending.elapsed() < 1000);
        // Counted afresh after the sends: in 200 ms the 10 ms timer has room for about 20 turns,
        // and one is enough.
        const int before = turns;
        QTest::qWait(200);
        QVERIFY(turns > before);
        QVERIFY(clock.connection()->midiSystemAbsence() == QStringLiteral("the JACK server has stopped"));

        // The server, the recorder and the console come back under their names.
        recorder.stop();
        console.stop();
        // Starts the killed server again through the same object, and so under the same name.
        REQUIRE_PRIVATE_SERVER(server);
        QElapsedTimer sinceBack;
        sinceBack.start();
        Peer recorderAgain(recorder.clientName(), server.name());
        // A new peer has no lines yet, so what is counted below arrived after the restart.
        Peer consoleAgain(console.clientName(), server.name());
        QVERIFY(recorderAgain.start() && consoleAgain.start());
        // Nothing is selected again here: the clock and the output must find the returned
        // endpoints by themselves.
        QVERIFY(waitWithEvents([&] {
            return clock.connection()->statusText() == "Connected: " + recorder.outName()
                   && output.statusText() == "Output: " + console.inName();
        }));
        const qint64 connectedMs = sinceBack.elapsed();
        QVERIFY(clock.connection()->midiSystemAbsence().isEmpty());
        // As at the first start, timecode must wait until the recorder sees its connection.
        QVERIFY(recorderAgain.command("wait-connected", "connected"));
        recorderAgain.write("mtc-steady 30");
        // Timecode in, the pass's moves out.
        const bool flowing = waitWithEvents(
            [&] { return engine.isRolling() && consoleAgain.lines("in B0 00").size() >= 10; });
        qInfo("server back: source and destination connected again after %lld ms, MIDI both ways after %lld ms",
              (long long)connectedMs, (long long)sinceBack.elapsed());
        QVERIFY(flowing);
        // Counted from the moment the server was back, so it covers the start of both peers, the
        // connecting and the first ten moves.
        QVERIFY2(sinceBack.elapsed() < 3000, qPrintable(QString::number(sinceBack.elapsed())));
        QCOMPARE(engine.mode(), AutomationMode::read);
        // The ID is compared, so an equal pass selected anew would not do unless it is the same
        // one.
        QVERIFY(engine.selectedPass() && engine.selectedPass()->id == pass.id);
    }
};

QTEST_GUILESS_MAIN(TestJackServerKilledInPlayback)
#include "tst_JackServerKilledInPlayback.moc"
