/*
 * Checks ChannelKind as an identity and in its coded forms, then ChannelState as a set of
 * observable values. The kind tests cover ids, equality, key names, and both directions of the
 * JSON form, where decoding starts from a Coded summary of the keys and not from text. The state
 * tests write through the setters and then read the derived null match state or count the change
 * signals. The table tests build a new state for each row, so no row depends on what another one
 * wrote.
 */
#include "VeskerKit/Models/ChannelKind.h"
#include "VeskerKit/Models/ChannelState.h"

#include "ModelTestTypes.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <limits>

using Match = ChannelState::NullMatchState;
using Write = std::function<void(ChannelState&, bool changed)>;
// Makes a function usable as a table column. The rows wrap their lambdas in Write because the type
// streamed in has to be the column's type.
Q_DECLARE_METATYPE(Write)

namespace {
// The distance between these two does not fit in 64 bits, which the null match rows below make use
// of.
constexpr qint64 lowest = std::numeric_limits<qint64>::min();
constexpr qint64 highest = std::numeric_limits<qint64>::max();
} // namespace

class TestChannelState : public QObject {
    Q_OBJECT

private slots:
    void kindIdentity_data()
    {
        QTest::addColumn<ChannelKind>("kind");
        QTest::addColumn<QString>("id");
        QTest::newRow("input 7") << ChannelKind::input(7) << "input-7";
        QTest::newRow("input 32") << ChannelKind::input(32) << "input-32";
        QTest::newRow("group 2") << ChannelKind::group(2) << "group-2";
        QTest::newRow("stereo") << ChannelKind::stereo() << "stereo";
        // The number is not checked when a kind is made. The second hyphen is the minus sign of
        // -3.
        QTest::newRow("unchecked number") << ChannelKind::input(-3) << "input--3";
    }

    void kindIdentity()
    {
        QFETCH(ChannelKind, kind);
        QFETCH(QString, id);
        QCOMPARE(kind.id(), id);
        ChannelState state(kind, QStringLiteral("name"));
        // The id comes from the kind; the display name has no part in it.
        QCOMPARE(state.id(), id);
        QCOMPARE(state.kind(), kind);
        QCOMPARE(state.displayName(), QStringLiteral("name"));
    }

    void kindEquality_data()
    {
        QTest::addColumn<ChannelKind>("a");
        QTest::addColumn<ChannelKind>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same input") << ChannelKind::input(3) << ChannelKind::input(3) << true;
        QTest::newRow("other number") << ChannelKind::input(1) << ChannelKind::input(2) << false;
        // Both carry the number 1, so equality has to compare the case as well as the number.
        QTest::newRow("other case") << ChannelKind::input(1) << ChannelKind::group(1) << false;
        QTest::newRow("stereo") << ChannelKind::stereo() << ChannelKind::stereo() << true;
        QTest::newRow("group and stereo") << ChannelKind::group(8) << ChannelKind::stereo() << false;
    }

    void kindEquality()
    {
        QFETCH(ChannelKind, a);
        QFETCH(ChannelKind, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        QCOMPARE(a != b, !equal);
    }

    void caseKeys_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("kindCase"); // -1: not a case key
        QTest::newRow("input") << QByteArray("input") << int(ChannelKind::Case::input);
        QTest::newRow("group") << QByteArray("group") << int(ChannelKind::Case::group);
        QTest::newRow("stereo") << QByteArray("stereo") << int(ChannelKind::Case::stereo);
        // This key belongs inside a case's object, where it holds the number, and does not name a
        // case.
        QTest::newRow("other key") << QByteArray("_0") << -1;
        // Names are matched exactly, including upper and lower case.
        QTest::newRow("wrong case") << QByteArray("Input") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
    }

    void caseKeys()
    {
        QFETCH(QByteArray, key);
        QFETCH(int, kindCase);
        // The view does not own the characters; it stays valid because key lives to the end of the
        // test.
        const auto found = ChannelKind::caseForName(std::string_view(key.constData(), key.size()));
        QCOMPARE(found ? int(*found) : -1, kindCase);
        // Found keys are turned back into names, so the two lookups cannot drift apart.
        if (found)
            QCOMPARE(ChannelKind::caseName(*found), std::string_view(key.constData(), key.size()));
    }

    void decode_data()
    {
        // Coded holds, in order, whether the input, group and stereo keys are present, whether the
        // value is an object, and the number under _0 if there is one.
        QTest::addColumn<ChannelKind::Coded>("coded");
        QTest::addColumn<std::optional<ChannelKind>>("kind");
        QTest::addColumn<bool>("keyCountError");

        using Coded = ChannelKind::Coded;
        const std::optional<ChannelKind> fails;
        // An extra key of another name never reaches Coded: the reader ignores it.
        QTest::newRow("input 5") << Coded{true, false, false, true, 5} << std::optional(ChannelKind::input(5)) << false;
        // 99 is accepted, so code that uses a decoded kind cannot rely on its number being in a
        // sensible range.
        QTest::newRow("group, number unchecked")
            << Coded{false, true, false, true, 99} << std::optional(ChannelKind::group(99)) << false;
        QTest::newRow("negative input") << Coded{true, false, false, true, -4} << std::optional(ChannelKind::input(-4))
                                        << false;
        QTest::newRow("stereo, empty object")
            << Coded{false, false, true, true, {}} << std::optional(ChannelKind::stereo()) << false;
        // Stereo has no number, so one found in its object is neither used nor treated as an
        // error.
        QTest::newRow("stereo ignores contents")
            << Coded{false, false, true, true, 3} << std::optional(ChannelKind::stereo()) << false;
        // No key, two keys and three keys share one error, which concerns the number of keys and
        // not their contents.
        QTest::newRow("empty object") << Coded{false, false, false, true, {}} << fails << true;
        QTest::newRow("input and group") << Coded{true, true, false, true, 1} << fails << true;
        QTest::newRow("all three") << Coded{true, true, true, true, 1} << fails << true;
        // Exactly one key is present, so the count is right. The missing number has to give a
        // different error.
        QTest::newRow("group without _0") << Coded{false, true, false, true, {}} << fails << false;
        QTest::newRow("input not an object") << Coded{true, false, false, false, {}} << fails << false;
        QTest::newRow("stereo not an object") << Coded{false, false, true, false, {}} << fails << false;
    }

    void decode()
    {
        QFETCH(ChannelKind::Coded, coded);
        QFETCH(std::optional<ChannelKind>, kind);
        QFETCH(bool, keyCountError);

        const ChannelKind::Decoded decoded = ChannelKind::decode(coded);
        QCOMPARE(decoded.kind, kind);
        // Exactly one of the two is set: an error text when there is no kind, and none when there
        // is one.
        QCOMPARE(decoded.error.isEmpty(), kind.has_value());
        // The message is spelled out here, so a change of its wording fails the test. Other
        // failures only have to carry a different text.
        if (keyCountError)
            QCOMPARE(decoded.error, QStringLiteral("Invalid number of keys found, expected one."));
        else if (!kind)
            QVERIFY(decoded.error != ChannelKind::invalidKeyCountMessage());
    }

    void encode_data()
    {
        QTest::addColumn<ChannelKind>("kind");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("input") << ChannelKind::input(3) << QByteArray(R"({"input":{"_0":3}})");
        QTest::newRow("group") << ChannelKind::group(8) << QByteArray(R"({"group":{"_0":8}})");
        // Stereo still writes an empty object, because decoding refuses a stereo key whose value
        // is not one.
        QTest::newRow("stereo") << ChannelKind::stereo() << QByteArray(R"({"stereo":{}})");
    }

    void encode()
    {
        QFETCH(ChannelKind, kind);
        QFETCH(QByteArray, json);
        // Compared byte for byte, so added spaces would fail too.
        QCOMPARE(kind.toJSON(), json);
    }

    void newStateHasDefaults()
    {
        ChannelState state(ChannelKind::group(2), QStringLiteral("G2"));
        QCOMPARE(state.faderValue(), 0);
        QCOMPARE(switchFlagsOf(state), MIDIChannelMapping::SwitchFlags{});
        // A state that has had no update holds this fixed date, and neverUpdated() reports it.
        QCOMPARE(state.lastUpdate(), ChannelState::distantPast());
        QVERIFY(state.neverUpdated());
        QCOMPARE(state.nullTarget(), std::nullopt);
        QCOMPARE(state.nullMatchState(), Match::none);
        // Compared as text to pin the exact instant and that it is in UTC.
        QCOMPARE(ChannelState::distantPast().toString(Qt::ISODate), QStringLiteral("0001-01-01T00:00:00Z"));

        state.setLastUpdate(QDateTime::currentDateTimeUtc());
        QVERIFY(!state.neverUpdated());
    }

    void nullMatchState_data()
    {
        QTest::addColumn<qint64>("fader");
        QTest::addColumn<std::optional<qint64>>("target");
        QTest::addColumn<Match>("expected");

        QTest::newRow("no target") << qint64(50) << std::optional<qint64>() << Match::none;
        // Compared in dB with a 0.5 dB tolerance where both have a dB value.
        QTest::newRow("0 dB, one step below") << qint64(105) << std::optional<qint64>(106) << Match::matched;
        // Two steps are too far here, although the raw values differ by only 2. Under the raw rule
        // further down 104 and 106 would match, so this row shows that the dB rule is the one
        // applied.
        QTest::newRow("0 dB, two steps below") << qint64(104) << std::optional<qint64>(106) << Match::needsUp;
        QTest::newRow("0 dB, one step above") << qint64(107) << std::optional<qint64>(106) << Match::matched;
        // needsUp and needsDown name the way the fader has to move to reach the target, so a fader
        // above it needs to go down.
        QTest::newRow("0 dB, two steps above") << qint64(108) << std::optional<qint64>(106) << Match::needsDown;
        QTest::newRow("bottom of scale in dB") << qint64(1) << std::optional<qint64>(4) << Match::needsUp;
        QTest::newRow("far above") << qint64(127) << std::optional<qint64>(1) << Match::needsDown;
        // Raw values within 2 where either has no dB value.
        QTest::newRow("fader 0, target 2") << qint64(0) << std::optional<qint64>(2) << Match::matched;
        // The raw limit is inclusive: a distance of 2 matches and 3 does not.
        QTest::newRow("fader 0, target 3") << qint64(0) << std::optional<qint64>(3) << Match::needsUp;
        QTest::newRow("target 0, fader 2") << qint64(2) << std::optional<qint64>(0) << Match::matched;
        QTest::newRow("target 0, fader 3") << qint64(3) << std::optional<qint64>(0) << Match::needsDown;
        QTest::newRow("both 0") << qint64(0) << std::optional<qint64>(0) << Match::matched;
        // A negative fader has no dB value either, so the raw distance of 3 decides.
        QTest::newRow("negative fader") << qint64(-3) << std::optional<qint64>(0) << Match::needsUp;
        // Targets from a session file can be any 64-bit value: no overflow at the extremes.
        QTest::newRow("lowest target") << qint64(0) << std::optional(lowest) << Match::needsDown;
        // The distance is 2^63, one more than the largest qint64, so taking the absolute value of
        // the difference would overflow.
        QTest::newRow("lowest fader") << lowest << std::optional<qint64>(0) << Match::needsUp;
        QTest::newRow("highest target") << qint64(0) << std::optional(highest) << Match::needsUp;
        // The true distance is 2^64 - 1. Wrapped to 64 bits it becomes -1, which would pass as
        // within 2 and report a match.
        QTest::newRow("highest fader, lowest target") << highest << std::optional(lowest) << Match::needsDown;
        QTest::newRow("lowest fader, highest target") << lowest << std::optional(highest) << Match::needsUp;
        // Values at the very end of the range still match when they are close, so extremes may not
        // simply be treated as far apart.
        QTest::newRow("lowest, within 2") << lowest << std::optional(lowest + 2) << Match::matched;
        QTest::newRow("lowest, 3 apart") << lowest << std::optional(lowest + 3) << Match::needsUp;
        // The same distance as in the row before with the roles exchanged, so only the direction
        // changes.
        QTest::newRow("lowest target, 3 apart") << lowest + 3 << std::optional(lowest) << Match::needsDown;
        QTest::newRow("both highest") << highest << std::optional(highest) << Match::matched;
    }

    void nullMatchState()
    {
        QFETCH(qint64, fader);
        QFETCH(std::optional<qint64>, target);
        QFETCH(Match, expected);

        ChannelState state(ChannelKind::input(1), QStringLiteral("1"));
        state.setFaderValue(fader);
        state.setNullTarget(target);
        // The state is worked out from the fader and the target together, so the test reads it
        // only after both are set.
        QCOMPARE(state.nullMatchState(), expected);
    }

    // Each write(state, true) stores a value other than the default, write(state, false) the
    // default again.
    void notifiesOnlyOnChange_data()
    {
        // SIGNAL() turns a signal into text that fits a table column. The compiler does not check
        // the name, so a wrong one shows only when the spy is attached.
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<Write>("write");

        // The lambda below captures this by value, because it is stored in the table and runs
        // after this function has returned.
        const QDateTime when(QDate(2024, 3, 3), QTime(16, 5), Qt::UTC);
        QTest::newRow("faderValue") << QByteArray(SIGNAL(faderValueChanged()))
                                    << Write([](ChannelState& s, bool c) { s.setFaderValue(c ? 100 : 0); });
        QTest::newRow("monMuted") << QByteArray(SIGNAL(monMutedChanged()))
                                  << Write([](ChannelState& s, bool c) { s.setMonMuted(c); });
        QTest::newRow("auxMuted") << QByteArray(SIGNAL(auxMutedChanged()))
                                  << Write([](ChannelState& s, bool c) { s.setAuxMuted(c); });
        QTest::newRow("eqOn") << QByteArray(SIGNAL(eqOnChanged()))
                              << Write([](ChannelState& s, bool c) { s.setEqOn(c); });
        QTest::newRow("chanMuted") << QByteArray(SIGNAL(chanMutedChanged()))
                                   << Write([](ChannelState& s, bool c) { s.setChanMuted(c); });
        // A fresh QDateTime of the same instant is the same date.
        QTest::newRow("lastUpdate") << QByteArray(SIGNAL(lastUpdateChanged()))
                                    << Write([when](ChannelState& s, bool c) {
                                           s.setLastUpdate(c ? QDateTime(when) : ChannelState::distantPast());
                                       });
        // Target 0 is a target, not the absence of one.
        QTest::newRow("nullTarget") << QByteArray(SIGNAL(nullTargetChanged())) << Write([](ChannelState& s, bool c) {
            s.setNullTarget(c ? std::optional<qint64>(0) : std::nullopt);
        });
    }

    void notifiesOnlyOnChange()
    {
        QFETCH(QByteArray, signal);
        QFETCH(Write, write);

        ChannelState state(ChannelKind::stereo(), QStringLiteral("ST"));
        // Attached after construction, so the counts cover only the writes below.
        QSignalSpy spy(&state, signal.constData());
        // The state already holds the default, so writing it again must stay silent.
        write(state, false);
        QCOMPARE(spy.count(), 0);
        write(state, true);
        // The second identical write adds nothing, and the count stays at 1.
        write(state, true);
        QCOMPARE(spy.count(), 1);
        write(state, false);
        write(state, false);
        // Going back to the default is a change like any other and is signalled once, which makes
        // 2.
        QCOMPARE(spy.count(), 2);
    }

    void nullTargetNotifiesOnNewValue()
    {
        ChannelState state(ChannelKind::input(2), QStringLiteral("2"));
        QSignalSpy spy(&state, &ChannelState::nullTargetChanged);
        state.setNullTarget(5);
        // There was a target before and there is one after, so comparing only whether one is set
        // would miss this change. The setter has to compare the values; 5 and the first 6 notify,
        // and the repeated 6 does not.
        state.setNullTarget(6);
        state.setNullTarget(6);
        QCOMPARE(spy.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestChannelState)
#include "tst_ChannelState.moc"
