/*
 * Checks the bytes a TransportManager puts on a virtual MIDI system and how it shares its device
 * ID with the saved preferences. The send and locate tests build a Rig, act on its transport and
 * read back what reached the recorder endpoint. The device ID tests instead compare the manager
 * with the "mmcDeviceID" key in a settings file. Those settings are shared by the whole process
 * and a manager reads its ID at creation, so init has to redirect and empty them before a test
 * body builds one.
 */
#include "MIDIOutputTestSupport.h"

#include "VeskerAutomation/MIDI/TransportManager.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerKit/MIDI/MainQueue.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using PlatformMIDI::VirtualSystem;

// QTest::addColumn and QFETCH carry values in QVariant, so a type used as a column must be
// declared as a metatype first.
Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(MMCCommand)
Q_DECLARE_METATYPE(TimecodePosition)

namespace {

// A transport output with one destination, the recorder, chosen.
struct Rig {
    // Members are initialised in declaration order: the system must exist before the recorder is
    // added to it, and both before the transport is built on it.
    std::shared_ptr<VirtualSystem> system = std::make_shared<VirtualSystem>();
    PlatformMIDI::EndpointRef recorder = system->addDestination(42, "Recorder");
    TransportManager transport{system};

    // 42 is the ID the recorder was added with; without this selection the transport has no
    // destination and sends nothing.
    Rig() { transport.selectDestination(42); }

    Bytes sent() const { return bytesSentTo(*system, recorder); }
};

} // namespace

class TestTransportManager : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settingsDir_;

    static bool deviceIDIsSaved() { return SavedSettings::defaults().contains("mmcDeviceID"); }
    static QVariant savedDeviceID() { return SavedSettings::defaults().value("mmcDeviceID"); }

private slots:
    // Every test starts with preferences of its own, none saved.
    void init()
    {
        QVERIFY(settingsDir_.isValid());
        // The data rows of one test function share its name and therefore its file, so the clear
        // that follows is what keeps a row from seeing the value saved by the row before it.
        SavedSettings::useFile(settingsDir_.filePath(QString("%1.ini").arg(QTest::currentTestFunction())));
        SavedSettings::defaults().clear();
    }

    void theDeviceIDComesFromThePreferences_data()
    {
        QTest::addColumn<QVariant>("saved");
        QTest::addColumn<int>("deviceID");
        // An invalid QVariant stands for a missing key; the test body then skips the save and
        // expects the broadcast ID 127.
        QTest::newRow("none saved") << QVariant() << 127;
        QTest::newRow("0") << QVariant(0) << 0;
        QTest::newRow("5") << QVariant(5) << 5;
        QTest::newRow("20") << QVariant(20) << 20;
        QTest::newRow("127") << QVariant(127) << 127;
        // No MMC device has these: the broadcast ID is used, and nothing out of range is sent.
        QTest::newRow("128 is not used") << QVariant(128) << 127;
        QTest::newRow("300 is not used") << QVariant(300) << 127;
        QTest::newRow("-1 is not used") << QVariant(-1) << 127;
    }
    void theDeviceIDComesFromThePreferences()
    {
        QFETCH(QVariant, saved);
        QFETCH(int, deviceID);
        if (saved.isValid())
            SavedSettings::setMmcDeviceID(saved.toLongLong());

        // The preference has to be saved before this line, because the manager takes its ID from
        // the settings while it is constructed.
        TransportManager transport(std::make_shared<VirtualSystem>());
        QCOMPARE(int(transport.deviceID()), deviceID);
        // The value read at creation is not written back.
        QCOMPARE(deviceIDIsSaved(), saved.isValid());
        // An unusable value stays in the preferences as it was: with 300 saved the manager works
        // with 127, yet the key still reads 300.
        if (saved.isValid())
            QCOMPARE(savedDeviceID().toLongLong(), saved.toLongLong());
    }

    void everyAssignmentOfTheDeviceIDIsSaved()
    {
        TransportManager transport(std::make_shared<VirtualSystem>());
        QSignalSpy spy(&transport, &TransportManager::deviceIDChanged);

        transport.setDeviceID(3);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(savedDeviceID().toInt(), 3);

        // The same value again: written again, nobody notified.
        SavedSettings::defaults().remove("mmcDeviceID");
        // With the key removed just before, finding 3 there again proves a fresh write, while the
        // spy count staying at 1 proves that no change was signalled.
        transport.setDeviceID(3);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(savedDeviceID().toInt(), 3);

        transport.setDeviceID(127);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(SavedSettings::mmcDeviceID(), std::optional<std::uint8_t>(127));
    }

    void sendsTheMMCCommand_data()
    {
        QTest::addColumn<MMCCommand>("command");
        QTest::addColumn<std::uint8_t>("number");
        QTest::newRow("stop") << MMCCommand::stop << std::uint8_t(0x01);
        QTest::newRow("play") << MMCCommand::play << std::uint8_t(0x02);
        QTest::newRow("fast forward") << MMCCommand::fastForward << std::uint8_t(0x04);
        QTest::newRow("rewind") << MMCCommand::rewind << std::uint8_t(0x05);
        QTest::newRow("record strobe") << MMCCommand::recordStrobe << std::uint8_t(0x06);
        QTest::newRow("record exit") << MMCCommand::recordExit << std::uint8_t(0x07);
        QTest::newRow("pause") << MMCCommand::pause << std::uint8_t(0x09);
    }
    void sendsTheMMCCommand()
    {
        QFETCH(MMCCommand, command);
        QFETCH(std::uint8_t, number);
        Rig rig;
        rig.transport.send(command);
        // The third byte is the device ID. It is 0x7F, or 127, here because init left no ID saved;
        // the command number comes fifth, after the 0x06 that marks an MMC command.
        QCOMPARE(rig.sent(), (Bytes{0xF0, 0x7F, 0x7F, 0x06, number, 0xF7}));
        // One complete system exclusive packet.
        QCOMPARE(messageTypesSentTo(*rig.system, rig.recorder), std::vector<int>{3});
    }

    void locatesToTheTimecode_data()
    {
        QTest::addColumn<TimecodePosition>("position");
        QTest::addColumn<Bytes>("target"); // hours with rate bits, minutes, seconds, frames, subframes

        using R = MTCFrameRate;
        QTest::newRow("24 fps") << TimecodePosition(R::fps24, 1, 2, 3, 4) << Bytes{0x01, 2, 3, 4, 0};
        // The first target byte packs the frame rate above the hours: 25 fps gives 0x20, so hour
        // 10 becomes 0x2A. The hours need five bits, which leaves the rate bits untouched up to
        // 23.
        QTest::newRow("25 fps") << TimecodePosition(R::fps25, 10, 0, 59, 24) << Bytes{0x20 | 10, 0, 59, 24, 0};
        QTest::newRow("30 drop") << TimecodePosition(R::fps30Drop, 23, 59, 0, 29) << Bytes{0x40 | 23, 59, 0, 29, 0};
        QTest::newRow("30 fps, zero") << TimecodePosition(R::fps30, 0, 0, 0, 0) << Bytes{0x60, 0, 0, 0, 0};
        QTest::newRow("hours past 23 are held to 23")
            << TimecodePosition(R::fps25, 123, 2, 3, 4) << Bytes{0x20 | 23, 2, 3, 4, 0};
        // Each field is held to its own maximum with no carry into the next: 75 minutes and 60
        // seconds both become 59, and frame 25 becomes 24, the last one at 25 fps.
        QTest::newRow("fields past their range")
            << TimecodePosition(R::fps25, 1, 75, 60, 25) << Bytes{0x20 | 1, 59, 59, 24, 0};
        // The frame limit follows the rate, so 31 is held to 29 here where 25 fps would hold it to
        // 24.
        QTest::newRow("frames at 30 fps") << TimecodePosition(R::fps30, 0, 0, 0, 31) << Bytes{0x60, 0, 0, 29, 0};
        QTest::newRow("negative fields are 0") << TimecodePosition(R::fps24, -1, -2, -3, -4) << Bytes{0, 0, 0, 0, 0};
    }
    void locatesToTheTimecode()
    {
        QFETCH(TimecodePosition, position);
        QFETCH(Bytes, target);
        Rig rig;
        rig.transport.locate(position);
        const Bytes sent = rig.sent();
        // Seven bytes of header, five of target and the closing 0xF7 make 13.
        QCOMPARE(sent.size(), 13u);
        QCOMPARE(Bytes(sent.begin(), sent.begin() + 7), (Bytes{0xF0, 0x7F, 0x7F, 0x06, 0x44, 0x06, 0x01}));
        QCOMPARE(Bytes(sent.begin() + 7, sent.end() - 1), target);
        QCOMPARE(sent.back(), std::uint8_t(0xF7));
        // A start and an end chunk of system exclusive.
        QCOMPARE(messageTypesSentTo(*rig.system, rig.recorder), (std::vector<int>{3, 3}));
    }

    void addressesTheDeviceID_data()
    {
        QTest::addColumn<int>("deviceID");
        QTest::addColumn<std::uint8_t>("onTheWire");
        QTest::newRow("0") << 0 << std::uint8_t(0);
        QTest::newRow("7") << 7 << std::uint8_t(7);
        QTest::newRow("127, all devices") << 127 << std::uint8_t(127);
        QTest::newRow("128 is sent as 127") << 128 << std::uint8_t(127);
        QTest::newRow("255 is sent as 127") << 255 << std::uint8_t(127);
    }
    void addressesTheDeviceID()
    {
        QFETCH(int, deviceID);
        QFETCH(std::uint8_t, onTheWire);
        Rig rig;
        // The setter takes eight bits, so 128 and 255 reach it unchanged; they become 127 on the
        // wire, since a MIDI data byte ends at 127.
        rig.transport.setDeviceID(std::uint8_t(deviceID));
        rig.transport.send(MMCCommand::play);
        rig.transport.locate(TimecodePosition(MTCFrameRate::fps25, 0, 0, 0, 0));
        const Bytes sent = rig.sent();
        QCOMPARE(sent.size(), 6u + 13u);
        QCOMPARE(sent[2], onTheWire);
        // The play message takes the first six bytes, so the device ID of the locate message sits
        // at index 8.
        QCOMPARE(sent[6 + 2], onTheWire);
    }

    void nothingIsSentWithoutAListedDestination()
    {
        auto system = std::make_shared<VirtualSystem>();
        const auto recorder = system->addDestination(42, "Recorder");
        TransportManager transport(system);
        transport.send(MMCCommand::play);
        // No endpoint has ID 7, so this covers a destination that is chosen but not listed, after
        // the send above with none chosen.
        transport.selectDestination(7);
        transport.locate(TimecodePosition(MTCFrameRate::fps25, 1, 0, 0, 0));
        transport.selectDestination(42);
        system->removeEndpoint(recorder);
        // Draining lets work queued by the removal run before the last send, which then finds its
        // chosen destination gone.
        MainQueue::drain();
        transport.send(MMCCommand::stop);
        QCOMPARE(sendCallCount(*system), 0u);
    }
};

QTEST_GUILESS_MAIN(TestTransportManager)
#include "tst_TransportManager.moc"
