/*
 * Checks an automation pass as data, without an engine: the duration text worked out from its
 * events, and the JSON form of events and passes. The duration rows build a pass from bare
 * offsets. The decoding rows feed one event as text and compare the start of the error message,
 * where an empty expectation means that the text must decode. The last two tests compare encoded
 * bytes exactly and tell an absent starting state from an empty one.
 */
#include "VeskerAutomation/SessionTestSupport.h"

#include "VeskerAutomation/Automation/AutomationPass.h"
#include "VeskerAutomation/Coding/ChannelKindCoding.h"

#include <QTest>

#include <limits>

class TestAutomationPass : public QObject {
    Q_OBJECT

private slots:
    void durationIsTheLastEventsOffset_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<QList<qint64>>("offsets");
        QTest::addColumn<QString>("duration");
        QTest::newRow("no events") << int(MTCFrameRate::fps25) << QList<qint64>{} << "0:00";
        // 4500 frames at 25 per second are 180 seconds, and the event before it adds nothing.
        QTest::newRow("25 fps") << int(MTCFrameRate::fps25) << QList<qint64>{0, 4500} << "3:00";
        // 1799 / 30 is 59.97 seconds; the part of a second is cut off, not rounded.
        QTest::newRow("frames dropped") << int(MTCFrameRate::fps30) << QList<qint64>{1799} << "0:59";
        QTest::newRow("drop frame counts 30") << int(MTCFrameRate::fps30Drop) << QList<qint64>{1800} << "1:00";
        QTest::newRow("24 fps") << int(MTCFrameRate::fps24) << QList<qint64>{24 * 61} << "1:01";
        // The list is not sorted first: the last entry, 25, gives one second although 9000 is the
        // larger offset.
        QTest::newRow("last in list order") << int(MTCFrameRate::fps25) << QList<qint64>{9000, 25} << "0:01";
        // 112500 frames are 4500 seconds, and the minutes run on past 59.
        QTest::newRow("no hours") << int(MTCFrameRate::fps25) << QList<qint64>{4500 * 25} << "75:00";
        // Offsets from a damaged file: divided only, so nothing overflows.
        QTest::newRow("largest offset") << int(MTCFrameRate::fps25) << QList<qint64>{std::numeric_limits<qint64>::max()}
                                        << "6148914691236517:12";
        // Division cuts towards zero and the remainder keeps the sign, so both parts come out
        // negative.
        QTest::newRow("smallest offset") << int(MTCFrameRate::fps25)
                                         << QList<qint64>{std::numeric_limits<qint64>::min()}
                                         << "-6148914691236517:-12";
    }

    void durationIsTheLastEventsOffset()
    {
        QFETCH(int, rate);
        QFETCH(QList<qint64>, offsets);
        QFETCH(QString, duration);
        AutomationPass pass;
        // The dereference needs a known raw rate; the rows take theirs from the enumeration.
        pass.frameRate = *MTCFrameRate::fromRawValue(rate);
        for (qint64 offset : offsets)
            pass.events.append({offset, ChannelKind::input(1), PassEventValue::fader(0)});
        QCOMPARE(pass.duration(), duration);
    }

    // The failure column holds the beginning of the message: the path to the bad value, then the
    // reason.
    void eventValuesAndKindsReadStrictly_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("failure");
        QTest::newRow("fader") << QByteArray(
            R"({"frameOffset":3,"kind":{"group":{"_0":2}},"value":{"fader":{"_0":64}}})")
                               << "";
        // Extra keys are passed over both beside the case name and beside the number.
        QTest::newRow("unknown key beside the case")
            << QByteArray(R"({"frameOffset":3,"kind":{"input":{"_0":5},"x":1},"value":{"fader":{"_0":64},"y":{}}})")
            << "";
        QTest::newRow("stereo ignores its contents")
            << QByteArray(R"({"frameOffset":3,"kind":{"stereo":{"_0":9}},"value":{"fader":{"_0":1}}})") << "";
        // Exactly one case must be named: none and two fail with the same message.
        QTest::newRow("kind of no case") << QByteArray(R"({"frameOffset":3,"kind":{},"value":{"fader":{"_0":64}}})")
                                         << "kind: Invalid number of keys found, expected one.";
        QTest::newRow("kind of two cases")
            << QByteArray(R"({"frameOffset":3,"kind":{"input":{"_0":1},"group":{"_0":1}},"value":{"fader":{"_0":64}}})")
            << "kind: Invalid number of keys found, expected one.";
        QTest::newRow("input number not whole")
            << QByteArray(R"({"frameOffset":3,"kind":{"input":{"_0":1.5}},"value":{"fader":{"_0":64}}})")
            << "kind: Expected an integer";
        // The contents of stereo do not matter, but it must still be an object.
        QTest::newRow("stereo not an object")
            << QByteArray(R"({"frameOffset":3,"kind":{"stereo":true},"value":{"fader":{"_0":64}}})")
            << "kind: Expected an object";
        QTest::newRow("value of two cases")
            << QByteArray(R"({"frameOffset":3,"kind":{"stereo":{}},"value":{"fader":{"_0":64},"switches":{}}})")
            << "value: Invalid number of keys found, expected one.";
        QTest::newRow("fader without number")
            << QByteArray(R"({"frameOffset":3,"kind":{"stereo":{}},"value":{"fader":{}}})")
            << R"(value.fader: No value for key "_0".)";
        // The number 1 does not pass for true.
        QTest::newRow("switch flag as number") << QByteArray(
            R"({"frameOffset":3,"kind":{"stereo":{}},"value":{"switches":{"monMuted":1,"auxMuted":false,"eqOn":false,"chanMuted":false}}})")
                                               << "value.switches.monMuted: Expected a boolean";
        // The missing key belongs to the event itself, so no path stands before the message.
        QTest::newRow("no frame offset") << QByteArray(R"({"kind":{"stereo":{}},"value":{"fader":{"_0":1}}})")
                                         << R"(No value for key "frameOffset".)";
    }

    void eventValuesAndKindsReadStrictly()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, failure);
        const QString message = decodeFailure(json, TimedEvent::decode);
        if (failure.isEmpty())
            QCOMPARE(message, QString());
        else
            QVERIFY2(message.startsWith(failure), qPrintable(message));
    }

    void eventsAreWrittenInTheirCodedForm()
    {
        // The bytes are compared whole, so the order of the keys is part of the form.
        QCOMPARE(encodeText(TimedEvent{7, ChannelKind::input(3), PassEventValue::fader(64)}),
                 QByteArray(R"({"frameOffset":7,"kind":{"input":{"_0":3}},"value":{"fader":{"_0":64}}})"));
        QCOMPARE(
            encodeText(TimedEvent{0, ChannelKind::stereo(), PassEventValue::switches(true, false, true, false)}),
            QByteArray(
                R"({"frameOffset":0,"kind":{"stereo":{}},"value":{"switches":{"monMuted":true,"auxMuted":false,"eqOn":true,"chanMuted":false}}})"));
        const TimedEvent read = decodeText(
            R"({"frameOffset":3,"kind":{"input":{"_0":5},"x":1},"value":{"fader":{"_0":64}}})", TimedEvent::decode);
        QCOMPARE(read, (TimedEvent{3, ChannelKind::input(5), PassEventValue::fader(64)}));
    }

    void aStartingStateIsOptionalButAnEmptyOneIsKept()
    {
        // The object is left open here; each check below closes it with its own ending.
        const QByteArray head =
            R"({"id":"A1B2C3D4-E5F6-4711-8899-AABBCCDDEEFF","name":"T","createdAt":"2024-01-01T00:00:00Z","frameRate":0,"startTimecode":{"frameRate":0,"hours":0,"minutes":0,"seconds":0,"frames":0},"events":[])";
        QVERIFY(!decodeText(head + "}", AutomationPass::decode).initialState);
        // A null counts as absent, while the empty list below is a state of its own.
        QVERIFY(!decodeText(head + R"(,"initialState":null})", AutomationPass::decode).initialState);
        QCOMPARE(decodeText(head + R"(,"initialState":[]})", AutomationPass::decode).initialState,
                 QList<ChannelSnapshot>());
        // An absent state is left out when writing and not written as null, so reading it again
        // gives an absent state.
        QVERIFY(!encodeText(decodeText(head + "}", AutomationPass::decode)).contains("initialState"));
    }
};

QTEST_GUILESS_MAIN(TestAutomationPass)
#include "tst_AutomationPass.moc"
