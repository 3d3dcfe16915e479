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
        QTest::newRow("channel messages") << QString("B0 07 40 C1 05 E0 00 40")
                                          << QStringList{"B0 07 40", "C1 05", "E0 00 40"};
        QTest::newRow("system exclusive between others")
            << QString("F8 F0 7F 7F 06 02 F7 F1 23") << QStringList{"F8", "F0 7F 7F 06 02 F7", "F1 23"};
        QTest::newRow("unterminated system exclusive runs to the end") << QString("B0 07 40 F0 7D 01")
                                                                       << QStringList{"B0 07 40", "F0 7D 01"};
        QTest::newRow("stray data and a lone F7 are skipped") << QString("07 F7 B0 07 40") << QStringList{"B0 07 40"};
        QTest::newRow("a message cut short at the end is dropped") << QString("F6 B0 07") << QStringList{"F6"};
    }
    void cutsAStreamIntoWholeMessages()
    {
        QFETCH(QString, stream);
        QFETCH(QStringList, messages);
        const std::vector<std::uint8_t> bytes = MIDITest::bytes(stream);
        QStringList cut;
        forEachMessage(bytes.data(), bytes.size(), [&](const std::uint8_t* message, std::size_t length) {
            cut << MIDITest::hexBytes({message, message + length});
        });
        QCOMPARE(cut, messages);
    }
};

QTEST_GUILESS_MAIN(TestMessageFraming)
#include "tst_MessageFraming.moc"
