#pragma once

#include "VeskerAutomation/ManualSettings/MasterSectionSettings.h"
#include "VeskerAutomation/Session/SessionStore.h"

// Holds the master-section record. Its writers (the master section view, Zero Console) call
// reportChange() themselves after assigning; the session's apply step does not.
class MasterSectionStore final : public SessionStore {
    Q_OBJECT

public:
    explicit MasterSectionStore(QObject* parent = nullptr);

    const MasterSectionSettings& settings() const { return settings_; }
    void setSettings(const MasterSectionSettings& settings);

signals:
    void settingsChanged();

private:
    MasterSectionSettings settings_;
};
