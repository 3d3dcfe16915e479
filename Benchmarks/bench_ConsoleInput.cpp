// Throughput of the console input: Control Change messages from an injected event list through
// MIDIInputConnection and MIDIManager to ConsoleModel on the main thread, and MIDI Time Code
// quarter frames through MTCDecoder and through MTCClock.
#include "PlatformMIDI/VirtualSystem.h"
#include "VeskerKit/MIDI/MIDIManager.h"
#include "VeskerKit/MIDI/MTCClock.h"
#include "VeskerKit/MIDI/MTCDecoder.h"
#include "VeskerKit/MIDI/MainQueue.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using PlatformMIDI::EndpointRef;
using PlatformMIDI::EventList;
using PlatformMIDI::VirtualSystem;

namespace {

// `count` Control Changes over the console's faders and switches, split into packets of 64.
EventList controlChanges(std::size_t count, std::uint32_t seed)
{
    EventList list;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t cc = std::uint32_t((i + seed) % 113);
        const std::uint32_t value = std::uint32_t((i * 7 + seed) & 0x7F);
        list.appendWord(0x20B00000u | cc << 8 | value);
    }
    return list;
}

// `cycles` quarter-frame cycles (8 words each) at 25 fps, two frames apart from 00:00:00:00.
std::vector<std::uint32_t> quarterFrameWords(std::size_t cycles)
{
    std::vector<std::uint32_t> words;
    for (std::size_t c = 0; c < cycles; ++c) {
        const TimecodePosition t(MTCFrameRate::fps25, std::int64_t(2 * c));
        const int f = int(t.frames), s = int(t.seconds), m = int(t.minutes), h = int(t.hours % 24);
        const int bytes[8] = {0x00 | (f & 0xF), 0x10 | (f >> 4), 0x20 | (s & 0xF), 0x30 | (s >> 4),
                              0x40 | (m & 0xF), 0x50 | (m >> 4), 0x60 | (h & 0xF), 0x70 | (1 << 1) | (h >> 4)};
        for (int b : bytes)
            words.push_back(0x10F10000u | std::uint32_t(b) << 8);
    }
    return words;
}

// Arguments: messages per event list, event lists per main-queue drain. One list per drain is
// the worst case (a main-thread wake-up for every list); a burst of lists shares one wake-up, as
// when a backend hands over a state dump message by message.
void BM_ConsoleControlChange(benchmark::State& state)
{
    const auto perList = std::size_t(state.range(0));
    const auto listsPerDrain = std::size_t(state.range(1));
    auto system = std::make_shared<VirtualSystem>();
    const EndpointRef console = system->addSource(5, std::string("Console"));
    ConsoleModel model;
    MIDIManager manager(&model, QStringLiteral("VeskerAutomation"), system);
    manager.connection()->selectSource(5);

    std::vector<EventList> lists;
    for (std::uint32_t i = 0; i < 64; ++i)
        lists.push_back(controlChanges(perList, i * 13));

    std::size_t next = 0;
    for (auto _ : state) {
        for (std::size_t l = 0; l < listsPerDrain; ++l)
            system->inject(console, lists[next++ % lists.size()]);
        MainQueue::drain();
    }
    const auto messages = std::int64_t(state.iterations() * perList * listsPerDrain);
    if (model.messageCount() != messages)
        state.SkipWithError("messages were lost");
    state.SetItemsProcessed(messages);
}
BENCHMARK(BM_ConsoleControlChange)
    ->ArgNames({"perList", "listsPerDrain"})
    ->Args({1, 1})
    ->Args({1, 64})
    ->Args({3, 1})
    ->Args({64, 1})
    ->Args({256, 1});

void BM_MTCDecoderQuarterFrames(benchmark::State& state)
{
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t w : quarterFrameWords(1024))
        bytes.push_back(std::uint8_t(w >> 8));
    MTCDecoder decoder;
    std::size_t next = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto position = decoder.handleQuarterFrame(bytes[next]);
        if (position)
            frames += position->frames;
        next = (next + 1) % bytes.size();
    }
    benchmark::DoNotOptimize(frames);
    state.SetItemsProcessed(std::int64_t(state.iterations()));
}
BENCHMARK(BM_MTCDecoderQuarterFrames);

// Arguments as for BM_ConsoleControlChange: quarter frames per list, lists per drain.
void BM_MTCClockQuarterFrames(benchmark::State& state)
{
    const auto perList = std::size_t(state.range(0));
    const auto listsPerDrain = std::size_t(state.range(1));
    auto system = std::make_shared<VirtualSystem>();
    const EndpointRef recorder = system->addSource(77, std::string("Recorder"));
    MTCClock clock(QStringLiteral("VeskerAutomation Timecode"), system);
    clock.connection()->selectSource(77);

    const std::vector<std::uint32_t> words = quarterFrameWords(256);
    std::vector<EventList> lists;
    for (std::size_t at = 0; at + perList <= words.size(); at += perList) {
        EventList list;
        for (std::size_t i = at; i < at + perList; ++i)
            list.appendWord(words[i]);
        lists.push_back(std::move(list));
    }

    std::size_t next = 0;
    for (auto _ : state) {
        for (std::size_t l = 0; l < listsPerDrain; ++l)
            system->inject(recorder, lists[next++ % lists.size()]);
        MainQueue::drain();
    }
    const auto frames = std::int64_t(state.iterations() * perList * listsPerDrain);
    if (frames >= 8 && !clock.isRunning())
        state.SkipWithError("the clock never rolled");
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_MTCClockQuarterFrames)->ArgNames({"perList", "listsPerDrain"})->Args({1, 1})->Args({1, 64})->Args({8, 1});

} // namespace
