#pragma once

#include "VeskerKit/Models/ChannelKind.h"
#include "VeskerKit/Models/ChannelState.h"

#include <cstdint>

// What goes to the console for one channel: its fader value and its four automated switches.
// A recall or a baseline hands these over; a baseline with NULL on sends values that the local
// model holds only as NULL targets, so they need not be the model's.
struct ConsoleChannelValues {
    ChannelKind kind;
    std::int64_t faderValue = 0;
    bool monMuted = false;
    bool auxMuted = false;
    bool eqOn = false;
    bool chanMuted = false;

    static ConsoleChannelValues of(const ChannelState& state)
    {
        return {state.kind(), state.faderValue(), state.monMuted(), state.auxMuted(), state.eqOn(), state.chanMuted()};
    }
};
