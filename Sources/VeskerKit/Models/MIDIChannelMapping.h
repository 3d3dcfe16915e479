#pragma once

#include "VeskerKit/Models/ChannelKind.h"

#include <cstdint>
#include <optional>

// The console's Control Change map, both ways. The MIDI channel of a message is not part of it.
//   CC 0–31 fader of inputs 1–32, 32–39 groups 1–8, 48 stereo;
//   CC 64–95 switch byte of inputs 1–32, 96–103 groups 1–8, 112 stereo; every other number is
//   not mapped.
// The switch byte is active low: bit 0 clear = monitor muted, bit 1 = aux muted, bit 2 = EQ on,
// bit 5 = channel muted; bits 3 and 4 are sent set, bit 6 sent clear, and 3, 4, 6, 7 never read.
struct MIDIChannelMapping {
    struct SwitchFlags {
        bool monMuted = false;
        bool auxMuted = false;
        bool eqOn = false;
        bool chanMuted = false;

        friend bool operator==(const SwitchFlags&, const SwitchFlags&) = default;
    };

    static std::optional<ChannelKind> channelKindForFaderCC(std::int64_t cc)
    {
        if (cc >= 0 && cc <= 31)
            return ChannelKind::input(cc + 1);
        if (cc >= 32 && cc <= 39)
            return ChannelKind::group(cc - 31);
        if (cc == 48)
            return ChannelKind::stereo();
        return std::nullopt;
    }

    static std::optional<ChannelKind> channelKindForSwitchCC(std::int64_t cc)
    {
        if (cc >= 64 && cc <= 95)
            return ChannelKind::input(cc - 63);
        if (cc >= 96 && cc <= 103)
            return ChannelKind::group(cc - 95);
        if (cc == 112)
            return ChannelKind::stereo();
        return std::nullopt;
    }

    // The inverses of the two lookups; the kind's number is not checked.
    static std::int64_t faderCC(ChannelKind kind)
    {
        switch (kind.kindCase()) {
        case ChannelKind::Case::input:
            return kind.number() - 1;
        case ChannelKind::Case::group:
            return kind.number() + 31;
        case ChannelKind::Case::stereo:
            break;
        }
        return 48;
    }

    static std::int64_t switchCC(ChannelKind kind)
    {
        switch (kind.kindCase()) {
        case ChannelKind::Case::input:
            return kind.number() + 63;
        case ChannelKind::Case::group:
            return kind.number() + 95;
        case ChannelKind::Case::stereo:
            break;
        }
        return 112;
    }

    // 0x18 plus the bit of every switch that is off: all off gives 0x3F, all on 0x18.
    static int encodeSwitchByte(bool monMuted, bool auxMuted, bool eqOn, bool chanMuted)
    {
        return 0x18 | (monMuted ? 0 : 0x01) | (auxMuted ? 0 : 0x02) | (eqOn ? 0 : 0x04) | (chanMuted ? 0 : 0x20);
    }
    static int encodeSwitchByte(const SwitchFlags& flags)
    {
        return encodeSwitchByte(flags.monMuted, flags.auxMuted, flags.eqOn, flags.chanMuted);
    }

    // Each flag is true when its bit is clear; any value is decoded by the same bits.
    static SwitchFlags decodeSwitchByte(std::int64_t byte)
    {
        return {(byte & 0x01) == 0, (byte & 0x02) == 0, (byte & 0x04) == 0, (byte & 0x20) == 0};
    }

    MIDIChannelMapping() = delete;
};
