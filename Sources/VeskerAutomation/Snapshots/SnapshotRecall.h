#pragma once

#include "VeskerAutomation/Snapshots/Snapshot.h"

#include <QDateTime>
#include <QString>

class ConsoleModel;
class LoadedItem;
class ManualSettingsStore;
class MIDIOutputManager;

// Capturing the console into a snapshot and recalling one onto it: the one place for the steps
// that the snapshots menu and the default snapshot of an opened session share.
namespace SnapshotRecall {

// Every visible channel (inputs, groups, stereo) with its fader and switches; the inputs carry
// their manual record (the default one for a channel never edited; no box is made). NULL
// targets, labels and the master section are not captured. A new id; `createdAt` as given.
Snapshot capture(const ConsoleModel& console, const ManualSettingsStore& manualSettings, const QString& name,
                 const QDateTime& createdAt = QDateTime::currentDateTimeUtc());

// For each entry whose channel exists (hidden inputs too): fader, NULL target (the same
// value), switches, last update now; with a store, the entry's manual record goes into the
// channel's box and the store reports the change, once per such entry. Then the loaded item
// names the snapshot and the recalled values go to the console output (which sends nothing
// without a destination). Any of the last three may be absent.
void recall(const Snapshot& snapshot, ConsoleModel& console, ManualSettingsStore* manualSettings,
            MIDIOutputManager* output, LoadedItem* loadedItem);

} // namespace SnapshotRecall
