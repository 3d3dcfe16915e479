/*
 * Checks how a session document is read from JSON text and written back, without a controller or
 * stores. Most tests take the text of the valid fixture, replace one passage, decode it and
 * compare the result key by key with the unpatched fixture or with a default document. That pins
 * down which damage costs a single top-level key, which damage makes the text no session at all,
 * and which of several equal keys counts. The remaining tests cover the other direction: the exact
 * written form, and that written text reads back to the same values.
 */
#include "Support/TestFiles.h"
#include "VeskerAutomation/SessionTestSupport.h"

#include "VeskerAutomation/Session/SessionDocument.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <bit>
#include <limits>

namespace {

using TestFiles::fixture;

// For texts that have to decode: a failure ends the whole test program through qFatal, as there is
// no document to return. Keys that fell back are not looked at, so a caller that cares has to
// check them itself.
SessionDocument decodeWhole(const QByteArray& text)
{
    SessionDocument::Decoding decoding = SessionDocument::decode(text);
    if (!decoding.document)
        qFatal("document does not decode: %s", qPrintable(decoding.error));
    return *decoding.document;
}

// Keeps the order and drops the reasons, so a test can compare the list in one step and look at
// the wording separately.
QStringList keys(const QList<SessionDocument::FallenBackKey>& fallenBack)
{
    QStringList result;
    for (const auto& each : fallenBack)
        result << each.key;
    return result;
}

// Whether one top-level key holds the same in both documents.
bool sameKey(const SessionDocument& a, const SessionDocument& b, const QString& key)
{
    if (key == u"formatVersion")
        return a.formatVersion == b.formatVersion;
    if (key == u"createdAt")
        return a.createdAt == b.createdAt;
    if (key == u"modifiedAt")
        return a.modifiedAt == b.modifiedAt;
    if (key == u"snapshots")
        return a.snapshots == b.snapshots;
    if (key == u"passes")
        return a.passes == b.passes;
    if (key == u"channelLabels")
        return a.channelLabels == b.channelLabels;
    if (key == u"manualSettings")
        return a.manualSettings == b.manualSettings;
    if (key == u"masterSection")
        return a.masterSection == b.masterSection;
    if (key == u"defaultSnapshotID")
        return a.defaultSnapshotID == b.defaultSnapshotID;
    if (key == u"startLocator")
        return a.startLocator == b.startLocator;
    if (key == u"endLocator")
        return a.endLocator == b.endLocator;
    // A new top-level key needs a branch above as well as an entry in allKeys. Without the branch
    // the run ends here, where a plain return value could pass as a result.
    qFatal("unknown key %s", qPrintable(key));
}

// The order matters: theWrittenFormIsTheOriginalsForm() walks this list and expects the keys in
// the written text in the same sequence.
const QStringList allKeys{"formatVersion", "createdAt",      "modifiedAt",    "snapshots",         "passes",
                          "channelLabels", "manualSettings", "masterSection", "defaultSnapshotID", "startLocator",
                          "endLocator"};

} // namespace

class TestSessionDocument : public QObject {
    Q_OBJECT

    QByteArray valid_;

private slots:
    // Runs once, before any _data function, so data rows may use valid_ too. Tests patch a copy
    // and leave the member as it is, since later ones start from it.
    void initTestCase() { valid_ = fixture(QStringLiteral(VESKER_TEST_SOURCE_DIR "/fixtures/valid.vesker")); }

    void readsAValidFileWhole()
    {
        const SessionDocument::Decoding decoding = SessionDocument::decode(valid_);
        QVERIFY(decoding.document);
        // A document alone proves little, since a damaged key would quietly hold its default; the
        // empty list shows that no key fell back.
        QVERIFY(decoding.fallenBack.isEmpty());
        const SessionDocument& d = *decoding.document;
        QCOMPARE(d.createdAt, utc("2024-03-03T16:05:00Z"));
        QCOMPARE(d.snapshots.size(), 1);
        QCOMPARE(d.snapshots[0].channels.size(), 3);
        QCOMPARE(d.snapshots[0].channels[0].manualSettings->micTrim, -40.5);
        // Manual settings are optional in a snapshot channel. A channel stored without them has to
        // stay without, not get a record of default values.
        QVERIFY(!d.snapshots[0].channels[1].manualSettings);
        QCOMPARE(d.snapshots[0].channels[2].kind, ChannelKind::stereo());
        QCOMPARE(d.passes.size(), 1);
        const AutomationPass& pass = d.passes[0];
        QCOMPARE(pass.frameRate, MTCFrameRate::fps25);
        QCOMPARE(pass.startTimecode, TimecodePosition(MTCFrameRate::fps25, 1, 0, 0, 0));
        QCOMPARE(pass.events.size(), 3);
        QCOMPARE(pass.events[0].value, PassEventValue::fader(64));
        QCOMPARE(pass.events[1].value, PassEventValue::switches(false, false, true, false));
        QCOMPARE(pass.events[2].kind, ChannelKind::group(8));
        QCOMPARE(pass.duration(), QStringLiteral("3:00"));
        QCOMPARE(pass.initialState->size(), 1);
        QCOMPARE(d.channelLabels.value("input-10"), (ChannelLabel{"Kick", "E0553F"}));
        QCOMPARE(d.manualSettings.size(), 2);
        // The manual record of a channel at the top level is separate from the one inside a
        // snapshot, which holds -40.5 for its first channel above.
        QCOMPARE(d.manualSettings.value("input-3").micTrim, -67.0);
        QCOMPARE(d.masterSection.effectsReturns.size(), 4);
        QCOMPARE(d.masterSection.effectsReturns[2].level, 64.5);
        QCOMPARE(d.defaultSnapshotID, d.snapshots[0].id);
        QCOMPARE(d.endLocator, TimecodePosition(MTCFrameRate::fps25, 1, 3, 0, 12));
    }

    void writesAReadFileBackInTheSameText()
    {
        // The fixture is laid out as the writer lays out a file: keys in record order, each
        // event, snapshot channel, label and manual record on a line of its own.
        const std::string written = decodeWhole(valid_).encode();
        // Compares bytes, so spacing and line breaks count as well. Whoever edits the fixture has
        // to keep to the writer's layout, or this test fails although the content is right.
        QCOMPARE(QByteArray::fromStdString(written), valid_);
    }

    // Each row replaces one passage, which must occur exactly once in the fixture. The fallenBack
    // column lists the keys expected to fall back to their defaults, reason is a part of the first
    // one's message, and alsoDiffer names keys that still read but now hold another value. An
    // empty fallenBack list means the change has to be accepted.
    void oneChangeFallsBackOnlyItsKey_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QStringList>("fallenBack");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("alsoDiffer");

        const QString snapshotID = R"("id": "6F9619FF-8B86-D011-B42D-00C04FC964FF")";
        const QString firstEvent = R"({"frameOffset":0,"kind":{"input":{"_0":3}},"value":{"fader":{"_0":64}}})";
        // Misspelling the key removes it while the text stays valid JSON. A missing key is
        // reported with the path of the record that lacks it, a bad value with the path of the
        // value itself.
        QTest::newRow("snapshot without channels") << R"("channels": [)"
                                                   << R"("channelz": [)" << QStringList{"snapshots"}
                                                   << R"(snapshots[0]: No value for key "channels".)" << QStringList{};
        // Fractions of a second are refused, not rounded, even though a general ISO 8601 parser
        // would take them.
        QTest::newRow("snapshot date with fraction")
            << R"("2024-03-03T16:10:00Z")"
            << R"("2024-03-03T16:10:00.058Z")" << QStringList{"snapshots"}
            << "snapshots[0].createdAt: Expected date string to be ISO8601-formatted." << QStringList{};
        // The last group has 11 digits here where a UUID has 12.
        QTest::newRow("snapshot id too short")
            << snapshotID << R"("id": "6F9619FF-8B86-D011-B42D-00C04FC964F")" << QStringList{"snapshots"}
            << "snapshots[0].id: Attempted to decode UUID from invalid UUID string." << QStringList{};
        // QUuid::fromString accepts braces, so this row holds the reader to the stricter form
        // without them.
        QTest::newRow("snapshot id in braces")
            << snapshotID << R"("id": "{6F9619FF-8B86-D011-B42D-00C04FC964FF}")" << QStringList{"snapshots"}
            << "snapshots[0].id: Attempted" << QStringList{};
        // The row names no key as different, so the id in lower case has to give the same value as
        // in upper case.
        QTest::newRow("lower-case pass id reads")
            << "A1B2C3D4-E5F6-4711-8899-AABBCCDDEEFF"
            << "a1b2c3d4-e5f6-4711-8899-aabbccddeeff" << QStringList{} << "" << QStringList{};
        // A kind is an object whose one key names its case. With two known cases there is no
        // telling which is meant, so the snapshot list falls back.
        QTest::newRow("snapshot channel kind with two cases")
            << R"({"kind":{"group":{"_0":2}})"
            << R"({"kind":{"group":{"_0":2},"stereo":{}})" << QStringList{"snapshots"}
            << "snapshots[0].channels[1].kind: Invalid number of keys found, expected one." << QStringList{};
        QTest::newRow("event value with both cases")
            << firstEvent << R"({"frameOffset":0,"kind":{"input":{"_0":3}},"value":{"fader":{"_0":64},"switches":{}}})"
            << QStringList{"passes"} << "passes[0].events[0].value: Invalid number of keys found, expected one."
            << QStringList{};
        QTest::newRow("event value with an empty object")
            << firstEvent << R"({"frameOffset":0,"kind":{"input":{"_0":3}},"value":{}})" << QStringList{"passes"}
            << "passes[0].events[0].value: Invalid number of keys found, expected one." << QStringList{};
        // The unknown key gain doesn't count as a case. One known case remains and the event reads
        // as before, whereas the empty object in the row above has none and is refused.
        QTest::newRow("event value with a key of no case")
            << firstEvent << R"({"frameOffset":0,"kind":{"input":{"_0":3}},"value":{"fader":{"_0":64},"gain":1}})"
            << QStringList{} << "" << QStringList{};
        QTest::newRow("switches without eqOn")
            << R"("auxMuted":false,"eqOn":true,)"
            << R"("auxMuted":false,)" << QStringList{"passes"}
            << R"(passes[0].events[1].value.switches: No value for key "eqOn".)" << QStringList{};
        QTest::newRow("kind group without number") << R"("kind":{"group":{"_0":8}})"
                                                   << R"("kind":{"group":{}})" << QStringList{"passes"}
                                                   << "passes[0].events[2].kind: Expected an integer" << QStringList{};
        // No rounding: 25.5 is refused and costs the whole list of passes, while 25.0 in the next
        // row is a whole number and reads as 25.
        QTest::newRow("fractional frame offset")
            << R"("frameOffset":25,)"
            << R"("frameOffset":25.5,)" << QStringList{"passes"}
            << "passes[0].events[1].frameOffset: Expected an integer but found 25.5." << QStringList{};
        QTest::newRow("whole frame offset written as 25.0 reads")
            << R"("frameOffset":25,)"
            << R"("frameOffset":25.0,)" << QStringList{} << "" << QStringList{};
        QTest::newRow("frame offset as text")
            << R"("frameOffset":25,)"
            << R"("frameOffset":"25",)" << QStringList{"passes"}
            << "passes[0].events[1].frameOffset: Expected an integer but found a string instead." << QStringList{};
        // This is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed one. It has to
        // be refused, not wrapped around to -1.
        QTest::newRow("frame offset beyond 64 bits")
            << R"("frameOffset":25,)"
            << R"("frameOffset":18446744073709551615,)" << QStringList{"passes"} << "does not fit in a 64-bit integer"
            << QStringList{};
        // Ten times -2^63, so far out of range that the digits can't be held as an integer at all.
        // The message still has to quote them as they stand in the file, not as a rounded
        // floating-point number.
        QTest::newRow("frame offset of integer digits beyond 64 bits")
            << R"("frameOffset":25,)"
            << R"("frameOffset":-92233720368547758080,)" << QStringList{"passes"}
            << "passes[0].events[1].frameOffset: The number -92233720368547758080 does not fit in a 64-bit integer."
            << QStringList{};
        // The last occurrence counts even when it is the bad one: the good 25 before it doesn't
        // rescue the pass.
        QTest::newRow("frame offset whose last occurrence is a fraction")
            << R"("frameOffset":25,)"
            << R"("frameOffset":25,"frameOffset":25.5,)" << QStringList{"passes"}
            << "passes[0].events[1].frameOffset: Expected an integer but found 25.5." << QStringList{};
        // The raw string carries the line break and the indentation of the fixture, so it finds
        // the rate that stands directly above a start timecode.
        QTest::newRow("frame rate 4") << R"("frameRate": 1,
      "startTimecode")"
                                      << R"("frameRate": 4,
      "startTimecode")" << QStringList{"passes"}
                                      << "passes[0].frameRate: Cannot initialize MTCFrameRate" << QStringList{};
        QTest::newRow("pass without events")
            << R"("events": [)"
            << R"("evens": [)" << QStringList{"passes"} << R"(No value for key "events".)" << QStringList{};
        // One incomplete label costs all labels, because falling back works on whole top-level
        // keys and not on single records.
        QTest::newRow("label without colorHex")
            << R"({"name":"Snare","colorHex":"3FA9E0"})"
            << R"({"name":"Snare"})" << QStringList{"channelLabels"}
            << R"(channelLabels.input-2: No value for key "colorHex".)" << QStringList{};
        QTest::newRow("label name a number")
            << R"("name":"Kick")"
            << R"("name":5)" << QStringList{"channelLabels"}
            << "channelLabels.input-10.name: Expected a string but found a number instead." << QStringList{};
        QTest::newRow("manual record without a key")
            << R"("input-3": {"phantomPower":false,)"
            << R"("input-3": {)" << QStringList{"manualSettings"}
            << R"(manualSettings.input-3: No value for key "phantomPower".)" << QStringList{};
        // A number isn't taken as a switch, so 0 doesn't pass for false.
        QTest::newRow("manual switch as a number")
            << R"("input-3": {"phantomPower":false,)"
            << R"("input-3": {"phantomPower":0,)" << QStringList{"manualSettings"}
            << "Expected a boolean but found a number instead." << QStringList{};
        // The find text covers the whole line with its line break, and replacing it with nothing
        // removes the key without leaving a stray comma.
        QTest::newRow("master section without oscTone")
            << R"(    "oscTone": false,
)"
            << "" << QStringList{"masterSection"} << R"(masterSection: No value for key "oscTone".)" << QStringList{};
        QTest::newRow("effects return without pan")
            << R"({"level":100,"pan":0,)"
            << R"({"level":100,)" << QStringList{"masterSection"}
            << R"(masterSection.effectsReturns[0]: No value for key "pan".)" << QStringList{};
        QTest::newRow("master level as text") << R"("aux1Level": 10,)"
                                              << R"("aux1Level": "10",)" << QStringList{"masterSection"}
                                              << "masterSection.aux1Level: Expected a number" << QStringList{};
        // A higher version number is no reason to refuse the file. The number is kept as read,
        // which is why formatVersion is listed as differing.
        QTest::newRow("format version 2 reads")
            << R"("formatVersion": 1,)"
            << R"("formatVersion": 2,)" << QStringList{} << "" << QStringList{"formatVersion"};
        QTest::newRow("format version as text") << R"("formatVersion": 1,)"
                                                << R"("formatVersion": "1",)" << QStringList{"formatVersion"}
                                                << "formatVersion: Expected an integer" << QStringList{};
        // Without a zone the moment is ambiguous, so the date is refused instead of being taken as
        // UTC or local time.
        QTest::newRow("created date without zone")
            << R"("createdAt": "2024-03-03T16:05:00Z")"
            << R"("createdAt": "2024-03-03T16:05:00")" << QStringList{"createdAt"} << "createdAt: Expected date string"
            << QStringList{};
        QTest::newRow("modified date with a space")
            << R"("modifiedAt": "2024-03-04T09:30:15Z")"
            << R"("modifiedAt": "2024-03-04 09:30:15Z")" << QStringList{"modifiedAt"}
            << "modifiedAt: Expected date string" << QStringList{};
        // 2023 was no leap year, so 29 February did not exist; the date must not roll over to 1
        // March.
        QTest::newRow("modified date of a day that does not exist")
            << R"("modifiedAt": "2024-03-04T09:30:15Z")"
            << R"("modifiedAt": "2023-02-29T09:30:15Z")" << QStringList{"modifiedAt"}
            << "modifiedAt: Expected date string" << QStringList{};
        // 17:05 at +01:00 is 16:05 in UTC, the moment the fixture already holds, so no key may
        // differ.
        QTest::newRow("created date with an offset reads")
            << R"("createdAt": "2024-03-03T16:05:00Z")"
            << R"("createdAt": "2024-03-03T17:05:00+01:00")" << QStringList{} << "" << QStringList{};
        // The real list moves to the unknown key oldSnapshots. The JSON stays well-formed and
        // snapshots itself holds just the number.
        QTest::newRow("snapshots of the wrong type")
            << R"("snapshots": [)"
            << R"("snapshots": 5, "oldSnapshots": [)" << QStringList{"snapshots"}
            << "snapshots: Expected an array but found a number instead." << QStringList{};
        // Null stands for an absent value only where the field is optional. A list has to be a
        // list, so here null makes the key fall back, whereas the default snapshot's id may be
        // null further down.
        QTest::newRow("snapshots null") << R"("snapshots": [)"
                                        << R"("snapshots": null, "oldSnapshots": [)" << QStringList{"snapshots"}
                                        << "snapshots: Expected an array but found null instead." << QStringList{};
        QTest::newRow("unknown keys are ignored")
            << R"("formatVersion": 1,)"
            << R"("formatVersion": 1, "future": {"a": [1, 2]},)" << QStringList{} << "" << QStringList{};
        QTest::newRow("default snapshot null")
            << R"("defaultSnapshotID": "6F9619FF-8B86-D011-B42D-00C04FC964FF")"
            << R"("defaultSnapshotID": null)" << QStringList{} << "" << QStringList{"defaultSnapshotID"};
        QTest::newRow("default snapshot not a UUID")
            << R"("defaultSnapshotID": "6F9619FF-8B86-D011-B42D-00C04FC964FF")"
            << R"("defaultSnapshotID": "none")" << QStringList{"defaultSnapshotID"} << "defaultSnapshotID: Attempted"
            << QStringList{};
        // The comma before the removed line goes as well, or the text would stop being JSON and
        // fail as a whole.
        QTest::newRow("end locator without frames") << R"("seconds": 0,
    "frames": 12)"
                                                    << R"("seconds": 0)" << QStringList{"endLocator"}
                                                    << R"(endLocator: No value for key "frames".)" << QStringList{};
        // In UTC this is 59 seconds into year 10000, which four digits can't hold. Accepting it
        // would let a save write a date that the next open refuses.
        QTest::newRow("snapshot date past the last year")
            << R"("2024-03-03T16:10:00Z")"
            << R"("9999-12-31T23:59:59-00:01")" << QStringList{"snapshots"}
            << "snapshots[0].createdAt: Expected date string to be ISO8601-formatted." << QStringList{};
        // One minute before year 1 begins in UTC, the same problem at the lower end.
        QTest::newRow("pass date before the first year")
            << R"("2024-03-03T17:00:00Z")"
            << R"("0001-01-01T00:00:00+00:01")" << QStringList{"passes"}
            << "passes[0].createdAt: Expected date string to be ISO8601-formatted." << QStringList{};
        QTest::newRow("start locator null")
            << R"("startLocator": {)"
            << R"("startLocator": null, "oldStart": {)" << QStringList{} << "" << QStringList{"startLocator"};
    }

    // Patches the fixture's text, decodes it and sorts the top-level keys into three groups. A key
    // in alsoDiffer must differ from the fixture, a key that didn't fall back must equal it, and
    // one that fell back must hold its default. With snapshots set to null, for instance, the
    // snapshot list is empty and the other ten keys are as in the fixture.
    void oneChangeFallsBackOnlyItsKey()
    {
        QFETCH(QString, find);
        QFETCH(QString, replace);
        QFETCH(QStringList, fallenBack);
        QFETCH(QString, reason);
        QFETCH(QStringList, alsoDiffer);

        QString text = QString::fromUtf8(valid_);
        QCOMPARE(text.count(find), 1);
        text.replace(find, replace);
        const SessionDocument baseline = decodeWhole(valid_);
        const SessionDocument defaults;

        const SessionDocument::Decoding decoding = SessionDocument::decode(text.toUtf8());
        QVERIFY(decoding.document);
        // Compares the full list, so an extra key that falls back is caught too. It also guards
        // the access to the first entry below, as a mismatch leaves the test here.
        QCOMPARE(keys(decoding.fallenBack), fallenBack);
        // Nothing of a key that falls back is read, so nothing in it counts as repeated.
        QCOMPARE(decoding.repeatedKeys.size(), 0);
        if (!reason.isEmpty())
            QVERIFY2(decoding.fallenBack[0].reason.contains(reason), qPrintable(decoding.fallenBack[0].reason));
        // The two dates are left out of the comparison with the defaults, since a date that falls
        // back takes the time of reading, which no fixed default can match.
        for (const QString& key : allKeys) {
            if (alsoDiffer.contains(key))
                QVERIFY2(!sameKey(*decoding.document, baseline, key), qPrintable(key));
            else if (!fallenBack.contains(key))
                QVERIFY2(sameKey(*decoding.document, baseline, key), qPrintable(key));
            else if (key != u"createdAt" && key != u"modifiedAt")
                QVERIFY2(sameKey(*decoding.document, defaults, key), qPrintable(key));
        }
    }

    // That time can't be known exactly, so it is enclosed between two calls of
    // SessionDocument::now(), one before the decoding and one after.
    void aFallenBackDateIsTheTimeOfReading()
    {
        QString text = QString::fromUtf8(valid_);
        text.replace(R"("createdAt": "2024-03-03T16:05:00Z")", R"("createdAt": 0)");
        const QDateTime before = SessionDocument::now();
        const SessionDocument document = decodeWhole(text.toUtf8());
        QVERIFY(document.createdAt >= before && document.createdAt <= SessionDocument::now());
    }

    // These texts give no document at all, unlike the rows above where single keys fall back.
    // There are three stages with one message each: the text has to parse, its top level has to be
    // an object, and at least one session key has to be read from it.
    void whatIsNoSessionFailsWhole_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        // Said plainly, without the parser's words.
        const QString noJSON = QStringLiteral("The data isn't a session: it isn't JSON text, or it is damaged.");
        const QString noObject = QStringLiteral("The data isn't a session: its top level is not a JSON object.");
        const QString noKeys = QStringLiteral(
            "The data isn't a session: none of a session file's keys could be read from it.");
        QTest::newRow("empty") << QByteArray() << noJSON;
        // The first 200 bytes of a good file break off in the middle, as a half-copied file would.
        QTest::newRow("cut short") << valid_.left(200) << noJSON;
        QTest::newRow("a picture") << QByteArray::fromHex(
            "89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489")
                                   << noJSON;
        QTest::newRow("array") << QByteArray("[{}]") << noObject;
        QTest::newRow("string") << QByteArray(R"("session")") << noObject;
        QTest::newRow("null") << QByteArray("null") << noObject;
        QTest::newRow("empty object") << QByteArray("{}") << noKeys;
        QTest::newRow("other keys") << QByteArray(R"({"hello": "world", "snapshots": 5})") << noKeys;
        // All four keys are known, but each holds a value of the wrong kind, so none of them makes
        // this a session.
        QTest::newRow("every key unreadable")
            << QByteArray(R"({"formatVersion": "1", "passes": {}, "endLocator": 3, "createdAt": "yesterday"})")
            << noKeys;
        // A null locator is allowed in a session file, but it says no more than a missing key, so
        // it isn't enough to recognise one.
        QTest::newRow("only an absent locator") << QByteArray(R"({"hello": 1, "endLocator": null})") << noKeys;
    }

    // Compares the full message, so a change of wording in the decoder has to be made in the rows
    // as well.
    void whatIsNoSessionFailsWhole()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const SessionDocument::Decoding decoding = SessionDocument::decode(text);
        QVERIFY(!decoding.document);
        QCOMPARE(decoding.error, error);
    }

    // In each row that names a key, the last occurrence is the fixture's own value and the ones
    // before it are wrong. Reading by the rule therefore gives the unpatched document again. The
    // count column is the number of times the key stands in the text, the one read included.
    void aRepeatedKeyReadsItsLastOccurrence_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::newRow("empty passes first") << R"("passes": [)"
                                            << R"("passes": [], "passes": [)"
                                            << "passes" << 2;
        // The versions 7 and 8 come before the 1, so the result is 1 and the key is reported as
        // standing 3 times.
        QTest::newRow("version three times") << R"("formatVersion": 1,)"
                                             << R"("formatVersion": 7, "formatVersion": 8, "formatVersion": 1,)"
                                             << "formatVersion" << 3;
        // The null must not settle the matter early: the object after it is read and the locator
        // is kept.
        QTest::newRow("null locator first") << R"("endLocator": {)"
                                            << R"("endLocator": null, "endLocator": {)"
                                            << "endLocator" << 2;
        // Inside a record the same rule holds, the key named by its path.
        QTest::newRow("fader value in a snapshot channel") << R"("faderValue":100,)"
                                                           << R"("faderValue":50,"faderValue":100,)"
                                                           << "snapshots[0].channels[0].faderValue" << 2;
        // The find text starts well before the settings, because the fields of the channel are
        // what tell this place apart from others that hold manual settings.
        QTest::newRow("trim in a snapshot channel's manual settings")
            << R"("_0":1}},"faderValue":100,"monMuted":false,"auxMuted":true,"eqOn":true,"chanMuted":false,"manualSettings":{)"
            << R"("_0":1}},"faderValue":100,"monMuted":false,"auxMuted":true,"eqOn":true,"chanMuted":false,"manualSettings":{"micTrim":0,)"
            << "snapshots[0].channels[0].manualSettings.micTrim" << 2;
        QTest::newRow("name of a snapshot") << R"("name": "Verse",)"
                                            << R"("name": "Chorus", "name": "Verse",)"
                                            << "snapshots[0].name" << 2;
        // The same case twice is a repeated key, not two cases. This reads as 127, while fader and
        // switches side by side are refused in the table further up.
        QTest::newRow("fader event value") << R"("value":{"fader":{"_0":127}})"
                                           << R"("value":{"fader":{"_0":1},"fader":{"_0":127}})"
                                           << "passes[0].events[2].value.fader" << 2;
        QTest::newRow("switch of an event") << R"("eqOn":true,"chanMuted":false}})"
                                            << R"("eqOn":false,"eqOn":true,"chanMuted":false}})"
                                            << "passes[0].events[1].value.switches.eqOn" << 2;
        QTest::newRow("kind of an event") << R"("kind":{"group":{"_0":8}})"
                                          << R"("kind":{"group":{"_0":1},"group":{"_0":8}})"
                                          << "passes[0].events[2].kind.group" << 2;
        // Here the number inside the case is repeated, one level deeper than in the row above, and
        // the reported path ends in _0 accordingly.
        QTest::newRow("channel number of an event") << R"("kind":{"group":{"_0":8}})"
                                                    << R"("kind":{"group":{"_0":1,"_0":8}})"
                                                    << "passes[0].events[2].kind.group._0" << 2;
        // The line break in the find text ties the hours to the deeper indentation of a pass,
        // which sets them apart from hours stored elsewhere.
        QTest::newRow("hours of a pass's start") << R"("hours": 1,
        "minutes")"
                                                 << R"("hours": 2, "hours": 1,
        "minutes")"
                                                 << "passes[0].startTimecode.hours" << 2;
        QTest::newRow("label colour") << R"({"name":"Kick","colorHex":"E0553F"})"
                                      << R"({"name":"Kick","colorHex":"000000","colorHex":"E0553F"})"
                                      << "channelLabels.input-10.colorHex" << 2;
        // The empty record would be refused if it were read, as its keys are missing. Since just
        // the last one is read, manualSettings doesn't fall back.
        QTest::newRow("channel of the manual settings") << R"("input-3": {)"
                                                        << R"("input-3": {}, "input-3": {)"
                                                        << "manualSettings.input-3" << 2;
        QTest::newRow("manual trim") << R"("micTrim":-67,)"
                                     << R"("micTrim":0,"micTrim":1,"micTrim":-67,)"
                                     << "manualSettings.input-3.micTrim" << 3;
        QTest::newRow("master level") << R"("phonesLevel": 80,)"
                                      << R"("phonesLevel": 0, "phonesLevel": 80,)"
                                      << "masterSection.phonesLevel" << 2;
        QTest::newRow("effects return level") << R"({"level":64.5,)"
                                              << R"({"level":0,"level":64.5,)"
                                              << "masterSection.effectsReturns[2].level" << 2;
        QTest::newRow("frames of the end locator") << R"("frames": 12)"
                                                   << R"("frames": 0, "frames": 12)"
                                                   << "endLocator.frames" << 2;
        // A key nothing reads loses nothing on the next save whatever it held.
        QTest::newRow("unknown key in a record") << R"("faderValue":100,)"
                                                 << R"("note":1,"note":2,"faderValue":100,)"
                                                 << "" << 0;
    }

    // Checks both sides of the rule: the repetition is reported with its path and count, and the
    // values come out as if the earlier occurrences weren't there.
    void aRepeatedKeyReadsItsLastOccurrence()
    {
        QFETCH(QString, find);
        QFETCH(QString, replace);
        QFETCH(QString, key);
        QFETCH(int, count);
        QString text = QString::fromUtf8(valid_);
        QCOMPARE(text.count(find), 1);
        text.replace(find, replace);
        const SessionDocument::Decoding decoding = SessionDocument::decode(text.toUtf8());
        QVERIFY(decoding.document);
        QCOMPARE(keys(decoding.fallenBack), QStringList());
        // An empty key in the row means that no repetition may be reported at all.
        QCOMPARE(decoding.repeatedKeys.size(), key.isEmpty() ? 0 : 1);
        if (!key.isEmpty()) {
            QCOMPARE(decoding.repeatedKeys[0].key, key);
            QCOMPARE(decoding.repeatedKeys[0].count, count);
        }
        QCOMPARE(*decoding.document, decodeWhole(valid_));
    }

    // The written column is the number as it stands in the file, read the double it must become.
    // The rows sit at the places where number handling tends to change: the limits of signed and
    // unsigned 64-bit integers, the end of the range in which a double holds all integers exactly,
    // the largest and smallest doubles, and the signed zero.
    void numbersAtTheEdgesSurviveASave_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<double>("read");
        QTest::newRow("beyond 64 bits") << QByteArray("-92233720368547758072.5") << -92233720368547758072.5;
        QTest::newRow("integer digits beyond 64 bits")
            << QByteArray("-92233720368547758080") << -92233720368547758080.0;
        QTest::newRow("2^64") << QByteArray("18446744073709551616") << 18446744073709551616.0;
        // As an integer, zero has no sign, so treating this as a whole number would lose it.
        QTest::newRow("negative zero") << QByteArray("-0.0") << -0.0;
        QTest::newRow("1e308") << QByteArray("1e308") << 1e308;
        QTest::newRow("largest") << QByteArray("1.7976931348623157e308") << std::numeric_limits<double>::max();
        QTest::newRow("smallest") << QByteArray("5e-324") << 5e-324;
        QTest::newRow("2^53") << QByteArray("9007199254740992") << 9007199254740992.0;
        QTest::newRow("-2^53") << QByteArray("-9007199254740992") << -9007199254740992.0;
        // One more than the largest signed 64-bit integer, whereas -2^63 in the next row is the
        // smallest one and still fits.
        QTest::newRow("2^63") << QByteArray("9223372036854775808") << 9223372036854775808.0;
        QTest::newRow("-2^63") << QByteArray("-9223372036854775808") << -9223372036854775808.0;
    }

    // A level a file holds is kept bit for bit through a save and the next open.
    void numbersAtTheEdgesSurviveASave()
    {
        QFETCH(QByteArray, written);
        QFETCH(double, read);
        QByteArray text = valid_;
        QCOMPARE(text.count(R"("aux2Level": 20,)"), 1);
        // The number is put into the text as written, not formatted from the double, so the
        // spelling under test is what the reader gets.
        text.replace(R"("aux2Level": 20,)", R"("aux2Level": )" + written + ",");
        const SessionDocument::Decoding first = SessionDocument::decode(text);
        QVERIFY2(first.document, qPrintable(first.error));
        QCOMPARE(keys(first.fallenBack), QStringList());
        // Compares bits because -0.0 == 0.0 is true, so a plain comparison would miss a lost sign.
        QCOMPARE(std::bit_cast<quint64>(first.document->masterSection.aux2Level), std::bit_cast<quint64>(read));
        const std::string saved = first.document->encode();
        const SessionDocument::Decoding second = SessionDocument::decode(QByteArray::fromStdString(saved));
        QVERIFY2(second.document, qPrintable(second.error));
        QCOMPARE(keys(second.fallenBack), QStringList());
        QCOMPARE(std::bit_cast<quint64>(second.document->masterSection.aux2Level), std::bit_cast<quint64>(read));
        // Writing what was just read has to give the same text again, so repeated saves don't
        // drift.
        QCOMPARE(second.document->encode(), saved);
    }

    void oneReadableKeyMakesASession_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("fallenBack");
        QTest::newRow("the format version") << QByteArray(R"({"formatVersion": 1})") << 0;
        // An empty list still counts as a readable key. The 5 under snapshots falls back, which
        // gives the count of 1, and the unknown key isn't counted.
        QTest::newRow("passes, beside an unreadable key")
            << QByteArray(R"({"snapshots": 5, "passes": [], "hello": "world"})") << 1;
    }

    // The rest of the session has its defaults.
    void oneReadableKeyMakesASession()
    {
        // The keys these rows do contain hold the same values as a default document, so the loop
        // can compare them with the defaults too. The dates are skipped, as they take the time of
        // reading.
        QFETCH(QByteArray, text);
        QFETCH(int, fallenBack);
        const SessionDocument::Decoding decoding = SessionDocument::decode(text);
        QVERIFY(decoding.document);
        QCOMPARE(decoding.fallenBack.size(), fallenBack);
        const SessionDocument defaults;
        for (const QString& key : allKeys) {
            if (key != u"createdAt" && key != u"modifiedAt")
                QVERIFY2(sameKey(*decoding.document, defaults, key), qPrintable(key));
        }
    }

    // Equality of the documents is checked first and of the texts second, as comparing values
    // can't tell 0.0 from -0.0.
    void aWrittenDocumentReadsBackEqual()
    {
        const SessionDocument document = sampleDocument();
        const std::string text = document.encode();
        const SessionDocument::Decoding decoding = SessionDocument::decode(QByteArray::fromStdString(text));
        QVERIFY(decoding.document);
        QVERIFY(decoding.fallenBack.isEmpty());
        QCOMPARE(*decoding.document, document);
        // Equal as text too, which a zero's sign must be for that.
        QCOMPARE(decoding.document->encode(), text);
    }

    void theWrittenFormIsTheOriginalsForm()
    {
        const QString text = QString::fromStdString(sampleDocument().encode());
        // Upper-case UUIDs; dates in UTC to whole seconds with "Z"; no null, NaN or fraction of
        // an integer field; enumerations as one-key objects.
        const QRegularExpression uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}",
                                      QRegularExpression::CaseInsensitiveOption);
        int uuids = 0;
        for (const QRegularExpressionMatch& match : uuid.globalMatch(text)) {
            QCOMPARE(match.captured(), match.captured().toUpper());
            ++uuids;
        }
        // Without the count the loop above would also pass on a text in which no id is found.
        QCOMPARE(uuids, 6);
        QVERIFY(text.contains(R"("id": "01234567-89AB-CDEF-0123-456789ABCDEF")"));
        // The pattern leaves no room for a fraction or an offset, so a date written in another way
        // lowers the count.
        QCOMPARE(text.count(QRegularExpression(R"("createdAt": "\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ")")), 6);
        // Searches the whole text, so the sample must not contain this word in a name or label
        // either.
        QVERIFY(!text.contains("null"));
        QVERIFY(text.contains(R"({"frameOffset":0,"kind":{"input":{"_0":32}},"value":{"fader":{"_0":64}}})"));
        QVERIFY(text.contains(R"("kind":{"stereo":{}})"));
        QVERIFY(
            text.contains(R"("value":{"switches":{"monMuted":true,"auxMuted":false,"eqOn":true,"chanMuted":false}})"));
        QVERIFY(text.contains(R"("frameRate": 2,)"));
        QVERIFY(text.contains(R"("micTrim":-45.25,)"));
        QVERIFY(text.contains(R"("eqHiMidFreq":13000,)"));
        QVERIFY(text.contains(R"("phonesLevel": 1e+300,)"));
        // Integer digits only where they fit in 64 bits; a zero keeps its sign.
        QVERIFY(text.contains(R"("aux2Level": -9.223372036854776e+19,)"));
        QVERIFY(text.contains(R"("aux3Level": -0.0,)"));
        QVERIFY(text.contains(R"("controlRoomLevel": -9223372036854775808,)"));
        // This is 2^64, past the range of integer digits, so it is written with an exponent, while
        // -2^63 in the line above still fits and keeps its digits.
        QVERIFY(text.contains(R"("studioLevel": 1.8446744073709552e+19,)"));
        // A pass without a starting state has no key for it; an empty one is written.
        QCOMPARE(text.count(R"("initialState")"), 2);
        QVERIFY(text.contains(R"("initialState": [])"));
        // Keys in the order the records declare them.
        int last = -1;
        // The line break and exactly two spaces in the search text match top-level keys alone, as
        // createdAt also occurs deeper inside the records. A key that isn't found gives -1, which
        // isn't greater than the starting value and so fails. The sample therefore has to fill the
        // optional keys too.
        for (const QString& key : allKeys) {
            const int at = int(text.indexOf(QStringLiteral("\n  \"%1\": ").arg(key)));
            QVERIFY2(at > last, qPrintable(key));
            last = at;
        }
    }

    // Optional values that are unset leave no key behind, where null would be the other choice.
    // Lists and maps are written even when empty. The fragment Locator covers both the start and
    // the end key.
    void absentOptionalsAreNotWritten()
    {
        SessionDocument document;
        const QString text = QString::fromStdString(document.encode());
        QVERIFY(!text.contains("defaultSnapshotID"));
        QVERIFY(!text.contains("Locator"));
        QVERIFY(text.contains(R"("snapshots": [])"));
        QVERIFY(text.contains(R"("channelLabels": {})"));
    }

    // Reads a second fixture with values unlike those of the first: 30 fps, a name outside ASCII,
    // an unset end locator and a pass with no starting state. Nothing in it may fall back.
    void readsAFileInTheOriginalsForm()
    {
        const QByteArray original = fixture(QStringLiteral(VESKER_TEST_SOURCE_DIR "/fixtures/original-form.vesker"));
        const SessionDocument::Decoding decoding = SessionDocument::decode(original);
        QVERIFY(decoding.document);
        QCOMPARE(keys(decoding.fallenBack), QStringList());
        const SessionDocument& d = *decoding.document;
        QCOMPARE(d.createdAt, utc("2023-11-20T08:15:42Z"));
        QCOMPARE(d.modifiedAt, utc("2023-11-21T19:02:07Z"));
        QCOMPARE(d.channelLabels.value("group-1"), (ChannelLabel{"Drums / Room", "3FA9E0"}));
        QCOMPARE(d.channelLabels.value("input-3").name, QStringLiteral("Gesang ü"));
        QCOMPARE(d.manualSettings.value("input-3").micTrim, -52.0);
        QCOMPARE(d.manualSettings.value("input-3").eq100Gain, -3.5);
        QCOMPARE(d.masterSection.controlRoomLevel, 96.0);
        QCOMPARE(d.masterSection.effectsReturns[0].pan, -0.25);
        QVERIFY(d.masterSection.effectsReturns[3].solo);
        QCOMPARE(d.passes.size(), 1);
        const AutomationPass& pass = d.passes[0];
        // The id is compared as a value, so the lower-case spelling used here says nothing about
        // how the file spells it.
        QCOMPARE(pass.id, QUuid::fromString(QStringLiteral("f47ac10b-58cc-4372-a567-0e02b2c3d479")));
        QCOMPARE(pass.frameRate, MTCFrameRate::fps30);
        QCOMPARE(pass.startTimecode, TimecodePosition(MTCFrameRate::fps30, 10, 0, 0, 0));
        QCOMPARE(pass.events[1].kind, ChannelKind::stereo());
        QCOMPARE(pass.events[1].value, PassEventValue::switches(false, false, false, true));
        QCOMPARE(pass.duration(), QStringLiteral("0:59"));
        QVERIFY(!pass.initialState);
        QCOMPARE(d.snapshots[0].channels.size(), 2);
        // The snapshot's copy of the settings and the top-level record of input-3 are read in
        // different places and have to come out equal.
        QCOMPARE(d.snapshots[0].channels[0].manualSettings, d.manualSettings.value("input-3"));
        QCOMPARE(d.defaultSnapshotID, d.snapshots[0].id);
        QCOMPARE(d.startLocator, TimecodePosition(MTCFrameRate::fps30, 10, 0, 30, 15));
        QVERIFY(!d.endLocator);

        // And ours, written from it, reads back as the same session.
        QCOMPARE(decodeWhole(QByteArray::fromStdString(d.encode())), d);
    }
};

// QTEST_GUILESS_MAIN defines main(), and so does the controller's test, so the two have to be
// built as separate programs.
QTEST_GUILESS_MAIN(TestSessionDocument)
#include "tst_SessionDocument.moc"
