#pragma once

#include "PlatformMIDI/UMPConverter.h"

#include <cstddef>
#include <cstdint>

namespace PlatformMIDI {

// Calls each(message, length) for every whole message of a byte stream that states every status
// (what umpToBytes writes): a system exclusive message runs from F0 to the next F7, or to the end
// when it is not terminated. Backends that send one event per message (JACK, the ALSA sequencer)
// cut the stream with it. Stray data bytes and a lone F7 are skipped; a message whose data bytes
// are missing at the end is dropped.
template <typename Each>
void forEachMessage(const std::uint8_t* bytes, std::size_t count, Each&& each)
{
    std::size_t i = 0;
    while (i < count) {
        const std::uint8_t status = bytes[i];
        if (status < 0x80 || status == 0xF7) {
            ++i;
            continue;
        }
        if (status == 0xF0) {
            std::size_t end = i + 1;
            while (end < count && bytes[end] != 0xF7)
                ++end;
            if (end < count)
                ++end; // include the F7
            each(bytes + i, end - i);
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
