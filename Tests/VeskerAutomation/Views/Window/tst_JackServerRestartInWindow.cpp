// The whole application on a JACK server of its own that is killed and started again: the window
// and the status texts say that the MIDI system is gone, and once a server runs again the saved
// source, destination, timecode source and transport destination are connected again by their
// unique IDs and MIDI flows both ways, in the same session, without a restart.

#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "Peers/JackTestSupport.h"
#include "Support/JackNames.h"

#include "PlatformMIDI/EndpointIdentity.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Views/Header/TimecodeCounterView.h"
#include "VeskerAutomation/Views/ViewTestSupport.h"
#include "VeskerKit/MIDI/MTCClock.h"
#include "VeskerKit/Models/ChannelState.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using JackTestSupport::Peer;

namespace {

// The ID is computed from the client and port names, so a peer started again under its old name
// has the ID that was saved before the server went down. With a new name the saved choices would
// match nothing.
std::int32_t idOf(const QString& client, const char* port)
{
    return PlatformMIDI::endpointUniqueID("JACK", client.toStdString(), port);
}

} // namespace

class TestJackServerRestartInWindow : public QObject {
    Q_OBJECT

private slots:
    // Two passes over the same application: connect and exchange MIDI, kill the server and check
    // what is shown, then bring server and peers back and repeat the checks. The application, its
    // window and the JACK system object live through both passes.
    void aServerStartedAgainIsUsedWithoutARestart()
    {
        // A server of the test's own, because it gets killed halfway; on a shared one that would
        // cut off other clients.
        JackTestSupport::PrivateServer server;
        REQUIRE_PRIVATE_SERVER(server);
        std::shared_ptr<PlatformMIDI::JackSystem> system = PlatformMIDI::JackSystem::open(server.name().toStdString());
        QVERIFY(system);
        // The names are kept apart from the peers because the second pair of peers has to reuse
        // them.
        const QString consoleName = JackNames::unique("console");
        const QString recorderName = JackNames::unique("recorder");
        auto console = std::make_unique<Peer>(consoleName, server.name());
        auto recorder = std::make_unique<Peer>(recorderName, server.name());
        QVERIFY(console->start() && recorder->start());

        QTemporaryDir dir;
        // The settings file is chosen before the IDs are written, and both the IDs and the current
        // system are in place before the application is built.
        SavedSettings::useFile(dir.filePath(QStringLiteral("preferences.ini")));
        SavedSettings::setUniqueID(SavedSettings::Key::consoleSourceID, idOf(consoleName, "out"));
        SavedSettings::setUniqueID(SavedSettings::Key::midiOutDestinationID, idOf(consoleName, "in"));
        SavedSettings::setUniqueID(SavedSettings::Key::timecodeSourceID, idOf(recorderName, "out"));
        SavedSettings::setUniqueID(SavedSettings::Key::transportDestinationID, idOf(recorderName, "in"));
        PlatformMIDI::setCurrentSystem(system);
        auto app = std::make_unique<VeskerAutomationApp>();
        auto window = std::make_unique<MainWindow>(*app);
        VeskerAutomationApp::showFirstWindow(*window);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* counter = window->findChild<TimecodeCounterView*>();
        QVERIFY(counter);

        MIDIInputConnection& consoleInput = *app->midiManager->connection();
        MIDIInputConnection& timecodeInput = *app->mtcClock->connection();
        // Directions cross here: a peer's "out" is the application's source, and its "in" is the
        // application's destination.
        const auto allConnected = [&] {
            return consoleInput.statusText() == "Connected: " + consoleName + ":out"
                   && timecodeInput.statusText() == "Connected: " + recorderName + ":out"
                   && app->midiOutputManager->statusText() == "Output: " + consoleName + ":in"
                   && app->transportManager->statusText() == "Transport: " + recorderName + ":in";
        };
        // MIDI both ways: a fader from the console, a fader to it, a command to the recorder.
        int round = 0;
        // Values depend on the round, so one left over from the first pass can't satisfy the
        // second. Round 1 sends B0 00 0B and expects fader 11, then sends 21 and expects B0 01 15;
        // round 2 uses 12 (0C) and 22 (16). The recorder must show exactly one F0 7F line, so a
        // second round needs a new recorder peer.
        const auto flowsBothWays = [&](Peer& consolePeer, Peer& recorderPeer) {
            ++round;
            ChannelState* input1 = app->consoleModel->channelState(ChannelKind::input(1));
            if (!consolePeer.command(QString::asprintf("send B0 00 %02X", 10 + round)))
                return false;
            if (!JackTestSupport::waitUntil([&] { return input1->faderValue() == 10 + round; }))
                return false;
            app->midiOutputManager->sendFader(ChannelKind::input(2), 20 + round);
            app->transportManager->send(MMCCommand::stop);
            return JackTestSupport::waitUntil([&] {
                return consolePeer.lines("in B0 01 " + QString::asprintf("%02X", 20 + round)).size() == 1
                       && recorderPeer.lines("in F0 7F").size() == 1;
            });
        };
        QVERIFY(JackTestSupport::waitUntil(allConnected, 10000));
        // The peers confirm the connections from their side too, before the first message is sent.
        QVERIFY(console->command("wait-connected", "connected") && recorder->command("wait-connected", "connected"));
        QVERIFY(flowsBothWays(*console, *recorder));
        // The recorder is connected but has sent no timecode, which must read differently from a
        // missing MIDI system.
        QCOMPARE(counter->statusText(), QStringLiteral("NO TIMECODE"));
        const QImage shownBefore = renderWidget(counter);
        // Something of the session that must survive.
        app->consoleModel->channelState(ChannelKind::input(3))->setFaderValue(77);

        server.kill();
        QVERIFY(JackTestSupport::waitUntil(
            [&] {
                return consoleInput.statusText() == QStringLiteral("No MIDI: the JACK server has stopped")
                       && counter->statusText() == QStringLiteral("NO MIDI SYSTEM");
            },
            10000));
        // The wait above covers the console input and the counter; the remaining texts are
        // compared without waiting again.
        QCOMPARE(timecodeInput.statusText(), QStringLiteral("No MIDI: the JACK server has stopped"));
        QCOMPARE(app->midiOutputManager->statusText(), QStringLiteral("Output: no MIDI (the JACK server has stopped)"));
        QCOMPARE(app->transportManager->statusText(),
                 QStringLiteral("Transport: no MIDI (the JACK server has stopped)"));
        QVERIFY(counter->toolTip().startsWith(QStringLiteral("No MIDI: the JACK server has stopped")));
        QVERIFY(renderWidget(counter) != shownBefore); // what it shows, not only what it would say
        QVERIFY(!renderScreenshots(counter, QStringLiteral("timecode-counter-no-midi-system")).isEmpty());
        // These peers were clients of the killed server, so they go before new ones take over
        // their names.
        console.reset();
        recorder.reset();

        REQUIRE_PRIVATE_SERVER(server);
        // The time includes starting the peers, reconnecting and the MIDI check, but not starting
        // the server.
        QElapsedTimer sinceBack;
        sinceBack.start();
        console = std::make_unique<Peer>(consoleName, server.name());
        recorder = std::make_unique<Peer>(recorderName, server.name());
        QVERIFY(console->start() && recorder->start());
        // Nothing here reopens the system or picks an endpoint; the application has to reconnect
        // by itself.
        QVERIFY(JackTestSupport::waitUntil(allConnected, 10000));
        QVERIFY(console->command("wait-connected", "connected") && recorder->command("wait-connected", "connected"));
        QVERIFY(flowsBothWays(*console, *recorder));
        qInfo("MIDI both ways %lld ms after the server was back", (long long)sinceBack.elapsed());
        QCOMPARE(counter->statusText(), QStringLiteral("NO TIMECODE"));
        QCOMPARE(counter->toolTip(), QString());
        QVERIFY(renderWidget(counter) == shownBefore);
        // The rounds move inputs 1 and 2, so 77 on input 3 shows that the model was kept.
        QCOMPARE(app->consoleModel->channelState(ChannelKind::input(3))->faderValue(), std::int64_t(77));
        // The choices themselves never changed.
        QCOMPARE(SavedSettings::uniqueID(SavedSettings::Key::consoleSourceID), idOf(consoleName, "out"));

        // The window was built on a reference to the application, so it goes first. The counter
        // pointer and the connection references are dead after these resets.
        window.reset();
        app.reset();
        PlatformMIDI::setCurrentSystem(nullptr);
    }
};

VESKER_WINDOW_TEST_MAIN(TestJackServerRestartInWindow)
#include "tst_JackServerRestartInWindow.moc"
