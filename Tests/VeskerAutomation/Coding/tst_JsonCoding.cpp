/*
 * Checks the JSON layer from both ends: text produced by JsonWriter is compared with exact bytes,
 * and text handed to JsonRead must give the right value or the right failure message. Several
 * tests close the loop by reading back what was just written, so the two sides are held to one
 * format. Single values pass through a small helper that reports the outcome as a string, where an
 * empty string means the read succeeded. The table-driven tests take their input and expected
 * result from rows, and no state is shared between tests.
 */
#include "VeskerAutomation/SessionTestSupport.h"

#include <QTest>
#include <QTimeZone>

#include <bit>
#include <cmath>
#include <limits>

namespace {

// Wraps the value in a one-element array and runs the read on that element, so a bare number,
// string or null can be tested without building a document each time. The value must be the text
// of one JSON value: only the first element is looked at, and empty text would leave nothing to
// dereference. The result is the failure message, or an empty string when the read went through.
// The returned 0 carries no meaning; results leave through the captures of the read callback.
QString readFailure(const QByteArray& value, std::function<void(const JsonValue&)> read)
{
    return decodeFailure("[" + value + "]", [&](const JsonValue& list) {
        read(*JsonRead::array(list).begin());
        return 0;
    });
}

} // namespace

// Qt Test runs each private slot as a test and pairs a slot with the one of the same name plus
// "_data", running it once per row. QFETCH finds columns by name and type, so renaming a column or
// changing its type means changing the matching fetch too. A pair need not stand side by side: the
// date reading rows are separated from their test by the pair for written dates.
class TestJsonCoding : public QObject {
    Q_OBJECT

private slots:
    // Fixes the layout byte by byte: two spaces per level, a space after the colon only in
    // indented containers, empty containers closed on the same line, and a newline after the
    // outermost container.
    void writesIndentedWithChosenContainersOnOneLine()
    {
        std::string text;
        JsonWriter writer(text);
        writer.beginObject();
        writer.key("list");
        writer.beginArray();
        for (int i = 0; i < 2; ++i) {
            // The request covers one container and all that is nested in it, so it is repeated for
            // every element. Here "inner" and "a" stay on their parent's line, while "nested",
            // written later without a request, is indented again.
            writer.writeNextOnOneLine();
            writer.beginObject();
            writer.key("n");
            writer.writeInt(i);
            writer.key("inner");
            writer.beginObject();
            writer.endObject();
            writer.key("a");
            writer.beginArray();
            writer.writeBool(true);
            writer.writeDouble(0.5);
            writer.endArray();
            writer.endObject();
        }
        writer.endArray();
        writer.key("empty");
        writer.beginArray();
        writer.endArray();
        writer.key("nested");
        writer.beginObject();
        writer.key("x");
        writer.writeString("y");
        writer.endObject();
        writer.endObject();
        QCOMPARE(QByteArray::fromStdString(text), QByteArray("{\n"
                                                             "  \"list\": [\n"
                                                             "    {\"n\":0,\"inner\":{},\"a\":[true,0.5]},\n"
                                                             "    {\"n\":1,\"inner\":{},\"a\":[true,0.5]}\n"
                                                             "  ],\n"
                                                             "  \"empty\": [],\n"
                                                             "  \"nested\": {\n"
                                                             "    \"x\": \"y\"\n"
                                                             "  }\n"
                                                             "}\n"));
    }

    // Each text serves as both key and value, so escaping is exercised in both places. The numbers
    // are unrelated to the texts and merely share the rows.
    void textAndNumbersSurviveTheRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("plain") << "Kick" << 5.0;
        QTest::newRow("escapes") << "\"\\/\b\f\n\r\t\x01\x1f\x7f" << -0.1;
        QTest::newRow("unicode") << "Grüße ✓ 🎚" << 1e-300;
        QTest::newRow("empty") << "" << 1.7976931348623157e308;
        QTest::newRow("long") << QString(5000, u'x') << -2200.25;
    }

    void textAndNumbersSurviveTheRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        std::string json;
        JsonWriter writer(json);
        writer.beginObject();
        writer.key(text);
        writer.writeString(text);
        writer.key("number");
        writer.writeDouble(number);
        writer.endObject();
        ParsedJson parsed(QByteArray::fromStdString(json));
        const JsonRead::Object object = JsonRead::object(parsed.root());
        // A string_view does not own its bytes, so the UTF-8 copy is kept in a named variable that
        // outlives the lookup.
        const QByteArray key = text.toUtf8();
        QCOMPARE(JsonRead::stringField(object, std::string_view(key.constData(), std::size_t(key.size()))), text);
        // QCOMPARE allows a small tolerance between doubles, so this shows only that the number is
        // close; doublesReadBackBitForBit compares the exact bits.
        QCOMPARE(JsonRead::numberField(object, "number"), number);
    }

    // Values without a JSON form are replaced, so the output stays parseable: NaN becomes 0,
    // negative infinity the lowest finite double, and an invalid date the start of 1970. The last
    // date is 17:05:00.058 at one hour east of UTC, which is written as 16:05:00Z with the
    // milliseconds dropped.
    void neverWritesWhatJsonCannotHold()
    {
        std::string json;
        JsonWriter writer(json);
        writer.beginArray();
        writer.writeDouble(std::nan(""));
        writer.writeDouble(-std::numeric_limits<double>::infinity());
        writer.writeInt(std::numeric_limits<std::int64_t>::min());
        writer.writeDate(QDateTime());
        writer.writeDate(QDateTime(QDate(2024, 3, 3), QTime(17, 5, 0, 58), QTimeZone(3600)));
        writer.endArray();
        QCOMPARE(QByteArray::fromStdString(json),
                 QByteArray(
                     "[\n  0,\n  -1.7976931348623157e+308,\n  -9223372036854775808,\n  \"1970-01-01T00:00:00Z\",\n"
                     "  \"2024-03-03T16:05:00Z\"\n]\n"));
    }

    void doublesReadBackBitForBit_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("whole") << 5.0 << QByteArray("5");
        QTest::newRow("fraction") << -0.1 << QByteArray("-0.1");
        QTest::newRow("zero") << 0.0 << QByteArray("0");
        // The fraction is needed to keep the sign, since "-0" read as an integer is plain 0.
        QTest::newRow("negative zero") << -0.0 << QByteArray("-0.0");
        QTest::newRow("1e308") << 1e308 << QByteArray("1e+308");
        QTest::newRow("largest") << std::numeric_limits<double>::max() << QByteArray("1.7976931348623157e+308");
        QTest::newRow("smallest") << 5e-324 << QByteArray("5e-324");
        QTest::newRow("2^53") << 9007199254740992.0 << QByteArray("9007199254740992");
        QTest::newRow("-2^53") << -9007199254740992.0 << QByteArray("-9007199254740992");
        QTest::newRow("2^63") << 9223372036854775808.0 << QByteArray("9223372036854775808");
        QTest::newRow("-2^63") << -9223372036854775808.0 << QByteArray("-9223372036854775808");
        // Doubles just beyond 2^63 are 2048 apart, so this is the first one below -2^63. It marks
        // where whole numbers on the negative side change from plain digits to an exponent.
        QTest::newRow("below -2^63") << -9223372036854777856.0 << QByteArray("-9.223372036854778e+18");
        QTest::newRow("2^64") << 18446744073709551616.0 << QByteArray("1.8446744073709552e+19");
        QTest::newRow("beyond 64 bits") << -92233720368547758072.5 << QByteArray("-9.223372036854776e+19");
        QTest::newRow("beyond 64 bits, 21 digits") << 123456789012345680000.0 << QByteArray("1.2345678901234568e+20");
    }

    // The shortest text that reads back as the same double, sign of zero included.
    void doublesReadBackBitForBit()
    {
        QFETCH(double, number);
        QFETCH(QByteArray, written);
        std::string json;
        JsonWriter(json).writeDouble(number);
        QCOMPARE(QByteArray::fromStdString(json), written);
        // Starts at a number that no row uses, so a read that stored nothing would not pass
        // unnoticed.
        double read = 1;
        QCOMPARE(readFailure(written, [&](const JsonValue& v) { read = JsonRead::number(v); }), QString());
        // Comparing bits rather than values tells 0.0 from -0.0 and leaves no room for rounding
        // differences.
        QCOMPARE(std::bit_cast<quint64>(read), std::bit_cast<quint64>(number));
    }

    void integerDigitsBeyond64BitsReadAsADouble_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<double>("read");
        QTest::newRow("negative") << QByteArray("-92233720368547758080") << -92233720368547758080.0;
        // One below the 64-bit minimum has no double of its own and rounds to -2^63.
        QTest::newRow("-2^63 - 1") << QByteArray("-9223372036854775809") << -9223372036854775808.0;
        QTest::newRow("2^64") << QByteArray("18446744073709551616") << 18446744073709551616.0;
        QTest::newRow("30 digits") << QByteArray("100000000000000000000000000000") << 1e29;
    }

    // The string comes first and has an escaped quote directly before its digits. Code that took
    // this quote for the end of the string would treat the digits as a number and alter the text.
    void integerDigitsBeyond64BitsReadAsADouble()
    {
        QFETCH(QByteArray, value);
        QFETCH(double, read);
        // Digits inside a string stay as they are, escaped quotes included.
        const QByteArray text = "[\"x\\\"-92233720368547758080 \", " + value + "]";
        ParsedJson parsed(text);
        const simdjson::dom::array list = JsonRead::array(parsed.root());
        JsonValue first, second;
        QCOMPARE(list.at(0).get(first), simdjson::SUCCESS);
        QCOMPARE(list.at(1).get(second), simdjson::SUCCESS);
        QCOMPARE(JsonRead::string(first), QStringLiteral("x\"-92233720368547758080 "));
        QCOMPARE(JsonRead::number(second), read);
    }

    void integersMustBeWhole_data()
    {
        // A plain literal streamed into a row becomes a QString, which is why the QByteArray
        // columns need an explicit constructor and the failure column does not.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("read");
        QTest::addColumn<QString>("failure");
        QTest::newRow("integer") << QByteArray("42") << qint64(42) << "";
        QTest::newRow("whole double") << QByteArray("5.0") << qint64(5) << "";
        QTest::newRow("exponent") << QByteArray("1e3") << qint64(1000) << "";
        QTest::newRow("smallest") << QByteArray("-9223372036854775808") << std::numeric_limits<qint64>::min() << "";
        QTest::newRow("fraction") << QByteArray("5.5") << qint64(0) << "Expected an integer but found 5.5.";
        QTest::newRow("above 64 bits") << QByteArray("9223372036854775808") << qint64(0) << "does not fit";
        QTest::newRow("double above 64 bits") << QByteArray("9.3e18") << qint64(0) << "does not fit";
        // The message has to quote the digits as they stood in the input, not the rounded double
        // they would otherwise read as.
        QTest::newRow("integer digits beyond 64 bits")
            << QByteArray("-92233720368547758080") << qint64(0) << "The number -92233720368547758080 does not fit";
        QTest::newRow("text") << QByteArray("\"5\"") << qint64(0) << "Expected an integer but found a string instead.";
        QTest::newRow("boolean") << QByteArray("true") << qint64(0)
                                 << "Expected an integer but found a boolean instead.";
        QTest::newRow("null") << QByteArray("null") << qint64(0) << "Expected an integer but found null instead.";
    }

    void integersMustBeWhole()
    {
        QFETCH(QByteArray, value);
        QFETCH(qint64, read);
        QFETCH(QString, failure);
        std::int64_t result = 0;
        const QString message = readFailure(value, [&](const JsonValue& v) { result = JsonRead::integer(v); });
        // An empty expectation needs its own branch, because every string contains the empty
        // string and an unexpected failure would pass.
        QVERIFY2(failure.isEmpty() ? message.isEmpty() : message.contains(failure), qPrintable(message));
        // Failing rows expect 0, the initial value, which shows that a refused number never
        // reaches the assignment.
        QCOMPARE(result, read);
    }

    // An empty "utc" marks text that must be refused.
    void datesAreWholeSecondsWithAZone_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("utc");
        QTest::newRow("Z") << QByteArray("2024-03-03T16:05:00Z") << "2024-03-03T16:05:00Z";
        QTest::newRow("offset") << QByteArray("2024-03-03T18:05:00+02:00") << "2024-03-03T16:05:00Z";
        // 23:35 plus 7:30 is 31:05, so the UTC time falls at 07:05 on the next day.
        QTest::newRow("negative offset") << QByteArray("2024-03-03T23:35:00-07:30") << "2024-03-04T07:05:00Z";
        QTest::newRow("leap day") << QByteArray("2024-02-29T00:00:00Z") << "2024-02-29T00:00:00Z";
        QTest::newRow("fraction") << QByteArray("2024-03-03T16:05:00.058Z") << "";
        QTest::newRow("no zone") << QByteArray("2024-03-03T16:05:00") << "";
        QTest::newRow("space") << QByteArray("2024-03-03 16:05:00Z") << "";
        QTest::newRow("lower-case z") << QByteArray("2024-03-03T16:05:00z") << "";
        QTest::newRow("no seconds") << QByteArray("2024-03-03T16:05Z") << "";
        QTest::newRow("month 13") << QByteArray("2024-13-03T16:05:00Z") << "";
        QTest::newRow("hour 24") << QByteArray("2024-03-03T24:00:00Z") << "";
        QTest::newRow("not a leap year") << QByteArray("2023-02-29T00:00:00Z") << "";
        QTest::newRow("offset without colon") << QByteArray("2024-03-03T16:05:00+0200") << "";
        QTest::newRow("date only") << QByteArray("2024-03-03") << "";
        // The ends of the calendar the file can hold, and offsets that would carry a time past them.
        QTest::newRow("first second") << QByteArray("0001-01-01T00:00:00Z") << "0001-01-01T00:00:00Z";
        QTest::newRow("last second") << QByteArray("9999-12-31T23:59:59Z") << "9999-12-31T23:59:59Z";
        // The year limit applies to the UTC time, not to the digits in the text. One minute east
        // gives 23:58:59 and is accepted, whereas one minute west in the next row gives 00:00:59
        // in year 10000 and is refused.
        QTest::newRow("last second, east of UTC") << QByteArray("9999-12-31T23:59:59+00:01") << "9999-12-31T23:58:59Z";
        QTest::newRow("into year 10000") << QByteArray("9999-12-31T23:59:59-00:01") << "";
        QTest::newRow("into year 0") << QByteArray("0001-01-01T00:00:00+00:01") << "";
        QTest::newRow("year 0") << QByteArray("0000-06-01T00:00:00Z") << "";
    }

    // Dates outside years 1 to 9999 are clamped to the nearest end instead of being written in a
    // form the reader refuses.
    void writtenDatesReadBack_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("written");
        QTest::newRow("first second") << QDateTime(QDate(1, 1, 1), QTime(0, 0, 0), Qt::UTC) << "0001-01-01T00:00:00Z";
        QTest::newRow("last second") << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC)
                                     << "9999-12-31T23:59:59Z";
        QTest::newRow("year 10000") << QDateTime(QDate(10000, 1, 1), QTime(0, 0, 30), Qt::UTC)
                                    << "9999-12-31T23:59:59Z";
        // QDate has no year 0, so the last day of year -1 is the day right before 0001-01-01.
        QTest::newRow("before year 1") << QDateTime(QDate(-1, 12, 31), QTime(23, 59, 0), Qt::UTC)
                                       << "0001-01-01T00:00:00Z";
        // The local year is still 9999, but one minute west of UTC makes it 00:00:59 in year
        // 10000, so clamping has to follow the conversion to UTC.
        QTest::newRow("local zone past the end")
            << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), QTimeZone(-60)) << "9999-12-31T23:59:59Z";
    }

    // Whatever the writer is given, the reader takes what it writes.
    void writtenDatesReadBack()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, written);
        std::string json;
        JsonWriter writer(json);
        writer.writeDate(date);
        QCOMPARE(QString::fromStdString(json), '"' + written + '"');
        QDateTime read;
        QCOMPARE(readFailure(QByteArray::fromStdString(json), [&](const JsonValue& v) { read = JsonRead::date(v); }),
                 QString());
        // In UTC the ISO format ends in "Z" and leaves out milliseconds, so it can be matched
        // directly with the written text.
        QCOMPARE(read.toUTC().toString(Qt::ISODate), written);
    }

    // Malformed text and dates out of range must give the same message, compared in full and not
    // just in part.
    void datesAreWholeSecondsWithAZone()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, utc);
        QDateTime read;
        const QString message = readFailure("\"" + text + "\"", [&](const JsonValue& v) { read = JsonRead::date(v); });
        if (utc.isEmpty()) {
            QCOMPARE(message, QStringLiteral("Expected date string to be ISO8601-formatted."));
        } else {
            QCOMPARE(message, QString());
            QCOMPARE(read.toUTC().toString(Qt::ISODate), utc);
        }
    }

    void uuidsAreThirtySixCharactersOfEitherCase_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("upper") << QByteArray("6F9619FF-8B86-D011-B42D-00C04FC964FF") << true;
        QTest::newRow("lower") << QByteArray("6f9619ff-8b86-d011-b42d-00c04fc964ff") << true;
        // The nil UUID is valid input, so a null QUuid cannot be used as a sign of failure.
        QTest::newRow("nil") << QByteArray("00000000-0000-0000-0000-000000000000") << true;
        QTest::newRow("braces") << QByteArray("{6F9619FF-8B86-D011-B42D-00C04FC964FF}") << false;
        QTest::newRow("no hyphens") << QByteArray("6F9619FF8B86D011B42D00C04FC964FF") << false;
        // Still 36 characters long, so a check of the length alone would let it through.
        QTest::newRow("hyphen moved") << QByteArray("6F9619F-F8B86-D011-B42D-00C04FC964FF") << false;
        QTest::newRow("not hex") << QByteArray("6F9619FF-8B86-D011-B42D-00C04FC964FG") << false;
    }

    void uuidsAreThirtySixCharactersOfEitherCase()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QUuid read;
        const QString message = readFailure("\"" + text + "\"", [&](const JsonValue& v) { read = JsonRead::uuid(v); });
        QCOMPARE(message.isEmpty(), valid);
        if (valid) {
            std::string written;
            JsonWriter(written).writeUuid(read);
            // Either case is read, but the writer always gives upper case without braces, so the
            // lower-case row does not come back as it was typed.
            QCOMPARE(QByteArray::fromStdString(written), "\"" + text.toUpper() + "\"");
        }
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestJsonCoding)
#include "tst_JsonCoding.moc"
