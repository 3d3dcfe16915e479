#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace PlatformMIDI {

// The clock that received events are stamped with: the monotonic clock (steady_clock, which is
// CLOCK_MONOTONIC on Linux), in nanoseconds.
inline std::uint64_t monotonicNowNs()
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// One packet of Universal MIDI Packet words (MIDI 1.0 protocol: message types 1, 2 and 3).
// `wordCount` is what the sender states; it can exceed the 64 slots, so readers take
// min(wordCount, maxWords) and can never run past `words`.
//
// In a received list `timeStamp` is when the packet's messages arrived, on monotonicNowNs()'s
// clock (JACK: the event's frame in its period; ALSA: the sequencer's stamp when it arrived
// there); 0 means unknown. Each packet holds messages of one arrival time. In a sent list the
// first packet's `timeStamp` is when the list's messages are due at the destination, on the same
// clock; 0, or a time that has passed, sends them at once. A port sends in the order it was given.
struct EventPacket {
    static constexpr std::size_t maxWords = 64;

    std::uint64_t timeStamp = 0;
    std::uint32_t wordCount = 0;
    std::array<std::uint32_t, maxWords> words{};

    std::size_t readableWordCount() const { return wordCount < maxWords ? wordCount : maxWords; }
};

// A received or sent list of packets. Backends reuse one list per thread (clear() keeps capacity).
struct EventList {
    std::vector<EventPacket> packets;

    void clear() { packets.clear(); }
    bool empty() const { return packets.empty(); }

    // Appends whole messages: a message (1 or 2 words) never straddles two packets.
    void appendMessage(const std::uint32_t* words, std::size_t count, std::uint64_t timeStamp = 0);
    void appendWord(std::uint32_t word, std::uint64_t timeStamp = 0) { appendMessage(&word, 1, timeStamp); }

    // Every readable word in order, for tests and for backends that send.
    std::vector<std::uint32_t> allWords() const;
};

} // namespace PlatformMIDI
