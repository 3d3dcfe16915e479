#pragma once

// The console core on a real MIDI system, shared by the JACK and the ALSA tests: a peer client
// in another process (JackPeer, AlsaPeer: the same commands) plays the console or the recorder.
// Each scenario records its failures as a test function's checks do.

#include "Peers/JackTestSupport.h"
#include "VeskerKit/MIDI/MIDIManager.h"
#include "VeskerKit/MIDI/MTCClock.h"
#include "VeskerKit/MIDI/MainQueue.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <QTest>

#include <functional>
#include <memory>

namespace ConsoleScenarios {

using Peer = JackTestSupport::Peer;
// A peer of that client name, not started yet.
using MakePeer = std::function<std::unique_ptr<Peer>(const QString& name)>;

inline bool waitWithMainQueue(const std::function<bool()>& condition, int milliseconds = 5000)
{
    return BackendTestSupport::waitUntil(condition, milliseconds, [] { MainQueue::drain(); });
}

// Waits until the connection lists the peer's output, chooses it, and the peer sees it connected.
inline bool choosePeer(MIDIInputConnection& connection, Peer& peer)
{
    const bool listed = waitWithMainQueue([&] {
        for (const MIDISourceInfo& source : connection.availableSources())
            if (source.name == peer.outName())
                return true;
        return false;
    });
    if (!listed)
        return false;
    for (const MIDISourceInfo& source : connection.availableSources())
        if (source.name == peer.outName())
            connection.selectSource(source.uniqueID);
    return connection.statusText() == "Connected: " + peer.outName() && peer.command("wait-connected", "connected");
}

inline void controlChangeFromAPeerReachesTheConsoleModel(const std::shared_ptr<PlatformMIDI::System>& system,
                                                         const MakePeer& makePeer, const QString& name)
{
    ConsoleModel model;
    MIDIManager manager(&model, "VeskerAutomation", system);
    const std::unique_ptr<Peer> peer = makePeer(name);
    QVERIFY(peer->start());
    QVERIFY(choosePeer(*manager.connection(), *peer));

    // Input 8's fader (controller 7) and input 1's switches (controller 64: EQ on).
    QVERIFY(peer->command("send B0 07 40"));
    QVERIFY(peer->command("send B3 40 3B"));
    QVERIFY(waitWithMainQueue([&] { return model.messageCount() == 2; }));
    QCOMPARE(model.channelState(ChannelKind::input(8))->faderValue(), std::int64_t(64));
    QVERIFY(model.channelState(ChannelKind::input(1))->eqOn());
}

inline void timecodeFromAPeerMovesTheClock(const std::shared_ptr<PlatformMIDI::System>& system,
                                           const MakePeer& makePeer, const QString& name)
{
    MTCClock clock("VeskerAutomation Timecode", system);
    const std::unique_ptr<Peer> peer = makePeer(name);
    QVERIFY(peer->start());
    QVERIFY(choosePeer(*clock.connection(), *peer));

    // A locate: the full-frame message 10:00:00:00 at 25 fps.
    QVERIFY(peer->command("send F0 7F 7F 01 01 2A 00 00 00 F7"));
    QVERIFY(waitWithMainQueue([&] { return clock.currentPosition().has_value(); }));
    QCOMPARE(*clock.currentPosition(), TimecodePosition(MTCFrameRate::fps25, 10, 0, 0, 0));

    // One quarter-frame cycle carrying 01:02:03:04 at 25 fps: the clock shows it plus the two
    // frames the cycle took, and runs.
    for (const char* piece : {"04", "10", "23", "30", "42", "50", "61", "72"})
        QVERIFY(peer->command(QString("send F1 ") + piece));
    QVERIFY(waitWithMainQueue([&] { return clock.isRunning(); }));
    QCOMPARE(*clock.currentPosition(), TimecodePosition(MTCFrameRate::fps25, 1, 2, 3, 6));
}

// The chosen source's client exits and another of the same name comes: it is connected again by
// the identity saved for it, and each message arrives once: not lost to a dead connection, not
// doubled by two.
inline void aPeerThatExitsAndComesBackIsConnectedAgain(const std::shared_ptr<PlatformMIDI::System>& system,
                                                       const MakePeer& makePeer, const QString& name)
{
    ConsoleModel model;
    MIDIManager manager(&model, "VeskerAutomation", system);
    MIDIInputConnection& connection = *manager.connection();
    std::unique_ptr<Peer> peer = makePeer(name);
    QVERIFY(peer->start());
    QVERIFY(choosePeer(connection, *peer));
    QVERIFY(peer->command("send B0 00 01"));
    QVERIFY(waitWithMainQueue([&] { return model.messageCount() >= 1; }));
    QCOMPARE(model.messageCount(), std::int64_t(1));

    peer.reset();
    QVERIFY(waitWithMainQueue([&] { return connection.statusText() == "Source reconnecting\u2026"; }));

    peer = makePeer(name);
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

} // namespace ConsoleScenarios
