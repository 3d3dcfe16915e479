// The console core on a real MIDI system: JACK, with a peer client in another process
// (the scenarios are shared with the ALSA tests).

#include "Peers/ConsoleScenarios.h"
#include "Peers/JackTestSupport.h"
#include "Support/JackNames.h"
#include "VeskerKit/MIDI/MIDIManager.h"
#include "VeskerKit/MIDI/MTCClock.h"
#include "VeskerKit/MIDI/MainQueue.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <QTest>

#include <unistd.h>

using JackTestSupport::Peer;

namespace {

QString uniqueName(const char* what)
{
    return JackNames::unique(what);
}

using ConsoleScenarios::choosePeer;
using ConsoleScenarios::waitWithMainQueue;

// The shared scenarios take this as a factory: they choose the name, and the returned pointer
// hands them ownership of the peer.
std::unique_ptr<Peer> makePeer(const QString& name)
{
    return std::make_unique<Peer>(name);
}

} // namespace

class TestJackIntegration : public QObject {
    Q_OBJECT

private slots:
    void controlChangeFromAPeerReachesTheConsoleModel()
    {
        REQUIRE_JACK_SYSTEM(system);
        ConsoleScenarios::controlChangeFromAPeerReachesTheConsoleModel(system, makePeer, uniqueName("console"));
    }

    void timecodeFromAPeerMovesTheClock()
    {
        REQUIRE_JACK_SYSTEM(system);
        ConsoleScenarios::timecodeFromAPeerMovesTheClock(system, makePeer, uniqueName("recorder"));
    }

    void aPeerThatExitsAndComesBackIsConnectedAgain()
    {
        REQUIRE_JACK_SYSTEM(system);
        ConsoleScenarios::aPeerThatExitsAndComesBackIsConnectedAgain(system, makePeer, uniqueName("console"));
    }

    // Not "reconnecting": the source is not what has gone. The choice stays for the next server.
    void theServerStoppingSaysTheMIDISystemIsGone()
    {
        // This test stops the server it runs on, so it starts one of its own and opens the system
        // by that server's name.
        JackTestSupport::PrivateServer server;
        REQUIRE_PRIVATE_SERVER(server);
        std::shared_ptr<PlatformMIDI::JackSystem> system = PlatformMIDI::JackSystem::open(server.name().toStdString());
        QVERIFY(system);
        ConsoleModel model;
        MIDIManager manager(&model, "VeskerAutomation", system);
        MIDIInputConnection& connection = *manager.connection();
        // The peer has to join the same private server by name, or the connection would not list
        // it and choosePeer could not succeed.
        Peer peer(uniqueName("console"), server.name());
        QVERIFY(peer.start());
        QVERIFY(choosePeer(connection, peer));

        // Stopped only once the peer is the chosen source, so there is a choice that the stop
        // could wrongly clear.
        server.stop();
        // Status text and source list are awaited together, for up to ten seconds, while the main
        // queue is served.
        QVERIFY(waitWithMainQueue(
            [&] {
                return connection.statusText() == "No MIDI: the JACK server has stopped"
                       && connection.availableSources().empty();
            },
            10000));
        QCOMPARE(connection.midiSystemAbsence(), QStringLiteral("the JACK server has stopped"));
        // The list is empty by now, yet the chosen ID is still held; that is what lets the choice
        // outlive the server.
        QVERIFY(connection.connectedSourceID().has_value());
    }
};

QTEST_GUILESS_MAIN(TestJackIntegration)
#include "tst_JackIntegration.moc"
