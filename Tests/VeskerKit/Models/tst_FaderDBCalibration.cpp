/*
 * Checks how a raw fader position becomes decibels and display text, one table row per position.
 * Each row runs the number through decibels() and displayString() separately, so a wrong value and
 * wrong formatting can be told apart.
 */
#include "VeskerKit/Models/FaderDBCalibration.h"

#include "ModelTestTypes.h"

#include <QTest>

#include <limits>

class TestFaderDBCalibration : public QObject {
    Q_OBJECT

private slots:
    void decibelsAndDisplayString_data()
    {
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<std::optional<double>>("decibels");
        QTest::addColumn<QString>("text");

        // An empty optional stands for minus infinity, which is expected for zero and every
        // negative row down to the lowest qint64.
        const std::optional<double> minusInfinity;
        const QString minusInfinityText = QStringLiteral(u"-\u221E");
        QTest::newRow("raw 0") << qint64(0) << minusInfinity << minusInfinityText;
        QTest::newRow("negative") << qint64(-5) << minusInfinity << minusInfinityText;
        QTest::newRow("lowest int64") << std::numeric_limits<qint64>::min() << minusInfinity << minusInfinityText;
        QTest::newRow("bottom point") << qint64(1) << std::optional(-60.0) << "-60.0";
        QTest::newRow("second point") << qint64(5) << std::optional(-50.0) << "-50.0";
        QTest::newRow("raw 10") << qint64(10) << std::optional(-39.375) << "-39.4";
        QTest::newRow("raw 64") << qint64(64) << std::optional(-14.0625) << "-14.1";
        QTest::newRow("raw 100") << qint64(100) << std::optional(-2.0) << "-2.0";
        // Between calibration points the value runs in a straight line. From -2.0 at raw 100 to
        // 0.0 at raw 106 each step adds 1/3 dB, so raw 105 gives -2 + 5/3 = -1/3.
        QTest::newRow("raw 105") << qint64(105) << std::optional(-1.0 / 3.0) << "-0.3";
        QTest::newRow("0 dB shows a plus") << qint64(106) << std::optional(0.0) << "+0.0";
        QTest::newRow("raw 107") << qint64(107) << std::optional(5.0 / 12.0) << "+0.4";
        QTest::newRow("raw 126") << qint64(126) << std::optional(85.0 / 9.0) << "+9.4";
        QTest::newRow("top point") << qint64(127) << std::optional(10.0) << "+10.0";
        // Positions above 127 hold the top value of 10 dB instead of continuing the line.
        QTest::newRow("above the top") << qint64(200) << std::optional(10.0) << "+10.0";
        QTest::newRow("highest int64") << std::numeric_limits<qint64>::max() << std::optional(10.0) << "+10.0";
        // Exact binary halves: C rounds them to even, Qt's formatting rounds them up.
        QTest::newRow("half at raw 15") << qint64(15) << std::optional(-36.25) << "-36.2";
        QTest::newRow("half at raw 23") << qint64(23) << std::optional(-31.25) << "-31.2";
        QTest::newRow("half at raw 58") << qint64(58) << std::optional(-16.25) << "-16.2";
        QTest::newRow("half at raw 73") << qint64(73) << std::optional(-11.25) << "-11.2";
        QTest::newRow("half at raw 109") << qint64(109) << std::optional(1.25) << "+1.2";
    }

    void decibelsAndDisplayString()
    {
        QFETCH(qint64, raw);
        QFETCH(std::optional<double>, decibels);
        QFETCH(QString, text);

        const std::optional<double> actual = FaderDBCalibration::decibels(raw);
        // Has to come first: QCOMPARE returns on a mismatch, so the dereference below is reached
        // only when both optionals hold a value.
        QCOMPARE(actual.has_value(), decibels.has_value());
        if (decibels)
            QCOMPARE(*actual, *decibels);
        // Tested from the raw position, not from the decibels, so the sign, the single decimal and
        // the infinity text are all covered.
        QCOMPARE(FaderDBCalibration::displayString(raw), text);
    }
};

QTEST_GUILESS_MAIN(TestFaderDBCalibration)
#include "tst_FaderDBCalibration.moc"
