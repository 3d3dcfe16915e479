/*
 * Copies the state of the visible channels into a new snapshot, and writes a snapshot's entries
 * back onto the console's channels. The two directions mirror each other field by field, so a
 * switch added to ChannelSnapshot needs a line in both. recall works in two stages: the loop
 * changes the models and gathers the resulting values, then the loaded item and the output are
 * told once for the whole snapshot.
 */
#include "VeskerAutomation/Snapshots/SnapshotRecall.h"

#include "VeskerAutomation/MIDI/ConsoleChannelValues.h"
#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"
#include "VeskerAutomation/Session/LoadedItem.h"

#include "VeskerKit/Models/ConsoleModel.h"

#include <vector>

namespace SnapshotRecall {

Snapshot capture(const ConsoleModel& console, const ManualSettingsStore& manualSettings, const QString& name,
                 const QDateTime& createdAt)
{
    Snapshot snapshot;
    snapshot.id = QUuid::createUuid();
    snapshot.name = name;
    // To the millisecond, so that two captures of one second list newest first; the file keeps
    // whole seconds.
    snapshot.createdAt = createdAt.toUTC();
    for (const ChannelState* state : console.allVisibleChannels()) {
        ChannelSnapshot entry;
        entry.kind = state->kind();
        entry.faderValue = state->faderValue();
        entry.monMuted = state->monMuted();
        entry.auxMuted = state->auxMuted();
        entry.eqOn = state->eqOn();
        entry.chanMuted = state->chanMuted();
        // Other kinds keep an empty record, which recall takes as "leave the manual settings
        // alone".
        if (state->kind().kindCase() == ChannelKind::Case::input)
            entry.manualSettings = manualSettings.settings(state->id());
        snapshot.channels.append(entry);
    }
    return snapshot;
}

void recall(const Snapshot& snapshot, ConsoleModel& console, ManualSettingsStore* manualSettings,
            MIDIOutputManager* output, LoadedItem* loadedItem)
{
    std::vector<ConsoleChannelValues> sent;
    sent.reserve(std::size_t(snapshot.channels.size()));
    // Taken once before the loop, so all channels of one recall carry the same update time.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const ChannelSnapshot& entry : snapshot.channels) {
        // An entry whose channel is not found changes nothing and sends nothing, so `sent` can end
        // up shorter than the snapshot's list.
        ChannelState* state = console.channelState(entry.kind);
        if (!state)
            continue;
        state->setFaderValue(entry.faderValue);
        state->setNullTarget(entry.faderValue);
        state->setMonMuted(entry.monMuted);
        state->setAuxMuted(entry.auxMuted);
        state->setEqOn(entry.eqOn);
        state->setChanMuted(entry.chanMuted);
        state->setLastUpdate(now);
        if (manualSettings && entry.manualSettings) {
            manualSettings->box(state->id())->setSettings(*entry.manualSettings);
            manualSettings->reportChange();
        }
        // Read from the state after its setters have run, so the output gets what the model now
        // holds and not the raw entry.
        sent.push_back(ConsoleChannelValues::of(*state));
    }
    if (loadedItem)
        loadedItem->set(LoadedItem::Type::snapshot, snapshot.name);
    if (output)
        output->sendChannels(sent);
}

} // namespace SnapshotRecall
