#include "VeskerAutomation/Automation/PassEngineRig.h"

#include "VeskerKit/MIDI/MainQueue.h"

#include <array>

namespace {

PlatformMIDI::EventList words(const std::vector<std::uint32_t>& list, std::uint64_t arrivalNs = 0)
{
    PlatformMIDI::EventList events;
    events.appendMessage(list.data(), list.size(), arrivalNs);
    return events;
}

// A system-exclusive chunk of up to six data bytes as one 64-bit packet.
std::array<std::uint32_t, 2> sysExChunk(std::uint32_t status, const std::vector<std::uint8_t>& bytes)
{
    std::array<std::uint8_t, 6> data{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        data[i] = bytes[i];
    return {(0x3u << 28) | (status << 20) | (std::uint32_t(bytes.size()) << 16) | (std::uint32_t(data[0]) << 8) | data[1],
            (std::uint32_t(data[2]) << 24) | (std::uint32_t(data[3]) << 16) | (std::uint32_t(data[4]) << 8) | data[5]};
}

} // namespace

TimecodePosition timecode(std::int64_t hours, std::int64_t minutes, std::int64_t seconds, std::int64_t frames,
                          MTCFrameRate rate)
{
    return TimecodePosition(rate, hours, minutes, seconds, frames);
}

TimecodePosition framesAfter(TimecodePosition position, std::int64_t frames)
{
    position.addFrames(frames);
    return position;
}

PassEngineRig::PassEngineRig()
    : system(std::make_shared<PlatformMIDI::VirtualSystem>(PlatformMIDI::VirtualSystem::Delivery::synchronous))
{
    timecodeSource = system->addSource(timecodeSourceID, std::string("Recorder MTC"));
    consoleDestination = system->addDestination(consoleDestinationID, std::string("Console In"));
    clock = std::make_unique<MTCClock>(QStringLiteral("VeskerAutomation Timecode"), system, [this] { return uptime; });
    clock->connection()->selectSource(timecodeSourceID);
    output = std::make_unique<MIDIOutputManager>(system);
    output->selectDestination(consoleDestinationID);
    engine = std::make_unique<PassEngine>(console, *clock, *output, snapshots);
    MainQueue::drain();
}

PassEngineRig::~PassEngineRig()
{
    engine.reset();
    output.reset();
    clock.reset();
    MainQueue::drain();
}

void PassEngineRig::showPosition(const TimecodePosition& position)
{
    // The clock adds the two frames a cycle takes to arrive.
    const TimecodePosition p = framesAfter(position, -2);
    const std::array<std::int64_t, 8> values{
        p.frames & 0xF,  (p.frames >> 4) & 1, p.seconds & 0xF, (p.seconds >> 4) & 3,
        p.minutes & 0xF, (p.minutes >> 4) & 3, p.hours & 0xF,
        ((p.hours >> 4) & 1) | (std::int64_t(p.frameRate.rawValue()) << 1)};
    // The cycle took two frames to arrive, one piece every quarter frame; the last one came a
    // quarter frame ago, so the running position stands at `position` now.
    const std::uint64_t frameNs = std::uint64_t(1e9 / TimecodeChase::realFramesPerSecond(position.frameRate));
    uptime += 2 * frameNs;
    for (std::uint32_t piece = 0; piece < 8; ++piece) {
        const std::uint32_t data = (piece << 4) | std::uint32_t(values[piece]);
        const std::uint64_t arrival = uptime - (8 - piece) * frameNs / 4;
        system->inject(timecodeSource, words({(0x1u << 28) | (0xF1u << 16) | (data << 8)}, arrival));
    }
    MainQueue::drain();
}

void PassEngineRig::sendQuarterFrame(std::uint8_t data, std::uint64_t arrivalNs)
{
    system->inject(timecodeSource, words({(0x1u << 28) | (0xF1u << 16) | (std::uint32_t(data) << 8)}, arrivalNs));
    MainQueue::drain();
}

void PassEngineRig::locate(const TimecodePosition& position)
{
    const std::uint8_t rateAndHours = std::uint8_t((position.frameRate.rawValue() << 5) | (position.hours & 0x1F));
    const auto first = sysExChunk(1, {0x7F, 0x7F, 0x01, 0x01, rateAndHours, std::uint8_t(position.minutes)});
    const auto last = sysExChunk(3, {std::uint8_t(position.seconds), std::uint8_t(position.frames)});
    system->inject(timecodeSource, words({first[0], first[1], last[0], last[1]}));
    MainQueue::drain();
}

void PassEngineRig::stopTimecode()
{
    uptime += 600'000'000;
    clock->watchdogTick();
}

std::vector<PassEngineRig::ControlChange> PassEngineRig::sent()
{
    while (output->pendingMessageCount() > 0)
        output->sendNextPending();
    std::vector<ControlChange> result;
    for (std::uint32_t word : system->sentWordsTo(consoleDestination)) {
        if ((word >> 28) == 0x2)
            result.push_back({int((word >> 16) & 0xFF), int((word >> 8) & 0x7F), int(word & 0x7F)});
    }
    system->clearSent();
    return result;
}
