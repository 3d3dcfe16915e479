// The pass engine at the size of a long, busy mix: 32 inputs, 8 groups and the stereo master
// each moving on every frame at 30 fps for 30 minutes (about 2.2 million events).
// Run: build/Benchmarks/bench_PassEngine

#include "VeskerAutomation/Automation/PassEngine.h"
#include "VeskerAutomation/Automation/PassStore.h"
#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerAutomation/Snapshots/SnapshotStore.h"

#include "PlatformMIDI/VirtualSystem.h"
#include "VeskerKit/MIDI/MTCClock.h"
#include "VeskerKit/MIDI/MainQueue.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>

namespace {

constexpr std::int64_t framesPerSecond = 30;
// 1,800 seconds at 30 fps make 54,000 frames, and 41 moves on each make 2,214,000 events.
constexpr std::int64_t passFrames = 30 * 60 * framesPerSecond;

// Slots 0 to 31 become inputs 1 to 32, slots 32 to 39 groups 1 to 8, and slot 40 the stereo
// master: slot 33 gives 33 - 31, group 2. Callers stay below 41, since a higher slot would be the
// stereo master again.
ChannelKind kindOfSlot(int slot)
{
    if (slot < 32)
        return ChannelKind::input(slot + 1);
    if (slot < 40)
        return ChannelKind::group(slot - 31);
    return ChannelKind::stereo();
}

// Starting at hour one leaves room below the first frame: showPosition steps two frames back, so
// offset 0 goes out as 00:59:59:28 instead of falling below zero.
const TimecodePosition& passStart()
{
    static const TimecodePosition start(MTCFrameRate::fps30, 1, 0, 0, 0);
    return start;
}

// Built on the first call and shared from then on, so a benchmark that needs other events works on
// its own copy, as BM_FinishRecordingSort does.
const AutomationPass& bigPass()
{
    static const AutomationPass pass = [] {
        AutomationPass p;
        p.id = QUuid::createUuid();
        p.name = QStringLiteral("Mix");
        p.createdAt = QDateTime::currentDateTimeUtc();
        p.frameRate = MTCFrameRate::fps30;
        p.startTimecode = passStart();
        p.events.reserve(passFrames * 41);
        // With the frame as the outer loop, events are appended in order of frame offset.
        // BM_FinishRecordingInOrder relies on that order.
        for (std::int64_t frame = 0; frame < passFrames; ++frame) {
            // The value steps by 7 modulo 128, so no channel repeats its value from one frame to
            // the next: slot 1 starts 13, 20, 27 and wraps from 125 at frame 16 to 4 at frame 17.
            for (int slot = 0; slot < 41; ++slot)
                p.events.append({frame, kindOfSlot(slot), PassEventValue::fader((frame * 7 + slot * 13) % 128)});
        }
        QList<ChannelSnapshot> state;
        for (int slot = 0; slot < 41; ++slot) {
            ChannelSnapshot entry;
            entry.kind = kindOfSlot(slot);
            entry.faderValue = 64;
            state.append(entry);
        }
        p.initialState = state;
        return p;
    }();
    return pass;
}

// The engine with a virtual timecode source and console destination.
struct Rig {
    // Declaration order matters: source, clock and output are built from the system, and the
    // engine comes last because it is given the console, clock, output and snapshots.
    std::shared_ptr<PlatformMIDI::VirtualSystem> system = std::make_shared<PlatformMIDI::VirtualSystem>(
        PlatformMIDI::VirtualSystem::Delivery::synchronous);
    std::uint64_t uptime = 1'000'000'000;
    PlatformMIDI::EndpointRef source = system->addSource(1, std::string("MTC"));
    ConsoleModel console;
    // The clock reads uptime through the captured pointer, so a Rig has to stay where it was
    // built. Its time stands still until showPosition moves it on.
    MTCClock clock{QStringLiteral("VeskerAutomation Timecode"), system, [this] { return uptime; }};
    MIDIOutputManager output{system};
    SnapshotStore snapshots;
    PassEngine engine{console, clock, output, snapshots};

    Rig()
    {
        system->addDestination(2, std::string("Console"));
        clock.connection()->selectSource(1);
        output.selectDestination(2);
        MainQueue::drain();
    }

    // A quarter-frame cycle after which the clock shows the position and rolls.
    void showPosition(TimecodePosition position)
    {
        // Eight quarter-frame messages span two frames, and a timecode receiver makes up for that
        // by adding two. To show 01:00:33:10, the cycle therefore has to spell 01:00:33:08.
        position.addFrames(-2);
        // Each field is split into its low four bits and the rest, so 33 seconds (0x21) becomes 1,
        // then 2. The last piece also carries the frame rate, above the top bit of the hours.
        const std::array<std::int64_t, 8> values{
            position.frames & 0xF,  (position.frames >> 4) & 1,
            position.seconds & 0xF, (position.seconds >> 4) & 3,
            position.minutes & 0xF, (position.minutes >> 4) & 3,
            position.hours & 0xF,   ((position.hours >> 4) & 1) | (std::int64_t(position.frameRate.rawValue()) << 1)};
        PlatformMIDI::EventList events;
        // The data byte holds the piece number in its upper half and the value in its lower half:
        // piece 3 with value 2 gives 0x32, and the whole word is 0x10F13200. Ascending pieces mean
        // that the timecode runs forward.
        for (std::uint32_t piece = 0; piece < 8; ++piece)
            events.appendWord((0x1u << 28) | (0xF1u << 16) | (((piece << 4) | std::uint32_t(values[piece])) << 8));
        system->inject(source, events);
        // Slightly more than the 66.7 ms that two frames last at 30 fps. Draining afterwards
        // finishes the queued main-thread work here, before a caller resumes timing.
        uptime += 70'000'000;
        MainQueue::drain();
    }

    // Keeps the output's queue from holding on to what the last tick sent.
    void flushOutput()
    {
        while (output.pendingMessageCount() > 0)
            output.sendNextPending();
        // Cleared after the loop, because the loop itself sends through this system.
        system->clearSent();
    }
};

TimecodePosition at(std::int64_t offset)
{
    TimecodePosition position = passStart();
    position.addFrames(offset);
    return position;
}

void BM_SelectBuildsIndex(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state)
        rig.engine.select(bigPass());
    state.counters["events"] = double(bigPass().events.size());
}
BENCHMARK(BM_SelectBuildsIndex)->Unit(benchmark::kMillisecond);

void BM_AutomationFaderValues(benchmark::State& state)
{
    Rig rig;
    rig.engine.select(bigPass());
    // The fixed seed gives the same series of positions on every run, which keeps results
    // comparable. Offsets fall between 0 and 53,999, inside the pass.
    std::mt19937 random(1);
    for (auto _ : state) {
        state.PauseTiming();
        rig.showPosition(at(std::int64_t(random() % passFrames)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(rig.engine.automationFaderValues());
    }
}
BENCHMARK(BM_AutomationFaderValues)->Unit(benchmark::kMicrosecond);

void BM_PlaybackTick(benchmark::State& state)
{
    Rig rig;
    rig.engine.select(bigPass());
    rig.engine.setMode(AutomationMode::read);
    std::int64_t offset = 1000;
    rig.showPosition(at(offset));
    // This first tick, at the start of the roll, is kept out of the measurement; the timed ones
    // follow a position that is already moving.
    rig.engine.tick();
    for (auto _ : state) {
        state.PauseTiming();
        rig.flushOutput();
        // Two frames a step, matching the length of a quarter-frame cycle, put 2 x 41 = 82 events
        // between neighbouring positions. After offset 53,998 the next step would leave the pass,
        // so playback returns to 1000.
        offset = offset + 2 < passFrames ? offset + 2 : 1000;
        rig.showPosition(at(offset));
        state.ResumeTiming();
        rig.engine.tick();
    }
}
BENCHMARK(BM_PlaybackTick)->Unit(benchmark::kMicrosecond);

void BM_LocateChase(benchmark::State& state)
{
    Rig rig;
    rig.engine.select(bigPass());
    rig.engine.setMode(AutomationMode::read);
    std::mt19937 random(2);
    for (auto _ : state) {
        state.PauseTiming();
        rig.flushOutput();
        rig.engine.setMode(AutomationMode::off); // the next roll starts anew: a chase
        rig.engine.setMode(AutomationMode::read);
        rig.showPosition(at(std::int64_t(random() % passFrames)));
        state.ResumeTiming();
        rig.engine.tick();
    }
}
BENCHMARK(BM_LocateChase)->Unit(benchmark::kMicrosecond);

void BM_NullRefresh(benchmark::State& state)
{
    Rig rig;
    rig.engine.select(bigPass());
    rig.engine.setMode(AutomationMode::read);
    rig.engine.setNullEnabled(true);
    std::mt19937 random(3);
    for (auto _ : state) {
        state.PauseTiming();
        rig.showPosition(at(std::int64_t(random() % passFrames)));
        state.ResumeTiming();
        // Called directly, without a tick, so the time covers the refresh alone, at a position
        // that has just changed.
        rig.engine.refreshNullTargets();
    }
}
BENCHMARK(BM_NullRefresh)->Unit(benchmark::kMicrosecond);

void finishRepeatedly(benchmark::State& state, const AutomationPass& take)
{
    Rig rig;
    PassStore store;
    for (auto _ : state) {
        state.PauseTiming();
        // The take is handed over again before each finish, outside the timing, so that every
        // iteration starts from the same recording.
        rig.engine.setRecordingPass(take);
        state.ResumeTiming();
        benchmark::DoNotOptimize(rig.engine.finishRecording(QStringLiteral("Take"), store));
    }
}

// A take whose events are out of order: the pass with one channel's moves from the middle on
// replaced by others at the end of the list.
void BM_FinishRecordingSort(benchmark::State& state)
{
    // The copy leaves the shared pass untouched: removeIf detaches the list before changing it.
    AutomationPass take = bigPass();
    take.id = QUuid::createUuid();
    QList<TimedEvent> moved;
    // The predicate also collects the replacements: input 1 has one event on each frame from
    // 27,000 on, so 27,000 events move and the total stays the same.
    take.events.removeIf([&](const TimedEvent& event) {
        if (event.kind == ChannelKind::input(1) && event.frameOffset >= passFrames / 2) {
            moved.append({event.frameOffset, event.kind, PassEventValue::fader(100)});
            return true;
        }
        return false;
    });
    // The list now jumps back from frame 53,999 to frame 27,000 where the moved events begin,
    // although each of the two parts is in order by itself.
    take.events.append(moved);
    finishRepeatedly(state, take);
}
BENCHMARK(BM_FinishRecordingSort)->Unit(benchmark::kMillisecond);

// A take as WRITE and UPDATE leave it, in order.
void BM_FinishRecordingInOrder(benchmark::State& state)
{
    finishRepeatedly(state, bigPass());
}
BENCHMARK(BM_FinishRecordingInOrder)->Unit(benchmark::kMillisecond);

} // namespace
