/*
 * Checks the conversion between timecode fields and a frame count at four MIDI timecode rates, and
 * the text and JSON forms of a position. Most tests are tables: a _data slot fills the rows, and
 * the slot of the same name runs once per row and fetches the columns by name. The count is
 * nominal, so the drop-frame rate counts 30 numbers in a second like the plain one. Fields are
 * stored as given, even out of range; going through a count normalises them, and 64-bit arithmetic
 * saturates at its limits.
 */
#include "TimecodeTestSupport.h"

#include "VeskerKit/MIDI/TimecodePosition.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <limits>

// Lets the type travel through a QVariant, which is how addColumn and QFETCH carry table values.
Q_DECLARE_METATYPE(MTCFrameRate)
Q_DECLARE_METATYPE(TimecodePosition)

namespace {

// Used both as field values and as counts, to reach the points where plain arithmetic would
// overflow.
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

} // namespace

class TestTimecodePosition : public QObject {
    Q_OBJECT

private slots:
    void frameRates_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<qint64>("fps");
        QTest::addColumn<QString>("description");
        QTest::newRow("24") << 0 << qint64(24) << "24 fps";
        QTest::newRow("25") << 1 << qint64(25) << "25 fps";
        // The drop rate reports 30, the numbers counted in a second, while its description gives
        // the real speed of 29.97.
        QTest::newRow("30 drop") << 2 << qint64(30) << "29.97 fps (drop)";
        QTest::newRow("30") << 3 << qint64(30) << "30 fps";
    }
    void frameRates()
    {
        QFETCH(int, raw);
        QFETCH(qint64, fps);
        QFETCH(QString, description);
        const auto rate = MTCFrameRate::fromRawValue(raw);
        // The result is optional and has to be checked before the lines below dereference it.
        QVERIFY(rate);
        QCOMPARE(rate->rawValue(), raw);
        QCOMPARE(rate->framesPerSecond(), fps);
        QCOMPARE(rate->description(), description);
    }

    void unknownRawRatesGiveNothing()
    {
        // The known values are 0 to 3. These are the neighbours on both sides and one far outside;
        // none may be mapped to a nearby rate.
        QVERIFY(!MTCFrameRate::fromRawValue(4));
        QVERIFY(!MTCFrameRate::fromRawValue(-1));
        QVERIFY(!MTCFrameRate::fromRawValue(int64Max));
    }

    void totalFrames_data()
    {
        QTest::addColumn<TimecodePosition>("position");
        QTest::addColumn<qint64>("total");
        QTest::newRow("1h at 25") << tc(MTCFrameRate::fps25, 1, 0, 0, 0) << qint64(90000);
        QTest::newRow("1h at 24") << tc(MTCFrameRate::fps24, 1, 0, 0, 0) << qint64(86400);
        QTest::newRow("1h at 30") << tc(MTCFrameRate::fps30, 1, 0, 0, 0) << qint64(108000);
        // The same count as at plain 30: 3600 seconds times 30. The frame numbers that drop-frame
        // timecode skips are not subtracted here.
        QTest::newRow("1h at 30 drop") << tc(MTCFrameRate::fps30Drop, 1, 0, 0, 0) << qint64(108000);
        // 1:02:03 is 3723 seconds, times 25 is 93075, plus 4 frames is 93079.
        QTest::newRow("all fields") << tc(MTCFrameRate::fps25, 1, 2, 3, 4) << qint64(((60 + 2) * 60 + 3) * 25 + 4);
        // Fields from a damaged file: the count saturates instead of overflowing.
        QTest::newRow("huge hours") << tc(MTCFrameRate::fps30, int64Max, 0, 0, 0) << qint64(int64Max);
        QTest::newRow("huge negative hours") << tc(MTCFrameRate::fps30, int64Min, 0, 0, 0) << qint64(int64Min);
        QTest::newRow("huge frames") << tc(MTCFrameRate::fps24, 1, 0, 0, int64Max) << qint64(int64Max);
        // The minutes alone exceed the range and are clamped to int64Max before the negative
        // frames are added, which gives -1. Clamping only the final exact sum would give int64Max
        // instead, so the row fixes the order of the steps.
        QTest::newRow("huge minutes, negative frames")
            << tc(MTCFrameRate::fps24, 0, int64Max / 60, 0, int64Min) << qint64(int64Max + int64Min);
    }
    void totalFrames()
    {
        QFETCH(TimecodePosition, position);
        QFETCH(qint64, total);
        QCOMPARE(position.totalFrames(), total);
    }

    void fromTotalFrames_data()
    {
        QTest::addColumn<MTCFrameRate>("rate");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<TimecodePosition>("expected");
        QTest::newRow("1h at 25") << MTCFrameRate(MTCFrameRate::fps25) << qint64(90000)
                                  << tc(MTCFrameRate::fps25, 1, 0, 0, 0);
        // A count below zero gives the zero position, so a position built from a count has no
        // negative fields.
        QTest::newRow("negative") << MTCFrameRate(MTCFrameRate::fps30Drop) << qint64(-5)
                                  << tc(MTCFrameRate::fps30Drop, 0, 0, 0, 0);
        // 24 hours of 3600 seconds at 24 frames make 2073600. The hours go on to 24 and do not
        // return to 0.
        QTest::newRow("no wrap at 24h") << MTCFrameRate(MTCFrameRate::fps24) << qint64(2073600)
                                        << tc(MTCFrameRate::fps24, 24, 0, 0, 0);
        // The expected fields are divided down from the count, so no intermediate value leaves the
        // 64-bit range.
        QTest::newRow("largest count") << MTCFrameRate(MTCFrameRate::fps25) << qint64(int64Max)
                                       << tc(MTCFrameRate::fps25, int64Max / 25 / 3600, (int64Max / 25 / 60) % 60,
                                             (int64Max / 25) % 60, int64Max % 25);
    }
    void fromTotalFrames()
    {
        QFETCH(MTCFrameRate, rate);
        QFETCH(qint64, total);
        QFETCH(TimecodePosition, expected);
        const TimecodePosition position(rate, total);
        QCOMPARE(position, expected);
        // Negative counts were clamped to zero, so only the others can come back unchanged.
        if (total >= 0)
            QCOMPARE(position.totalFrames(), total);
    }

    void addFrames_data()
    {
        QTest::addColumn<TimecodePosition>("start");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<TimecodePosition>("expected");
        // The start counts 59 * 30 + 29 = 1799, and one more is 1800, which divides into
        // 00:01:00:00. Drop-frame timecode would go on to 00:01:00:02; this arithmetic does not
        // skip.
        QTest::newRow("drop frame keeps frame numbers 0 and 1")
            << tc(MTCFrameRate::fps30Drop, 0, 0, 59, 29) << qint64(1) << tc(MTCFrameRate::fps30Drop, 0, 1, 0, 0);
        // 1 - 5 would be -4, and the result is held at zero.
        QTest::newRow("stops at zero") << tc(MTCFrameRate::fps25, 0, 0, 0, 1) << qint64(-5)
                                       << tc(MTCFrameRate::fps25, 0, 0, 0, 0);
        // 59 + 2 = 61 frames, which is two seconds of 30 and one frame.
        QTest::newRow("carry at 30") << tc(MTCFrameRate::fps30, 0, 0, 1, 29) << qint64(2)
                                     << tc(MTCFrameRate::fps30, 0, 0, 2, 1);
        QTest::newRow("carry at 24") << tc(MTCFrameRate::fps24, 0, 0, 1, 23) << qint64(2)
                                     << tc(MTCFrameRate::fps24, 0, 0, 2, 1);
        QTest::newRow("carry into hours")
            << tc(MTCFrameRate::fps25, 0, 59, 59, 24) << qint64(1) << tc(MTCFrameRate::fps25, 1, 0, 0, 0);
        // Adding zero still goes through the count: 75 minutes are 112500 frames, plus 30 is
        // 112530. That is 4501 seconds and 5 frames, or 01:15:01:05.
        QTest::newRow("normalises out-of-range fields")
            << tc(MTCFrameRate::fps25, 0, 75, 0, 30) << qint64(0) << tc(MTCFrameRate::fps25, 1, 15, 1, 5);
        QTest::newRow("saturates upwards") << tc(MTCFrameRate::fps25, 1, 0, 0, 0) << qint64(int64Max)
                                           << TimecodePosition(MTCFrameRate::fps25, int64Max);
        // The start already counts as int64Max, so the 10 frames must not wrap the sum to a
        // negative number and so to zero.
        QTest::newRow("saturates from huge fields") << tc(MTCFrameRate::fps30, int64Max, 59, 59, 29) << qint64(10)
                                                    << TimecodePosition(MTCFrameRate::fps30, int64Max);
        // The start saturates at int64Min, where subtracting 10 more could wrap to a large
        // positive count. It has to end at zero.
        QTest::newRow("saturates downwards")
            << tc(MTCFrameRate::fps30, int64Min, 0, 0, 0) << qint64(-10) << tc(MTCFrameRate::fps30, 0, 0, 0, 0);
    }
    void addFrames()
    {
        QFETCH(TimecodePosition, start);
        QFETCH(qint64, n);
        QFETCH(TimecodePosition, expected);
        TimecodePosition position = start;
        position.addFrames(n);
        QCOMPARE(position, expected);
    }

    void displayString_data()
    {
        QTest::addColumn<TimecodePosition>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("two digits") << tc(MTCFrameRate::fps25, 1, 2, 3, 4) << "01:02:03:04";
        QTest::newRow("zero") << tc(MTCFrameRate::fps30Drop, 0, 0, 0, 0) << "00:00:00:00";
        QTest::newRow("three-digit hours") << tc(MTCFrameRate::fps25, 123, 2, 3, 4) << "123:02:03:04";
        // The text pads to two characters but does not normalise, so 75 minutes stay 75. -5 is
        // already two characters wide and gets no zero.
        QTest::newRow("fields as stored") << tc(MTCFrameRate::fps25, 0, 75, -5, 99) << "00:75:-5:99";
        QTest::newRow("64-bit hours") << tc(MTCFrameRate::fps25, int64Max, 0, 0, 0) << "9223372036854775807:00:00:00";
    }
    void displayString()
    {
        QFETCH(TimecodePosition, position);
        QFETCH(QString, text);
        QCOMPARE(position.displayString(), text);
    }

    void equalityIncludesTheRate()
    {
        QVERIFY(tc(MTCFrameRate::fps30, 1, 2, 3, 4) == tc(MTCFrameRate::fps30, 1, 2, 3, 4));
        // These two have the same fields and the same total count, so equality cannot rest on the
        // count alone.
        QVERIFY(tc(MTCFrameRate::fps30, 1, 2, 3, 4) != tc(MTCFrameRate::fps30Drop, 1, 2, 3, 4));
        QVERIFY(tc(MTCFrameRate::fps30, 1, 2, 3, 4) != tc(MTCFrameRate::fps30, 1, 2, 3, 5));
    }

    void codedForm_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<TimecodePosition>>("expected");
        const std::optional<TimecodePosition> none;
        QTest::newRow("valid") << QByteArray(R"({"frameRate":2,"hours":1,"minutes":2,"seconds":3,"frames":4})")
                               << std::optional(tc(MTCFrameRate::fps30Drop, 1, 2, 3, 4));
        // 5.0 is a whole number and is accepted although it is written as a double; an unknown key
        // is ignored.
        QTest::newRow("whole double, extra key")
            << QByteArray(R"({"frameRate":1,"hours":5.0,"minutes":0,"seconds":0,"frames":0,"x":"y"})")
            << std::optional(tc(MTCFrameRate::fps25, 5, 0, 0, 0));
        // Only the rate is checked against a range. The other fields are kept as read, so that a
        // position is written back as it came.
        QTest::newRow("out-of-range fields kept")
            << QByteArray(R"({"frameRate":0,"hours":-1,"minutes":99,"seconds":0,"frames":0})")
            << std::optional(tc(MTCFrameRate::fps24, -1, 99, 0, 0));
        QTest::newRow("rate 4") << QByteArray(R"({"frameRate":4,"hours":1,"minutes":2,"seconds":3,"frames":4})")
                                << none;
        QTest::newRow("no frames") << QByteArray(R"({"frameRate":1,"hours":1,"minutes":2,"seconds":3})") << none;
        // A fraction fails the whole position and is not rounded; the string in the next row is
        // not converted either.
        QTest::newRow("fraction") << QByteArray(R"({"frameRate":1,"hours":1.5,"minutes":2,"seconds":3,"frames":4})")
                                  << none;
        QTest::newRow("string") << QByteArray(R"({"frameRate":1,"hours":"1","minutes":2,"seconds":3,"frames":4})")
                                << none;
        // 1e300 is a whole number as a double, so a test for fractions alone would let it through.
        // Its range has to be tested before the conversion, because converting an out-of-range
        // double to an integer is undefined.
        QTest::newRow("beyond 64 bits") << QByteArray(
            R"({"frameRate":1,"hours":1e300,"minutes":2,"seconds":3,"frames":4})")
                                        << none;
        QTest::newRow("not an object") << QByteArray("[1,2,3,4,5]") << none;
    }
    void codedForm()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<TimecodePosition>, expected);
        const QJsonDocument document = QJsonDocument::fromJson(json);
        // A document is not itself a value, so it is unwrapped by kind. The array row reaches
        // fromJson as an array and tests that other kinds of value are refused.
        const QJsonValue value = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
        const std::optional<TimecodePosition> decoded = TimecodePosition::fromJson(value);
        QCOMPARE(decoded, expected);
        // Writing a decoded position and reading it again must give the same one, also when its
        // fields are out of range.
        if (decoded)
            QCOMPARE(TimecodePosition::fromJson(decoded->toJson()), decoded);
    }

    void codedFormKeepsLargeValuesExact()
    {
        // A double holds whole numbers exactly only up to 2^53, and int64Max would round up to
        // 2^63. Going through text shows that the digits survive both writing and parsing.
        const TimecodePosition position = tc(MTCFrameRate::fps30, int64Max, int64Min, 0, 1);
        const QByteArray text = QJsonDocument(position.toJson()).toJson(QJsonDocument::Compact);
        QCOMPARE(TimecodePosition::fromJson(QJsonDocument::fromJson(text).object()), std::optional(position));
    }
};

QTEST_GUILESS_MAIN(TestTimecodePosition)
#include "tst_TimecodePosition.moc"
