/*
 * Holds the pass list and keeps it sorted newest first. A change made by save or remove also goes
 * through reportChange, which load leaves out.
 */
#include "VeskerAutomation/Automation/PassStore.h"

#include "VeskerAutomation/Coding/SessionList.h"
#include "VeskerAutomation/Session/DefaultItemName.h"

PassStore::PassStore(QObject* parent) : SessionStore(parent) {}

void PassStore::removeID(QUuid id)
{
    // Takes out duplicates of the id as well, and the signal follows even when nothing matched.
    passes_.removeIf([&](const AutomationPass& each) { return each.id == id; });
    emit passesChanged();
}

QString PassStore::proposedName() const
{
    QStringList names;
    for (const AutomationPass& pass : passes_)
        names << pass.name;
    return DefaultItemName::make(names);
}

void PassStore::load(QList<AutomationPass> passes)
{
    SessionList::sortNewestFirst(passes);
    passes_ = std::move(passes);
    emit passesChanged();
}

void PassStore::save(AutomationPass pass)
{
    SessionList::save(passes_, std::move(pass), [this] { emit passesChanged(); });
    reportChange();
}

void PassStore::remove(const AutomationPass& pass)
{
    removeID(pass.id);
    reportChange();
}
