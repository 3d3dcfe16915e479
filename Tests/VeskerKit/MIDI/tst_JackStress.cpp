// The console input under load on a real JACK server: a flood far beyond what a DIN cable
// carries, and a source that unplugs and comes back every second, while the main thread keeps
// its timers. Each runs for VESKER_STRESS_SECONDS (default 60) and prints its figures.

#include "Peers/JackTestSupport.h"
#include "Support/JackNames.h"
#include "VeskerKit/MIDI/MIDIManager.h"
#include "VeskerKit/MIDI/MainQueue.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>
#include <unistd.h>

using JackTestSupport::Peer;

namespace {

int stressSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("VESKER_STRESS_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 60;
}

bool waitWithEvents(const std::function<bool()>& condition, int milliseconds, const std::function<void()>& each = {})
{
    return JackTestSupport::waitUntil(condition, milliseconds, each);
}

// Resident memory of this process in KiB.
qint64 residentKiB()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// Checks on the receive thread that Control Changes arrive as the peer numbers them (message i is
// controller (i / 128) % 120, value i % 128), without keeping them.
struct SequenceCheck {
    std::atomic<long> received{0};
    std::atomic<long> firstWrong{-1};
    std::atomic<long> base{0}; // the number of the next burst's first message

    MIDIInputConnection::WordHandler handler()
    {
        return [this](std::uint8_t type, std::uint8_t status, std::int64_t d1, std::int64_t d2) {
            if (type != 2 || (status & 0xF0) != 0xB0)
                return;
            const long i = received.load() - base;
            if ((d1 != i / 128 % 120 || d2 != i % 128) && firstWrong.load() < 0)
                firstWrong.store(received.load());
            received.fetch_add(1);
        };
    }
};

// A 10 ms timer on the main thread, and how late it fired at worst.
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

bool choose(MIDIInputConnection& connection, Peer& peer)
{
    const bool listed = waitWithEvents([&] {
        for (const MIDISourceInfo& source : connection.availableSources())
            if (source.name == peer.outName())
                return true;
        return false;
    }, 5000);
    if (!listed)
        return false;
    for (const MIDISourceInfo& source : connection.availableSources())
        if (source.name == peer.outName())
            connection.selectSource(source.uniqueID);
    return connection.statusText() == "Connected: " + peer.outName();
}

} // namespace

class TestJackStress : public QObject {
    Q_OBJECT

private slots:
    // About 1,000 three-byte messages a second fit a DIN cable: ten times that, the whole time.
    void aFloodAtTenTimesTheDINRate()
    {
        REQUIRE_JACK_SYSTEM(system);
        const int seconds = stressSeconds();
        const long count = 10'000L * seconds;
        ConsoleModel model;
        MIDIManager manager(&model, "VeskerAutomation", system);
        SequenceCheck check;
        MIDIInputConnection recorder("VeskerAutomation Check", check.handler(), system);
        Peer peer(JackNames::unique("flood"));
        QVERIFY(peer.start());
        QVERIFY(choose(*manager.connection(), peer));
        QVERIFY(choose(recorder, peer));
        QVERIFY(peer.command("wait-connected", "connected"));

        TimerWatch watch;
        QElapsedTimer elapsed;
        elapsed.start();
        qint64 memoryAtStart = 0;
        qint64 memoryPeak = 0;
        peer.write(QString("flood %1 100").arg(count));
        const bool all = waitWithEvents([&] { return check.received.load() >= count && model.messageCount() >= count; },
                                        (seconds + 60) * 1000, [&] {
            // The first seconds fill the caches and queues that are then reused.
            if (memoryAtStart == 0 && elapsed.elapsed() > 5000)
                memoryAtStart = residentKiB();
            if (memoryAtStart != 0)
                memoryPeak = std::max(memoryPeak, residentKiB());
        });
        QVERIFY(peer.waitForLine("sent", 30000));
        qInfo("flood: %ld messages in %.1f s; received %ld, model %lld; 10 ms timer worst gap %.1f ms; "
              "memory %lld KiB after 5 s, peak %lld KiB after",
              count, double(elapsed.elapsed()) / 1000.0, check.received.load(), (long long)model.messageCount(),
              double(watch.worstGapNs) / 1e6, (long long)memoryAtStart, (long long)memoryPeak);
        QVERIFY(all);
        QCOMPARE(check.received.load(), count);
        QCOMPARE(check.firstWrong.load(), -1L);
        QCOMPARE(model.messageCount(), qint64(count));
        // Never later than one frame (1/25 s) beyond its interval.
        QVERIFY2(watch.worstGapNs < (10 + 40) * 1'000'000LL, qPrintable(QString::number(watch.worstGapNs)));
        // Flat: what the flood costs is taken in its first seconds, not more for every message.
        QVERIFY2(memoryPeak - memoryAtStart < 16 * 1024, "memory grows with the flood");
    }

    // The source goes away and comes back every second while it plays: each time it is connected
    // again, and each burst arrives once, whole and in order.
    void aSourceThatUnplugsEverySecond()
    {
        REQUIRE_JACK_SYSTEM(system);
        const int seconds = stressSeconds();
        ConsoleModel model;
        MIDIManager manager(&model, "VeskerAutomation", system);
        SequenceCheck check;
        MIDIInputConnection recorder("VeskerAutomation Check", check.handler(), system);
        const QString name = JackNames::unique("replug");
        QElapsedTimer elapsed;
        elapsed.start();
        int rounds = 0;
        long sent = 0;
        std::int64_t modelBefore = 0;
        while (elapsed.elapsed() < seconds * 1000LL) {
            QElapsedTimer round;
            round.start();
            auto peer = std::make_unique<Peer>(name);
            QVERIFY(peer->start());
            if (rounds == 0) {
                QVERIFY(choose(*manager.connection(), *peer));
                QVERIFY(choose(recorder, *peer));
            }
            // Connected again by its own: both connections follow the source by its identity.
            QVERIFY2(waitWithEvents([&] {
                return manager.connection()->statusText() == "Connected: " + peer->outName()
                    && recorder.statusText() == "Connected: " + peer->outName();
            }, 5000), qPrintable(recorder.statusText()));
            QVERIFY(peer->command("wait-connected", "connected"));
            check.base.store(sent);
            const long burst = 500;
            QVERIFY(peer->command(QString("flood %1 200").arg(burst)));
            sent += burst;
            QVERIFY2(waitWithEvents([&] { return check.received.load() >= sent && model.messageCount() >= modelBefore + burst; },
                                    5000), qPrintable(QString("round %1: %2 of %3").arg(rounds).arg(check.received.load()).arg(sent)));
            modelBefore += burst;
            QTest::qWait(100);
            QCOMPARE(check.received.load(), sent); // nothing twice
            QCOMPARE(model.messageCount(), modelBefore);
            peer.reset();
            QVERIFY(waitWithEvents([&] { return recorder.statusText() == QStringLiteral("Source reconnecting\u2026"); }, 5000));
            ++rounds;
            waitWithEvents([&] { return round.elapsed() >= 1000; }, 1000);
        }
        qInfo("replug: %d rounds in %.1f s, %ld messages, each once", rounds, double(elapsed.elapsed()) / 1000.0, sent);
        QCOMPARE(check.firstWrong.load(), -1L);
    }
};

QTEST_GUILESS_MAIN(TestJackStress)
#include "tst_JackStress.moc"
