// The console output and the transport output on a real ALSA sequencer: what they send is read
// back on a peer client and on a kernel port (the virtual raw MIDI device, read with amidi).

#include "Peers/AlsaTestSupport.h"
#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerAutomation/MIDI/TransportManager.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerKit/MIDI/MainQueue.h"
#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QTemporaryDir>
#include <QTest>

using AlsaTestSupport::Peer;
using BackendTestSupport::waitUntil;

namespace {

// Ports of other clients turn up on a real sequencer in their own time, so each attempt handles
// queued notifications, reads the list again and looks for the name. The result is false if the
// name hasn't appeared when waitUntil gives up. Taking the shared base class lets the console and
// the transport output both use it.
bool chooseDestination(MIDIOutputSide& side, const QString& name)
{
    return waitUntil([&] {
        MainQueue::drain();
        side.refreshDestinations();
        for (const MIDIDestinationInfo& destination : side.availableDestinations())
            if (destination.name == name) {
                // The name serves just to find the entry; the choice itself is made by unique ID.
                side.selectDestination(destination.uniqueID);
                return true;
            }
        return false;
    });
}

} // namespace

class TestAlsaOutput : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settingsDir_;

private slots:
    // Runs before each test and each data row. The file is named after the test function, so one
    // test's settings can't reach another, while the rows of one function share a file.
    void init() { SavedSettings::useFile(settingsDir_.filePath(QString("%1.ini").arg(QTest::currentTestFunction()))); }

    void theConsoleOutputReachesAPeerInOrder()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        MIDIOutputManager output(system);
        // Channel 3 becomes the status byte B2 in the expected lines, since channels count from 1
        // and the low nibble from 0.
        output.setMidiChannel(3);
        Peer peer(AlsaTestSupport::uniqueName("console"));
        QVERIFY(peer.start());
        QVERIFY(chooseDestination(output, peer.inName()));
        output.sendFader(ChannelKind::input(1), 100);
        output.sendSwitches(ChannelKind::input(1), true, false, true, false);
        output.sendFader(ChannelKind::input(2), 7);
        QVERIFY(waitUntil([&] { return peer.lines("in ").size() >= 3; }));
        // Three lines are already there; the extra wait gives a surplus message time to arrive and
        // break the exact comparison.
        QTest::qWait(50);
        const int switches = int(MIDIChannelMapping::encodeSwitchByte(true, false, true, false));
        QCOMPARE(peer.lines("in "),
                 (QStringList{"in B2 00 64", QString::asprintf("in B2 40 %02X", switches), "in B2 01 07"}));
    }

    void theConsoleOutputComesOutOfAKernelPort()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        AlsaTestSupport::AmidiDump dump;
        // The dump has to be listening before the fader is sent, or the bytes would pass unread.
        QVERIFY(dump.start(1));
        MIDIOutputManager output(system);
        QVERIFY(chooseDestination(output, AlsaTestSupport::virtualPortName(1)));
        output.sendFader(ChannelKind::input(8), 64);
        // An empty queue means that the output has handed the message over, not that it has
        // arrived. The pause after it lets the bytes cross the kernel port before the dump is
        // stopped.
        QVERIFY(waitUntil([&] { return output.pendingMessageCount() == 0; }));
        QTest::qWait(200);
        // No MIDI channel was set, so the status is B0, channel 1. Input 8 uses controller 07, and
        // 64 is hex 40.
        QCOMPARE(dump.stop(), QString("B0 07 40"));
    }

    void machineControlReachesATransportDestination_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("play") << int(MMCCommand::play) << "in F0 7F 7F 06 02 F7";
        QTest::newRow("stop") << int(MMCCommand::stop) << "in F0 7F 7F 06 01 F7";
        QTest::newRow("record strobe") << int(MMCCommand::recordStrobe) << "in F0 7F 7F 06 06 F7";
    }

    void machineControlReachesATransportDestination()
    {
        QFETCH(int, command);
        QFETCH(QString, bytes);
        REQUIRE_ALSA_SEQUENCER(system);
        TransportManager transport(system);
        // The broadcast ID is the second 7F in the expected bytes. Setting it here keeps a stored
        // device ID from changing them.
        transport.setDeviceID(TransportManager::broadcastDeviceID);
        Peer peer(AlsaTestSupport::uniqueName("recorder"));
        QVERIFY(peer.start());
        QVERIFY(chooseDestination(transport, peer.inName()));
        transport.send(MMCCommand(command));
        QVERIFY(waitUntil([&] { return peer.lines("in ").size() >= 1; }));
        QCOMPARE(peer.lines("in "), QStringList{bytes});

        // A locate carries the position: 01:02:03:04 at 25 fps.
        transport.locate(TimecodePosition(MTCFrameRate::fps25, 1, 2, 3, 4));
        QVERIFY(waitUntil([&] { return peer.lines("in ").size() >= 2; }));
        // 44 is the locate command, 06 the number of bytes that follow it and 01 marks a target
        // position.
        QVERIFY2(peer.lines("in ").at(1).startsWith("in F0 7F 7F 06 44 06 01"), qPrintable(peer.lines("in ").at(1)));
    }
};

QTEST_GUILESS_MAIN(TestAlsaOutput)
#include "tst_AlsaOutput.moc"
