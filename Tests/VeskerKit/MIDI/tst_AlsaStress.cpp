// A console source on the ALSA sequencer that exits and comes back every second for
// VESKER_STRESS_SECONDS (default 60) while it plays. The flood at ten times the DIN rate runs
// through the window (Tests/VeskerAutomation/Views/Window/tst_AlsaWindowFlood.cpp).

#include "Peers/AlsaTestSupport.h"
#include "Peers/StressTestSupport.h"

#include "VeskerKit/MIDI/MIDIManager.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using AlsaTestSupport::Peer;
using BackendTestSupport::waitUntil;
using namespace StressTestSupport;

class TestAlsaStress : public QObject {
    Q_OBJECT

private slots:
    // Each time it is connected again, and each burst arrives once, whole and in order.
    void aSourceThatUnplugsEverySecond()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        const int seconds = stressSeconds();
        ConsoleModel model;
        MIDIManager manager(&model, "VeskerAutomation", system);
        SequenceCheck check;
        MIDIInputConnection recorder("VeskerAutomation Check", check.handler(), system);
        const QString name = AlsaTestSupport::uniqueName("replug");
        QElapsedTimer elapsed;
        elapsed.start();
        int rounds = 0;
        long sent = 0;
        std::int64_t modelBefore = 0;
        qint64 worstReconnectMs = 0;
        while (elapsed.elapsed() < seconds * 1000LL) {
            QElapsedTimer round;
            round.start();
            auto peer = std::make_unique<Peer>(name);
            QVERIFY(peer->start());
            QElapsedTimer reconnect;
            reconnect.start();
            if (rounds == 0) {
                QVERIFY(choose(*manager.connection(), *peer));
                QVERIFY(choose(recorder, *peer));
            }
            QVERIFY2(waitUntil([&] {
                return manager.connection()->statusText() == "Connected: " + peer->outName()
                    && recorder.statusText() == "Connected: " + peer->outName();
            }, 5000), qPrintable(recorder.statusText()));
            QVERIFY(peer->command("wait-connected 2", "connected"));
            if (rounds > 0)
                worstReconnectMs = std::max(worstReconnectMs, reconnect.elapsed());
            check.base.store(sent);
            const long burst = 500;
            QVERIFY(peer->command(QString("flood %1 200").arg(burst)));
            sent += burst;
            QVERIFY2(waitUntil([&] { return check.received.load() >= sent && model.messageCount() >= modelBefore + burst; },
                               5000), qPrintable(QString("round %1: %2 of %3").arg(rounds).arg(check.received.load()).arg(sent)));
            modelBefore += burst;
            QTest::qWait(100);
            QCOMPARE(check.received.load(), sent); // nothing twice
            QCOMPARE(model.messageCount(), modelBefore);
            peer.reset();
            QVERIFY(waitUntil([&] { return recorder.statusText() == QStringLiteral("Source reconnecting\u2026"); }, 5000));
            ++rounds;
            waitUntil([&] { return round.elapsed() >= 1000; }, 1000);
        }
        qInfo("replug: %d rounds in %.1f s, %ld messages, each once; connected again at most %lld ms after the "
              "source's start", rounds, double(elapsed.elapsed()) / 1000.0, sent, (long long)worstReconnectMs);
        QCOMPARE(check.firstWrong.load(), -1L);
    }
};

QTEST_GUILESS_MAIN(TestAlsaStress)
#include "tst_AlsaStress.moc"
