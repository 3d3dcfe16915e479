/*
 * Stands in for the mixing console on both sides of the strips: what it sends goes in as MIDI
 * words and reaches the console model through the input, and what the output sends is read back as
 * Control Changes. Construction, sending and teardown each drain the main queue, so their effects
 * are in place on return.
 */
#include "StripTestSupport.h"

#include "VeskerKit/MIDI/MainQueue.h"

StripRig::StripRig(bool withDestination)
    : system(std::make_shared<PlatformMIDI::VirtualSystem>(PlatformMIDI::VirtualSystem::Delivery::synchronous))
{
    consoleSource = system->addSource(consoleSourceID, std::string("Console Out"));
    if (withDestination)
        consoleDestination = system->addDestination(consoleDestinationID, std::string("Console In"));
    output = std::make_unique<MIDIOutputManager>(system);
    if (withDestination)
        output->selectDestination(consoleDestinationID);
    input = std::make_unique<MIDIManager>(&console, QStringLiteral("VeskerAutomation"), system);
    input->connection()->selectSource(consoleSourceID);
    manualSettings.setOnChange([this] { ++manualChanges; });
    labels.setOnChange([this] { ++labelChanges; });
    MainQueue::drain();
}

StripRig::~StripRig()
{
    // Both ends go before the last drain, while the console and the stores still exist for work
    // left in the queue.
    input.reset();
    output.reset();
    MainQueue::drain();
}

void StripRig::consoleSends(int controller, int value)
{
    PlatformMIDI::EventList events;
    // Controller 4 with value 106 packs to 0x20B0046A.
    const std::uint32_t word = (0x2u << 28) | (0xB0u << 16) | (std::uint32_t(controller & 0x7F) << 8)
                               | std::uint32_t(value & 0x7F);
    events.appendMessage(&word, 1);
    system->inject(consoleSource, events);
    MainQueue::drain();
}

std::vector<StripRig::ControlChange> StripRig::sent()
{
    while (output->pendingMessageCount() > 0)
        output->sendNextPending();
    if (consoleDestination == 0)
        return {};
    const std::vector<ControlChange> result = controlChangesIn(system->sentWordsTo(consoleDestination));
    system->clearSent();
    return result;
}
