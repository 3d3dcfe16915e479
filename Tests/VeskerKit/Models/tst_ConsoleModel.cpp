/*
 * Feeds Control Change numbers and values to a ConsoleModel and compares the channel states,
 * signals and NULL targets that result. Small helpers build the expected id lists, fader scripts
 * and target maps that the test slots compare with. A slot whose name ends in _data fills a table,
 * and its namesake runs once per row; slots that need a model build a new one, so no state passes
 * between rows. The state-dump test also replaces the model's clock, which lets it hit time limits
 * to the millisecond without waiting.
 */
#include "VeskerKit/Models/ConsoleModel.h"

#include "ModelTestTypes.h"

#include <QMap>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <limits>

using Size = ConsoleModel::ModelSize;
using Flags = MIDIChannelMapping::SwitchFlags;

namespace {

// One Control Change at a time on the state-dump clock, in milliseconds.
struct Step {
    // Absolute time within the script, not a delay after the previous step.
    qint64 ms;
    qint64 cc;
    qint64 value;
};
using Script = QList<Step>;
using Targets = QMap<QString, qint64>;

// Fader messages of count consecutive controllers from firstCC, stepMs apart, each carrying
// value 10 + cc.
Script faders(qint64 startMs, qint64 firstCC, int count, qint64 stepMs = 10)
{
    // faders(90, 0, 7) gives controllers 0 to 6 at 90, 100 and so on up to 150 ms, with values 10
    // to 16. A stepMs of 0 puts the whole burst at one instant, so that all its entries have the
    // same age.
    Script script;
    for (int i = 0; i < count; ++i)
        script.append({startMs + i * stepMs, firstCC + i, 10 + firstCC + i});
    return script;
}

// Expected targets for values sent by faders(), so both must keep the same 10 + cc rule.
// Controllers count from 0 and ids from 1: targetsOf(16, 8) runs from input-17 = 26 to input-24 =
// 33. It suits controllers 0 to 31 only, because it always builds input ids.
Targets targetsOf(qint64 firstCC, int count)
{
    Targets targets;
    for (qint64 cc = firstCC; cc < firstCC + count; ++cc)
        targets.insert(QStringLiteral("input-%1").arg(cc + 1), 10 + cc);
    return targets;
}

// Comparing ids checks membership, number and order in one QCOMPARE, and a mismatch is reported by
// name instead of by pointer. Each pointer is dereferenced, so the list must hold no null.
QStringList idsOf(const QList<ChannelState*>& states)
{
    QStringList ids;
    for (const ChannelState* state : states)
        ids.append(state->id());
    return ids;
}

// The order is part of the expectation: inputs, then groups, then stereo. Only the inputs depend
// on the console size, so 24 gives 24 + 8 + 1 = 33 ids and 32 gives 41.
QStringList expectedIds(int inputs)
{
    QStringList ids;
    for (int n = 1; n <= inputs; ++n)
        ids.append(QStringLiteral("input-%1").arg(n));
    for (int n = 1; n <= 8; ++n)
        ids.append(QStringLiteral("group-%1").arg(n));
    ids.append(QStringLiteral("stereo"));
    return ids;
}

// Takes inputs() rather than visibleInputs(), so inputs hidden on a 24-channel console are checked
// too. With the visible list, a stray change to a hidden input would go unnoticed.
QList<ChannelState*> everyChannel(const ConsoleModel& model)
{
    return model.inputs() + model.groups() + QList<ChannelState*>{model.stereo()};
}

} // namespace

// Test table columns pass values through Qt's meta-type system, which has to know Script. The
// macro must stand outside any namespace, although the alias itself comes from the unnamed one.
Q_DECLARE_METATYPE(Script)

class TestConsoleModel : public QObject {
    Q_OBJECT

private slots:
    void newModel()
    {
        ConsoleModel model;
        QCOMPARE(model.modelSize(), Size::ch32);
        QCOMPARE(idsOf(model.allVisibleChannels()), expectedIds(32));
        QCOMPARE(model.visibleInputs().size(), 32);
        QCOMPARE(idsOf(everyChannel(model)), expectedIds(32));
        QCOMPARE(model.messageCount(), 0);
        // This placeholder stays until a mapped message arrives; an unmapped one raises the count
        // but leaves the text alone.
        QCOMPARE(model.lastMessage(), QStringLiteral("No MIDI received yet"));

        QStringList names;
        for (const ChannelState* state : model.allVisibleChannels())
            names.append(state->displayName());
        // Index 31 is the last input, 32 to 39 are the groups, and stereo comes last at index 40.
        QCOMPARE(names.first(), QStringLiteral("1"));
        QCOMPARE(names.at(31), QStringLiteral("32"));
        QCOMPARE(names.at(32), QStringLiteral("G1"));
        QCOMPARE(names.at(39), QStringLiteral("G8"));
        QCOMPARE(names.last(), QStringLiteral("ST"));
    }

    void modelSizes_data()
    {
        QTest::addColumn<QString>("rawValue");
        QTest::addColumn<int>("size"); // -1: no size
        QTest::addColumn<int>("inputCount");
        QTest::newRow("24") << "24-Channel" << int(Size::ch24) << 24;
        QTest::newRow("32") << "32-Channel" << int(Size::ch32) << 32;
        // Only the exact text is accepted, so a bare number, another letter case and an empty
        // string give no size. The 0 is filler here, since the input count is compared only when a
        // size was found.
        QTest::newRow("number only") << "24" << -1 << 0;
        QTest::newRow("other case") << "32-channel" << -1 << 0;
        QTest::newRow("empty") << "" << -1 << 0;
    }

    void modelSizes()
    {
        QFETCH(QString, rawValue);
        QFETCH(int, size);
        QFETCH(int, inputCount);
        const std::optional<Size> found = ConsoleModel::modelSizeFromRawValue(rawValue);
        // Folding the optional into an int lets found and not found share one comparison. This
        // relies on no enumerator having the value -1.
        QCOMPARE(found ? int(*found) : -1, size);
        if (found) {
            QCOMPARE(ConsoleModel::rawValue(*found), rawValue);
            QCOMPARE(ConsoleModel::inputCount(*found), inputCount);
        }
    }

    void twentyFourChannels()
    {
        ConsoleModel model;
        QSignalSpy sizeSpy(&model, &ConsoleModel::modelSizeChanged);
        model.setModelSize(Size::ch24);
        // Sets the size already in force, which must not emit the signal a second time.
        model.setModelSize(Size::ch24);
        QCOMPARE(sizeSpy.count(), 1);
        QCOMPARE(idsOf(model.visibleInputs()), expectedIds(24).first(24));
        QCOMPARE(idsOf(model.allVisibleChannels()), expectedIds(24));

        // A hidden input keeps its state, is found and still follows the console.
        model.handle(29, 90);
        // CC29 belongs to input 30, beyond the 24 visible ones, so the lookup has to cover all 32
        // inputs. QVERIFY leaves the test on null before the pointer is used.
        ChannelState* input30 = model.channelState(ChannelKind::input(30));
        QVERIFY(input30);
        QCOMPARE(input30->faderValue(), 90);
        QCOMPARE(model.inputs().size(), 32);

        model.setModelSize(Size::ch32);
        QCOMPARE(model.allVisibleChannels().size(), 41);
        QCOMPARE(sizeSpy.count(), 2);
    }

    void channelLookup_data()
    {
        QTest::addColumn<ChannelKind>("kind");
        QTest::addColumn<QString>("id"); // empty: not found
        QTest::newRow("input 1") << ChannelKind::input(1) << "input-1";
        QTest::newRow("input 32") << ChannelKind::input(32) << "input-32";
        QTest::newRow("group 1") << ChannelKind::group(1) << "group-1";
        QTest::newRow("group 8") << ChannelKind::group(8) << "group-8";
        QTest::newRow("stereo") << ChannelKind::stereo() << "stereo";
        // Numbers start at 1, so this row and the next rows test just below and just above each
        // range. An unchecked number - 1 would index outside the lists.
        QTest::newRow("input 0") << ChannelKind::input(0) << "";
        QTest::newRow("input 33") << ChannelKind::input(33) << "";
        QTest::newRow("input -1") << ChannelKind::input(-1) << "";
        QTest::newRow("group 0") << ChannelKind::group(0) << "";
        QTest::newRow("group 9") << ChannelKind::group(9) << "";
        // The range check must use the full 64 bits: cut down to 32 bits this number becomes -1,
        // and other large numbers could land on an existing channel.
        QTest::newRow("huge input") << ChannelKind::input(std::numeric_limits<qint64>::max()) << "";
    }

    void channelLookup()
    {
        QFETCH(ChannelKind, kind);
        QFETCH(QString, id);
        ConsoleModel model;
        const ChannelState* state = model.channelState(kind);
        // A null QString equals an empty one in QCOMPARE, so a null state passes exactly in the
        // rows with an empty id.
        QCOMPARE(state ? state->id() : QString(), id);
    }

    // One message changes only its own channel: the fader, or the four switches, and the time.
    void mappedMessage_data()
    {
        QTest::addColumn<qint64>("cc");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("fader");
        QTest::addColumn<Flags>("flags");
        QTest::addColumn<QString>("lastMessage");

        const Flags off;
        QTest::newRow("input 1 fader") << qint64(0) << qint64(100) << "input-1" << qint64(100) << off
                                       << "CC0 -> 1 fader = 100";
        QTest::newRow("input 32 fader") << qint64(31) << qint64(5) << "input-32" << qint64(5) << off
                                        << "CC31 -> 32 fader = 5";
        QTest::newRow("group 1 fader") << qint64(32) << qint64(64) << "group-1" << qint64(64) << off
                                       << "CC32 -> G1 fader = 64";
        QTest::newRow("stereo fader") << qint64(48) << qint64(127) << "stereo" << qint64(127) << off
                                      << "CC48 -> ST fader = 127";
        // Nothing is clamped to 0 to 127: the 300 here and the -2 in the next row reach both the
        // fader value and the message text.
        QTest::newRow("fader stored as received")
            << qint64(5) << qint64(300) << "input-6" << qint64(300) << off << "CC5 -> 6 fader = 300";
        QTest::newRow("negative fader") << qint64(39) << qint64(-2) << "group-8" << qint64(-2) << off
                                        << "CC39 -> G8 fader = -2";
        // 24 is 0x18, where bits 0, 1, 2 and 5 are clear. A clear bit means on, so all four flags,
        // in the order monitor, aux, EQ, channel, are true. The fader column is 0 because a switch
        // message must not move the fader.
        QTest::newRow("group 8 all on") << qint64(103) << qint64(24) << "group-8" << qint64(0)
                                        << Flags{true, true, true, true} << "CC103 -> G8 switches = 24";
        QTest::newRow("input 1 monitor") << qint64(64) << qint64(0x3E) << "input-1" << qint64(0)
                                         << Flags{true, false, false, false} << "CC64 -> 1 switches = 62";
        QTest::newRow("input 32 channel") << qint64(95) << qint64(0x1F) << "input-32" << qint64(0)
                                          << Flags{false, false, false, true} << "CC95 -> 32 switches = 31";
        // 0x9B is 155, binary 10011011. Bits 2 and 5 are clear, which gives EQ on and channel
        // muted. Bit 7 decides no flag, yet the text must show 155 and not the 27 left after
        // masking to seven bits.
        QTest::newRow("stereo, whole byte shown") << qint64(112) << qint64(0x9B) << "stereo" << qint64(0)
                                                  << Flags{false, false, true, true} << "CC112 -> ST switches = 155";
    }

    void mappedMessage()
    {
        QFETCH(qint64, cc);
        QFETCH(qint64, value);
        QFETCH(QString, id);
        QFETCH(qint64, fader);
        QFETCH(Flags, flags);
        QFETCH(QString, lastMessage);

        ConsoleModel model;
        model.handle(cc, value);
        QCOMPARE(model.messageCount(), 1);
        QCOMPARE(model.lastMessage(), lastMessage);
        for (const ChannelState* state : everyChannel(model)) {
            // All other channels must still hold their initial values, so a message that also
            // reaches a neighbour fails here.
            const bool target = state->id() == id;
            QCOMPARE(state->faderValue(), target ? fader : 0);
            QCOMPARE(switchFlagsOf(*state), target ? flags : Flags{});
            QCOMPARE(state->neverUpdated(), !target);
            // One message is far from the 16 channels that make a dump, so even the addressed
            // channel has no target.
            QCOMPARE(state->nullTarget(), std::nullopt);
        }
    }

    void unmappedIsOnlyCounted_data()
    {
        QTest::addColumn<qint64>("cc");
        // These are the edges of the gaps: 40 to 47 between group and stereo faders, 49 to 63
        // before the switches, 104 to 111 before the stereo switches, and 113 to 127 after them.
        // 128 and -1 lie outside the MIDI controller range.
        for (qint64 cc : {40, 47, 49, 63, 104, 111, 113, 127, 128, -1})
            QTest::addRow("%lld", static_cast<long long>(cc)) << cc;
    }

    void unmappedIsOnlyCounted()
    {
        QFETCH(qint64, cc);
        ConsoleModel model;
        QSignalSpy lastMessageSpy(&model, &ConsoleModel::lastMessageChanged);
        model.handle(cc, 0);
        QCOMPARE(model.messageCount(), 1);
        QCOMPARE(lastMessageSpy.count(), 0);
        for (const ChannelState* state : everyChannel(model))
            QVERIFY(state->neverUpdated());
    }

    void repeatedMessageNotifiesOnlyCountAndTime()
    {
        ConsoleModel model;
        ChannelState* input1 = model.inputs().first();
        QSignalSpy count(&model, &ConsoleModel::messageCountChanged);
        QSignalSpy text(&model, &ConsoleModel::lastMessageChanged);
        QSignalSpy fader(input1, &ChannelState::faderValueChanged);
        QSignalSpy eq(input1, &ChannelState::eqOnChanged);
        QSignalSpy mon(input1, &ChannelState::monMutedChanged);

        // The first message of each pair changes the state and the text. The second changes
        // neither, but still has to raise the message count.
        model.handle(0, 100);
        model.handle(0, 100);
        QCOMPARE(fader.count(), 1);
        QCOMPARE(text.count(), 1);
        model.handle(64, 0x3B);
        model.handle(64, 0x3B);
        QCOMPARE(eq.count(), 1);
        // 0x3B clears only bit 2, so EQ turns on while the monitor bit stays set and its signal
        // stays silent.
        QCOMPARE(mon.count(), 0);
        QCOMPARE(text.count(), 2);
        QCOMPARE(count.count(), 4);
        QCOMPARE(model.messageCount(), 4);
    }

    // The state-dump detector on an injected clock: each row is a script of Control Changes and
    // the NULL targets every channel must hold afterwards (absent for channels not listed).
    void stateDump_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<Script>("script");
        QTest::addColumn<Targets>("targets");

        const int ch32 = int(Size::ch32);
        // A dump takes 16 different channels within the time window, so this row stops one short
        // of the limit.
        QTest::newRow("15 channels are no dump") << ch32 << faders(0, 0, 15) << Targets{};
        // The 16th message comes at 150 ms and also gives targets to the 15 channels heard before
        // it, from input-1 = 10 to input-16 = 25.
        QTest::newRow("16th channel recognises it") << ch32 << faders(0, 0, 16) << targetsOf(0, 16);
        {
            // After recognition each fader message sets its own target until a gap of more
            // than 0.5 s, whose message is an ordinary move again.
            Script script = faders(0, 0, 16);
            // This comes 300 ms after the last dump message, so input-17 takes 77. The next one
            // follows 600 ms later, so input-21 gets no target.
            script.append({450, 16, 77});
            script.append({1050, 20, 55});
            Targets targets = targetsOf(0, 16);
            targets.insert(QStringLiteral("input-17"), 77);
            QTest::newRow("later message takes its value, gap ends it") << ch32 << script << targets;
        }
        {
            Script script = faders(0, 0, 16);
            // The last dump message was at 150 ms, and 150 + 500 = 650, so the limit itself still
            // belongs to the dump.
            script.append({650, 20, 55});
            Targets targets = targetsOf(0, 16);
            targets.insert(QStringLiteral("input-21"), 55);
            QTest::newRow("a gap of exactly 0.5 s keeps it") << ch32 << script << targets;
        }
        {
            Script script = faders(0, 0, 15, 0);
            // The value 25 is 10 + 15, so targetsOf(0, 16) describes this message as well as the
            // burst at 0 ms.
            script.append({500, 15, 25});
            QTest::newRow("entry exactly 0.5 s old stays") << ch32 << script << targetsOf(0, 16);
        }
        {
            Script script = faders(0, 0, 10, 0);
            // Sixteen different channels are sent in total, but at 600 ms the ten from 0 ms have
            // expired and only 1 + 5 = 6 remain. No pause is longer than 300 ms, so a detector
            // that forgot entries only after a long gap would wrongly count 16.
            script.append({300, 10, 20});
            script += faders(600, 11, 5, 0);
            QTest::newRow("entries older than 0.5 s leave") << ch32 << script << Targets{};
        }
        {
            Script script;
            // Forty messages within 78 ms would be a dump if messages were counted, but they come
            // from a single channel, as when one fader is moved by hand.
            for (int i = 0; i < 40; ++i)
                script.append({i * 2, 0, i});
            QTest::newRow("one channel forty times") << ch32 << script << Targets{};
        }
        {
            // Inputs 17 to 32 on a 24-channel console: only the visible ones get targets when
            // the dump is recognised; a later message of a hidden input sets its own.
            Script script = faders(0, 16, 16);
            script.append({200, 31, 5});
            // All 16 inputs count towards recognition, but only 17 to 24 get targets from it.
            // Input 32 ends with 5 from the later message, not with the 41 it sent during the
            // dump.
            Targets targets = targetsOf(16, 8);
            targets.insert(QStringLiteral("input-32"), 5);
            QTest::newRow("hidden inputs") << int(Size::ch24) << script << targets;
        }
        {
            // Switch messages neither set targets nor keep the dump alive.
            Script script = faders(0, 0, 16);
            script.append({200, 90, 0});
            script.append({500, 64, 0});
            script.append({600, 64, 0x3F});
            // The last fader message was at 150 ms, so this one comes 550 ms later and is an
            // ordinary move. If the switch message at 600 ms counted, the gap would be 100 ms and
            // input-21 would hold 55.
            script.append({700, 20, 55});
            QTest::newRow("switch messages do not count") << ch32 << script << targetsOf(0, 16);
        }
        {
            // Eight groups, stereo and seven inputs make exactly 16, so the row fails if groups or
            // stereo are left out of the count.
            Script script = faders(0, 32, 8);
            script.append({80, 48, 90});
            script += faders(90, 0, 7);
            Targets targets = targetsOf(0, 7);
            // Group n has controller 31 + n and faders() sends 10 + cc, hence 41 + n: 42 for
            // group-1 and 49 for group-8.
            for (int n = 1; n <= 8; ++n)
                targets.insert(QStringLiteral("group-%1").arg(n), 41 + n);
            targets.insert(QStringLiteral("stereo"), 90);
            QTest::newRow("groups and stereo count") << ch32 << script << targets;
        }
    }

    void stateDump()
    {
        QFETCH(int, size);
        QFETCH(Script, script);
        QFETCH(Targets, targets);

        ConsoleModel model;
        model.setModelSize(Size(size));
        // The clock function captures this by reference, so assigning it moves the model's time.
        // The factor 1'000'000 turns milliseconds into nanoseconds.
        qint64 nowMs = 0;
        // An arbitrary origin: the clock's epoch must not matter.
        model.setMonotonicClock([&] { return std::int64_t(-7'000'000'000) + nowMs * 1'000'000; });
        for (const Step& step : script) {
            // Must come before handle(), or the message would be dated with the time of the
            // previous step.
            nowMs = step.ms;
            model.handle(step.cc, step.value);
        }

        QStringList actual;
        for (const ChannelState* state : everyChannel(model))
            if (state->nullTarget())
                actual.append(QStringLiteral("%1=%2").arg(state->id()).arg(*state->nullTarget()));
        QStringList expected;
        for (auto it = targets.cbegin(); it != targets.cend(); ++it)
            expected.append(QStringLiteral("%1=%2").arg(it.key()).arg(it.value()));
        // The map is ordered by text, with input-10 before input-2, while the channels come in
        // numeric order, so both lists are sorted first. Comparing whole lists also catches
        // targets on channels that should have none.
        actual.sort();
        expected.sort();
        QCOMPARE(actual, expected);
    }
};

// Creates a main function that needs no display. The .moc include after it must stay, because a
// Q_OBJECT class defined in a .cpp file needs its generated code compiled in the same file.
QTEST_GUILESS_MAIN(TestConsoleModel)
#include "tst_ConsoleModel.moc"
