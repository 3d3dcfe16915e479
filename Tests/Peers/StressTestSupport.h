#pragma once

// What the stress tests on a real MIDI system (a JACK server, the ALSA sequencer) share: how long
// they run, the process's memory, a check of the peer's numbered Control Change flood, the
// server's missed cycles, a 10 ms timer on the main thread, and a source that comes and goes.

#include "Peers/JackTestSupport.h"
#include "Support/JackNames.h"
#include "VeskerKit/MIDI/MIDIInputConnection.h"
#include "VeskerKit/MIDI/MIDIManager.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <unistd.h>

namespace StressTestSupport {

// VESKER_STRESS_SECONDS, or 60.
inline int stressSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("VESKER_STRESS_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 60;
}

// Resident memory of this process in KiB.
inline qint64 residentKiB()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// Checks on the receive thread that Control Changes arrive as the peer's "flood" numbers them
// (message i is controller (i / 128) % 120, value i % 128), without keeping them: how many came,
// how many were skipped, and whether any came twice or out of order.
struct SequenceCheck {
    static constexpr long period = 120 * 128;
    std::atomic<long> received{0};
    std::atomic<long> skipped{0};
    std::atomic<long> backwards{0};
    std::atomic<long> firstWrong{-1};
    std::atomic<long> base{0}; // the number of the next burst's first message
    long last = -1;            // receive thread only

    MIDIInputConnection::WordHandler handler()
    {
        return [this](std::uint8_t type, std::uint8_t status, std::int64_t d1, std::int64_t d2) {
            if (type != 2 || (status & 0xF0) != 0xB0)
                return;
            const long i = received.load() - base.load();
            if ((d1 != i / 128 % 120 || d2 != i % 128) && firstWrong.load() < 0)
                firstWrong.store(received.load());
            const long index = long(d1) * 128 + long(d2);
            if (last >= 0 && base.load() == 0) {
                const long step = (index - last + period) % period;
                if (step == 0 || step > period / 2)
                    backwards.fetch_add(1);
                else
                    skipped.fetch_add(step - 1);
            }
            last = index;
            received.fetch_add(1);
        };
    }
};

using JackTestSupport::XRunWatch;

// A 10 ms timer on the main thread, and the longest time between two of its ticks.
struct TimerWatch {
    QTimer timer;
    QElapsedTimer since;
    qint64 worstGapNs = 0;
    bool measuring = false;

    TimerWatch()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (measuring)
                worstGapNs = std::max(worstGapNs, since.nsecsElapsed());
            since.restart();
            measuring = true;
        });
        timer.start();
    }
};

// Chooses the peer's output as the connection's source once it is listed.
inline bool choose(MIDIInputConnection& connection, JackTestSupport::Peer& peer)
{
    const bool listed = JackTestSupport::waitUntil(
        [&] {
            for (const MIDISourceInfo& source : connection.availableSources())
                if (source.name == peer.outName())
                    return true;
            return false;
        },
        5000);
    if (!listed)
        return false;
    for (const MIDISourceInfo& source : connection.availableSources())
        if (source.name == peer.outName())
            connection.selectSource(source.uniqueID);
    return connection.statusText() == "Connected: " + peer.outName();
}

// How many messages a missed cycle may take with it: about 54 at 256 frames at the flood's
// rate, twice that for margin.
constexpr long lostPerMissedCycle = 110;

// The console source goes away and comes back every second for stressSeconds() while it plays
// (a peer made by `makePeer` each time, under one name): each time both connections follow it by
// its identity, and each burst arrives once, whole and in order. A server that misses cycles
// (`missedCycles` counts them: a non-realtime JACK server on a busy machine) drops what they
// carried before any client sees it: a burst it cut short may lack at most that, and the next
// burst is counted afresh. Prints its figures.
inline void replugEverySecond(const std::shared_ptr<PlatformMIDI::System>& system,
                              const std::function<std::unique_ptr<JackTestSupport::Peer>(const QString&)>& makePeer,
                              const QString& name, const std::function<long()>& missedCycles = {})
{
    const int seconds = stressSeconds();
    ConsoleModel model;
    MIDIManager manager(&model, "VeskerAutomation", system);
    SequenceCheck check;
    MIDIInputConnection recorder("VeskerAutomation Check", check.handler(), system);
    QElapsedTimer elapsed;
    elapsed.start();
    int rounds = 0;
    long sent = 0;
    std::int64_t modelBefore = 0;
    qint64 worstReconnectMs = 0;
    int cutShort = 0;
    while (elapsed.elapsed() < seconds * 1000LL) {
        QElapsedTimer round;
        round.start();
        std::unique_ptr<JackTestSupport::Peer> peer = makePeer(name);
        QVERIFY(peer->start());
        QElapsedTimer reconnect;
        reconnect.start();
        if (rounds == 0) {
            QVERIFY(choose(*manager.connection(), *peer));
            QVERIFY(choose(recorder, *peer));
        }
        // Connected again by its own: both connections follow the source by its identity.
        QVERIFY2(JackTestSupport::waitUntil(
                     [&] {
                         return manager.connection()->statusText() == "Connected: " + peer->outName()
                                && recorder.statusText() == "Connected: " + peer->outName();
                     },
                     5000),
                 qPrintable(recorder.statusText()));
        QVERIFY(peer->command("wait-connected 2", "connected"));
        if (rounds > 0)
            worstReconnectMs = std::max(worstReconnectMs, reconnect.elapsed());
        check.base.store(sent);
        const long burst = 500;
        const long missedBefore = missedCycles ? missedCycles() : 0;
        QVERIFY(peer->command(QString("flood %1 200").arg(burst)));
        sent += burst;
        modelBefore += burst;
        const bool whole = JackTestSupport::waitUntil(
            [&] { return check.received.load() >= sent && model.messageCount() >= modelBefore; }, 5000);
        QTest::qWait(100);
        if (!whole) {
            const long missed = missedCycles ? missedCycles() - missedBefore : 0;
            const long lost = std::max(sent - check.received.load(), modelBefore - model.messageCount());
            QVERIFY2(missed > 0 && lost <= missed * lostPerMissedCycle,
                     qPrintable(QString("round %1: %2 of %3, the model %4 of %5; the server missed %6 cycles")
                                    .arg(rounds)
                                    .arg(check.received.load())
                                    .arg(sent)
                                    .arg(model.messageCount())
                                    .arg(modelBefore)
                                    .arg(missed)));
            ++cutShort;
            sent = check.received.load();
            modelBefore = model.messageCount();
            check.firstWrong.store(-1);
        }
        QCOMPARE(check.received.load(), sent); // nothing twice
        QCOMPARE(model.messageCount(), modelBefore);
        peer.reset();
        QVERIFY(JackTestSupport::waitUntil(
            [&] { return recorder.statusText() == QStringLiteral("Source reconnecting\u2026"); }, 5000));
        ++rounds;
        JackTestSupport::waitUntil([&] { return round.elapsed() >= 1000; }, 1000);
    }
    qInfo("replug: %d rounds in %.1f s, %ld messages, each once; connected again at most %lld ms after the "
          "source's start; %d bursts cut short by missed cycles",
          rounds, double(elapsed.elapsed()) / 1000.0, sent, (long long)worstReconnectMs, cutShort);
    QCOMPARE(check.firstWrong.load(), -1L);
}

} // namespace StressTestSupport
