#pragma once

class ChannelLabelStore;
class ConsoleModel;
class ManualSettingsStore;
class MasterSectionStore;
class MIDIOutputManager;

// The three levels of Zero Console, mildest first.
enum class ResetTier {
    channelsOnly,
    channelsAndMaster,
    channelsAndMasterSendToConsole,
};

namespace ZeroConsole {

// Every manual record and label back to the defaults, every visible channel zeroed; the master
// section too from the second level on; only the third level sends the zeroed channels to the
// console. Snapshots, passes, locators and the pass engine are left alone.
void perform(ResetTier tier, ManualSettingsStore& manualSettings, ChannelLabelStore& labels, MIDIOutputManager& output,
             ConsoleModel& console, MasterSectionStore& masterSection);

} // namespace ZeroConsole
