/*
 * Packs messages into packets and flattens them again. Neighbouring messages with equal time
 * stamps share a packet while they fit.
 */
#include "PlatformMIDI/EventList.h"

namespace PlatformMIDI {

void EventList::appendMessage(const std::uint32_t* words, std::size_t count, std::uint64_t timeStamp)
{
    // An empty message, or one too long for a single packet, is dropped silently.
    if (count == 0 || count > EventPacket::maxWords)
        return;
    // A message is never split: one that does not fit whole starts a new packet.
    if (packets.empty() || packets.back().timeStamp != timeStamp
        || packets.back().wordCount + count > EventPacket::maxWords) {
        packets.emplace_back();
        packets.back().timeStamp = timeStamp;
    }
    EventPacket& packet = packets.back();
    for (std::size_t i = 0; i < count; ++i)
        packet.words[packet.wordCount++] = words[i];
}

std::vector<std::uint32_t> EventList::allWords() const
{
    std::vector<std::uint32_t> result;
    for (const EventPacket& packet : packets)
        result.insert(result.end(), packet.words.begin(), packet.words.begin() + packet.readableWordCount());
    return result;
}

} // namespace PlatformMIDI
