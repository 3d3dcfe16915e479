/*
 * Tests the pass engine from outside: timecode and console moves go in through the rig, the engine
 * is ticked by hand, and the Control Changes sent, the take and the console's state are compared.
 * A typical test selects a pass or enters WRITE, shows a position, ticks, and empties rig.sent()
 * so that the next comparison sees only new messages. Positions are mostly given as frames after
 * the pass's start, since events are placed by that offset. Two independent reference functions
 * restate the pass rule for random passes, and one simulation runs the engine's own tick intervals
 * against exactly timed quarter frames.
 */
#include "VeskerAutomation/Automation/PassEngineRig.h"

#include "Peers/PlaybackScenario.h"
#include "Support/MIDIWords.h"

#include "VeskerAutomation/Automation/FrameOffset.h"

#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <map>
#include <random>

using CC = PassEngineRig::ControlChange;

namespace {

constexpr int ccStatus = 0xB0; // MIDI channel 1

// Only the fader and the channel mute are set; the other switches keep their defaults, which
// encode as 0x3F when the channel is not muted.
ChannelSnapshot channelSnapshot(ChannelKind kind, std::int64_t fader, bool chanMuted = false)
{
    ChannelSnapshot entry;
    entry.kind = kind;
    entry.faderValue = fader;
    entry.chanMuted = chanMuted;
    return entry;
}

TimedEvent faderEvent(std::int64_t offset, ChannelKind kind, std::int64_t value)
{
    return {offset, kind, PassEventValue::fader(value)};
}

// The other three switches stay off, so the event plays as byte 0x1F when muted and 0x3F when not.
TimedEvent switchEvent(std::int64_t offset, ChannelKind kind, bool chanMuted)
{
    return {offset, kind, PassEventValue::switches(false, false, false, chanMuted)};
}

// The pass takes its frame rate from the start position, so its event offsets count at that rate.
// Leaving out the starting state makes it absent, which is not the same as an empty list: only an
// absent one lets the default snapshot stand in.
AutomationPass makePass(const TimecodePosition& start, QList<TimedEvent> events,
                        std::optional<QList<ChannelSnapshot>> initialState = std::nullopt)
{
    AutomationPass pass;
    pass.id = QUuid::createUuid();
    pass.name = QStringLiteral("Pass");
    pass.createdAt = QDateTime::currentDateTimeUtc();
    pass.frameRate = start.frameRate;
    pass.startTimecode = start;
    pass.events = std::move(events);
    pass.initialState = std::move(initialState);
    return pass;
}

// The automation's fader values as the pass defines them: the starting state, then every fader
// event at or before the current offset in list order, later ones replacing earlier ones. The
// offset counts at the pass's frame rate.
QMap<QString, std::int64_t> referenceFaderValues(const ConsoleModel& console, const AutomationPass& pass,
                                                 const std::optional<Snapshot>& defaultSnapshot,
                                                 const std::optional<TimecodePosition>& position)
{
    QMap<QString, std::int64_t> values;
    std::optional<QList<ChannelSnapshot>> baseline = pass.initialState;
    // The default snapshot counts only when the pass has no starting state at all; an empty one
    // blocks it.
    if (!baseline && defaultSnapshot)
        baseline = defaultSnapshot->channels;
    for (const ChannelSnapshot& entry : baseline.value_or(QList<ChannelSnapshot>())) {
        // Entries for channels the console does not have are dropped, here and for events below.
        if (const ChannelState* channel = console.channelState(entry.kind))
            values.insert(channel->id(), entry.faderValue);
    }
    // Without a position the offset is 0, so events at or before the pass's first frame still
    // count.
    std::int64_t offset = 0;
    if (position) {
        // Converts a position to frames at the pass's rate, rounding down. 01:00:00:23 at 24 fps
        // is frame 86423; times 25 / 24 that is 90023.96, so 90023, which is 23 frames after a
        // start at 01:00:00:00.
        const auto at = [&](const TimecodePosition& p) {
            const std::int64_t fps = p.frameRate.framesPerSecond();
            const std::int64_t want = pass.frameRate.framesPerSecond();
            const std::int64_t scaled = p.totalFrames() * want;
            // Integer division cuts towards zero, so a negative value with a remainder needs one
            // less: -25 / 24 gives -1 and becomes -2.
            return scaled / fps - (scaled % fps != 0 && scaled < 0 ? 1 : 0);
        };
        offset = at(*position) - at(pass.startTimecode);
    }
    // List order decides, not offset order: with events at 9 and then at 3 in the list, the one at
    // 3 holds at offset 9 because it comes later.
    for (const TimedEvent& event : pass.events) {
        const PassEventValue::Fader* fader = event.value.asFader();
        const ChannelState* channel = console.channelState(event.kind);
        if (fader && channel && event.frameOffset <= offset)
            values.insert(channel->id(), fader->value);
    }
    return values;
}

// The switch byte per channel id the same way.
QMap<QString, std::int64_t> referenceSwitchBytes(const ConsoleModel& console, const AutomationPass& pass,
                                                 std::int64_t offset)
{
    // Starts from the pass's own state only, without the default snapshot, so it serves only
    // passes that have one.
    QMap<QString, std::int64_t> values;
    for (const ChannelSnapshot& entry : pass.initialState.value_or(QList<ChannelSnapshot>())) {
        if (const ChannelState* channel = console.channelState(entry.kind))
            values.insert(channel->id(), MIDIChannelMapping::encodeSwitchByte(entry.monMuted, entry.auxMuted,
                                                                              entry.eqOn, entry.chanMuted));
    }
    for (const TimedEvent& event : pass.events) {
        const PassEventValue::Switches* s = event.value.asSwitches();
        const ChannelState* channel = console.channelState(event.kind);
        if (s && channel && event.frameOffset <= offset)
            values.insert(channel->id(),
                          MIDIChannelMapping::encodeSwitchByte(s->monMuted, s->auxMuted, s->eqOn, s->chanMuted));
    }
    return values;
}

// Yields kinds that do not exist as well, so that the engine and the reference must both pass over
// them.
ChannelKind randomKind(std::mt19937& random)
{
    switch (random() % 3) {
    case 0:
        return ChannelKind::input(std::int64_t(random() % 35)); // 0 and 33-34 do not exist
    case 1:
        // Groups 0 and 9 lie just outside the console's eight.
        return ChannelKind::group(std::int64_t(random() % 10));
    default:
        return ChannelKind::stereo();
    }
}

// Makes up to 299 events at offsets from -20 to 219, unsorted and with repeated offsets and
// channels, so that list order, events before the start and replaced values all occur. The start
// lies within the first three seconds after one hour.
AutomationPass randomPass(std::mt19937& random)
{
    const MTCFrameRate rate = *MTCFrameRate::fromRawValue(random() % 4);
    QList<TimedEvent> events;
    const int count = int(random() % 300);
    for (int i = 0; i < count; ++i) {
        const std::int64_t offset = std::int64_t(random() % 240) - 20;
        if (random() % 3 == 0)
            events.append({offset, randomKind(random),
                           PassEventValue::switches(random() % 2, random() % 2, random() % 2, random() % 2)});
        else
            events.append(faderEvent(offset, randomKind(random), std::int64_t(random() % 128)));
    }
    std::optional<QList<ChannelSnapshot>> initialState;
    // About a third of the passes get no starting state; the others get up to 44 entries, which
    // may be none or may name a channel twice.
    if (random() % 3 != 0) {
        initialState.emplace();
        const int entries = int(random() % 45);
        for (int i = 0; i < entries; ++i)
            initialState->append(channelSnapshot(randomKind(random), std::int64_t(random() % 128), random() % 2));
    }
    // Frame numbers stay below 24, so they exist at each of the four rates.
    return makePass(timecode(1, 0, std::int64_t(random() % 3), std::int64_t(random() % 24), rate), events,
                    initialState);
}

} // namespace

// Each test that needs an engine builds its own rig, so no mode, pass or take carries over to the
// next.
class PassEngineTest : public QObject {
    Q_OBJECT

private slots:
    void automationModes_data();
    void automationModes();
    void modeButtons();
    void writeRecordsATakeAgainstTimecode();
    void readPlaysBackTheRecordedStream();
    void locateChasesTheState();
    void updateTrimsClamp_data();
    void updateTrimsClamp();
    void baseline_data();
    void baseline();
    void nullTargetsFollowTheTimecode();
    void finishRecordingSortsAndStores();
    void unsavedTakeIsKept();
    void indexMatchesThePassRule();
    void offsetsCountAtThePassRate_data();
    void offsetsCountAtThePassRate();
    void playsEveryFrameOnTime_data();
    void playsEveryFrameOnTime();
    void stopFullFrameReplaysNothing();
    void selectingWhileRollingSendsTheStartOnce();
    void firstRollChasesFromTheRunningPosition_data();
    void firstRollChasesFromTheRunningPosition();
    void updateIgnoresTouchesBeforeThePassStart();
    void updateTrimsFromThePassFirstFrame_data();
    void updateTrimsFromThePassFirstFrame();
    void takesRecordAtTheRunningPosition();
    void readChasesAfterAOneFrameStepBack();
    void updateEndsItsTakeOnAOneFrameStepBack();
    void writeLeavesHiddenInputsOut();
    void updateCountsAChannelWithoutAStartFromZero();
};

void PassEngineTest::automationModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<bool>("needsPass");
    QTest::addColumn<bool>("records");
    QTest::newRow("off") << int(AutomationMode::off) << "off" << false << false;
    QTest::newRow("write") << int(AutomationMode::write) << "write" << false << true;
    QTest::newRow("update") << int(AutomationMode::update) << "update" << true << true;
    QTest::newRow("read") << int(AutomationMode::read) << "read" << true << false;
}

void PassEngineTest::automationModes()
{
    QFETCH(int, mode);
    QFETCH(QString, raw);
    QFETCH(bool, needsPass);
    QFETCH(bool, records);
    const AutomationMode m(static_cast<AutomationMode::Value>(mode));
    QCOMPARE(m.rawValue(), raw);
    QCOMPARE(AutomationMode::fromRawValue(raw), std::optional<AutomationMode>(m));
    // Raw values are matched by case: "READ" is no mode.
    QCOMPARE(AutomationMode::fromRawValue(raw.toUpper()), std::nullopt);
    QCOMPARE(m.needsPass(), needsPass);
    QCOMPARE(m.records(), records);
    // The enumeration value is used as the index, so allCases must keep the order of the values.
    QCOMPARE(AutomationMode::allCases[std::size_t(mode)], m);
}

// Clicks the buttons first without a pass, then with one. The return value tells whether the click
// was taken, and ticking must go on and off together with the mode.
void PassEngineTest::modeButtons()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    QSignalSpy modeChanges(&engine, &PassEngine::modeChanged);

    // No pass: UPDATE and READ do nothing.
    QVERIFY(!engine.clickModeButton(AutomationMode::update));
    QVERIFY(!engine.clickModeButton(AutomationMode::read));
    QCOMPARE(engine.mode(), AutomationMode::off);
    QVERIFY(!engine.isTicking());

    QVERIFY(engine.clickModeButton(AutomationMode::write));
    QCOMPARE(engine.mode(), AutomationMode::write);
    QVERIFY(engine.isTicking());
    QVERIFY(engine.clickModeButton(AutomationMode::write)); // the active mode again: OFF
    QCOMPARE(engine.mode(), AutomationMode::off);
    QVERIFY(!engine.isTicking());

    engine.select(makePass(timecode(1, 0, 0, 0), {}));
    QVERIFY(engine.clickModeButton(AutomationMode::update));
    QCOMPARE(engine.mode(), AutomationMode::update);
    QVERIFY(engine.clickModeButton(AutomationMode::read));
    QCOMPARE(engine.mode(), AutomationMode::read);
    QVERIFY(engine.clickModeButton(AutomationMode::read));
    QCOMPARE(engine.mode(), AutomationMode::off);
    // The five are WRITE, OFF, UPDATE, READ and OFF. The two refused clicks and the selection of
    // the pass announce nothing.
    QCOMPARE(modeChanges.count(), 5);
}

// Follows one WRITE take from waiting for timecode to its end. The take must start at the shown
// position with the whole console as its starting state, gather one event per changed value and
// frame, and end in READ when timecode stops.
void PassEngineTest::writeRecordsATakeAgainstTimecode()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    rig.consoleSends(0, 40);        // input 1 before the take: part of its starting state
    rig.consoleSends(64 + 1, 0x1F); // input 2 channel-muted
    engine.clickModeButton(AutomationMode::write);

    // WRITE alone starts nothing: without timecode there is neither a roll nor a take.
    engine.tick();
    QVERIFY(!engine.isRolling());
    QVERIFY(!engine.recordingPass());

    const TimecodePosition start = timecode(1, 0, 0, 0);
    rig.showPosition(start);
    engine.tick();
    QVERIFY(engine.isRolling());
    QVERIFY(engine.recordingPass());
    const AutomationPass& take = *engine.recordingPass();
    QVERIFY(!take.id.isNull());
    QCOMPARE(take.startTimecode, start);
    QCOMPARE(take.frameRate, MTCFrameRate::fps25);
    QVERIFY(qAbs(take.createdAt.msecsTo(QDateTime::currentDateTimeUtc())) < 60'000);
    QVERIFY(take.initialState);
    // 32 inputs, 8 groups and the stereo channel: the channels that were never moved are part of
    // the state too.
    QCOMPARE(take.initialState->size(), 41);
    QCOMPARE(take.initialState->at(0).faderValue, 40);
    QVERIFY(take.initialState->at(1).chanMuted);
    QVERIFY(take.events.isEmpty());

    // Two moves within one frame: one event, the later value.
    rig.consoleSends(0, 50);
    engine.tick();
    rig.consoleSends(0, 60);
    engine.tick();
    engine.tick();
    rig.showPosition(framesAfter(start, 2));
    rig.consoleSends(64, 0x1F); // input 1 channel mute
    rig.consoleSends(48, 100);  // stereo fader
    rig.consoleSends(40, 90);   // unmapped: nothing
    engine.tick();
    rig.showPosition(framesAfter(start, 4));
    rig.consoleSends(0, 60); // back to a recorded value... unchanged: nothing
    engine.tick();
    // The fader at frame 0, and the mute and the stereo fader at frame 2. The unmapped controller
    // and the repeated 60 leave no event.
    QCOMPARE(engine.recordedEventCount(), 3);

    QSignalSpy modeChanges(&engine, &PassEngine::modeChanged);
    // The end of timecode ends the take: the mode changes once, to READ, and the take stays
    // pending until it is saved or discarded.
    rig.stopTimecode();
    engine.tick();
    QCOMPARE(engine.mode(), AutomationMode::read);
    QCOMPARE(modeChanges.count(), 1);
    QVERIFY(!engine.isRolling());
    QVERIFY(engine.recordingPass());
    const QList<TimedEvent> expected{faderEvent(0, ChannelKind::input(1), 60),
                                     switchEvent(2, ChannelKind::input(1), true),
                                     faderEvent(2, ChannelKind::stereo(), 100)};
    QCOMPARE(engine.recordingPass()->events, expected);
    QVERIFY(rig.sent().empty()); // WRITE sends nothing
}

// Records a random performance and plays it back, so what the console hears in READ is compared
// with what it sent in WRITE, message by message and in the same order.
void PassEngineTest::readPlaysBackTheRecordedStream()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(1, 0, 10, 0);
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937 random(7);

    // A scripted performance: per frame, moves on a few channels in console order.
    std::vector<std::vector<CC>> script(40);
    // Last scripted value per controller, needed to leave out moves that change nothing.
    std::map<int, int> current;
    for (std::size_t frame = 1; frame < script.size(); ++frame) {
        for (int slot = 0; slot < 41; ++slot) {
            if (random() % 6 != 0)
                continue;
            const ChannelKind kind = slot < 32   ? ChannelKind::input(slot + 1)
                                     : slot < 40 ? ChannelKind::group(slot - 31)
                                                 : ChannelKind::stereo();
            const bool fader = random() % 3 != 0;
            const int controller = int(fader ? MIDIChannelMapping::faderCC(kind) : MIDIChannelMapping::switchCC(kind));
            int value = fader ? int(random() % 128)
                              : int(MIDIChannelMapping::encodeSwitchByte(random() % 2, random() % 2, random() % 2,
                                                                         random() % 2));
            // A repeated value is not recorded and would never be played, so the script must not
            // hold it. A controller not yet used stands at the console's start: 0 for a fader and
            // 0x3F for the switches.
            if (current.count(controller) ? current[controller] == value : (fader ? value == 0 : value == 0x3F))
                continue;
            current[controller] = value;
            script[frame].push_back({ccStatus, controller, value});
        }
    }

    engine.clickModeButton(AutomationMode::write);
    for (std::size_t frame = 0; frame < script.size(); ++frame) {
        // Each step is two frames, the length of one quarter-frame cycle, so script entry n lies
        // at offset 2n.
        rig.showPosition(framesAfter(start, std::int64_t(frame) * 2));
        for (const CC& cc : script[frame])
            rig.consoleSends(cc.controller, cc.value);
        engine.tick();
    }
    rig.stopTimecode();
    engine.tick();
    QCOMPARE(engine.mode(), AutomationMode::read);
    QVERIFY(engine.finishRecording(QStringLiteral("Take 1"), rig.passes));
    QCOMPARE(rig.passes.passes().size(), 1);
    QVERIFY(rig.sent().empty());

    // Play it back from the top: the starting state first, then the same stream frame by frame.
    rig.showPosition(start);
    engine.tick();
    QVERIFY(engine.hasAssertedInitialState());
    const std::vector<CC> first = rig.sent();
    // Fader and switches for each of the 41 channels, sent channel by channel with the fader
    // first.
    QCOMPARE(first.size(), std::size_t(82));
    QCOMPARE(first[0], (CC{ccStatus, 0, 0}));
    QCOMPARE(first[1], (CC{ccStatus, 64, 0x3F}));
    // Entry 0 was left empty when scripting, so frame 0 carries the starting state alone.
    for (std::size_t frame = 1; frame < script.size(); ++frame) {
        rig.showPosition(framesAfter(start, std::int64_t(frame) * 2));
        engine.tick();
        QCOMPARE(rig.sent(), script[frame]);
    }
    // The last of the 40 entries was played at offset 78.
    QCOMPARE(engine.lastPlaybackFrameOffset(), std::optional<std::int64_t>(std::int64_t(script.size() - 1) * 2));
    std::int64_t eventCount = 0;
    for (const auto& frame : script)
        eventCount += std::int64_t(frame.size());
    // The index counts the events already played, so at the end it equals the length of the take.
    QCOMPARE(engine.playbackIndex(), eventCount);
}

// Plays a short pass to its end, then goes back into it. A chase must work out the state at the
// new offset from the starting state and the events up to there, and send only what differs from
// what was played.
void PassEngineTest::locateChasesTheState()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(2, 0, 0, 0);
    const ChannelKind in1 = ChannelKind::input(1);
    const ChannelKind in2 = ChannelKind::input(2);
    engine.select(makePass(start,
                           {faderEvent(2, in1, 10), switchEvent(6, in2, true), faderEvent(10, in1, 20),
                            faderEvent(10, ChannelKind::group(3), 77)},
                           QList<ChannelSnapshot>{channelSnapshot(in1, 5), channelSnapshot(in2, 30)}));
    engine.clickModeButton(AutomationMode::read);
    rig.sent();

    // Runs past all four events, so the values at offset 12 are known before the step back.
    for (int offset = 0; offset <= 12; offset += 2) {
        rig.showPosition(framesAfter(start, offset));
        engine.tick();
    }
    QCOMPARE(rig.console.inputs()[0]->faderValue(), 20);
    QVERIFY(rig.console.inputs()[1]->chanMuted());
    rig.sent();

    // Back to offset 4: input 1 returns to 10, input 2 to its starting switches; group 3 has no
    // starting value and keeps what it has. Nothing else is sent.
    rig.locate(framesAfter(start, 4));
    rig.showPosition(framesAfter(start, 4));
    engine.tick();
    // At offset 4 only the move to 10 has happened. Input 1 goes from 20 to 10 and input 2 loses
    // its mute, but its fader is still at 30 and is not sent again.
    QCOMPARE(rig.sent(), (std::vector<CC>{{ccStatus, 0, 10}, {ccStatus, 65, 0x3F}}));
    QCOMPARE(rig.console.inputs()[0]->faderValue(), 10);
    QVERIFY(!rig.console.inputs()[1]->chanMuted());
    // One event, at offset 2, lies behind the position; playback goes on from the one at 6.
    QCOMPARE(engine.playbackIndex(), 1);

    // Onwards again in order.
    rig.showPosition(framesAfter(start, 6));
    engine.tick();
    QCOMPARE(rig.sent(), (std::vector<CC>{{ccStatus, 65, 0x1F}}));
    rig.showPosition(framesAfter(start, 8));
    engine.tick();
    QVERIFY(rig.sent().empty());
}

void PassEngineTest::updateTrimsClamp_data()
{
    QTest::addColumn<int>("startValue");
    QTest::addColumn<int>("laterValue");
    QTest::addColumn<int>("touchedTo");
    QTest::addColumn<int>("trim");
    QTest::addColumn<int>("laterOut");
    QTest::addColumn<int>("afterTakeValue");
    QTest::addColumn<int>("afterTakeOut");
    QTest::addColumn<bool>("nullOn");
    // The touch sets the trim, 110 - 100 = 10. The later 120 would become 130 and is held at 127,
    // while 60 after the take becomes 70, so the clamp does not shrink the trim.
    QTest::newRow("up, held at 127") << 100 << 120 << 110 << 10 << 127 << 60 << 70 << false;
    // The same downwards: 10 - 20 = -10, so 5 is held at 0 and 30 becomes 20.
    QTest::newRow("down, held at 0") << 20 << 5 << 10 << -10 << 0 << 30 << 20 << false;
    QTest::newRow("NULL on: the target moves") << 100 << 120 << 110 << 10 << 127 << 60 << 70 << true;
}

// Plays a pass in UPDATE, touches one fader on the way and follows the trim through the output,
// the console and the take. Input 2 is never touched and shows that its automation passes through
// unchanged.
void PassEngineTest::updateTrimsClamp()
{
    QFETCH(int, startValue);
    QFETCH(int, laterValue);
    QFETCH(int, touchedTo);
    QFETCH(int, trim);
    QFETCH(int, laterOut);
    QFETCH(int, afterTakeValue);
    QFETCH(int, afterTakeOut);
    QFETCH(bool, nullOn);

    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(1, 0, 0, 0);
    const ChannelKind in1 = ChannelKind::input(1);
    const ChannelKind in2 = ChannelKind::input(2);
    const AutomationPass source = makePass(start,
                                           {faderEvent(8, in2, 50), faderEvent(10, in1, laterValue),
                                            faderEvent(40, in1, afterTakeValue), faderEvent(40, in2, 70)},
                                           QList<ChannelSnapshot>{channelSnapshot(in1, startValue),
                                                                  channelSnapshot(in2, 40)});
    engine.select(source);
    engine.setNullEnabled(nullOn);
    QVERIFY(engine.clickModeButton(AutomationMode::update));
    rig.sent();

    rig.showPosition(start);
    engine.tick();
    QVERIFY(engine.recordingPass());
    // The take starts as a copy of the source with an ID of its own, so the selected pass stays as
    // it was.
    QVERIFY(engine.recordingPass()->id != source.id);
    QCOMPARE(engine.recordingPass()->events, source.events);
    QCOMPARE(engine.recordingPass()->initialState, source.initialState);
    rig.showPosition(framesAfter(start, 2));
    engine.tick();
    rig.sent();

    // The user takes input 1 at offset 4: from here on it plays the automation plus the trim.
    rig.showPosition(framesAfter(start, 4));
    rig.consoleSends(0, touchedTo);
    engine.tick();
    QCOMPARE(engine.trims().value(QStringLiteral("input-1")), trim);
    // At offset 4 the automation still stands at the starting value, so value plus trim is just
    // where the user put the fader.
    QCOMPARE(rig.sent(), (std::vector<CC>{{ccStatus, 0, touchedTo}}));
    for (int offset = 6; offset <= 12; offset += 2) {
        rig.showPosition(framesAfter(start, offset));
        engine.tick();
    }
    QCOMPARE(rig.sent(), (std::vector<CC>{{ccStatus, 1, 50}, {ccStatus, 0, laterOut}}));
    // With NULL on the console's fader stays where the user left it and the arrow shows the way.
    QCOMPARE(rig.console.inputs()[0]->faderValue(), nullOn ? touchedTo : laterOut);
    if (nullOn)
        QCOMPARE(rig.console.inputs()[0]->nullTarget(), std::optional<std::int64_t>(laterOut));
    // The touch at 4 and the trimmed move at 10. The move of input 2 was in the source already and
    // is not counted.
    QCOMPARE(engine.recordedEventCount(), 2);

    rig.stopTimecode();
    engine.tick();
    QCOMPARE(engine.mode(), AutomationMode::read);
    QVERIFY(engine.trims().isEmpty());
    QVERIFY(engine.recordingPass());
    // Input 1 carries the trimmed values from the touch on, in place of its own events, and keeps
    // its shape, trimmed, after the take; input 2 is untouched. The take stays in order.
    const QList<TimedEvent>& events = engine.recordingPass()->events;
    // Timecode was last shown at offset 12, so the trimmed event at 40 was never played: the trim
    // reaches the rest of the pass when the take ends.
    const QList<TimedEvent> expected{faderEvent(4, in1, touchedTo), faderEvent(8, in2, 50),
                                     faderEvent(10, in1, laterOut), faderEvent(40, in1, afterTakeOut),
                                     faderEvent(40, in2, 70)};
    QCOMPARE(events, expected);
}

void PassEngineTest::baseline_data()
{
    QTest::addColumn<int>("startingState"); // 0 absent, 1 empty, 2 present
    QTest::addColumn<bool>("defaultSnapshot");
    QTest::addColumn<bool>("nullOn");
    QTest::addColumn<int>("expectedFader"); // input 1's asserted value, -1: none
    QTest::addColumn<int>("unsynced");
    // Of the three entries in the starting state, input 40 is no channel, so two channels are set
    // and 41 - 2 = 39 remain.
    QTest::newRow("own state") << 2 << true << false << 90 << 39;
    QTest::newRow("own state, NULL on") << 2 << false << true << 90 << 39;
    QTest::newRow("empty state beats the default") << 1 << true << false << -1 << 41;
    // The default snapshot holds input 1 only, which leaves 40 channels without a known value.
    QTest::newRow("default snapshot") << 0 << true << false << 33 << 40;
    QTest::newRow("nothing") << 0 << false << false << -1 << 41;
}

// Selects a pass in OFF mode and checks which values the console is given: the pass's own starting
// state, the default snapshot, or none.
void PassEngineTest::baseline()
{
    QFETCH(int, startingState);
    QFETCH(bool, defaultSnapshot);
    QFETCH(bool, nullOn);
    QFETCH(int, expectedFader);
    QFETCH(int, unsynced);

    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    if (defaultSnapshot) {
        Snapshot snapshot;
        snapshot.id = QUuid::createUuid();
        snapshot.createdAt = QDateTime::currentDateTimeUtc();
        snapshot.channels = {channelSnapshot(ChannelKind::input(1), 33)};
        rig.snapshots.save(snapshot);
        rig.snapshots.setDefault(&snapshot);
    }
    std::optional<QList<ChannelSnapshot>> state;
    if (startingState > 0)
        state.emplace();
    if (startingState == 2)
        *state = {channelSnapshot(ChannelKind::input(1), 90, true), channelSnapshot(ChannelKind::input(40), 12),
                  channelSnapshot(ChannelKind::stereo(), 100)};
    // 7 occurs in none of the sources, so a fader that still shows it was not moved.
    rig.console.inputs()[0]->setFaderValue(7);
    engine.setNullEnabled(nullOn);
    QCOMPARE(engine.unsyncedChannelCount(), 41);
    QSignalSpy unsyncedChanges(&engine, &PassEngine::unsyncedChannelCountChanged);

    // The event at offset 0 would set 64, but selecting in OFF mode asserts the starting values
    // alone, so 64 must not appear.
    engine.select(makePass(timecode(1, 0, 0, 0), {faderEvent(0, ChannelKind::input(1), 64)}, state));
    const ChannelState& in1 = *rig.console.inputs()[0];
    const std::vector<CC> sent = rig.sent();
    QCOMPARE(engine.unsyncedChannelCount(), unsynced);
    // The count is announced once for each channel that gets a value: 41 to 40 is one change, 41
    // to 39 is two.
    QCOMPARE(unsyncedChanges.count(), unsynced == 41 ? 0 : unsynced == 40 ? 1 : 2);
    if (expectedFader < 0) {
        QCOMPARE(in1.faderValue(), 7);
        // Setting the fader directly, as above, does not count as an update from outside.
        QVERIFY(in1.neverUpdated());
        QVERIFY(sent.empty());
        QVERIFY(engine.expectedFaderValues().isEmpty());
        return;
    }
    QCOMPARE(engine.expectedFaderValues().value(QStringLiteral("input-1")), expectedFader);
    QVERIFY(!in1.neverUpdated());
    QCOMPARE(in1.faderValue(), nullOn ? 7 : expectedFader);
    // With NULL on, the selection is asserted first, then NULL is pointed at the automation (off
    // in OFF mode, so the baseline's value stays the target).
    QCOMPARE(in1.nullTarget(), nullOn ? std::optional<std::int64_t>(expectedFader) : std::nullopt);
    QCOMPARE(sent.front(), (CC{ccStatus, 0, expectedFader}));
    // Two messages for each known channel, fader and switches.
    QCOMPARE(sent.size(), std::size_t(startingState == 2 ? 4 : 2)); // input 40 is no channel
    // Asserting on selection does not stand in for the starting state that playback sends when it
    // rolls.
    QVERIFY(!engine.hasAssertedInitialState());

    // Deselecting touches nothing.
    engine.select(std::nullopt);
    QCOMPARE(in1.faderValue(), nullOn ? 7 : expectedFader);
    QVERIFY(rig.sent().empty());
}

// Moves the position by locating and by rolling and reads input 1's NULL target each time. The
// target is the automation's value at the position, whether timecode runs or not.
void PassEngineTest::nullTargetsFollowTheTimecode()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(1, 0, 0, 0);
    const ChannelKind in1 = ChannelKind::input(1);
    engine.select(makePass(start, {faderEvent(10, in1, 80), faderEvent(20, in1, 90)},
                           QList<ChannelSnapshot>{channelSnapshot(in1, 70)}));
    rig.console.modelSize(); // 32 channels visible
    // Input 31 has no automation, so this target, set by hand, stays until something clears it;
    // the last check relies on that.
    rig.console.inputs()[30]->setNullTarget(5);
    engine.setNullEnabled(true); // OFF mode: computes nothing
    QCOMPARE(engine.lastNullRefreshFrames(), std::nullopt);
    engine.clickModeButton(AutomationMode::read);
    engine.tick();
    const ChannelState& channel = *rig.console.inputs()[0];
    QCOMPARE(channel.nullTarget(), std::optional<std::int64_t>(70)); // no timecode: offset 0

    // Parked after a locate: the targets follow without rolling.
    rig.locate(framesAfter(start, 12));
    engine.tick();
    QVERIFY(!engine.isRolling());
    // Offset 12 lies past the move to 80 at 10 and before the one to 90 at 20.
    QCOMPARE(channel.nullTarget(), std::optional<std::int64_t>(80));
    QCOMPARE(engine.lastNullRefreshFrames(), framesAfter(start, 12).totalFrames());
    rig.locate(framesAfter(start, 25));
    engine.tick();
    QCOMPARE(channel.nullTarget(), std::optional<std::int64_t>(90));

    // Rolling with NULL on: the fader stays, the target moves, the console hears the automation.
    rig.locate(start);
    // Empties the output here and again after the first rolling tick, so that the comparison below
    // sees only the move at offset 10.
    rig.sent();
    rig.showPosition(start);
    engine.tick();
    rig.sent();
    rig.showPosition(framesAfter(start, 10));
    engine.tick();
    QCOMPARE(channel.nullTarget(), std::optional<std::int64_t>(80));
    QCOMPARE(channel.faderValue(), 70); // where the selection put it, NULL still off then
    QCOMPARE(rig.sent(), (std::vector<CC>{{ccStatus, 0, 80}}));

    // Off clears the visible channels' targets.
    rig.console.setModelSize(ConsoleModel::ModelSize::ch24);
    engine.setNullEnabled(false);
    QCOMPARE(channel.nullTarget(), std::nullopt);
    // Input 31 lies outside the 24 shown channels, so switching NULL off leaves its target alone.
    QCOMPARE(rig.console.inputs()[30]->nullTarget(), std::optional<std::int64_t>(5));
}

// Hands the engine an unsorted take directly and saves it. Saving sorts the events, stores the
// pass, selects it and clears the pending take.
void PassEngineTest::finishRecordingSortsAndStores()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    QSignalSpy storeChanges(&rig.passes, &PassStore::passesChanged);
    // With no take there is nothing to save: no pass comes back and the store announces no change.
    QCOMPARE(engine.finishRecording(QStringLiteral("Nothing"), rig.passes), std::nullopt);
    QCOMPARE(storeChanges.count(), 0);

    const ChannelKind in1 = ChannelKind::input(1);
    const ChannelKind st = ChannelKind::stereo();
    AutomationPass take = makePass(timecode(1, 0, 0, 0),
                                   {faderEvent(9, in1, 1), faderEvent(3, st, 2), faderEvent(9, st, 3),
                                    faderEvent(3, in1, 4), faderEvent(-1, in1, 5)},
                                   QList<ChannelSnapshot>{channelSnapshot(in1, 99)});
    engine.setRecordingPass(take);
    const std::optional<AutomationPass> stored = engine.finishRecording(QStringLiteral("Take 1"), rig.passes);
    QVERIFY(stored);
    // The sort is stable. At offset 3 stereo stays before input 1, and at 9 input 1 stays before
    // stereo, as in the list above. Keeping that order matters because the later of two events
    // wins.
    const QList<TimedEvent> sorted{faderEvent(-1, in1, 5), faderEvent(3, st, 2), faderEvent(3, in1, 4),
                                   faderEvent(9, in1, 1), faderEvent(9, st, 3)};
    QCOMPARE(stored->events, sorted);
    QCOMPARE(stored->name, QStringLiteral("Take 1"));
    QCOMPARE(stored->id, take.id);
    QCOMPARE(rig.passes.passes().size(), 1);
    QCOMPARE(rig.passes.passes().front(), *stored);
    QCOMPARE(engine.selectedPass(), stored);
    // The starting state holds 99 for input 1, so a fader still at 0 below shows that saving moved
    // nothing.
    QVERIFY(!engine.recordingPass());
    // Selected without asserting its starting state.
    QCOMPARE(rig.console.inputs()[0]->faderValue(), 0);
    QVERIFY(!engine.hasAssertedInitialState());
    QVERIFY(rig.sent().empty());
}

// Goes through the ways a take can end or be blocked: without events, by timecode stopping, by a
// step back and by the WRITE button. A take with events must stay untouched until it is saved or
// discarded.
void PassEngineTest::unsavedTakeIsKept()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(1, 0, 0, 0);

    // A take that captured nothing is not kept, and with nothing to play the mode goes OFF.
    engine.clickModeButton(AutomationMode::write);
    rig.showPosition(start);
    engine.tick();
    // No fader moved during this roll, so the take holds its starting state but no events.
    rig.stopTimecode();
    engine.tick();
    QVERIFY(!engine.recordingPass());
    QCOMPARE(engine.mode(), AutomationMode::off);

    // A take with moves waits in READ for its name.
    engine.clickModeButton(AutomationMode::write);
    rig.showPosition(framesAfter(start, 50));
    engine.tick();
    rig.consoleSends(3, 77);
    engine.tick();
    rig.stopTimecode();
    engine.tick();
    QCOMPARE(engine.mode(), AutomationMode::read);
    // A copy, so that later changes to the engine's take would show in the comparisons.
    const AutomationPass pending = *engine.recordingPass();
    QCOMPARE(pending.events.size(), 1);

    // Another take cannot replace it: the button refuses, and a mode set directly records nothing.
    QVERIFY(!engine.clickModeButton(AutomationMode::write));
    // setMode does enter WRITE where the button refuses, but the pending take still blocks a new
    // one, although timecode rolls and a fader moves.
    engine.setMode(AutomationMode::write);
    rig.showPosition(framesAfter(start, 80));
    rig.consoleSends(3, 20);
    engine.tick();
    rig.showPosition(framesAfter(start, 82));
    engine.tick();
    QCOMPARE(*engine.recordingPass(), pending);
    engine.setMode(AutomationMode::read);
    QCOMPARE(*engine.recordingPass(), pending);

    // A step back during a take ends it where it was.
    engine.setRecordingPass(std::nullopt);
    // Discarding the take leaves READ with nothing to play, so the mode falls back to OFF.
    QCOMPARE(engine.mode(), AutomationMode::off); // discarded, nothing selected
    engine.clickModeButton(AutomationMode::write);
    rig.showPosition(framesAfter(start, 100));
    engine.tick();
    rig.consoleSends(3, 30);
    rig.showPosition(framesAfter(start, 102));
    engine.tick();
    // Twelve frames back from 102. The move to 31 arrives with the step and must not enter the
    // take.
    rig.showPosition(framesAfter(start, 90));
    rig.consoleSends(3, 31);
    engine.tick();
    QCOMPARE(engine.mode(), AutomationMode::read);
    // Offsets count from the take's own start at frame 100, so the move seen at 102 lies at 2.
    QCOMPARE(engine.recordingPass()->events, (QList<TimedEvent>{faderEvent(2, ChannelKind::input(4), 30)}));

    // Leaving WRITE by its button ends a rolling take; observers find it complete.
    engine.setRecordingPass(std::nullopt);
    engine.clickModeButton(AutomationMode::write);
    rig.showPosition(framesAfter(start, 200));
    engine.tick();
    rig.consoleSends(3, 40);
    engine.tick();
    // -1 tells a signal that never came from a take without events.
    qsizetype eventsSeen = -1;
    connect(&engine, &PassEngine::modeChanged, this,
            [&] { eventsSeen = engine.recordingPass() ? engine.recordingPass()->events.size() : 0; });
    engine.clickModeButton(AutomationMode::write);
    QCOMPARE(engine.mode(), AutomationMode::off);
    QCOMPARE(eventsSeen, 1);
}

// Compares the engine's indexed lookup with the plain list walk of the reference functions, over
// 60 random passes and eight positions for each. Half of the rounds have a default snapshot, so
// the fallback for passes without a starting state is covered as well.
void PassEngineTest::indexMatchesThePassRule()
{
    std::mt19937 random(20240601);
    for (int round = 0; round < 60; ++round) {
        PassEngineRig rig;
        PassEngine& engine = *rig.engine;
        if (random() % 2) {
            Snapshot snapshot;
            snapshot.id = QUuid::createUuid();
            snapshot.createdAt = QDateTime::currentDateTimeUtc();
            for (int i = 0; i < 10; ++i)
                snapshot.channels.append(channelSnapshot(randomKind(random), std::int64_t(random() % 128)));
            rig.snapshots.save(snapshot);
            rig.snapshots.setDefault(&snapshot);
        }
        const AutomationPass pass = randomPass(random);
        engine.select(pass);
        // No timecode has arrived yet, so both sides must use offset 0.
        QCOMPARE(engine.automationFaderValues(),
                 referenceFaderValues(rig.console, pass, rig.snapshots.defaultSnapshot(), std::nullopt));
        for (int probe = 0; probe < 8; ++probe) {
            const MTCFrameRate rate = *MTCFrameRate::fromRawValue(random() % 4);
            // Positions from 60 frames before one hour to 339 after it, at a rate drawn apart from
            // the pass's own, so the conversion between rates and offsets before the start are
            // both tested.
            const TimecodePosition at(rate, TimecodePosition(rate, std::int64_t(rate.framesPerSecond()) * 3600
                                                                       + std::int64_t(random() % 400) - 60)
                                                .totalFrames());
            rig.locate(at);
            QCOMPARE(engine.automationFaderValues(),
                     referenceFaderValues(rig.console, pass, rig.snapshots.defaultSnapshot(), at));
        }

        // Playback chased to an offset leaves the console in the pass's state there.
        if (!pass.initialState)
            continue;
        // Only passes with their own starting state come this far, because the switch reference
        // knows no other baseline.
        engine.clickModeButton(AutomationMode::read);
        const std::int64_t offset = std::int64_t(random() % 240) - 20;
        const TimecodePosition at = framesAfter(pass.startTimecode, offset);
        rig.showPosition(at);
        engine.tick();
        // The switch reference takes a finished offset, unlike the fader reference, which converts
        // the position itself.
        const std::int64_t reached = FrameOffset::between(pass.startTimecode, at, pass.frameRate);
        const auto faders = referenceFaderValues(rig.console, pass, std::nullopt, at);
        const auto switches = referenceSwitchBytes(rig.console, pass, reached);
        // Channels that the pass says nothing about are left out, as playback has no value for
        // them.
        for (const ChannelState* channel : rig.console.allVisibleChannels()) {
            if (faders.contains(channel->id()))
                QCOMPARE(channel->faderValue(), faders.value(channel->id()));
            if (switches.contains(channel->id()))
                QCOMPARE(std::int64_t(MIDIChannelMapping::encodeSwitchByte(channel->monMuted(), channel->auxMuted(),
                                                                           channel->eqOn(), channel->chanMuted())),
                         switches.value(channel->id()));
        }
    }
}

// Each row gives a start, whose rate is the pass's, a clock position at its own rate and the
// offset between them in frames of the pass.
void PassEngineTest::offsetsCountAtThePassRate_data()
{
    QTest::addColumn<TimecodePosition>("start");
    QTest::addColumn<TimecodePosition>("position");
    QTest::addColumn<qint64>("offset");
    // One second and five frames at 25 fps.
    QTest::newRow("same rate") << timecode(1, 0, 0, 0) << timecode(1, 0, 1, 5) << qint64(30);
    // The position is frame 90010 at 25 fps, which is 108012 at 30; the start is 3599 * 30 =
    // 107970, so 42 lie between.
    QTest::newRow("25 fps clock, 30 fps pass")
        << timecode(0, 59, 59, 0, MTCFrameRate::fps30) << timecode(1, 0, 0, 10) << qint64(42);
    QTest::newRow("drop frame counts as 30")
        << timecode(1, 0, 0, 0, MTCFrameRate::fps30) << timecode(1, 0, 0, 7, MTCFrameRate::fps30Drop) << qint64(7);
    // 23 frames at 24 fps are 23.96 at 25 fps. Rounding up would play an event before its frame
    // has begun.
    QTest::newRow("24 fps clock, 25 fps pass, rounds down")
        << timecode(1, 0, 0, 0) << timecode(1, 0, 0, 23, MTCFrameRate::fps24) << qint64(23);
    // Hours this large do not fit once multiplied into frames, so the arithmetic must saturate and
    // not wrap round.
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max() / 2;
    QTest::newRow("corrupt start saturates") << timecode(huge, 0, 0, 0, MTCFrameRate::fps30) << timecode(1, 0, 0, 0)
                                             << qint64(std::numeric_limits<std::int64_t>::min() + 1);
}

void PassEngineTest::offsetsCountAtThePassRate()
{
    QFETCH(TimecodePosition, start);
    QFETCH(TimecodePosition, position);
    QFETCH(qint64, offset);
    const qint64 actual = FrameOffset::between(start, position, start.frameRate);
    // This value marks the saturating row: only a far negative result is asked for, not an exact
    // one.
    if (offset == std::numeric_limits<std::int64_t>::min() + 1) {
        QVERIFY(actual < -1'000'000'000'000);
    } else {
        QCOMPARE(actual, offset);
    }

    // The engine places automation by that offset.
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const ChannelKind in1 = ChannelKind::input(1);
    // Two neighbouring events pin the engine's offset down: one frame too early would give 10, one
    // too late 12, and only the exact offset gives 11.
    engine.select(makePass(start, {faderEvent(actual, in1, 11), faderEvent(actual + 1, in1, 12)},
                           QList<ChannelSnapshot>{channelSnapshot(in1, 10)}));
    rig.locate(position);
    QCOMPARE(engine.automationFaderValues().value(QStringLiteral("input-1")), 11);
}

void PassEngineTest::playsEveryFrameOnTime_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<qint64>("timecodeStart"); // frames counted without gaps
    // The first start is one hour at 24 fps, and the other whole-number rates begin at the same
    // hour.
    QTest::newRow("24 fps") << int(MTCFrameRate::fps24) << qint64(86'400);
    QTest::newRow("25 fps") << int(MTCFrameRate::fps25) << qint64(90'000);
    QTest::newRow("29.97 fps drop-frame, over a minute")
        << int(MTCFrameRate::fps30Drop) << qint64(TimecodeChase::realFrame(MTCFrameRate::fps30Drop, 1770));
    // The drop-frame row above starts from frame number 1770, which is 59 seconds, so the 60
    // frames of the pass cross the minute where frame numbers are skipped.
    QTest::newRow("30 fps") << int(MTCFrameRate::fps30) << qint64(108'000);
}

// A recorder sends quarter frames at their exact times, each stamped with its arrival; the
// engine ticks when its own timer would. Every move goes out once, in order, after its frame has
// begun and within a quarter of a frame of it.
void PassEngineTest::playsEveryFrameOnTime()
{
    QFETCH(int, rate);
    QFETCH(qint64, timecodeStart);
    const MTCFrameRate frameRate(static_cast<MTCFrameRate::Value>(rate));
    constexpr std::int64_t frames = 60;
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    engine.select(PlaybackScenario::makePass(frameRate, timecodeStart, frames));
    QVERIFY(engine.clickModeButton(AutomationMode::read));
    rig.sent();

    // The real duration of a frame: at the drop-frame rate it is a little longer than a thirtieth
    // of a second.
    const double frameNs = 1e9 / TimecodeChase::realFramesPerSecond(frameRate);
    // The quarter frames start 3 ms after the engine's time, so they do not fall together with its
    // first tick.
    const std::uint64_t origin = rig.uptime + 3'000'000;
    const auto quarterFrameAt = [&](std::int64_t q) { return origin + std::uint64_t(double(q) * frameNs / 4); };
    // Four frames more than the pass needs, so that its last moves are still played while timecode
    // runs.
    const std::int64_t quarterFrames = (PlaybackScenario::leadIn + frames + 4) * 4;

    struct Sent {
        CC message;
        std::uint64_t at;
    };
    std::vector<Sent> sent;
    std::int64_t nextQuarter = 0;
    // The engine chooses its own interval, and it is asked again after each tick as it may change
    // with the rolling state.
    std::uint64_t nextTick = rig.uptime + std::uint64_t(engine.currentTickIntervalMs()) * 1'000'000;
    int longestRollingInterval = 0;
    while (nextQuarter < quarterFrames) {
        const std::uint64_t quarterTime = quarterFrameAt(nextQuarter);
        // Goes to whichever comes first, the next quarter frame or the next tick. When both fall
        // together the quarter frame goes in first, so the tick already knows of it.
        if (quarterTime <= nextTick) {
            rig.uptime = quarterTime;
            // Eight quarter frames carry one time and each cycle lies two frames on. Quarter frame
            // 17 is piece 1 of the third cycle, which carries the start plus 4.
            const std::int64_t cycleStart = timecodeStart + (nextQuarter / 8) * 2;
            const TimecodePosition position(frameRate, TimecodeChase::totalFramesOfReal(frameRate, cycleStart));
            rig.sendQuarterFrame(MIDIWords::quarterFrameBytes(position)[std::size_t(nextQuarter % 8)], quarterTime);
            ++nextQuarter;
            continue;
        }
        rig.uptime = nextTick;
        engine.tick();
        // Emptied after each tick, so the uptime noted with a message is the time of the tick that
        // sent it.
        for (const CC& message : rig.sent())
            sent.push_back({message, rig.uptime});
        QVERIFY(engine.isTicking());
        if (engine.isRolling())
            longestRollingInterval = std::max(longestRollingInterval, engine.currentTickIntervalMs());
        nextTick = rig.uptime + std::uint64_t(engine.currentTickIntervalMs()) * 1'000'000;
    }
    QVERIFY(longestRollingInterval > 0);
    // A longer interval could let a whole quarter frame pass between two ticks and break the limit
    // below; at 25 fps it is 10 ms.
    QVERIFY(longestRollingInterval <= frameNs / 4 / 1e6);

    const std::vector<PlaybackScenario::Expected> expected = PlaybackScenario::expectedStream(frames);
    QCOMPARE(sent.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(sent[i].message, (CC{ccStatus, expected[i].controller, expected[i].value}));
        // A negative frame marks a message without a due time; only its place in the order is
        // checked.
        if (expected[i].realFrame < 0)
            continue;
        // The pass begins leadIn frames after the first quarter frame, so event frame n is due at
        // origin plus leadIn + n real frames.
        const double due = double(origin) + double(PlaybackScenario::leadIn + expected[i].realFrame) * frameNs;
        const double errorNs = double(sent[i].at) - due;
        QVERIFY2(errorNs >= 0 && errorNs <= frameNs / 4,
                 qPrintable(
                     QString("message %1 (frame %2): %3 ms").arg(i).arg(expected[i].realFrame).arg(errorNs / 1e6)));
    }
    engine.setMode(AutomationMode::off);
    QVERIFY(!engine.isTicking());
}

// Recorders send a full frame when they stop, often a frame back: what was played stays.
void PassEngineTest::stopFullFrameReplaysNothing()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(0, 0, 10, 0);
    QList<TimedEvent> events;
    // Each frame has a value of its own, 10 plus the offset, so a replayed or chased frame can be
    // told by its value.
    for (std::int64_t k = 0; k < 20; ++k)
        events.append(faderEvent(k, ChannelKind::input(1), 10 + k));
    engine.select(makePass(start, events, QList<ChannelSnapshot>{channelSnapshot(ChannelKind::input(1), 0)}));
    engine.clickModeButton(AutomationMode::read);
    rig.showPosition(framesAfter(start, 10));
    engine.tick();
    QCOMPARE(rig.sent().back(), (CC{ccStatus, 0, 20}));

    // One frame back would mean 19 on the fader; a full frame alone, with no quarter frames after
    // it, must not send it.
    rig.locate(framesAfter(start, 9));
    engine.tick();
    QVERIFY(rig.sent().empty());
    // A full frame leaves the rolling state as it is; only the silence that follows ends the roll.
    QVERIFY(engine.isRolling());
    rig.stopTimecode();
    engine.tick();
    QVERIFY(!engine.isRolling());
    QVERIFY(rig.sent().empty());

    // A real locate back while rolling still chases.
    rig.showPosition(framesAfter(start, 12));
    engine.tick();
    rig.sent();
    rig.locate(framesAfter(start, 2));
    engine.tick();
    // Ten frames back is a true jump: the state at offset 2 is 10 + 2, sent once and without the
    // frames between.
    QCOMPARE(rig.sent(), (std::vector<CC>{{ccStatus, 0, 12}}));
}

// Changes the pass while timecode rolls. The new starting state goes out at once on selection, and
// the following ticks must send just the difference between it and the state at the current frame.
void PassEngineTest::selectingWhileRollingSendsTheStartOnce()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(0, 0, 10, 0);
    const QList<ChannelSnapshot> first{channelSnapshot(ChannelKind::input(1), 10),
                                       channelSnapshot(ChannelKind::input(2), 20)};
    engine.select(makePass(start, {}, first));
    engine.clickModeButton(AutomationMode::read);
    rig.showPosition(framesAfter(start, 5));
    engine.tick();
    rig.sent();

    // Input 2 moves at frame 3, so at frame 5 its state differs from the start.
    const QList<ChannelSnapshot> second{channelSnapshot(ChannelKind::input(1), 30),
                                        channelSnapshot(ChannelKind::input(2), 40, true)};
    engine.select(makePass(start, {faderEvent(3, ChannelKind::input(2), 50)}, second));
    const std::vector<CC> atSelection{{ccStatus, 0, 30},
                                      {ccStatus, 64, 0x3F},
                                      {ccStatus, 1, 40},
                                      {ccStatus, 65,
                                       int(MIDIChannelMapping::encodeSwitchByte(false, false, false, true))}};
    QCOMPARE(rig.sent(), atSelection);
    // The next steps send only what differs at the current frame, not the starting state again.
    engine.tick();
    rig.showPosition(framesAfter(start, 6));
    engine.tick();
    // Frame 5 lies past the move at 3, so input 2 goes from 40 to 50. Its mute and input 1 already
    // match and stay silent.
    QCOMPARE(rig.sent(), (std::vector<CC>{{ccStatus, 1, 50}}));
    QVERIFY(engine.hasAssertedInitialState());
}

void PassEngineTest::firstRollChasesFromTheRunningPosition_data()
{
    QTest::addColumn<bool>("nullOn");
    QTest::newRow("NULL off") << false;
    QTest::newRow("NULL on") << true;
}

// Select a pass, READ, locate past a move, roll: the console hears the values of the running
// position on every channel, and never first the starting values the position has passed.
void PassEngineTest::firstRollChasesFromTheRunningPosition()
{
    QFETCH(bool, nullOn);
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(0, 0, 0, 0);
    // Four seconds at 25 fps are offset 100: the moves at 50 and 60 have passed and the one at 200
    // has not.
    const TimecodePosition rollFrom = timecode(0, 0, 4, 0);
    const ChannelKind in1 = ChannelKind::input(1);
    const ChannelKind in2 = ChannelKind::input(2);
    engine.select(makePass(start, {faderEvent(50, in1, 127), switchEvent(60, in2, true), faderEvent(200, in2, 90)},
                           QList<ChannelSnapshot>{channelSnapshot(in1, 0), channelSnapshot(in2, 20)}));
    QVERIFY(engine.clickModeButton(AutomationMode::read));
    engine.setNullEnabled(nullOn);
    rig.locate(rollFrom);
    engine.tick();
    QVERIFY(!engine.isRolling());
    if (nullOn) {
        QCOMPARE(rig.console.inputs()[0]->nullTarget(), std::optional<std::int64_t>(127));
        // With NULL on playback does not move the console's fader, so the user's move is what
        // brings it to the 127 checked below.
        rig.consoleSends(0, 127); // nulled to its target
    }
    rig.sent();

    const int muted = int(MIDIChannelMapping::encodeSwitchByte(false, false, false, true));
    // Both channels in full: 127 and the mute come from the passed events, 20 and the open
    // switches from the starting state. The starting 0 of input 1 must not appear.
    const std::vector<CC> chased{{ccStatus, 0, 127}, {ccStatus, 64, 0x3F}, {ccStatus, 1, 20}, {ccStatus, 65, muted}};
    for (int roll = 1; roll <= 2; ++roll) {
        rig.showPosition(rollFrom);
        engine.tick();
        QVERIFY(engine.isRolling());
        QCOMPARE(rig.sent(), chased);
        QCOMPARE(rig.console.inputs()[0]->faderValue(), 127);
        QVERIFY(rig.console.inputs()[1]->chanMuted());
        // No event lies between offsets 100 and 101, so once the chase is done the output stays
        // silent.
        rig.showPosition(framesAfter(rollFrom, 1));
        engine.tick();
        QVERIFY(rig.sent().empty());
        // Stopped and back to the same point: the second roll sends the same.
        rig.stopTimecode();
        engine.tick();
        rig.locate(rollFrom);
        engine.tick();
        rig.sent();
    }
}

// Timecode rolls from before the pass's start: a fader moved there plays through, and nothing is
// recorded before the pass's first frame.
void PassEngineTest::updateIgnoresTouchesBeforeThePassStart()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(0, 0, 10, 0);
    engine.select(makePass(start, {faderEvent(0, ChannelKind::input(1), 50), faderEvent(20, ChannelKind::input(1), 60)},
                           QList<ChannelSnapshot>{channelSnapshot(ChannelKind::input(1), 40)}));
    QVERIFY(engine.clickModeButton(AutomationMode::update));
    // Offset -10 is already rolling and already a take, but none of the pass's frames has been
    // reached.
    rig.showPosition(framesAfter(start, -10));
    engine.tick();
    rig.consoleSends(0, 90);
    rig.showPosition(framesAfter(start, -8));
    engine.tick();
    QVERIFY(engine.trims().isEmpty());
    QCOMPARE(engine.recordedEventCount(), 0);
    // The event at the first frame plays its 50 over the 90 the user left, since no trim holds the
    // fader.
    rig.showPosition(framesAfter(start, 0));
    engine.tick();
    QCOMPARE(rig.console.channelState(ChannelKind::input(1))->faderValue(), 50); // played through

    rig.showPosition(framesAfter(start, 4));
    rig.consoleSends(0, 55); // 5 above the automation
    engine.tick();
    QCOMPARE(engine.trims().value(rig.console.channelState(ChannelKind::input(1))->id()), 5);
    rig.showPosition(framesAfter(start, 6));
    engine.tick();
    rig.stopTimecode();
    engine.tick();
    QVERIFY(engine.recordingPass());
    for (const TimedEvent& event : engine.recordingPass()->events)
        QVERIFY2(event.frameOffset >= 0, qPrintable(QString::number(event.frameOffset)));
    // The pass holds fader events alone, so asFader() gives a value for each event looked at here.
    QVERIFY(std::any_of(engine.recordingPass()->events.cbegin(), engine.recordingPass()->events.cend(),
                        [](const TimedEvent& e) { return e.frameOffset == 4 && e.value.asFader()->value == 55; }));
}

void PassEngineTest::updateTrimsFromThePassFirstFrame_data()
{
    QTest::addColumn<int>("rollFrom"); // the first rolling frame, from the pass's start
    QTest::addColumn<int>("touchAt");
    QTest::addColumn<bool>("trimmed");
    // Each row rolls from rollFrom and touches at touchAt. Offset -1 is the last frame that must
    // not be trimmed and 0 the first that must.
    QTest::newRow("the frame before the first") << -4 << -1 << false;
    QTest::newRow("the first frame") << -4 << 0 << true;
    QTest::newRow("the first frame, rolling from it") << 0 << 0 << true;
    QTest::newRow("a later frame") << -4 << 3 << true;
}

// The pass's first frame is the first that can be trimmed.
void PassEngineTest::updateTrimsFromThePassFirstFrame()
{
    QFETCH(int, rollFrom);
    QFETCH(int, touchAt);
    QFETCH(bool, trimmed);

    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(1, 0, 0, 0);
    const ChannelKind in1 = ChannelKind::input(1);
    engine.select(makePass(start, {faderEvent(10, in1, 60)}, QList<ChannelSnapshot>{channelSnapshot(in1, 40)}));
    QVERIFY(engine.clickModeButton(AutomationMode::update));
    rig.showPosition(framesAfter(start, rollFrom));
    engine.tick();
    QVERIFY(engine.recordingPass());
    // When both offsets are equal the take's first tick already stands at the touched frame, and
    // the touch follows within it.
    if (touchAt != rollFrom) {
        rig.showPosition(framesAfter(start, touchAt));
        engine.tick();
    }
    rig.sent();

    // Moved within that frame: 10 above the starting value.
    rig.consoleSends(0, 50);
    engine.tick();
    QMap<QString, std::int64_t> trims;
    // The automation is still at its starting 40, so a fader put to 50 is trimmed by 10.
    if (trimmed)
        trims.insert(QStringLiteral("input-1"), 10);
    QCOMPARE(engine.trims(), trims);
    // Trimmed, the fader plays the automation plus the trim from here on; else it plays through.
    QCOMPARE(rig.sent(), trimmed ? (std::vector<CC>{{ccStatus, 0, 50}}) : std::vector<CC>());
    rig.showPosition(framesAfter(start, 12));
    engine.tick();
    // The event of 60 at offset 10 plays as it is or with the trim added, 70.
    QCOMPARE(rig.sent(), (std::vector<CC>{{ccStatus, 0, trimmed ? 70 : 60}}));

    rig.stopTimecode();
    engine.tick();
    if (!trimmed) {
        // Without a trim the take would only repeat its source, so it is dropped.
        QVERIFY(!engine.recordingPass()); // nothing new
        return;
    }
    QVERIFY(engine.recordingPass());
    // The source's event at 10 is replaced by one at 12, the frame of the tick at which the engine
    // played it.
    QCOMPARE(engine.recordingPass()->events,
             (QList<TimedEvent>{faderEvent(touchAt, in1, 50), faderEvent(12, in1, 70)}));
}

// A move between two timecode updates is recorded at the frame the running position reached.
void PassEngineTest::takesRecordAtTheRunningPosition()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(0, 0, 10, 0);
    QVERIFY(engine.clickModeButton(AutomationMode::write));
    rig.showPosition(start);
    engine.tick();
    QVERIFY(engine.recordingPass());
    QCOMPARE(engine.recordingPass()->startTimecode, start);
    // Time moves on without a new quarter frame: the clock carries its position forward by itself,
    // so the move lands at offset 1 and not at 0.
    rig.uptime += 40'000'000; // a frame at 25 fps
    rig.consoleSends(0, 77);
    engine.tick();
    QCOMPARE(engine.recordingPass()->events.size(), 1);
    QCOMPARE(engine.recordingPass()->events[0].frameOffset, 1);
}

// The counterpart of the full frame sent on stopping: here quarter frames follow from the earlier
// position, so timecode really runs there and even one frame back must chase.
void PassEngineTest::readChasesAfterAOneFrameStepBack()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(2, 0, 0, 0);
    const ChannelKind in1 = ChannelKind::input(1);
    engine.select(makePass(start, {faderEvent(10, in1, 20)}, QList<ChannelSnapshot>{channelSnapshot(in1, 5)}));
    engine.clickModeButton(AutomationMode::read);
    rig.showPosition(framesAfter(start, 10));
    engine.tick();
    QCOMPARE(rig.console.inputs()[0]->faderValue(), 20);
    rig.sent();

    // One frame back is before the move: the state there is the starting one.
    rig.locate(framesAfter(start, 9));
    rig.showPosition(framesAfter(start, 9));
    engine.tick();
    QCOMPARE(rig.sent(), (std::vector<CC>{{ccStatus, 0, 5}}));
    QCOMPARE(rig.console.inputs()[0]->faderValue(), 5);
    // No event lies at or before offset 9, so the move at 10 is still to come and will be played
    // again.
    QCOMPARE(engine.playbackIndex(), 0);
}

// Ends an UPDATE take by stepping back a single frame while timecode goes on, then checks that the
// take is frozen although a fader keeps moving.
void PassEngineTest::updateEndsItsTakeOnAOneFrameStepBack()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(1, 0, 0, 0);
    const ChannelKind in1 = ChannelKind::input(1);
    engine.select(makePass(start, {faderEvent(20, in1, 30)}, QList<ChannelSnapshot>{channelSnapshot(in1, 10)}));
    QVERIFY(engine.clickModeButton(AutomationMode::update));
    // The take begins at offset 4. The touch at 6 puts the fader to 40 over an automation of 10
    // and so gives it something to keep.
    rig.showPosition(framesAfter(start, 4));
    engine.tick();
    rig.consoleSends(0, 40);
    rig.showPosition(framesAfter(start, 6));
    engine.tick();
    QVERIFY(engine.recordingPass());
    // A copy taken before the step, as the engine's own list may change when the take ends.
    const QList<TimedEvent> recorded = engine.recordingPass()->events;

    // A second run over frame 5 would interleave with the first: the take ends at the step.
    rig.locate(framesAfter(start, 5));
    rig.showPosition(framesAfter(start, 5));
    engine.tick();
    QCOMPARE(engine.mode(), AutomationMode::read);
    QVERIFY(engine.recordingPass());
    QVERIFY(!engine.clickModeButton(AutomationMode::update)); // waits for Save or Discard
    const QList<TimedEvent> ended = engine.recordingPass()->events;
    // Ending the take may add events, but it must not lose one.
    QVERIFY(ended.size() >= recorded.size());
    rig.consoleSends(0, 90);
    rig.showPosition(framesAfter(start, 7));
    engine.tick();
    QCOMPARE(engine.recordingPass()->events, ended);
}

// Uses the 24-channel model, where inputs 25 to 32 exist but are not shown, and sends moves on
// both sides of that border.
void PassEngineTest::writeLeavesHiddenInputsOut()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    rig.console.setModelSize(ConsoleModel::ModelSize::ch24);
    engine.clickModeButton(AutomationMode::write);
    const TimecodePosition start = timecode(1, 0, 0, 0);
    rig.showPosition(start);
    engine.tick();
    QVERIFY(engine.recordingPass());

    rig.showPosition(framesAfter(start, 2));
    // Controller n is the fader of input n + 1, and 64 + n its switches, so 23 is the last input
    // shown.
    rig.consoleSends(23, 50);        // input 24: shown
    rig.consoleSends(24, 60);        // input 25: hidden on this console
    rig.consoleSends(31, 70);        // input 32: hidden
    rig.consoleSends(64 + 24, 0x1F); // input 25 muted: hidden
    engine.tick();
    const QList<TimedEvent>& events = engine.recordingPass()->events;
    // One event for four messages: the hidden inputs leave neither fader nor switch events in the
    // take.
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].kind, ChannelKind::input(24));
    QCOMPARE(events[0].value, PassEventValue::fader(50));
}

// Touches a channel the source pass does not mention. There is no automation value to measure
// from, so the trim must count from 0.
void PassEngineTest::updateCountsAChannelWithoutAStartFromZero()
{
    PassEngineRig rig;
    PassEngine& engine = *rig.engine;
    const TimecodePosition start = timecode(1, 0, 0, 0);
    // Input 3 has neither a starting value nor a move before the touch: its automation is 0.
    engine.select(makePass(start, {faderEvent(20, ChannelKind::input(1), 30)},
                           QList<ChannelSnapshot>{channelSnapshot(ChannelKind::input(1), 10)}));
    QVERIFY(engine.clickModeButton(AutomationMode::update));
    rig.showPosition(start);
    engine.tick();
    rig.showPosition(framesAfter(start, 2));
    rig.consoleSends(2, 70);
    engine.tick();
    // 70 - 0: the whole fader value becomes the trim.
    QCOMPARE(engine.trims().value(QStringLiteral("input-3")), 70);
}

QTEST_GUILESS_MAIN(PassEngineTest)
#include "tst_PassEngine.moc"
