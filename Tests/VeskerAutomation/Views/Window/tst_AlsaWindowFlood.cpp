// The whole application on a real ALSA sequencer, its window shown offscreen on a 1920x1080
// screen, while the console source floods it at ten times what a DIN cable carries for
// VESKER_STRESS_SECONDS (default 60): memory stays flat, no message is lost or reordered, the
// main thread keeps serving a 10 ms timer, and the window keeps painting. Prints its figures.

#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "Peers/AlsaTestSupport.h"
#include "Peers/StressTestSupport.h"
#include "VeskerAutomation/Views/Window/FloodTestSupport.h"

#include "VeskerAutomation/Persistence/SavedSettings.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using AlsaTestSupport::Peer;
using namespace StressTestSupport;
using namespace FloodTestSupport;

class TestAlsaWindowFlood : public QObject {
    Q_OBJECT

private slots:
    void aFloodAtTenTimesTheDINRate()
    {
        REQUIRE_ALSA_SEQUENCER(system);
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
        Peer peer(AlsaTestSupport::uniqueName("flood"));
        QVERIFY(peer.start());
        QVERIFY(choose(*app->midiManager->connection(), peer));
        QVERIFY(choose(recorder, peer));
        QVERIFY(peer.command("wait-connected 2", "connected"));
        ConsoleModel& model = *app->consoleModel;
        const std::int64_t modelBefore = model.messageCount();
        FaderOrder order(model);
        FaderPaints paints;
        qApp->installEventFilter(&paints);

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
        qInfo("window flood: %ld messages in %.1f s; received %ld (%ld skipped, %ld out of order); model %ld, "
              "fader changes %ld (%ld skipped, %ld out of order); fader paints %ld; "
              "10 ms timer worst gap %.1f ms; memory %lld KiB after 5 s, peak %lld KiB after",
              count, wallSeconds, check.received.load(), check.skipped.load(), check.backwards.load(), modelCount,
              order.changes, order.skipped, order.backwards, paints.count, double(watch.worstGapNs) / 1e6,
              (long long)memoryAtStart, (long long)memoryPeak);

        window.reset();
        app.reset();
        PlatformMIDI::setCurrentSystem(nullptr);

        // The sequencer has no cycles to miss: everything, once, in order.
        QVERIFY(all);
        QCOMPARE(check.received.load(), count);
        QCOMPARE(check.skipped.load(), 0L);
        QCOMPARE(check.backwards.load(), 0L);
        QCOMPARE(check.firstWrong.load(), -1L);
        QCOMPARE(modelCount, count);
        QCOMPARE(order.skipped, 0L);
        QCOMPARE(order.backwards, 0L);
        QVERIFY(paints.count > 0);
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("memory and timing are measured in the plain build");
#endif
        // Never later than one frame (1/25 s) beyond its interval; ten in the emulated machine,
        // where everything takes several times as long and more when the host is busy.
        const qint64 frames = AlsaTestSupport::onEmulatedMachine() ? 10 : 1;
        QVERIFY2(watch.worstGapNs < (10 + frames * 40) * 1'000'000LL, qPrintable(QString::number(watch.worstGapNs)));
        QVERIFY2(memoryPeak - memoryAtStart < 16 * 1024, "memory grows with the flood");
    }
};

VESKER_WINDOW_TEST_MAIN(TestAlsaWindowFlood)
#include "tst_AlsaWindowFlood.moc"
