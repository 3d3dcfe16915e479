/*
 * Checks both directions between MIDI 1.0 bytes and Universal MIDI Packet words, using hex text
 * for input and result. BytesToUMP is a stateful parser: it keeps running status, half-read
 * messages and open SysEx between feed calls, and appends finished words to an EventList.
 * umpToBytes goes the other way, from an array of words or from an EventList. The tables pin down
 * each direction alone, the round trip joins them, and the last two tests cover reset and time
 * stamps.
 */
#include "MIDITestSupport.h"
#include "PlatformMIDI/UMPConverter.h"

#include <QTest>

using namespace PlatformMIDI;
using MIDITest::bytes;
using MIDITest::hexBytes;
using MIDITest::hexWords;
using MIDITest::words;

namespace {

// Builds SysEx data as hex text, counting up from 00: a count of 3 gives "00 01 02", and 0 gives
// an empty string. The remainder by 0x80 restarts the count after 7F, since a byte of 80 or more
// would be read as a status and end the SysEx.
QString sysExBytes(int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QStringLiteral("%1").arg(i % 0x80, 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestUMPConverter : public QObject {
    Q_OBJECT

private slots:
    void bytesToWords_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        // The word reads from the left: 2 is the message type for channel messages, 0 the group,
        // and then come the three message bytes 90 40 7F.
        QTest::newRow("note on") << "90 40 7F"
                                 << "2090407F";
        QTest::newRow("control change") << "B0 07 40"
                                        << "20B00740";
        QTest::newRow("running status") << "90 40 7F 41 00 42 10"
                                        << "2090407F 20904100 20904210";
        // A program change is complete after one data byte, so 11 makes a second message under
        // running status. The unused last byte of each word is zero.
        QTest::newRow("one data byte: program change") << "C5 10 11"
                                                       << "20C51000 20C51100";
        QTest::newRow("one data byte: channel pressure") << "D0 7F"
                                                         << "20D07F00";
        QTest::newRow("pitch bend") << "E3 00 40"
                                    << "20E30040";
        // Real-time bytes go out at once, so both words precede the note on whose status byte came
        // first. The half-read note survives them and is completed by 7F.
        QTest::newRow("real time between status and data") << "90 F8 40 FE 7F"
                                                           << "10F80000 10FE0000 2090407F";
        QTest::newRow("real time keeps running status") << "90 40 7F FA 41 00"
                                                        << "2090407F 10FA0000 20904100";
        QTest::newRow("undefined real time ignored") << "90 F9 40 FD 7F"
                                                     << "2090407F";
        QTest::newRow("all defined real time") << "F8 FA FB FC FE FF"
                                               << "10F80000 10FA0000 10FB0000 10FC0000 10FE0000 10FF0000";
        QTest::newRow("quarter frame") << "F1 23"
                                       << "10F12300";
        QTest::newRow("song position") << "F2 10 20"
                                       << "10F21020";
        QTest::newRow("song select") << "F3 05"
                                     << "10F30500";
        QTest::newRow("tune request") << "F6"
                                      << "10F60000";
        QTest::newRow("quarter frames in a row") << "F1 01 F1 12 F1 23"
                                                 << "10F10100 10F11200 10F12300";
        // F1 clears the stored 90, so 41 00 has no status to belong to and is dropped. Real-time
        // bytes, as in the FA case above, leave it in place.
        QTest::newRow("system common cancels running status") << "90 40 7F F1 23 41 00"
                                                              << "2090407F 10F12300";
        QTest::newRow("system common takes no running status") << "F1 23 24"
                                                               << "10F12300";
        QTest::newRow("undefined F4 and data ignored") << "F4 01 02 90 40 7F"
                                                       << "2090407F";
        QTest::newRow("undefined F5 ends running status") << "90 40 7F F5 41 00"
                                                          << "2090407F";
        QTest::newRow("stray data before any status") << "40 7F 90 40 7F"
                                                      << "2090407F";
        // The new status 80 discards the incomplete 90 40; no note on is made up from it.
        QTest::newRow("unfinished message cut by a status") << "90 40 80 40 00"
                                                            << "20804000";
        QTest::newRow("stray F7 cancels running status") << "90 40 7F F7 41 00"
                                                         << "2090407F";

        // In 3004, 3 is the type for SysEx data, 0 the group, the next 0 marks a complete message
        // in one chunk, and 4 counts the data bytes. F0 and F7 themselves are not stored, and
        // unused places are zero.
        QTest::newRow("sysex short") << "F0 7E 7F 09 01 F7"
                                     << "30047E7F 09010000";
        QTest::newRow("sysex empty") << "F0 F7"
                                     << "30000000 00000000";
        // A full chunk of six cannot go out when its sixth byte arrives, because only the next
        // byte tells whether it is complete (status 0) or the start of more (status 1). F7 follows
        // here, so it is 3006.
        QTest::newRow("sysex six bytes is one complete chunk") << "F0 01 02 03 04 05 06 F7"
                                                               << "30060102 03040506";
        QTest::newRow("sysex seven bytes") << "F0 01 02 03 04 05 06 07 F7"
                                           << "30160102 03040506 30310700 00000000";
        QTest::newRow("sysex twelve bytes") << "F0 01 02 03 04 05 06 07 08 09 0A 0B 0C F7"
                                            << "30160102 03040506 30360708 090A0B0C";
        // Thirteen bytes split into 6, 6 and 1, which shows the three statuses of a long message:
        // 3016 starts, 3026 continues and 3031 ends.
        QTest::newRow("sysex thirteen bytes") << "F0 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D F7"
                                              << "30160102 03040506 30260708 090A0B0C 30310D00 00000000";
        QTest::newRow("full-frame timecode") << "F0 7F 7F 01 01 21 3B 3A 18 F7"
                                             << "30167F7F 0101213B 30323A18 00000000";
        // The clock word comes first because data bytes 01 and 02 are still being collected. They
        // end up in one chunk, as if F8 had not been between them.
        QTest::newRow("real time inside sysex") << "F0 01 F8 02 F7"
                                                << "10F80000 30020102 00000000";
        // A status byte finishes the SysEx just as F7 would: the two bytes held so far go out as a
        // complete chunk before the note.
        QTest::newRow("status inside sysex ends it") << "F0 01 02 90 40 7F"
                                                     << "30020102 00000000 2090407F";
        QTest::newRow("status inside long sysex ends it") << "F0 01 02 03 04 05 06 07 B0 07 40"
                                                          << "30160102 03040506 30310700 00000000 20B00740";
        QTest::newRow("system common inside sysex ends it") << "F0 01 F1 23"
                                                            << "30010100 00000000 10F12300";
        QTest::newRow("F0 inside sysex starts another") << "F0 01 F0 02 F7"
                                                        << "30010100 00000000 30010200 00000000";
        QTest::newRow("data after sysex end dropped") << "F0 01 F7 40 41"
                                                      << "30010100 00000000";
        // Three bytes do not fill a chunk and no end has arrived, so they stay in the converter
        // and no words come out.
        QTest::newRow("unterminated sysex waits") << "F0 01 02 03"
                                                  << "";
        QTest::newRow("sysex cancels running status") << "90 40 7F F0 01 F7 41 00"
                                                      << "2090407F 30010100 00000000";
    }

    // Each case is fed whole and one byte per call: the state carries across calls.
    void bytesToWords()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const std::vector<std::uint8_t> in = bytes(input);

        BytesToUMP whole;
        EventList wholeOut;
        whole.feed(in.data(), in.size(), wholeOut);
        // Comparing the flat list of words keeps the check independent of how they are spread over
        // packets.
        QCOMPARE(hexWords(wholeOut.allWords()), expected);

        BytesToUMP split;
        EventList splitOut;
        for (std::uint8_t byte : in)
            split.feed(&byte, 1, splitOut);
        QCOMPARE(hexWords(splitOut.allWords()), expected);
    }

    void wordsToBytes_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("note on") << "2090407F"
                                 << "90 40 7F";
        QTest::newRow("program change") << "20C51000"
                                        << "C5 10";
        // The group digit 5 has no counterpart in a MIDI 1.0 byte stream, so the result is the
        // same as for group 0.
        QTest::newRow("group ignored") << "25B00740"
                                       << "B0 07 40";
        QTest::newRow("timing clock") << "10F80000"
                                      << "F8";
        QTest::newRow("quarter frame") << "10F12300"
                                       << "F1 23";
        QTest::newRow("song position") << "10F21020"
                                       << "F2 10 20";
        QTest::newRow("tune request") << "10F60000"
                                      << "F6";
        QTest::newRow("sysex complete") << "30047E7F 09010000"
                                        << "F0 7E 7F 09 01 F7";
        QTest::newRow("sysex empty") << "30000000 00000000"
                                     << "F0 F7";
        QTest::newRow("sysex start continue end") << "30160102 03040506 30260708 090A0B0C 30310D00 00000000"
                                                  << "F0 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D F7";
        // The count digit says 9, but two words have room for only six data bytes, so the count is
        // limited to six and nothing beyond the chunk is read.
        QTest::newRow("sysex count above six takes six") << "30090102 03040506"
                                                         << "F0 01 02 03 04 05 06 F7";
        QTest::newRow("sysex status 4 skipped") << "30420102 00000000 2090407F"
                                                << "90 40 7F";
        QTest::newRow("sysex missing its second word") << "2090407F 30020102"
                                                       << "90 40 7F";
        // The top bit is cleared, so C0 becomes 40 and FF becomes 7F. Left alone, they would look
        // like status bytes in the stream.
        QTest::newRow("data bytes keep seven bits") << "2090C0FF"
                                                    << "90 40 7F";
        QTest::newRow("sysex data keep seven bits") << "3002F0F7 00000000"
                                                    << "F0 70 77 F7";
        // The type digit and the status must agree: a note on in a type 1 word is dropped, and so
        // is F1 in a type 2 word in the next case.
        QTest::newRow("channel status in a type 1 word") << "10904000 10F80000"
                                                         << "F8";
        QTest::newRow("system status in a type 2 word") << "20F12300 2090407F"
                                                        << "90 40 7F";
        QTest::newRow("undefined system status") << "10F40000 10F90000 10F00000 10F70000"
                                                 << "";
        QTest::newRow("utility word skipped") << "00000000 2090407F"
                                              << "90 40 7F";
        // The length of a packet follows from its type, even when its content is not converted.
        // Type 4 takes two words, so 2080407F is payload here, although it looks like a note off.
        QTest::newRow("64-bit type skipped whole") << "40904000 2080407F 2090407F"
                                                   << "90 40 7F";
        // Type 5 takes four words: the three note ons are its payload, and only the note off after
        // them is a message.
        QTest::newRow("128-bit type skipped whole") << "50000000 2090407F 2090407F 2090407F 2080407F"
                                                    << "80 40 7F";
        // Only two of the four words are there, so the rest of the input is dropped, including the
        // last word that looks like a note on.
        QTest::newRow("128-bit type cut short") << "2090407F 50000000 2090407F"
                                                << "90 40 7F";
        // What stands between the chunks of one SysEx.
        QTest::newRow("real time between sysex chunks stays inside") << "30160102 03040506 10F80000 30310700 00000000"
                                                                     << "F0 01 02 03 04 05 06 F8 07 F7";
        // The open SysEx gets its F7 before B0 is written. The end chunk that follows has no open
        // message left, so its 07 is dropped instead of landing behind the control change.
        QTest::newRow("control change between sysex chunks ends it") << "30160102 03040506 20B00740 30310700 00000000"
                                                                     << "F0 01 02 03 04 05 06 F7 B0 07 40";
        QTest::newRow("system common between sysex chunks ends it")
            << "30160102 03040506 10F12300 30260708 090A0B0C 30310D00 00000000"
            << "F0 01 02 03 04 05 06 F7 F1 23";
        // Status 0 in 3001 opens a new message, so the unfinished one is closed with F7 first and
        // two separate SysEx messages result.
        QTest::newRow("a new start closes the open sysex") << "30160102 03040506 30010900 00000000"
                                                           << "F0 01 02 03 04 05 06 F7 F0 09 F7";
        QTest::newRow("continue and end without a start dropped") << "30260708 090A0B0C 30310D00 00000000 2090407F"
                                                                  << "90 40 7F";
    }

    void wordsToBytes()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const std::vector<std::uint32_t> in = words(input);

        std::vector<std::uint8_t> out;
        // Both overloads must give the same bytes: the one for a plain array of words here, and
        // the one for an EventList below.
        umpToBytes(in.data(), in.size(), out);
        QCOMPARE(hexBytes(out), expected);

        std::vector<std::uint8_t> fromList;
        umpToBytes(MIDITest::eventList(input), fromList);
        QCOMPARE(hexBytes(fromList), expected);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("stream");

        // Each message spells out its own status byte. Words hold whole messages, so a stream
        // shortened by running status could not be told apart and would not come back byte for
        // byte.
        QTest::newRow("channel voice") << "90 40 7F 80 40 00 B3 07 40 C1 05 D2 10 E0 00 40 A0 3C 20";
        QTest::newRow("system common and real time") << "F1 23 F2 10 20 F3 05 F6 F8 FA FB FC FE FF";
        QTest::newRow("full-frame timecode") << "F0 7F 7F 01 01 21 3B 3A 18 F7";
        QTest::newRow("mixed") << "B0 07 40 F0 43 10 4C 00 00 7E 00 F7 F1 31 B0 08 41";
        // The lengths sit around the edges of the chunks. Six bytes fill one chunk and 7 need a
        // second; 192 bytes fill 32 chunks, or 64 words, and 193 need one chunk more.
        for (int length : {0, 1, 5, 6, 7, 12, 191, 192, 193, 400})
            QTest::addRow("sysex of %d bytes", length) << "F0 " + sysExBytes(length) + " F7";
    }

    // Long SysEx spans several packets; the words of a list give back the stream.
    void roundTrip()
    {
        QFETCH(QString, stream);
        const std::vector<std::uint8_t> in = bytes(stream);

        BytesToUMP converter;
        EventList words;
        converter.feed(in.data(), in.size(), words);
        std::vector<std::uint8_t> out;
        umpToBytes(words, out);
        // The input is compared after parsing, not as the original text, so spacing in the stream
        // string, such as the double space for 0 bytes, does not count.
        QCOMPARE(hexBytes(out), hexBytes(in));

        // And back again: the same words.
        BytesToUMP again;
        EventList wordsAgain;
        again.feed(out.data(), out.size(), wordsAgain);
        QCOMPARE(hexWords(wordsAgain.allWords()), hexWords(words.allWords()));
    }

    void resetForgetsPartialMessages()
    {
        BytesToUMP converter;
        EventList out;
        // Leaves a SysEx open with 01 02 collected, after F0 has already cut off the unfinished 90
        // 40.
        const std::vector<std::uint8_t> first = bytes("90 40 F0 01 02");
        converter.feed(first.data(), first.size(), out);
        converter.reset();
        // After the reset, 7F and F7 are strays and 41 00 has no running status, so only the
        // control change gives a word. Had the SysEx stayed open, F7 would have sent it out with
        // 01 02 7F.
        const std::vector<std::uint8_t> second = bytes("7F F7 41 00 B0 07 40");
        converter.feed(second.data(), second.size(), out);
        QCOMPARE(hexWords(out.allWords()), QStringLiteral("20B00740"));
    }

    void messagesCarryTheTimeStampOfTheFeedThatCompletesThem()
    {
        BytesToUMP converter;
        EventList out;
        const std::vector<std::uint8_t> first = bytes("90 40");
        const std::vector<std::uint8_t> second = bytes("7F F8");
        // This feed only starts a note, so it produces no word and its time 100 appears nowhere in
        // the result.
        converter.feed(first.data(), first.size(), out, 100);
        converter.feed(second.data(), second.size(), out, 200);
        // The note completed by 7F and the clock F8 come from the same feed, so they share one
        // packet of two words stamped 200.
        QCOMPARE(out.packets.size(), std::size_t(1));
        QCOMPARE(out.packets[0].timeStamp, std::uint64_t(200));
        QCOMPARE(out.packets[0].wordCount, 2u);
    }
};

QTEST_GUILESS_MAIN(TestUMPConverter)
#include "tst_UMPConverter.moc"
