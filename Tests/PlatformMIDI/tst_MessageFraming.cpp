/*
 * Checks how a byte stream is cut into whole MIDI messages, with both input and expected cuts
 * written as hex text. One table feeds raw bytes straight to forEachMessage; the other starts from
 * packet words and runs umpToBytes first, so it covers both steps in a row. Each test collects
 * what the callback receives into a list and compares that list in order.
 */
#include "MIDITestSupport.h"
#include "PlatformMIDI/MessageFraming.h"

#include <QTest>

using namespace PlatformMIDI;

class TestMessageFraming : public QObject {
    Q_OBJECT

private slots:
    void cutsAStreamIntoWholeMessages_data()
    {
        QTest::addColumn<QString>("stream");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("channel messages")
            << QString("B0 07 40 C1 05 E0 00 40") << QStringList{"B0 07 40", "C1 05", "E0 00 40"};
        QTest::newRow("system exclusive between others")
            << QString("F8 F0 7F 7F 06 02 F7 F1 23") << QStringList{"F8", "F0 7F 7F 06 02 F7", "F1 23"};
        QTest::newRow("unterminated system exclusive runs to the end")
            << QString("B0 07 40 F0 7D 01") << QStringList{"B0 07 40", "F0 7D 01"};
        QTest::newRow("stray data and a lone F7 are skipped") << QString("07 F7 B0 07 40") << QStringList{"B0 07 40"};
        QTest::newRow("a message cut short at the end is dropped") << QString("F6 B0 07") << QStringList{"F6"};
        // F8 and FE come out ahead of the SysEx around them, because that message is complete only
        // at F7. It is then reported without them, as F0 01 02 03 F7.
        QTest::newRow("real time inside system exclusive goes out on its own")
            << QString("F0 01 F8 02 FE 03 F7 B0 07 40") << QStringList{"F8", "FE", "F0 01 02 03 F7", "B0 07 40"};
        QTest::newRow("undefined real time inside system exclusive is dropped")
            << QString("F0 01 F9 02 F7") << QStringList{"F0 01 02 F7"};
        // B0 closes the SysEx, which is reported without an added F7. The F7 at the end then has
        // nothing to close and yields no message.
        QTest::newRow("a status inside system exclusive ends it")
            << QString("F0 01 02 B0 07 40 F7") << QStringList{"F0 01 02", "B0 07 40"};
    }
    void cutsAStreamIntoWholeMessages()
    {
        QFETCH(QString, stream);
        QFETCH(QStringList, messages);
        const std::vector<std::uint8_t> bytes = MIDITest::bytes(stream);
        QStringList cut;
        // The bytes are turned into text inside the callback, so nothing here depends on the
        // pointer after it returns.
        forEachMessage(bytes.data(), bytes.size(), [&](const std::uint8_t* message, std::size_t length) {
            cut << MIDITest::hexBytes({message, message + length});
        });
        QCOMPARE(cut, messages);
    }

    // What a backend sends for words: never a message swallowed by a SysEx around it.
    void wordsGoOutAsSeparateMessages_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("messages");
        // The F7 is written by umpToBytes when the control change interrupts the open SysEx. The
        // end chunk 30310700 then belongs to nothing, so its data byte 07 is lost.
        QTest::newRow("control change between sysex chunks") << QString("30160102 03040506 20B00740 30310700 00000000")
                                                             << QStringList{"F0 01 02 03 04 05 06 F7", "B0 07 40"};
        QTest::newRow("timing clock between sysex chunks") << QString("30160102 03040506 10F80000 30310700 00000000")
                                                           << QStringList{"F8", "F0 01 02 03 04 05 06 07 F7"};
        QTest::newRow("mmc, then a fader")
            << QString("30047F7F 06020000 20B00740") << QStringList{"F0 7F 7F 06 02 F7", "B0 07 40"};
    }
    void wordsGoOutAsSeparateMessages()
    {
        QFETCH(QString, words);
        QFETCH(QStringList, messages);
        std::vector<std::uint8_t> bytes;
        umpToBytes(MIDITest::eventList(words), bytes);
        QStringList cut;
        forEachMessage(bytes.data(), bytes.size(), [&](const std::uint8_t* message, std::size_t length) {
            cut << MIDITest::hexBytes({message, message + length});
        });
        QCOMPARE(cut, messages);
    }
};

QTEST_GUILESS_MAIN(TestMessageFraming)
#include "tst_MessageFraming.moc"
