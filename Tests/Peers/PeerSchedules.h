#pragma once

// What the test peers (JackPeer, AlsaPeer) send on a schedule: MIDI Time Code quarter frames
// at the exact times of a rate, and the numbered Control Change flood.

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace PeerSchedules {

// Frames counted without gaps to the frame numbers of the rate: drop-frame skips frames 0 and 1
// of every minute but each tenth.
inline std::int64_t labelOfRealFrame(int rate, std::int64_t real)
{
    if (rate != 2)
        return real;
    const std::int64_t tens = real / 17982;
    const std::int64_t rest = real % 17982;
    return real + 18 * tens + (rest >= 2 ? 2 * ((rest - 2) / 1798) : 0);
}

// The eight quarter-frame data bytes of the cycle that begins at frame `label` (counted frames).
inline std::vector<std::uint8_t> quarterFrames(int rate, std::int64_t label)
{
    const std::int64_t fps = rate == 0 ? 24 : rate == 1 ? 25 : 30;
    const std::int64_t frames = label % fps;
    const std::int64_t seconds = (label / fps) % 60;
    const std::int64_t minutes = (label / fps / 60) % 60;
    const std::int64_t hours = (label / fps / 3600) % 24;
    const std::int64_t values[8] = {frames & 0xF,  (frames >> 4) & 1,
                                    seconds & 0xF, (seconds >> 4) & 3,
                                    minutes & 0xF, (minutes >> 4) & 3,
                                    hours & 0xF,   ((hours >> 4) & 1) | (std::int64_t(rate) << 1)};
    std::vector<std::uint8_t> bytes;
    for (int piece = 0; piece < 8; ++piece)
        bytes.push_back(static_cast<std::uint8_t>((piece << 4) | values[piece]));
    return bytes;
}

// Calls `each(offset, data)` for every quarter frame of `count` frames from the real frame
// `start` at rate code `rate` (0 24, 1 25, 2 29.97 drop-frame, 3 30 fps), `offset` counting
// `ticksPerSecond` ticks from the moment frame `start` begins.
template <typename Each>
void forEachQuarterFrame(int rate, std::int64_t start, std::int64_t count, std::int64_t ticksPerSecond, Each each)
{
    const std::int64_t fpsNumerator = rate == 0 ? 24 : rate == 1 ? 25 : rate == 2 ? 30000 : 30;
    const std::int64_t fpsDenominator = rate == 2 ? 1001 : 1;
    for (std::int64_t cycle = 0; 2 * cycle < count; ++cycle) {
        const std::vector<std::uint8_t> bytes = quarterFrames(rate, labelOfRealFrame(rate, start + 2 * cycle));
        for (int piece = 0; piece < 8; ++piece) {
            const std::int64_t quarter = cycle * 8 + piece;
            each(quarter * ticksPerSecond * fpsDenominator / (4 * fpsNumerator), bytes[std::size_t(piece)]);
        }
    }
}

// Calls `each(controller, value)` for `count` numbered Control Changes, one every
// `gapMicroseconds`: message i is controller (i / 128) % 120, value i % 128.
template <typename Each>
void forEachFloodMessage(long count, long gapMicroseconds, Each each)
{
    auto next = std::chrono::steady_clock::now();
    for (long i = 0; i < count; ++i) {
        std::this_thread::sleep_until(next);
        next += std::chrono::microseconds(gapMicroseconds);
        each(int(i / 128 % 120), int(i % 128));
    }
}

} // namespace PeerSchedules
