// The console input under load on a real JACK server: a flood far beyond what a DIN cable
// carries, and a source that unplugs and comes back every second, while the main thread keeps
// its timers. Each runs for VESKER_STRESS_SECONDS (default 60) and prints its figures.

#include "Peers/JackTestSupport.h"

#include <jack/jack.h>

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
// controller (i / 128) % 120, value i % 128), without keeping them: how many came, how many were
// skipped, and whether any came twice or out of order.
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

// Cycles the server reports as missed (a client not finished in time): a non-realtime server on
// a busy machine drops what they carried before any client sees it.
struct XRunWatch {
    jack_client_t* client = nullptr;
    std::atomic<int> xruns{0};

    XRunWatch()
    {
        jack_status_t status{};
        client = jack_client_open(JackNames::unique("xruns").toUtf8().constData(), JackNoStartServer, &status);
        if (!client)
            return;
        jack_set_xrun_callback(client, [](void* self) {
            static_cast<XRunWatch*>(self)->xruns.fetch_add(1);
            return 0;
        }, this);
        jack_activate(client);
    }
    ~XRunWatch()
    {
        if (client)
            jack_client_close(client);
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
        QVERIFY(peer.command("wait-connected 2", "connected"));

        XRunWatch xruns;
        TimerWatch watch;
        QElapsedTimer elapsed;
        elapsed.start();
        qint64 memoryAtStart = 0;
        qint64 memoryPeak = 0;
        peer.write(QString("flood %1 100").arg(count));
        const bool all = waitWithEvents([&] { return check.received.load() >= count && model.messageCount() >= count; },
                                        (seconds + 10) * 1000, [&] {
            // The first seconds fill the caches and queues that are then reused.
            if (memoryAtStart == 0 && elapsed.elapsed() > 5000)
                memoryAtStart = residentKiB();
            if (memoryAtStart != 0)
                memoryPeak = std::max(memoryPeak, residentKiB());
        });
        QVERIFY(peer.waitForLine("sent", 30000));
        qInfo("flood: %ld messages in %.1f s; received %ld (%ld skipped, %ld out of order), model %lld; "
              "server missed %d cycles; 10 ms timer worst gap %.1f ms; memory %lld KiB after 5 s, peak %lld KiB after",
              count, double(elapsed.elapsed()) / 1000.0, check.received.load(), check.skipped.load(),
              check.backwards.load(), (long long)model.messageCount(), xruns.xruns.load(),
              double(watch.worstGapNs) / 1e6, (long long)memoryAtStart, (long long)memoryPeak);
        QVERIFY(all || xruns.xruns.load() > 0);
        // Nothing twice, nothing out of order; nothing lost unless the server dropped cycles,
        // and then at most what those cycles carried (about 54 messages at 256 frames, twice
        // that for margin).
        QCOMPARE(check.backwards.load(), 0L);
        QVERIFY2(check.skipped.load() + (count - check.received.load()) <= xruns.xruns.load() * 110L,
                 qPrintable(QString("%1 lost, %2 cycles missed").arg(count - check.received.load()).arg(xruns.xruns.load())));
        QVERIFY2(count - model.messageCount() <= xruns.xruns.load() * 110L,
                 qPrintable(QString("model: %1 lost, %2 cycles missed").arg(count - model.messageCount()).arg(xruns.xruns.load())));
        if (xruns.xruns.load() == 0) {
            QCOMPARE(check.received.load(), count);
            QCOMPARE(check.firstWrong.load(), -1L);
            QCOMPARE(model.messageCount(), qint64(count));
        }
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizers' own memory (freed blocks held back) grows by design.
        QSKIP("memory and timing are measured in the plain build");
#endif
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
            QVERIFY(peer->command("wait-connected 2", "connected"));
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
