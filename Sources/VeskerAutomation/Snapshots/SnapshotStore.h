#pragma once

#include "VeskerAutomation/Session/SessionStore.h"
#include "VeskerAutomation/Snapshots/Snapshot.h"

#include <QList>
#include <QUuid>

#include <optional>

// The session's snapshots, newest first, and which one is the session's starting state.
// snapshotsChanged is emitted on every change of the list, also when its content stays equal.
class SnapshotStore final : public SessionStore {
    Q_OBJECT

public:
    explicit SnapshotStore(QObject* parent = nullptr);

    const QList<Snapshot>& snapshots() const { return snapshots_; }
    // The name proposed for the next snapshot (DefaultItemName over the snapshots' names).
    QString proposedName() const;
    // Need not name a snapshot of the list.
    const std::optional<QUuid>& defaultSnapshotID() const { return defaultSnapshotID_; }
    // The first snapshot whose id is defaultSnapshotID; absent when there is none.
    std::optional<Snapshot> defaultSnapshot() const;

    // Applying a session: the list sorted, the id as given (not checked). Never reports.
    void load(QList<Snapshot> snapshots, const std::optional<QUuid>& defaultID);
    // Replaces every snapshot of the same id, placed by its createdAt after equal times.
    void save(Snapshot snapshot);
    // Removes every snapshot of that id; the default goes with it. Reports also when nothing
    // was removed.
    void remove(const Snapshot& snapshot);
    // A toggle: the default snapshot given again clears the default, another one becomes the
    // default, none (nullptr) always clears it. Reports every time.
    void setDefault(const Snapshot* snapshot);

signals:
    void snapshotsChanged();
    void defaultSnapshotIDChanged();

private:
    void setDefaultSnapshotID(const std::optional<QUuid>& id);
    void removeID(QUuid id);

    QList<Snapshot> snapshots_;
    std::optional<QUuid> defaultSnapshotID_;
};
