#include "PlatformMIDI/MessageFraming.h"

#include <QTest>

using namespace PlatformMIDI;

class TestMessageFraming : public QObject {
    Q_OBJECT

private slots:
    void cutsAStreamIntoWholeMessages_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QByteArrayList>("messages");
        QTest::newRow("channel messages") << QByteArray("B0 07 40 C1 05 E0 00 40")
                                          << QByteArrayList{"B0 07 40", "C1 05", "E0 00 40"};
        QTest::newRow("system exclusive between others")
            << QByteArray("F8 F0 7F 7F 06 02 F7 F1 23") << QByteArrayList{"F8", "F0 7F 7F 06 02 F7", "F1 23"};
        QTest::newRow("unterminated system exclusive runs to the end") << QByteArray("B0 07 40 F0 7D 01")
                                                                       << QByteArrayList{"B0 07 40", "F0 7D 01"};
        QTest::newRow("stray data and a lone F7 are skipped") << QByteArray("07 F7 B0 07 40")
                                                              << QByteArrayList{"B0 07 40"};
        QTest::newRow("a message cut short at the end is dropped") << QByteArray("F6 B0 07") << QByteArrayList{"F6"};
    }
    void cutsAStreamIntoWholeMessages()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QByteArrayList, messages);
        const QByteArray bytes = QByteArray::fromHex(stream);
        QByteArrayList cut;
        forEachMessage(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()),
                       [&](const std::uint8_t* message, std::size_t length) {
                           cut << QByteArray(reinterpret_cast<const char*>(message), qsizetype(length)).toHex(' ').toUpper();
                       });
        QCOMPARE(cut, messages);
    }
};

QTEST_GUILESS_MAIN(TestMessageFraming)
#include "tst_MessageFraming.moc"
