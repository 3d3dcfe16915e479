/*
 * Builds the event lists that the MIDI tests inject, and looks up an input port by its client's
 * name, giving 0 when there is none.
 */
#include "MIDITestSupport.h"

#include <mutex>

// Each group becomes one packet, even an empty one. Groups are not split here, so each must fit in
// EventPacket::maxWords.
PlatformMIDI::EventList eventList(std::initializer_list<std::vector<std::uint32_t>> packets)
{
    PlatformMIDI::EventList list;
    for (const std::vector<std::uint32_t>& words : packets) {
        PlatformMIDI::EventPacket& packet = list.packets.emplace_back();
        for (std::uint32_t word : words)
            packet.words[packet.wordCount++] = word;
    }
    return list;
}

PlatformMIDI::EventList eventList(const std::vector<std::uint32_t>& words)
{
    PlatformMIDI::EventList list;
    // A long run spills into further packets: maxWords + 1 words give two, the second holding one
    // word. No words give no packet.
    for (std::size_t i = 0; i < words.size(); i += PlatformMIDI::EventPacket::maxWords) {
        PlatformMIDI::EventPacket& packet = list.packets.emplace_back();
        for (std::size_t j = i; j < words.size() && packet.wordCount < PlatformMIDI::EventPacket::maxWords; ++j)
            packet.words[packet.wordCount++] = words[j];
    }
    return list;
}

PlatformMIDI::PortRef inputPortNamed(PlatformMIDI::VirtualSystem& system, const std::string& clientName)
{
    for (const auto& port : system.ports()) {
        if (port.isInput && port.name == clientName + " Input")
            return port.ref;
    }
    return 0;
}
