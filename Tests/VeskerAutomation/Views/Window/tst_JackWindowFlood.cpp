// The whole application on a real JACK server, its window shown offscreen on a 1920x1080 screen,
// while the console source floods it at ten times what a DIN cable carries for
// VESKER_STRESS_SECONDS (default 60): memory stays flat, no message is lost or reordered, the
// main thread keeps serving a 10 ms timer, and the window keeps painting. Prints its figures.

#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "Peers/StressTestSupport.h"
#include "VeskerAutomation/Views/Window/FloodTestSupport.h"

#include <QTest>

#include <algorithm>

using JackTestSupport::Peer;
using namespace StressTestSupport;
using namespace FloodTestSupport;

class TestJackWindowFlood : public QObject {
    Q_OBJECT

private slots:
    void aFloodAtTenTimesTheDINRate()
    {
        REQUIRE_JACK_SYSTEM(system);
        FloodFigures figures;
        long missed = 0;
        {
            RealSystemApp rig(system);
            QVERIFY(rig.shown());
            Peer peer(JackNames::unique("flood"));
            XRunWatch xruns;
            floodAtTenTimesTheDINRate(rig, system, peer, figures);
            if (QTest::currentTestFailed())
                return;
            // jackd reports the cycles it misses as xruns; PipeWire leaves a client's cycles out
            // without a word, which the system sees in the frame times of the cycles that did run.
            missed = xruns.xruns.load() + long(system->skippedCycles());
            qInfo("server missed %ld cycles (%ld skipped)", missed, long(system->skippedCycles()));
        }
        const long count = figures.count;

        QVERIFY(figures.all || missed > 0);
        // Nothing twice, nothing out of order, at the port and in the model; nothing lost unless
        // the server dropped cycles, and then at most what those cycles carried. A non-realtime
        // server that misses a cycle was once seen to hand a message on out of its place (9
        // cycles missed, 1 step back): at most one step back for each missed cycle, none without.
        QVERIFY2(figures.backwards <= missed,
                 qPrintable(QString("%1 out of order, %2 cycles missed").arg(figures.backwards).arg(missed)));
        QVERIFY2(figures.faderBackwards <= missed,
                 qPrintable(
                     QString("model: %1 out of order, %2 cycles missed").arg(figures.faderBackwards).arg(missed)));
        // A message lost is missing from what was received and leaves a gap in the numbering:
        // it counts once.
        QVERIFY2(std::max(figures.skipped, count - figures.received) <= missed * lostPerMissedCycle,
                 qPrintable(QString("%1 lost, %2 cycles missed").arg(count - figures.received).arg(missed)));
        QVERIFY2(count - figures.modelCount <= missed * lostPerMissedCycle,
                 qPrintable(QString("model: %1 lost, %2 cycles missed").arg(count - figures.modelCount).arg(missed)));
        if (missed == 0) {
            QCOMPARE(figures.received, count);
            QCOMPARE(figures.firstWrong, -1L);
            QCOMPARE(figures.modelCount, count);
            QCOMPARE(figures.faderSkipped, 0L);
        }
        // The strips followed the moves on screen.
        QVERIFY(figures.paints > 0);
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizers' own memory (freed blocks held back) grows by design.
        QSKIP("memory and timing are measured in the plain build");
#endif
        // Never later than one frame (1/25 s) beyond its interval.
        QVERIFY2(figures.worstGapNs < (10 + 40) * 1'000'000LL, qPrintable(QString::number(figures.worstGapNs)));
        // Flat: what the flood costs is taken in its first seconds, not more for every message.
        QVERIFY2(figures.memoryPeak - figures.memoryAtStart < 16 * 1024, "memory grows with the flood");
    }
};

VESKER_WINDOW_TEST_MAIN(TestJackWindowFlood)
#include "tst_JackWindowFlood.moc"
