#pragma once

#include "PlatformMIDI/UMPConverter.h"
#include "PlatformMIDI/VirtualSystem.h"
#include "Support/LogCapture.h"
#include "VeskerKit/MIDI/DiagnosticLog.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The MIDI 1.0 bytes that reached a destination, in order.
inline Bytes bytesSentTo(const PlatformMIDI::VirtualSystem& system, PlatformMIDI::EndpointRef destination)
{
    Bytes bytes;
    for (const PlatformMIDI::EventList& events : system.sentTo(destination))
        PlatformMIDI::umpToBytes(events, bytes);
    return bytes;
}

// The UMP message type (top nibble of its first word) of every message sent to a destination.
inline std::vector<int> messageTypesSentTo(const PlatformMIDI::VirtualSystem& system,
                                           PlatformMIDI::EndpointRef destination)
{
    std::vector<int> types;
    const std::vector<std::uint32_t> words = system.sentWordsTo(destination);
    for (std::size_t i = 0; i < words.size();) {
        const int type = static_cast<int>(words[i] >> 28);
        types.push_back(type);
        i += type == 3 || type == 4 ? 2 : type == 5 ? 4 : 1;
    }
    return types;
}

inline std::size_t sendCallCount(const PlatformMIDI::VirtualSystem& system)
{
    std::size_t count = 0;
    for (const auto& call : system.calls())
        count += call.kind == PlatformMIDI::CallKind::send ? 1 : 0;
    return count;
}
