// The console core on a real ALSA sequencer: a peer client in another process, and the kernel's
// virtual raw MIDI ports driven with amidi.

#include "Peers/AlsaTestSupport.h"
#include "Peers/ConsoleScenarios.h"

#include <QTest>

using AlsaTestSupport::uniqueName;

using AlsaTestSupport::makePeer;
using ConsoleScenarios::waitWithMainQueue;

class TestAlsaIntegration : public QObject {
    Q_OBJECT

private slots:
    void controlChangeFromAPeerReachesTheConsoleModel()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        ConsoleScenarios::controlChangeFromAPeerReachesTheConsoleModel(system, makePeer, uniqueName("console"));
    }

    // A console on a MIDI interface is a kernel client: the virtual raw MIDI port stands in.
    void controlChangeFromAKernelPortReachesTheConsoleModel()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        ConsoleModel model;
        MIDIManager manager(&model, "VeskerAutomation", system);
        MIDIInputConnection& connection = *manager.connection();
        const QString port = AlsaTestSupport::virtualPortName(0);
        QVERIFY(waitWithMainQueue([&] {
            connection.refreshSources();
            for (const MIDISourceInfo& source : connection.availableSources())
                if (source.name == port) {
                    connection.selectSource(source.uniqueID);
                    return true;
                }
            return false;
        }));
        QCOMPARE(connection.statusText(), "Connected: " + port);
        QVERIFY(AlsaTestSupport::amidiSend(0, "B0 07 40 B0 08 21"));
        QVERIFY(waitWithMainQueue([&] { return model.messageCount() == 2; }));
        QCOMPARE(model.channelState(ChannelKind::input(8))->faderValue(), std::int64_t(64));
        QCOMPARE(model.channelState(ChannelKind::input(9))->faderValue(), std::int64_t(33));
    }

    void timecodeFromAPeerMovesTheClock()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        ConsoleScenarios::timecodeFromAPeerMovesTheClock(system, makePeer, uniqueName("recorder"));
    }

    void aPeerThatExitsAndComesBackIsConnectedAgain()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        ConsoleScenarios::aPeerThatExitsAndComesBackIsConnectedAgain(system, makePeer, uniqueName("console"));
    }
};

QTEST_GUILESS_MAIN(TestAlsaIntegration)
#include "tst_AlsaIntegration.moc"
