#pragma once

// Universal MIDI Packet words as a MIDI source sends them: system exclusive chunks and MIDI
// Time Code quarter frames.

#include "VeskerKit/MIDI/TimecodePosition.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace MIDIWords {

// One type-3 word pair: status (0 complete, 1 start, 2 continue, 3 end), stated count, bytes.
inline std::vector<std::uint32_t> sysExChunk(unsigned status, unsigned count, std::vector<std::uint8_t> bytes)
{
    bytes.resize(6, 0);
    const std::uint32_t word0 = 0x30000000u | (status & 0xF) << 20 | (count & 0xF) << 16 | std::uint32_t(bytes[0]) << 8
                                | bytes[1];
    const std::uint32_t word1 = std::uint32_t(bytes[2]) << 24 | std::uint32_t(bytes[3]) << 16
                                | std::uint32_t(bytes[4]) << 8 | bytes[5];
    return {word0, word1};
}

// The type-3 word pairs of one system exclusive message (without F0 and F7), in chunks of six.
inline std::vector<std::uint32_t> sysExWords(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() <= 6)
        return sysExChunk(0, unsigned(bytes.size()), bytes);
    std::vector<std::uint32_t> words;
    for (std::size_t at = 0; at < bytes.size(); at += 6) {
        const std::size_t count = std::min<std::size_t>(6, bytes.size() - at);
        const unsigned status = at == 0 ? 1 : (at + count == bytes.size() ? 3 : 2);
        const auto chunk = sysExChunk(status, unsigned(count),
                                      std::vector<std::uint8_t>(bytes.begin() + std::ptrdiff_t(at),
                                                                bytes.begin() + std::ptrdiff_t(at + count)));
        words.insert(words.end(), chunk.begin(), chunk.end());
    }
    return words;
}

inline std::uint32_t quarterFrameWord(std::uint8_t dataByte)
{
    return 0x10F10000u | std::uint32_t(dataByte) << 8;
}

// The eight data bytes (0ppp vvvv) of the quarter-frame cycle that carries `carried`. A clock
// shows the cycle's time plus the two frames it took to arrive.
inline std::array<std::uint8_t, 8> quarterFrameBytes(const TimecodePosition& carried)
{
    const TimecodePosition& p = carried;
    const std::array<std::int64_t, 8> values{
        p.frames & 0xF,  (p.frames >> 4) & 1,
        p.seconds & 0xF, (p.seconds >> 4) & 3,
        p.minutes & 0xF, (p.minutes >> 4) & 3,
        p.hours & 0xF,   ((p.hours >> 4) & 1) | (std::int64_t(p.frameRate.rawValue()) << 1)};
    std::array<std::uint8_t, 8> bytes{};
    for (std::size_t piece = 0; piece < 8; ++piece)
        bytes[piece] = std::uint8_t((piece << 4) | std::size_t(values[piece]));
    return bytes;
}

inline std::vector<std::uint32_t> quarterFrameWords(const TimecodePosition& carried)
{
    std::vector<std::uint32_t> words;
    for (std::uint8_t b : quarterFrameBytes(carried))
        words.push_back(quarterFrameWord(b));
    return words;
}

// The full-frame message F0 7F 7F 01 01 hh mm ss ff F7 (without F0 and F7) for a position.
inline std::vector<std::uint8_t> fullFrameBytes(const TimecodePosition& position)
{
    return {0x7F,
            0x7F,
            0x01,
            0x01,
            std::uint8_t((position.frameRate.rawValue() << 5) | (position.hours & 0x1F)),
            std::uint8_t(position.minutes),
            std::uint8_t(position.seconds),
            std::uint8_t(position.frames)};
}

} // namespace MIDIWords
