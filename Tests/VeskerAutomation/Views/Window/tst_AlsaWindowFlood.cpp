// The whole application on a real ALSA sequencer, its window shown offscreen on a 1920x1080
// screen, while the console source floods it at ten times what a DIN cable carries for
// VESKER_STRESS_SECONDS (default 60): memory stays flat, no message is lost or reordered, the
// main thread keeps serving a 10 ms timer, and the window keeps painting. Prints its figures.

#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "Peers/AlsaTestSupport.h"
#include "VeskerAutomation/Views/Window/FloodTestSupport.h"

#include <QTest>

using namespace FloodTestSupport;

class TestAlsaWindowFlood : public QObject {
    Q_OBJECT

private slots:
    void aFloodAtTenTimesTheDINRate()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        FloodFigures figures;
        {
            RealSystemApp rig(system);
            QVERIFY(rig.shown());
            AlsaTestSupport::Peer peer(AlsaTestSupport::uniqueName("flood"));
            floodAtTenTimesTheDINRate(rig, system, peer, figures);
            if (QTest::currentTestFailed())
                return;
        }
        // The sequencer has no cycles to miss: everything, once, in order.
        QVERIFY(figures.all);
        QCOMPARE(figures.received, figures.count);
        QCOMPARE(figures.skipped, 0L);
        QCOMPARE(figures.backwards, 0L);
        QCOMPARE(figures.firstWrong, -1L);
        QCOMPARE(figures.modelCount, figures.count);
        QCOMPARE(figures.faderSkipped, 0L);
        QCOMPARE(figures.faderBackwards, 0L);
        QVERIFY(figures.paints > 0);
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("memory and timing are measured in the plain build");
#endif
        // Never later than one frame (1/25 s) beyond its interval; ten in the emulated machine,
        // where everything takes several times as long and more when the host is busy.
        const qint64 frames = AlsaTestSupport::onEmulatedMachine() ? 10 : 1;
        QVERIFY2(figures.worstGapNs < (10 + frames * 40) * 1'000'000LL,
                 qPrintable(QString::number(figures.worstGapNs)));
        QVERIFY2(figures.memoryPeak - figures.memoryAtStart < 16 * 1024, "memory grows with the flood");
    }
};

VESKER_WINDOW_TEST_MAIN(TestAlsaWindowFlood)
#include "tst_AlsaWindowFlood.moc"
