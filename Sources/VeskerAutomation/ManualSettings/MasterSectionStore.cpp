/*
 * Replaces the held record, and signals only when the new one differs from it.
 */
#include "VeskerAutomation/ManualSettings/MasterSectionStore.h"

MasterSectionStore::MasterSectionStore(QObject* parent) : SessionStore(parent) {}

void MasterSectionStore::setSettings(const MasterSectionSettings& settings)
{
    if (settings_ == settings)
        return;
    settings_ = settings;
    emit settingsChanged();
}
