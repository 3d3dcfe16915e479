// The console core on a real ALSA sequencer: a peer client in another process, and the kernel's
// virtual raw MIDI ports driven with amidi.

#include "Peers/AlsaTestSupport.h"
#include "Peers/StressTestSupport.h"
#include "VeskerKit/MIDI/MIDIManager.h"
#include "VeskerKit/MIDI/MTCClock.h"
#include "VeskerKit/MIDI/MainQueue.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <QTest>

using AlsaTestSupport::Peer;
using AlsaTestSupport::uniqueName;

namespace {

bool waitWithMainQueue(const std::function<bool()>& condition, int milliseconds = 5000)
{
    return BackendTestSupport::waitUntil(condition, milliseconds, [] { MainQueue::drain(); });
}

bool choosePeer(MIDIInputConnection& connection, Peer& peer)
{
    return StressTestSupport::choose(connection, peer) && peer.command("wait-connected", "connected");
}

} // namespace

class TestAlsaIntegration : public QObject {
    Q_OBJECT

private slots:
    void controlChangeFromAPeerReachesTheConsoleModel()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        ConsoleModel model;
        MIDIManager manager(&model, "VeskerAutomation", system);
        Peer peer(uniqueName("console"));
        QVERIFY(peer.start());
        QVERIFY(choosePeer(*manager.connection(), peer));

        // Input 8's fader (controller 7) and input 1's switches (controller 64: EQ on).
        QVERIFY(peer.command("send B0 07 40"));
        QVERIFY(peer.command("send B3 40 3B"));
        QVERIFY(waitWithMainQueue([&] { return model.messageCount() == 2; }));
        QCOMPARE(model.channelState(ChannelKind::input(8))->faderValue(), std::int64_t(64));
        QVERIFY(model.channelState(ChannelKind::input(1))->eqOn());
    }

    // A console on a MIDI interface is a kernel client: the virtual raw MIDI port stands in.
    void controlChangeFromAKernelPortReachesTheConsoleModel()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        ConsoleModel model;
        MIDIManager manager(&model, "VeskerAutomation", system);
        MIDIInputConnection& connection = *manager.connection();
        const QString port = AlsaTestSupport::virtualPortName(0);
        QVERIFY(waitWithMainQueue([&] {
            connection.refreshSources();
            for (const MIDISourceInfo& source : connection.availableSources())
                if (source.name == port) {
                    connection.selectSource(source.uniqueID);
                    return true;
                }
            return false;
        }));
        QCOMPARE(connection.statusText(), "Connected: " + port);
        QVERIFY(AlsaTestSupport::amidiSend(0, "B0 07 40 B0 08 21"));
        QVERIFY(waitWithMainQueue([&] { return model.messageCount() == 2; }));
        QCOMPARE(model.channelState(ChannelKind::input(8))->faderValue(), std::int64_t(64));
        QCOMPARE(model.channelState(ChannelKind::input(9))->faderValue(), std::int64_t(33));
    }

    void timecodeFromAPeerMovesTheClock()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        MTCClock clock("VeskerAutomation Timecode", system);
        Peer peer(uniqueName("recorder"));
        QVERIFY(peer.start());
        QVERIFY(choosePeer(*clock.connection(), peer));

        // A locate: the full-frame message 10:00:00:00 at 25 fps.
        QVERIFY(peer.command("send F0 7F 7F 01 01 2A 00 00 00 F7"));
        QVERIFY(waitWithMainQueue([&] { return clock.currentPosition().has_value(); }));
        QCOMPARE(*clock.currentPosition(), TimecodePosition(MTCFrameRate::fps25, 10, 0, 0, 0));

        // One quarter-frame cycle carrying 01:02:03:04 at 25 fps: the clock shows it plus the two
        // frames the cycle took, and runs.
        for (const char* piece : {"04", "10", "23", "30", "42", "50", "61", "72"})
            QVERIFY(peer.command(QString("send F1 ") + piece));
        QVERIFY(waitWithMainQueue([&] { return clock.isRunning(); }));
        QCOMPARE(*clock.currentPosition(), TimecodePosition(MTCFrameRate::fps25, 1, 2, 3, 6));
    }

    // The chosen source's client exits and another of the same name comes: it is connected
    // again by the identity saved for it, and each message arrives once.
    void aPeerThatExitsAndComesBackIsConnectedAgain()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        ConsoleModel model;
        MIDIManager manager(&model, "VeskerAutomation", system);
        MIDIInputConnection& connection = *manager.connection();
        const QString name = uniqueName("console");
        auto peer = std::make_unique<Peer>(name);
        QVERIFY(peer->start());
        QVERIFY(choosePeer(connection, *peer));
        QVERIFY(peer->command("send B0 00 01"));
        QVERIFY(waitWithMainQueue([&] { return model.messageCount() >= 1; }));
        QCOMPARE(model.messageCount(), std::int64_t(1));

        peer.reset();
        QVERIFY(waitWithMainQueue([&] { return connection.statusText() == "Source reconnecting\u2026"; }));

        peer = std::make_unique<Peer>(name);
        QVERIFY(peer->start());
        QVERIFY(waitWithMainQueue([&] { return connection.statusText() == "Connected: " + peer->outName(); }));
        QVERIFY(peer->command("wait-connected", "connected"));

        QVERIFY(peer->command("burst 100 1"));
        QVERIFY(waitWithMainQueue([&] { return model.messageCount() >= 101; }));
        QVERIFY(peer->command("send B0 00 02"));
        QVERIFY(waitWithMainQueue([&] { return model.channelState(ChannelKind::input(1))->faderValue() == 2; }));
        QCOMPARE(model.messageCount(), std::int64_t(102));
        QCOMPARE(model.channelState(ChannelKind::input(2))->faderValue(), std::int64_t(99));
    }
};

QTEST_GUILESS_MAIN(TestAlsaIntegration)
#include "tst_AlsaIntegration.moc"
