#pragma once

#include "VeskerAutomation/Automation/AutomationPass.h"
#include "VeskerAutomation/Session/SessionStore.h"

#include <QList>

// The session's automation passes, newest first. passesChanged is emitted on every change of
// the list. The store knows nothing of the pass engine: deselecting a removed pass is the
// caller's step.
class PassStore final : public SessionStore {
    Q_OBJECT

public:
    explicit PassStore(QObject* parent = nullptr);

    const QList<AutomationPass>& passes() const { return passes_; }
    // The name proposed for the next pass (DefaultItemName over the passes' names).
    QString proposedName() const;

    // Applying a session: the list sorted. Never reports.
    void load(QList<AutomationPass> passes);
    // A finished recording: replaces every pass of the same id, placed by its createdAt.
    void save(AutomationPass pass);
    // Removes every pass of that id; reports also when nothing was removed.
    void remove(const AutomationPass& pass);

signals:
    void passesChanged();

private:
    void removeID(QUuid id);

    QList<AutomationPass> passes_;
};
