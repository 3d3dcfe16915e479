/*
 * Checks the conversions between ALSA sequencer events and MIDI bytes, the choice and naming of
 * listed ports, and the mapping of queue time to monotonic time. The checks work on structures and
 * numbers built in memory, so no sequencer has to be open. Qt Test calls a slot once per row of
 * the slot with the same name plus _data. Expected bytes are written as hex text and compared
 * through the MIDITest helpers, so a failure prints readable messages.
 */
#include "MIDITestSupport.h"
#include "PlatformMIDI/AlsaEvents.h"

#include <QTest>

#include <limits>
#include <vector>

using namespace PlatformMIDI;

class TestAlsaEvents : public QObject {
    Q_OBJECT

private slots:
    void sequencerEventsBecomeMIDIBytes_data()
    {
        // type, channel, param (note), value (velocity); the bytes on the wire.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("bytes");
        // The enum values are cast to int because Qt Test requires each streamed value to have
        // exactly its column's type, in the order the columns were added.
        QTest::newRow("note on") << int(SND_SEQ_EVENT_NOTEON) << 0 << 60 << 127 << QString("90 3C 7F");
        QTest::newRow("note on, velocity 0 stays") << int(SND_SEQ_EVENT_NOTEON) << 2 << 60 << 0 << QString("92 3C 00");
        QTest::newRow("note off") << int(SND_SEQ_EVENT_NOTEOFF) << 15 << 60 << 64 << QString("8F 3C 40");
        QTest::newRow("poly pressure") << int(SND_SEQ_EVENT_KEYPRESS) << 1 << 61 << 5 << QString("A1 3D 05");
        QTest::newRow("control change") << int(SND_SEQ_EVENT_CONTROLLER) << 0 << 7 << 64 << QString("B0 07 40");
        QTest::newRow("control change, channel 16")
            << int(SND_SEQ_EVENT_CONTROLLER) << 15 << 39 << 127 << QString("BF 27 7F");
        // Controllers 0 to 31 have a low-byte partner 32 higher. 0x2001 is 64 * 128 + 1, so
        // controller 7 gets 0x40 and controller 39 (0x27) gets 0x01.
        QTest::newRow("14-bit controller")
            << int(SND_SEQ_EVENT_CONTROL14) << 0 << 7 << 0x2001 << QString("B0 07 40 B0 27 01");
        // Controller 64 has no such partner, so a single message with the low seven bits is
        // expected.
        QTest::newRow("14-bit controller above 31")
            << int(SND_SEQ_EVENT_CONTROL14) << 0 << 64 << 0x7F << QString("B0 40 7F");
        // Number and value both split into seven-bit halves, high half first: 0x0102 is 2 * 128 +
        // 2 and 0x0304 is 6 * 128 + 4. Controllers 0x63 and 0x62 select the parameter before 0x06
        // and 0x26 set it, since a receiver applies data entry to the parameter selected last.
        QTest::newRow("NRPN") << int(SND_SEQ_EVENT_NONREGPARAM) << 0 << 0x0102 << 0x0304
                              << QString("B0 63 02 B0 62 02 B0 06 06 B0 26 04");
        QTest::newRow("RPN") << int(SND_SEQ_EVENT_REGPARAM) << 1 << 0 << 0x0100
                             << QString("B1 65 00 B1 64 00 B1 06 02 B1 26 00");
        QTest::newRow("program change") << int(SND_SEQ_EVENT_PGMCHANGE) << 3 << 0 << 12 << QString("C3 0C");
        QTest::newRow("channel pressure") << int(SND_SEQ_EVENT_CHANPRESS) << 0 << 0 << 100 << QString("D0 64");
        // The sequencer's bend is signed around 0, the wire's is unsigned around 8192 and sent low
        // half first: 0 becomes 0x2000, hence 00 40, and 8191 becomes 0x3FFF, hence 7F 7F.
        QTest::newRow("pitch bend centre") << int(SND_SEQ_EVENT_PITCHBEND) << 0 << 0 << 0 << QString("E0 00 40");
        QTest::newRow("pitch bend lowest") << int(SND_SEQ_EVENT_PITCHBEND) << 0 << 0 << -8192 << QString("E0 00 00");
        QTest::newRow("pitch bend highest") << int(SND_SEQ_EVENT_PITCHBEND) << 0 << 0 << 8191 << QString("E0 7F 7F");
        // Out of range from a careless client: held to the ends, no overflow on the way.
        QTest::newRow("pitch bend above range")
            << int(SND_SEQ_EVENT_PITCHBEND) << 0 << 0 << 9000 << QString("E0 7F 7F");
        QTest::newRow("pitch bend below range")
            << int(SND_SEQ_EVENT_PITCHBEND) << 0 << 0 << -9000 << QString("E0 00 00");
        // Adding 8192 to this value before limiting it would overflow a signed int, so the limit
        // has to come first.
        QTest::newRow("pitch bend int max")
            << int(SND_SEQ_EVENT_PITCHBEND) << 0 << 0 << std::numeric_limits<int>::max() << QString("E0 7F 7F");
        QTest::newRow("pitch bend int min")
            << int(SND_SEQ_EVENT_PITCHBEND) << 0 << 0 << std::numeric_limits<int>::min() << QString("E0 00 00");
        QTest::newRow("quarter frame") << int(SND_SEQ_EVENT_QFRAME) << 0 << 0 << 0x23 << QString("F1 23");
        // 0x0181 is 3 * 128 + 1, sent low half first as 01 03.
        QTest::newRow("song position") << int(SND_SEQ_EVENT_SONGPOS) << 0 << 0 << 0x0181 << QString("F2 01 03");
        QTest::newRow("song select") << int(SND_SEQ_EVENT_SONGSEL) << 0 << 0 << 4 << QString("F3 04");
        QTest::newRow("tune request") << int(SND_SEQ_EVENT_TUNE_REQUEST) << 0 << 0 << 0 << QString("F6");
        QTest::newRow("clock") << int(SND_SEQ_EVENT_CLOCK) << 0 << 0 << 0 << QString("F8");
        QTest::newRow("start") << int(SND_SEQ_EVENT_START) << 0 << 0 << 0 << QString("FA");
        QTest::newRow("continue") << int(SND_SEQ_EVENT_CONTINUE) << 0 << 0 << 0 << QString("FB");
        QTest::newRow("stop") << int(SND_SEQ_EVENT_STOP) << 0 << 0 << 0 << QString("FC");
        QTest::newRow("active sensing") << int(SND_SEQ_EVENT_SENSING) << 0 << 0 << 0 << QString("FE");
        QTest::newRow("reset") << int(SND_SEQ_EVENT_RESET) << 0 << 0 << 0 << QString("FF");
        QTest::newRow("a port appearing is no MIDI") << int(SND_SEQ_EVENT_PORT_START) << 0 << 0 << 0 << QString();
        // A note with a duration would need a note off later, which one immediate run of bytes
        // cannot express.
        QTest::newRow("a note with a duration is no MIDI") << int(SND_SEQ_EVENT_NOTE) << 0 << 60 << 100 << QString();
    }
    void sequencerEventsBecomeMIDIBytes()
    {
        QFETCH(int, type);
        QFETCH(int, channel);
        QFETCH(int, param);
        QFETCH(int, value);
        QFETCH(QString, bytes);
        snd_seq_event_t event;
        // Zeroes the event, so that fields a row does not set hold no leftover stack contents.
        snd_seq_ev_clear(&event);
        event.type = static_cast<snd_seq_event_type_t>(type);
        const bool note = type == SND_SEQ_EVENT_NOTEON || type == SND_SEQ_EVENT_NOTEOFF
                          || type == SND_SEQ_EVENT_KEYPRESS || type == SND_SEQ_EVENT_NOTE;
        // Note and control data share one union, so the values must go in through the member that
        // belongs to the event type; the other would place them at different offsets.
        if (note) {
            event.data.note.channel = static_cast<unsigned char>(channel);
            event.data.note.note = static_cast<unsigned char>(param);
            event.data.note.velocity = static_cast<unsigned char>(value);
        } else {
            event.data.control.channel = static_cast<unsigned char>(channel);
            event.data.control.param = static_cast<unsigned int>(param);
            event.data.control.value = value;
        }
        std::vector<std::uint8_t> out = {0x99}; // appends, never replaces
        // The result tells whether the event was MIDI at all. For rows with no expected bytes it
        // must be false and leave the 0x99 already in the vector alone.
        QCOMPARE(Alsa::eventToBytes(event, out), !bytes.isEmpty());
        QCOMPARE(MIDITest::hexBytes(out), bytes.isEmpty() ? QString("99") : "99 " + bytes);
    }

    void systemExclusiveChunksPassAsTheyCame()
    {
        // The kernel splits long SysEx into chunks: the first holds F0, the last F7.
        std::vector<std::uint8_t> chunk = {0xF0, 0x7F, 0x7F, 0x01};
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        // The event keeps a pointer to the chunk's bytes, not a copy, so chunk must stay alive and
        // unresized until the conversion below is done. This chunk has no F7 and must still be
        // accepted.
        snd_seq_ev_set_sysex(&event, static_cast<unsigned int>(chunk.size()), chunk.data());
        std::vector<std::uint8_t> out;
        QVERIFY(Alsa::eventToBytes(event, out));
        QCOMPARE(out, chunk);
    }

    void messagesBecomeSequencerEventsAndBack_data()
    {
        QTest::addColumn<QString>("message");
        // Each row is one complete message. The text is compared with hexBytes output, so it must
        // use capitals and single spaces. Events that expand into several messages, such as NRPN,
        // are left to the one-way table above.
        for (const char* message :
             {"90 3C 7F", "80 3C 40", "AF 3D 05", "B0 07 40", "C3 0C", "D0 64", "E0 00 40", "E0 7F 7F", "F1 23",
              "F2 01 03", "F3 04", "F6", "F8", "FA", "FB", "FC", "FE", "FF", "F0 7F 7F 06 02 F7"})
            QTest::newRow(message) << QString(message);
    }
    void messagesBecomeSequencerEventsAndBack()
    {
        QFETCH(QString, message);
        const std::vector<std::uint8_t> bytes = MIDITest::bytes(message);
        snd_seq_event_t event;
        // The event is deliberately not cleared here: bytesToEvent has to set whatever
        // eventToBytes reads afterwards.
        QVERIFY(Alsa::bytesToEvent(bytes.data(), bytes.size(), event));
        std::vector<std::uint8_t> out;
        QVERIFY(Alsa::eventToBytes(event, out));
        QCOMPARE(MIDITest::hexBytes(out), message);
    }

    void messagesASequencerEventCannotCarryAreRefused_data()
    {
        QTest::addColumn<QString>("message");
        // The three ways to fail: a status MIDI leaves undefined, a Control Change with one of its
        // two data bytes, and data that would need a running status from an earlier message.
        QTest::newRow("undefined F4") << QString("F4");
        QTest::newRow("cut short") << QString("B0 07");
        QTest::newRow("data byte without status") << QString("07 40");
    }
    void messagesASequencerEventCannotCarryAreRefused()
    {
        QFETCH(QString, message);
        const std::vector<std::uint8_t> bytes = MIDITest::bytes(message);
        snd_seq_event_t event;
        QVERIFY(!Alsa::bytesToEvent(bytes.data(), bytes.size(), event));
    }

    void listingFilters_data()
    {
        QTest::addColumn<int>("client");
        QTest::addColumn<uint>("capability");
        QTest::addColumn<bool>("source");
        QTest::addColumn<bool>("destination");
        // A direction needs both bits: plain access to the port and permission to subscribe to it.
        // The row with READ alone shows that one is not enough.
        const uint readable = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
        const uint writable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
        QTest::newRow("device port both ways") << 20 << (readable | writable) << true << true;
        QTest::newRow("output of a device only") << 20 << readable << true << false;
        QTest::newRow("input of a device only") << 20 << writable << false << true;
        QTest::newRow("readable but not subscribable") << 20 << uint(SND_SEQ_PORT_CAP_READ) << false << false;
        // NO_EXPORT overrides the other bits, so a port that is otherwise open in both directions
        // is listed in neither.
        QTest::newRow("refuses routing") << 20 << (readable | writable | SND_SEQ_PORT_CAP_NO_EXPORT) << false << false;
        QTest::newRow("System:Announce") << int(SND_SEQ_CLIENT_SYSTEM) << readable << false << false;
        // 130 is in the set of own clients passed by the test, which keeps the process from
        // offering its own ports as endpoints. The capabilities alone would have listed it.
        QTest::newRow("a client of this process") << 130 << (readable | writable) << false << false;
    }
    void listingFilters()
    {
        QFETCH(int, client);
        QFETCH(uint, capability);
        QFETCH(bool, source);
        QFETCH(bool, destination);
        Alsa::PortFacts port;
        port.client = client;
        port.port = 0;
        port.capability = capability;
        const std::set<int> own = {130};
        QCOMPARE(Alsa::isListed(port, Alsa::Direction::source, own), source);
        QCOMPARE(Alsa::isListed(port, Alsa::Direction::destination, own), destination);
    }

    void endpointsAreNamedAsTheSequencerToolsShowThem()
    {
        Alsa::PortFacts port;
        port.client = 24;
        port.port = 1;
        port.clientName = "UM-ONE";
        port.portName = "UM-ONE MIDI 1";
        // The key is the numeric client:port address, while the display name is the port name
        // alone, without the client name in front.
        const EndpointDescription description = Alsa::describe(port);
        QCOMPARE(description.key, std::string("24:1"));
        QCOMPARE(description.displayName, std::string("UM-ONE MIDI 1"));
        QCOMPARE(description.name.clientName, std::string("UM-ONE"));
        QCOMPARE(description.name.portName, std::string("UM-ONE MIDI 1"));

        int client = 0;
        int portNumber = 0;
        QVERIFY(Alsa::parseAddressKey(description.key, &client, &portNumber));
        QCOMPARE(client, 24);
        QCOMPARE(portNumber, 1);
        // Both numbers and the colon are required, and the whole text must be used up: 24:1x fails
        // although it begins with a valid address.
        for (const char* bad : {"", "24", "24:", ":1", "24:1x", "x:1"})
            QVERIFY2(!Alsa::parseAddressKey(bad, &client, &portNumber), bad);
    }

    // The queue's time of an arrival, on the monotonic clock: the narrowest reading of a second
    // counts, a stamp is never later than the moment it was read, and after a second the clocks
    // are compared again.
    void queueTimeBecomesMonotonicTime()
    {
        const auto at = [](unsigned int seconds, unsigned int nanoseconds) {
            return snd_seq_real_time_t{seconds, nanoseconds};
        };
        Alsa::QueueClock clock;
        const std::uint64_t base = 50'000'000'000;
        QVERIFY(clock.needsCalibration(base));
        // The first argument is the queue's stamp, the second the monotonic time at which the
        // event was read.
        QCOMPARE(clock.monotonicOf(at(1, 0), base), base); // not calibrated: the read time
        // Queue time 2 s read between base and base + 2 ms: offset base + 1 ms - 2 s.
        clock.calibrate(at(2, 0), base, base + 2'000'000);
        // A wider reading does not replace it, a narrower one does.
        clock.calibrate(at(2, 500'000'000), base + 3'000'000, base + 13'000'000);
        // Halfway between the first two readings is base + 1 ms for queue time 2 s, so 3 s maps to
        // base + 1.001 s. The second reading spans 10 ms against 2 ms and is ignored. The read
        // time of base + 2 s lies later, so the upper limit does not affect the result.
        QCOMPARE(clock.monotonicOf(at(3, 0), base + 2'000'000'000), base + 1'000'000'000 + 1'000'000);
        clock.calibrate(at(2, 4'000'000), base + 4'000'000, base + 4'000'200);
        // The third reading spans 200 ns and wins. Its middle, base + 4,000,100 ns, stands for
        // queue time 2.004 s, which puts 3 s at base + 1 s + 100 ns.
        QCOMPARE(clock.monotonicOf(at(3, 0), base + 2'000'000'000), base + 1'000'000'000 + 100);
        QVERIFY(!clock.needsCalibration(base + 999'000'000));
        // The second runs from the round's first reading at base. The latest reading is only about
        // 996 ms old here and must not postpone the next round.
        QVERIFY(clock.needsCalibration(base + 1'000'000'000));
        // Never later than it was read.
        QCOMPARE(clock.monotonicOf(at(9, 0), base + 10'000), base + 10'000);
        // A new round starts over with its first reading, wider or not.
        clock.calibrate(at(3, 0), base + 1'000'000'000, base + 1'010'000'000);
        // The 10 ms reading replaces the 200 ns one because it opens a new round; otherwise old
        // readings would hide drift between the clocks. Its middle is base + 1.005 s for queue
        // time 3 s.
        QCOMPARE(clock.monotonicOf(at(3, 0), base + 2'000'000'000), base + 1'005'000'000);
    }

    void onlyEventsStampedInRealTimeByTheQueueCount()
    {
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        event.queue = 3;
        event.flags = SND_SEQ_TIME_STAMP_REAL;
        // Both conditions count: the right queue and the real-time flag. A tick stamp fills the
        // same time union with another meaning, so reading it as seconds would give a false time.
        QVERIFY(Alsa::stampedInRealTime(event, 3));
        QVERIFY(!Alsa::stampedInRealTime(event, 4));
        event.flags = SND_SEQ_TIME_STAMP_TICK;
        QVERIFY(!Alsa::stampedInRealTime(event, 3));
    }
};

// Runs the slots under a QCoreApplication, without a display. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAlsaEvents)
#include "tst_AlsaEvents.moc"
