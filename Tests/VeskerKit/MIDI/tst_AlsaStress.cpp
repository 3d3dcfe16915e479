// A console source on the ALSA sequencer that exits and comes back every second for
// VESKER_STRESS_SECONDS (default 60) while it plays. The flood at ten times the DIN rate runs
// through the window (Tests/VeskerAutomation/Views/Window/tst_AlsaWindowFlood.cpp).

#include "Peers/AlsaTestSupport.h"
#include "Peers/StressTestSupport.h"

#include <QTest>

using namespace StressTestSupport;

class TestAlsaStress : public QObject {
    Q_OBJECT

private slots:
    void aSourceThatUnplugsEverySecond()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        replugEverySecond(system, AlsaTestSupport::makePeer, AlsaTestSupport::uniqueName("replug"));
    }
};

QTEST_GUILESS_MAIN(TestAlsaStress)
#include "tst_AlsaStress.moc"
