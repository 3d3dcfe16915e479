#pragma once

#include "PlatformMIDI/UMPConverter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace PlatformMIDI {

// Calls each(message, length) for every whole message of a byte stream that states every status
// (what umpToBytes writes): a system exclusive message runs from F0 to the next F7, or up to the
// next status that is not real time, or to the end when it is not terminated. Backends that send
// one event per message (JACK, the ALSA sequencer) cut the stream with it, so real-time bytes
// inside a SysEx go out as messages of their own, ahead of the SysEx they stood in. Stray data
// bytes and a lone F7 are skipped; a message whose data bytes are missing at the end is dropped.
template <typename Each>
void forEachMessage(const std::uint8_t* bytes, std::size_t count, Each&& each)
{
    std::vector<std::uint8_t> withoutRealTime;
    std::size_t i = 0;
    while (i < count) {
        const std::uint8_t status = bytes[i];
        if (status < 0x80 || status == 0xF7) {
            ++i;
            continue;
        }
        if (status == 0xF0) {
            std::size_t end = i + 1;
            bool realTimeInside = false;
            while (end < count && (bytes[end] < 0x80 || bytes[end] >= 0xF8)) {
                if (bytes[end] >= 0xF8) {
                    realTimeInside = true;
                    if (dataByteCount(bytes[end]) == 0)
                        each(bytes + end, 1);
                }
                ++end;
            }
            if (end < count && bytes[end] == 0xF7)
                ++end; // include the F7
            if (!realTimeInside) {
                each(bytes + i, end - i);
            } else {
                withoutRealTime.clear();
                std::copy_if(bytes + i, bytes + end, std::back_inserter(withoutRealTime),
                             [](std::uint8_t b) { return b < 0xF8; });
                each(withoutRealTime.data(), withoutRealTime.size());
            }
            i = end;
            continue;
        }
        const int dataBytes = dataByteCount(status);
        const std::size_t length = 1 + static_cast<std::size_t>(dataBytes < 0 ? 0 : dataBytes);
        if (i + length > count)
            return;
        each(bytes + i, length);
        i += length;
    }
}

} // namespace PlatformMIDI
