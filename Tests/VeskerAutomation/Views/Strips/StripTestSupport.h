#pragma once

#include "Support/ControlChanges.h"
#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerAutomation/ManualSettings/ChannelLabelStore.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"

#include "PlatformMIDI/VirtualSystem.h"
#include "VeskerKit/MIDI/MIDIManager.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <cstdint>
#include <memory>
#include <vector>

// What the strips are given in the window, on the virtual MIDI system: the console model fed by
// a console source through the console input, the console output with a chosen destination,
// and the two stores, each counting the changes it reports (the session's edited mark).
struct StripRig {
    using ControlChange = ::ControlChange;

    static constexpr std::int32_t consoleSourceID = 7001;
    static constexpr std::int32_t consoleDestinationID = 7002;

    explicit StripRig(bool withDestination = true);
    ~StripRig();

    // A Control Change from the console on MIDI channel 1, handled on the main queue.
    void consoleSends(int controller, int value);
    // Everything the output sent since the last call, after its pacing has run.
    std::vector<ControlChange> sent();
    // Changes reported by either store.
    int sessionChanges() const { return manualChanges + labelChanges; }

    std::shared_ptr<PlatformMIDI::VirtualSystem> system;
    PlatformMIDI::EndpointRef consoleSource = 0;
    PlatformMIDI::EndpointRef consoleDestination = 0;
    ConsoleModel console;
    std::unique_ptr<MIDIOutputManager> output;
    std::unique_ptr<MIDIManager> input;
    ManualSettingsStore manualSettings;
    ChannelLabelStore labels;
    int manualChanges = 0;
    int labelChanges = 0;
};
