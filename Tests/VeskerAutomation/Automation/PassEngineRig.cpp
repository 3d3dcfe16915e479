/*
 * Drives a pass engine through a virtual MIDI system that delivers synchronously, so a test
 * decides when everything happens. The timecode calls build quarter-frame or full-frame words,
 * inject them at the source and drain the main queue, so what they queued there has run before
 * they return. The engine reacts only at its next tick. After that, sent() empties the paced
 * output and hands back what reached the console destination.
 */
#include "VeskerAutomation/Automation/PassEngineRig.h"

#include "Support/MIDIWords.h"
#include "VeskerKit/MIDI/MainQueue.h"

#include <array>

namespace {

PlatformMIDI::EventList words(const std::vector<std::uint32_t>& list, std::uint64_t arrivalNs = 0)
{
    PlatformMIDI::EventList events;
    events.appendMessage(list.data(), list.size(), arrivalNs);
    return events;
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
    // The clock reads uptime through the rig's own pointer, so it must not outlive the rig.
    clock = std::make_unique<MTCClock>(QStringLiteral("VeskerAutomation Timecode"), system, [this] { return uptime; });
    clock->connection()->selectSource(timecodeSourceID);
    output = std::make_unique<MIDIOutputManager>(system);
    output->selectDestination(consoleDestinationID);
    engine = std::make_unique<PassEngine>(console, *clock, *output, snapshots);
    MainQueue::drain();
}

PassEngineRig::~PassEngineRig()
{
    // Reverse order of construction: the engine was built on the clock and the output, so it goes
    // before them.
    engine.reset();
    output.reset();
    clock.reset();
    MainQueue::drain();
}

void PassEngineRig::showPosition(const TimecodePosition& position)
{
    // The clock adds the two frames a cycle takes to arrive.
    const std::vector<std::uint32_t> cycle = MIDIWords::quarterFrameWords(framesAfter(position, -2));
    // The cycle took two frames to arrive, one piece every quarter frame; the last one came a
    // quarter frame ago, so the running position stands at `position` now.
    const std::uint64_t frameNs = std::uint64_t(1e9 / TimecodeChase::realFramesPerSecond(position.frameRate));
    // At 25 fps a frame is 40 ms: uptime moves 80 ms and the pieces are stamped 80, 70 and so on
    // down to 10 ms before it.
    uptime += 2 * frameNs;
    for (std::uint32_t piece = 0; piece < 8; ++piece) {
        const std::uint64_t arrival = uptime - (8 - piece) * frameNs / 4;
        system->inject(timecodeSource, words({cycle[piece]}, arrival));
    }
    MainQueue::drain();
}

void PassEngineRig::sendQuarterFrame(std::uint8_t data, std::uint64_t arrivalNs)
{
    system->inject(timecodeSource, words({MIDIWords::quarterFrameWord(data)}, arrivalNs));
    MainQueue::drain();
}

void PassEngineRig::locate(const TimecodePosition& position)
{
    // Eight bytes exceed one chunk, so they travel as a start chunk of six and an end chunk of
    // two.
    system->inject(timecodeSource, words(MIDIWords::sysExWords(MIDIWords::fullFrameBytes(position))));
    MainQueue::drain();
}

void PassEngineRig::stopTimecode()
{
    // Uptime moves first, since the watchdog judges the silence by it.
    uptime += 600'000'000;
    clock->watchdogTick();
}

std::vector<PassEngineRig::ControlChange> PassEngineRig::sent()
{
    while (output->pendingMessageCount() > 0)
        output->sendNextPending();
    // The pacing timer's next step finds nothing left and stops, so the next message goes at once.
    output->sendNextPending();
    const std::vector<ControlChange> result = controlChangesIn(system->sentWordsTo(consoleDestination));
    system->clearSent();
    return result;
}
