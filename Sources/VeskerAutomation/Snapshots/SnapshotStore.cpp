/*
 * Keeps the snapshot list and the id of the default one, and tells views and the session about
 * changes to them. The private helpers change the fields and emit the signals; the public edits
 * call them and then reportChange(), while load() uses the same signals without reporting.
 */
#include "VeskerAutomation/Snapshots/SnapshotStore.h"

#include "VeskerAutomation/Coding/SessionList.h"
#include "VeskerAutomation/Session/DefaultItemName.h"

SnapshotStore::SnapshotStore(QObject* parent) : SessionStore(parent) {}

QString SnapshotStore::proposedName() const
{
    QStringList names;
    for (const Snapshot& snapshot : snapshots_)
        names << snapshot.name;
    return DefaultItemName::make(names);
}

std::optional<Snapshot> SnapshotStore::defaultSnapshot() const
{
    if (!defaultSnapshotID_)
        return std::nullopt;
    for (const Snapshot& snapshot : snapshots_) {
        if (snapshot.id == *defaultSnapshotID_)
            return snapshot;
    }
    return std::nullopt;
}

void SnapshotStore::setDefaultSnapshotID(const std::optional<QUuid>& id)
{
    // An equal id, or none on both sides, emits nothing.
    if (defaultSnapshotID_ == id)
        return;
    defaultSnapshotID_ = id;
    emit defaultSnapshotIDChanged();
}

void SnapshotStore::removeID(QUuid id)
{
    snapshots_.removeIf([&](const Snapshot& each) { return each.id == id; });
    emit snapshotsChanged();
}

void SnapshotStore::load(QList<Snapshot> snapshots, const std::optional<QUuid>& defaultID)
{
    SessionList::sortNewestFirst(snapshots);
    snapshots_ = std::move(snapshots);
    emit snapshotsChanged();
    // Set after the list, so whoever hears defaultSnapshotIDChanged already finds the loaded
    // snapshots.
    setDefaultSnapshotID(defaultID);
}

void SnapshotStore::save(Snapshot snapshot)
{
    SessionList::save(snapshots_, std::move(snapshot), [this] { emit snapshotsChanged(); });
    reportChange();
}

void SnapshotStore::remove(const Snapshot& snapshot)
{
    // Copied first: the argument may refer to an element of snapshots_, which removeID destroys.
    const QUuid id = snapshot.id;
    removeID(id);
    if (defaultSnapshotID_ == id)
        setDefaultSnapshotID(std::nullopt);
    reportChange();
}

void SnapshotStore::setDefault(const Snapshot* snapshot)
{
    const std::optional<QUuid> candidate = snapshot ? std::optional<QUuid>(snapshot->id) : std::nullopt;
    // With A as the default, giving A yields none and giving B yields B; nullptr yields none in
    // either case.
    setDefaultSnapshotID(candidate == defaultSnapshotID_ ? std::nullopt : candidate);
    reportChange();
}
