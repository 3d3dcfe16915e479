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
        replugEverySecond(system, [](const QString& name) { return std::make_unique<Peer>(name); },
                          JackNames::unique("replug"));
    }
};

QTEST_GUILESS_MAIN(TestJackStress)
#include "tst_JackStress.moc"
