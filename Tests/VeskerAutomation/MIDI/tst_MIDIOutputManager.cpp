/*
 * Runs the console output against an in-memory MIDI system and compares the exact bytes that reach
 * the destination. A first message goes out at once; later ones wait in a queue that holds one
 * entry per controller, so a newer value replaces one still waiting. Most tests empty that queue
 * by hand, which keeps them independent of time, and the last one leaves the work to the pacing
 * timer. Plugging and unplugging is reported through the main queue, so a test has to drain it
 * before the output knows of the change. Expected bytes for whole consoles are built from the
 * model itself, with literal values in places to pin the encoding.
 */
#include "MIDIOutputTestSupport.h"

#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerKit/MIDI/MainQueue.h"
#include "VeskerKit/Models/ConsoleModel.h"
#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>

#include <memory>

using PlatformMIDI::VirtualSystem;

// Lets a byte list be a test data column. It has to stand at global scope, ahead of its first use
// in a column or a fetch.
Q_DECLARE_METATYPE(Bytes)

namespace {

// A console output with one destination, the console's MIDI IN, chosen.
struct Rig {
    // Members are built in this order: the destination is added before the output exists, so the
    // output finds it in its first listing. Destruction runs backwards, so the output goes before
    // the system handle it was given.
    std::shared_ptr<VirtualSystem> system = std::make_shared<VirtualSystem>();
    PlatformMIDI::EndpointRef desk = system->addDestination(10, "Desk In");
    MIDIOutputManager output{system};

    // Chooses by unique ID, 10, which is not the same thing as the endpoint handle kept in desk.
    Rig() { output.selectDestination(10); }

    Bytes sent() const { return bytesSentTo(*system, desk); }

    // Steps through the queue without running an event loop, so the pacing timer gets no turn and
    // the order depends on these calls alone.
    void sendAllPending()
    {
        while (output.pendingMessageCount() > 0)
            output.sendNextPending();
    }
};

// What a console in this state gets: each channel's fader, then its switch byte.
Bytes consoleBytes(const QList<ChannelState*>& channels, std::uint8_t status = 0xB0)
{
    // Six bytes per channel, in the order of the list. Input 1 with its fader at 0 and all
    // switches off gives B0 00 00 B0 40 3F. The default status is MIDI channel 1.
    Bytes bytes;
    for (const ChannelState* state : channels) {
        const ConsoleChannelValues values = ConsoleChannelValues::of(*state);
        bytes.insert(bytes.end(),
                     {status, std::uint8_t(MIDIChannelMapping::faderCC(values.kind)), std::uint8_t(values.faderValue),
                      status, std::uint8_t(MIDIChannelMapping::switchCC(values.kind)),
                      std::uint8_t(MIDIChannelMapping::encodeSwitchByte(values.monMuted, values.auxMuted, values.eqOn,
                                                                        values.chanMuted))});
    }
    return bytes;
}

void setEveryChannel(ConsoleModel& console, std::int64_t fader, bool switchesOn, std::optional<std::int64_t> target)
{
    // Takes the full lists instead of the visible channels, so inputs hidden by a smaller model
    // size get these values too and a test can tell whether they were left alone.
    QList<ChannelState*> all = console.inputs();
    all << console.groups() << console.stereo();
    for (ChannelState* state : all) {
        state->setFaderValue(fader);
        state->setMonMuted(switchesOn);
        state->setAuxMuted(switchesOn);
        state->setEqOn(switchesOn);
        state->setChanMuted(switchesOn);
        state->setNullTarget(target);
    }
}

} // namespace

class TestMIDIOutputManager : public QObject {
    Q_OBJECT

private slots:
    void sendsOneControlChange_data()
    {
        QTest::addColumn<std::int64_t>("midiChannel");
        QTest::addColumn<bool>("fader");
        QTest::addColumn<int>("kindCase");
        QTest::addColumn<int>("number");
        // Bit 0 is the monitor mute, bit 1 the aux mute, bit 2 EQ and bit 3 the channel mute, so
        // 0x4 means EQ alone.
        QTest::addColumn<std::int64_t>("value"); // fader value, or the four flags as bits 0-3
        QTest::addColumn<Bytes>("expected");

        const int input = int(ChannelKind::Case::input);
        const int group = int(ChannelKind::Case::group);
        const int stereo = int(ChannelKind::Case::stereo);
        // Faders use controllers 0-31 for inputs, 32-39 for groups and 48 for stereo. The switch
        // byte's controller is 64 higher: input 32 has its fader on 31 and its switches on 95.
        QTest::newRow("input 1 fader") << std::int64_t(1) << true << input << 1 << std::int64_t(100)
                                       << Bytes{0xB0, 0x00, 100};
        QTest::newRow("input 32 fader") << std::int64_t(1) << true << input << 32 << std::int64_t(0)
                                        << Bytes{0xB0, 31, 0};
        // Channel 16 is the upper limit and gives the status BF; one more would no longer fit in
        // the nibble.
        QTest::newRow("group 8 fader, channel 16")
            << std::int64_t(16) << true << group << 8 << std::int64_t(64) << Bytes{0xBF, 39, 64};
        QTest::newRow("stereo fader, channel 10")
            << std::int64_t(10) << true << stereo << 0 << std::int64_t(127) << Bytes{0xB9, 48, 127};
        QTest::newRow("fader above 127 is held to 127")
            << std::int64_t(1) << true << input << 3 << std::int64_t(300) << Bytes{0xB0, 2, 127};
        QTest::newRow("negative fader is held to 0")
            << std::int64_t(1) << true << input << 3 << std::int64_t(-4) << Bytes{0xB0, 2, 0};
        // Switches are sent inverted: all off is 3F, and a switch that is on clears its bit. EQ
        // clears 04, leaving 3B; the channel mute clears 20, leaving 1F; all four together leave
        // 18.
        QTest::newRow("input 1 switches all off")
            << std::int64_t(1) << false << input << 1 << std::int64_t(0) << Bytes{0xB0, 64, 0x3F};
        QTest::newRow("group 8 switches all on")
            << std::int64_t(1) << false << group << 8 << std::int64_t(0xF) << Bytes{0xB0, 103, 0x18};
        QTest::newRow("input 32 only channel mute")
            << std::int64_t(2) << false << input << 32 << std::int64_t(0x8) << Bytes{0xB1, 95, 0x1F};
        QTest::newRow("stereo only EQ") << std::int64_t(1) << false << stereo << 0 << std::int64_t(0x4)
                                        << Bytes{0xB0, 112, 0x3B};
    }
    void sendsOneControlChange()
    {
        QFETCH(std::int64_t, midiChannel);
        QFETCH(bool, fader);
        QFETCH(int, kindCase);
        QFETCH(int, number);
        QFETCH(std::int64_t, value);
        QFETCH(Bytes, expected);
        // The kind travels through the table as a plain int and is rebuilt here. The number in the
        // stereo rows is a filler, since stereo() takes none.
        const ChannelKind kind = kindCase == int(ChannelKind::Case::input)   ? ChannelKind::input(number)
                                 : kindCase == int(ChannelKind::Case::group) ? ChannelKind::group(number)
                                                                             : ChannelKind::stereo();
        Rig rig;
        rig.output.setMidiChannel(midiChannel);
        if (fader)
            rig.output.sendFader(kind, value);
        else
            rig.output.sendSwitches(kind, value & 1, value & 2, value & 4, value & 8);

        // A lone message goes at once, as one MIDI 1.0 channel voice packet.
        QCOMPARE(rig.sent(), expected);
        QCOMPARE(messageTypesSentTo(*rig.system, rig.desk), std::vector<int>{2});
    }

    void channelsOutsideTheConsoleAreNeverSent_data()
    {
        QTest::addColumn<bool>("isGroup");
        QTest::addColumn<int>("number");
        // Input 33 would work out as controller 32, which moves group 1's fader, so an unchecked
        // number would change the wrong channel instead of merely being ignored.
        QTest::newRow("input 33 (would be group 1's controller)") << false << 33;
        QTest::newRow("input 0") << false << 0;
        QTest::newRow("input -1") << false << -1;
        QTest::newRow("group 9") << true << 9;
        QTest::newRow("group 0") << true << 0;
    }
    void channelsOutsideTheConsoleAreNeverSent()
    {
        QFETCH(bool, isGroup);
        QFETCH(int, number);
        const ChannelKind kind = isGroup ? ChannelKind::group(number) : ChannelKind::input(number);
        Rig rig;
        rig.output.sendFader(kind, 90);
        rig.output.sendSwitches(kind, true, false, false, false);
        // The bad channel shares a list with a good one: it has to be skipped without taking input
        // 2 down with it. What arrives is input 2's fader on controller 1 and its switches, all
        // off, on controller 65.
        rig.output.sendChannels({{kind, 90}, {ChannelKind::input(2), 7}});
        rig.sendAllPending();
        QCOMPARE(rig.sent(), (Bytes{0xB0, 1, 7, 0xB0, 65, 0x3F}));
    }

    void aMIDIChannelOutside1To16SendsNothingAndSaysSoOnce_data()
    {
        QTest::addColumn<std::int64_t>("midiChannel");
        QTest::newRow("0") << std::int64_t(0);
        QTest::newRow("17") << std::int64_t(17);
        QTest::newRow("-3") << std::int64_t(-3);
    }
    void aMIDIChannelOutside1To16SendsNothingAndSaysSoOnce()
    {
        // Three different send calls are made on the bad channel, yet they must produce a single
        // log line between them.
        QFETCH(std::int64_t, midiChannel);
        Rig rig;
        LogCapture log;
        rig.output.setMidiChannel(midiChannel);
        rig.output.sendFader(ChannelKind::input(1), 10);
        rig.output.sendSwitches(ChannelKind::input(1), false, false, false, false);
        rig.output.sendChannels({{ChannelKind::stereo(), 3}});
        // Checked along with the send calls, because a message left in the queue could still go
        // out later.
        QCOMPARE(rig.output.pendingMessageCount(), 0u);
        QCOMPARE(sendCallCount(*rig.system), 0u);
        QCOMPARE(log.lines(),
                 QStringList{
                     QString("[MIDIOutputManager] MIDI channel %1 is outside 1-16; nothing is sent").arg(midiChannel)});

        // A valid channel makes sending work again, and the messages refused earlier do not
        // follow: the new fader value is all that arrives.
        rig.output.setMidiChannel(1);
        rig.output.sendFader(ChannelKind::input(1), 10);
        QCOMPARE(rig.sent(), (Bytes{0xB0, 0, 10}));
        QCOMPARE(log.lines().size(), 1);
    }

    void nothingIsSentWithoutAListedDestination()
    {
        // Built by hand because Rig chooses its destination straight away, and this test starts
        // with none chosen.
        auto system = std::make_shared<VirtualSystem>();
        const auto desk = system->addDestination(10, "Desk In");
        MIDIOutputManager output(system);
        ConsoleModel console;
        setEveryChannel(console, 90, true, 50);

        // None chosen: the model is zeroed all the same.
        output.resetChannels(console, true);
        output.sendFader(ChannelKind::input(1), 5);
        QCOMPARE(console.inputs().front()->faderValue(), 0);

        // Chosen but not listed.
        output.selectDestination(99);
        output.sendSwitches(ChannelKind::input(1), true, true, true, true);
        output.sendChannels({{ChannelKind::stereo(), 3}});
        // Neither queued nor sent: values meant for an absent destination must not be kept for
        // when one turns up.
        QCOMPARE(output.pendingMessageCount(), 0u);
        QCOMPARE(sendCallCount(*system), 0u);

        // Chosen, then unplugged.
        output.selectDestination(10);
        system->removeEndpoint(desk);
        // The removal reaches the output through the main queue, so without this the output would
        // still hold the old endpoint.
        MainQueue::drain();
        output.sendFader(ChannelKind::input(1), 5);
        QCOMPARE(sendCallCount(*system), 0u);
        QVERIFY(bytesSentTo(*system, desk).empty());
    }

    void resetChannelsZeroesTheVisibleChannels_data()
    {
        QTest::addColumn<bool>("sendToConsole");
        QTest::newRow("first and second level") << false;
        QTest::newRow("third level") << true;
    }
    void resetChannelsZeroesTheVisibleChannels()
    {
        QFETCH(bool, sendToConsole);
        Rig rig;
        ConsoleModel console;
        console.setModelSize(ConsoleModel::ModelSize::ch24);
        setEveryChannel(console, 90, true, 50);
        // Taken before the reset, so the update times checked below can only be equal or later.
        const QDateTime before = QDateTime::currentDateTimeUtc();

        rig.output.resetChannels(console, sendToConsole);
        rig.sendAllPending();

        const QList<ChannelState*> visible = console.allVisibleChannels();
        // 24 inputs, 8 groups and the stereo channel.
        QCOMPARE(visible.size(), 33);
        for (const ChannelState* state : visible) {
            QCOMPARE(state->faderValue(), 0);
            QCOMPARE(state->nullTarget(), std::nullopt);
            QVERIFY(!state->monMuted() && !state->auxMuted() && !state->eqOn() && !state->chanMuted());
            QVERIFY(state->lastUpdate() >= before);
        }
        // Inputs 25 to 32 exist in the model but are hidden at this size, so a reset has to leave
        // them as they were.
        for (int n = 25; n <= 32; ++n) {
            const ChannelState* hidden = console.inputs()[n - 1];
            QCOMPARE(hidden->faderValue(), 90);
            QCOMPARE(hidden->nullTarget(), std::optional<std::int64_t>(50));
            QVERIFY(hidden->monMuted() && hidden->auxMuted() && hidden->eqOn() && hidden->chanMuted());
            // The setters used to prepare the console don't stamp an update time, so the times
            // found on the visible channels come from the reset.
            QVERIFY(hidden->neverUpdated());
        }
        // On the wire every visible channel reads fader 0 and switch byte 3F.
        QCOMPARE(rig.sent(), sendToConsole ? consoleBytes(visible) : Bytes{});
        // Byte 5 is the first channel's switch byte. The literal pins it, since the expected bytes
        // above come from the shared encoding and would change along with it.
        if (sendToConsole)
            QCOMPARE(rig.sent()[5], std::uint8_t(0x3F));
    }

    void aWholeConsoleLeavesOneMessageAtATime()
    {
        Rig rig;
        ConsoleModel console;
        for (ChannelState* state : console.allVisibleChannels()) {
            // Gives the channels differing faders and a mix of EQ settings, so bytes sent in the
            // wrong order would not match. Input 1 gets 21.
            state->setFaderValue(state->kind().number() + 20);
            state->setEqOn(state->kind().number() % 2 == 1);
        }
        std::vector<ConsoleChannelValues> recall;
        for (const ChannelState* state : console.allVisibleChannels())
            recall.push_back(ConsoleChannelValues::of(*state));

        rig.output.sendChannels(recall);
        QCOMPARE(rig.sent(), (Bytes{0xB0, 0, 21}));
        // 41 channels with two messages each make 82; the first has gone, so 81 wait.
        QCOMPARE(rig.output.pendingMessageCount(), 81u);
        rig.output.sendNextPending();
        QCOMPARE(rig.sent().size(), 6u);

        // A newer value for a controller still waiting replaces it where it waits; one that
        // has gone out already is sent again after the rest.
        console.inputs()[4]->setFaderValue(77);
        // After the step above 80 wait. Input 5's fader is among them and is replaced in place,
        // while input 1's has gone and joins the end, which makes 81 again.
        rig.output.sendFader(ChannelKind::input(5), 77);
        console.inputs()[0]->setFaderValue(12);
        rig.output.sendFader(ChannelKind::input(1), 12);
        QCOMPARE(rig.output.pendingMessageCount(), 81u);

        rig.sendAllPending();
        // The model already holds the newer values, 77 and 12. Input 5's value is therefore right
        // where it stands, but input 1 has to be set back to what went out first.
        Bytes expected = consoleBytes(console.allVisibleChannels());
        expected[2] = 21; // input 1's first fader value went out before the newer one
        expected.insert(expected.end(), {0xB0, 0, 12});
        QCOMPARE(rig.sent(), expected);
        // The 82 messages of the recall and input 1's second fader value.
        QCOMPARE(sendCallCount(*rig.system), 83u);
    }

    void anUnpluggedDestinationDropsWhatWaits()
    {
        Rig rig;
        ConsoleModel console;
        std::vector<ConsoleChannelValues> recall;
        for (const ChannelState* state : console.allVisibleChannels())
            recall.push_back(ConsoleChannelValues::of(*state));
        // The first message leaves here and the second with the next call, so six bytes are out
        // when the destination disappears.
        rig.output.sendChannels(recall);
        rig.output.sendNextPending();

        rig.system->removeEndpoint(rig.desk);
        MainQueue::drain();
        rig.output.sendNextPending();
        QCOMPARE(rig.output.pendingMessageCount(), 0u);

        // Plugged in again, the old values do not follow.
        const auto back = rig.system->addDestination(10, "Desk In");
        MainQueue::drain();
        rig.output.sendNextPending();
        QVERIFY(bytesSentTo(*rig.system, back).empty());
        QCOMPARE(rig.sent().size(), 6u);
    }

    void thePacingTimerEmptiesTheQueue()
    {
        Rig rig;
        ConsoleModel console;
        QElapsedTimer elapsed;
        // Started before the first message goes out, so the measured time covers all the gaps
        // between messages.
        elapsed.start();
        rig.output.resetChannels(console, true);
        const std::size_t messages = rig.output.pendingMessageCount() + 1; // the first went at once
        // Plain event loop turns: QTest's waits sleep between turns and would slow the pacing.
        QDeadlineTimer deadline(10000);
        // The deadline keeps a stalled timer from hanging the run; the count below then reports
        // the failure.
        while (rig.output.pendingMessageCount() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        QCOMPARE(rig.output.pendingMessageCount(), 0u);
        QCOMPARE(rig.sent(), consoleBytes(console.allVisibleChannels()));
        // Nothing is handed over before its time: each message went a DIN cable's time of three
        // bytes after the last.
        QVERIFY2(double(elapsed.nsecsElapsed()) >= double(messages - 1) * double(MIDIOutputManager::messageIntervalNs),
                 qPrintable(QString("%1 messages in %2 ms").arg(messages).arg(elapsed.elapsed())));
    }
};

// Needs an event loop for the pacing timer but no display.
QTEST_GUILESS_MAIN(TestMIDIOutputManager)
#include "tst_MIDIOutputManager.moc"
