// The whole application on a real JACK server, its window shown offscreen on a 1920x1080 screen,
// while the console source floods it at ten times what a DIN cable carries for
// VESKER_STRESS_SECONDS (default 60): memory stays flat, no message is lost or reordered, the
// main thread keeps serving a 10 ms timer, and the window keeps painting. Prints its figures.

#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "Peers/StressTestSupport.h"
#include "VeskerAutomation/Views/Window/FloodTestSupport.h"

#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Views/Strips/ChannelStripFader.h"
#include "VeskerKit/Models/ChannelState.h"
#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

using JackTestSupport::Peer;
using namespace StressTestSupport;
using namespace FloodTestSupport;

class TestJackWindowFlood : public QObject {
    Q_OBJECT

private slots:
    // About 1,000 three-byte messages a second fit a DIN cable: ten times that, the whole time.
    void aFloodAtTenTimesTheDINRate()
    {
        REQUIRE_JACK_SYSTEM(system);
        const int seconds = stressSeconds();
        const long count = 10'000L * seconds;

        QTemporaryDir dir;
        SavedSettings::useFile(dir.filePath(QStringLiteral("preferences.ini")));
        PlatformMIDI::setCurrentSystem(system);
        auto app = std::make_unique<VeskerAutomationApp>();
        auto window = std::make_unique<MainWindow>(*app);
        VeskerAutomationApp::showFirstWindow(*window);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        SequenceCheck check;
        MIDIInputConnection recorder("VeskerAutomation Check", check.handler(), system);
        Peer peer(JackNames::unique("flood"));
        QVERIFY(peer.start());
        QVERIFY(choose(*app->midiManager->connection(), peer));
        QVERIFY(choose(recorder, peer));
        QVERIFY(peer.command("wait-connected 2", "connected"));
        ConsoleModel& model = *app->consoleModel;
        const std::int64_t modelBefore = model.messageCount();
        FaderOrder order(model);
        FaderPaints paints;
        qApp->installEventFilter(&paints);

        XRunWatch xruns;
        TimerWatch watch;
        QElapsedTimer elapsed;
        elapsed.start();
        qint64 memoryAtStart = 0;
        qint64 memoryPeak = 0;
        bool all = false;
        // The application's own event loop, as it runs for the user, until everything has come.
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            // The first seconds fill the caches and queues that are then reused.
            if (memoryAtStart == 0 && elapsed.elapsed() > 5000)
                memoryAtStart = residentKiB();
            if (memoryAtStart != 0)
                memoryPeak = std::max(memoryPeak, residentKiB());
            all = check.received.load() >= count && model.messageCount() - modelBefore >= count;
            if (all || elapsed.elapsed() > (seconds + 10) * 1000LL)
                loop.quit();
        });
        poll.start(100);
        peer.write(QString("flood %1 100").arg(count));
        loop.exec();
        poll.stop();
        qApp->removeEventFilter(&paints);
        const double wallSeconds = double(elapsed.elapsed()) / 1000.0;
        QVERIFY(peer.waitForLine("sent", 30000));

        const long modelCount = long(model.messageCount() - modelBefore);
        // jackd reports the cycles it misses as xruns; PipeWire leaves a client's cycles out
        // without a word, which the system sees in the frame times of the cycles that did run.
        const long missed = xruns.xruns.load() + long(system->skippedCycles());
        qInfo("window flood: %ld messages in %.1f s; received %ld (%ld skipped, %ld out of order); model %ld, "
              "fader changes %ld (%ld skipped, %ld out of order); fader paints %ld; server missed %ld cycles (%ld skipped); "
              "10 ms timer worst gap %.1f ms; memory %lld KiB after 5 s, peak %lld KiB after",
              count, wallSeconds, check.received.load(), check.skipped.load(), check.backwards.load(), modelCount,
              order.changes, order.skipped, order.backwards, paints.count, missed, long(system->skippedCycles()), double(watch.worstGapNs) / 1e6,
              (long long)memoryAtStart, (long long)memoryPeak);

        window.reset();
        app.reset();
        PlatformMIDI::setCurrentSystem(nullptr);

        QVERIFY(all || missed > 0);
        // Nothing twice, nothing out of order, at the port and in the model; nothing lost unless
        // the server dropped cycles, and then at most what those cycles carried. A non-realtime
        // server that misses a cycle was once seen to hand a message on out of its place (9
        // cycles missed, 1 step back): at most one step back for each missed cycle, none without.
        QVERIFY2(check.backwards.load() <= missed,
                 qPrintable(QString("%1 out of order, %2 cycles missed").arg(check.backwards.load()).arg(missed)));
        QVERIFY2(order.backwards <= missed,
                 qPrintable(QString("model: %1 out of order, %2 cycles missed").arg(order.backwards).arg(missed)));
        QVERIFY2(check.skipped.load() + (count - check.received.load()) <= missed * lostPerMissedCycle,
                 qPrintable(QString("%1 lost, %2 cycles missed").arg(count - check.received.load()).arg(missed)));
        QVERIFY2(count - modelCount <= missed * lostPerMissedCycle,
                 qPrintable(QString("model: %1 lost, %2 cycles missed").arg(count - modelCount).arg(missed)));
        if (missed == 0) {
            QCOMPARE(check.received.load(), count);
            QCOMPARE(check.firstWrong.load(), -1L);
            QCOMPARE(modelCount, count);
            QCOMPARE(order.skipped, 0L);
        }
        // The strips followed the moves on screen.
        QVERIFY(paints.count > 0);
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizers' own memory (freed blocks held back) grows by design.
        QSKIP("memory and timing are measured in the plain build");
#endif
        // Never later than one frame (1/25 s) beyond its interval.
        QVERIFY2(watch.worstGapNs < (10 + 40) * 1'000'000LL, qPrintable(QString::number(watch.worstGapNs)));
        // Flat: what the flood costs is taken in its first seconds, not more for every message.
        QVERIFY2(memoryPeak - memoryAtStart < 16 * 1024, "memory grows with the flood");
    }
};

VESKER_WINDOW_TEST_MAIN(TestJackWindowFlood)
#include "tst_JackWindowFlood.moc"
