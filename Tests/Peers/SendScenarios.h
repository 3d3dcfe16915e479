#pragma once

// Sending on a real MIDI system, shared by the JACK and the ALSA tests: what a layer client's
// output port sends, read back on a peer client in another process (JackPeer, AlsaPeer).

#include "Peers/JackTestSupport.h"

#include <QTest>

namespace SendScenarios {

inline std::optional<PlatformMIDI::EndpointRef> peerInput(PlatformMIDI::System& system, JackTestSupport::Peer& peer)
{
    std::optional<PlatformMIDI::EndpointRef> destination;
    BackendTestSupport::waitUntil([&] {
        return (destination = BackendTestSupport::findByName(system, system.destinations(),
                                                             peer.inName().toStdString()))
            .has_value();
    });
    return destination;
}

// A Control Change, an MMC Locate (SysEx) and a quarter frame arrive as they were sent.
inline void bytesReachAPeerUnchanged(PlatformMIDI::System& system, PlatformMIDI::PortRef output,
                                     JackTestSupport::Peer& peer)
{
    PlatformMIDI::EventList events;
    events.appendWord(0x20B00740);
    const std::uint32_t locate[] = {0x30167F7F, 0x06440601, 0x30340102, 0x03040000};
    events.appendMessage(locate, 2);
    events.appendMessage(locate + 2, 2);
    events.appendWord(0x10F12300);

    QVERIFY(peer.start());
    const std::optional<PlatformMIDI::EndpointRef> destination = peerInput(system, peer);
    QVERIFY(destination);
    QCOMPARE(system.send(output, *destination, events), PlatformMIDI::StatusCode::noError);
    QVERIFY(BackendTestSupport::waitUntil([&] { return peer.lines("in ").size() >= 3; }));
    QCOMPARE(peer.lines("in "), (QStringList{"in B0 07 40", "in F0 7F 7F 06 44 06 01 01 02 03 04 F7", "in F1 23"}));
}

// `count` Control Changes in one list: nothing lost, nothing reordered.
inline void aLargeSendArrivesWholeAndInOrder(PlatformMIDI::System& system, PlatformMIDI::PortRef output,
                                             JackTestSupport::Peer& peer, int count, int milliseconds)
{
    QVERIFY(peer.start());
    const std::optional<PlatformMIDI::EndpointRef> destination = peerInput(system, peer);
    QVERIFY(destination);
    PlatformMIDI::EventList events;
    QStringList expected;
    for (int i = 0; i < count; ++i) {
        events.appendWord(0x20B00000u | (std::uint32_t(i / 128 % 128) << 8) | std::uint32_t(i % 128));
        expected << QString::asprintf("in B0 %02X %02X", i / 128 % 128, i % 128);
    }
    QCOMPARE(system.send(output, *destination, events), PlatformMIDI::StatusCode::noError);
    QVERIFY(BackendTestSupport::waitUntil([&] { return peer.lines("in ").size() >= expected.size(); }, milliseconds));
    QCOMPARE(peer.lines("in "), expected);
}

} // namespace SendScenarios
