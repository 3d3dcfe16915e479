// A console source that unplugs and comes back every second for VESKER_STRESS_SECONDS
// (default 60) while it plays. The flood at ten times the DIN rate runs through the window
// (Tests/VeskerAutomation/Views/Window/tst_JackWindowFlood.cpp).

#include "Peers/StressTestSupport.h"

#include "Support/JackNames.h"

#include <QTest>

#include <memory>

using JackTestSupport::Peer;
using namespace StressTestSupport;

class TestJackStress : public QObject {
    Q_OBJECT

private slots:
    void aSourceThatUnplugsEverySecond()
    {
        REQUIRE_JACK_SYSTEM(system);
        XRunWatch xruns;
        // jackd reports the cycles it misses as xruns; PipeWire leaves a client's cycles out
        // without a word, which the system sees in the frame times of the cycles that did run.
        replugEverySecond(
            system, [](const QString& name) { return std::make_unique<Peer>(name); }, JackNames::unique("replug"),
            [&] { return long(xruns.xruns.load() + system->skippedCycles()); });
    }
};

QTEST_GUILESS_MAIN(TestJackStress)
#include "tst_JackStress.moc"
