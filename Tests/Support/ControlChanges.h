#pragma once

// The Control Changes among the Universal MIDI Packet words that a destination received, as
// the test rigs read back what the console output sent.

#include <cstdint>
#include <vector>

struct ControlChange {
    int status = 0;
    int controller = 0;
    int value = 0;
    bool operator==(const ControlChange&) const = default;
};

// Every MIDI 1.0 channel voice word (type 2) in `words` as status, controller and value; words
// of other types are left out.
inline std::vector<ControlChange> controlChangesIn(const std::vector<std::uint32_t>& words)
{
    std::vector<ControlChange> result;
    for (std::uint32_t word : words) {
        if ((word >> 28) == 0x2)
            result.push_back({int((word >> 16) & 0xFF), int((word >> 8) & 0x7F), int(word & 0x7F)});
    }
    return result;
}
