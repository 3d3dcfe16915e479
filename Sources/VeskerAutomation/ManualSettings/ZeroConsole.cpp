/*
 * Runs a reset across the stores: manual records, labels and channel output at every tier, the
 * master section at the upper two.
 */
#include "VeskerAutomation/ManualSettings/ZeroConsole.h"

#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerAutomation/ManualSettings/ChannelLabelStore.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"
#include "VeskerAutomation/ManualSettings/MasterSectionStore.h"

namespace ZeroConsole {

void perform(ResetTier tier, ManualSettingsStore& manualSettings, ChannelLabelStore& labels, MIDIOutputManager& output,
             ConsoleModel& console, MasterSectionStore& masterSection)
{
    manualSettings.resetAll();
    labels.resetAll();
    // The flag is true only for the third tier; the other two pass false.
    output.resetChannels(console, tier == ResetTier::channelsAndMasterSendToConsole);
    if (tier != ResetTier::channelsOnly) {
        masterSection.setSettings(MasterSectionSettings());
        // setSettings only signals a difference; this report goes out even when the section was
        // already at its defaults.
        masterSection.reportChange();
    }
}

} // namespace ZeroConsole
