#pragma once

// The six stores a session controller works over, and a way to build the controller on them.

#include "VeskerAutomation/Automation/PassStore.h"
#include "VeskerAutomation/ManualSettings/ChannelLabelStore.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"
#include "VeskerAutomation/ManualSettings/MasterSectionStore.h"
#include "VeskerAutomation/Session/LocatorStore.h"
#include "VeskerAutomation/Session/SessionController.h"
#include "VeskerAutomation/Snapshots/SnapshotStore.h"

#include <memory>

struct SessionStores {
    SnapshotStore snapshots;
    PassStore passes;
    ManualSettingsStore manual;
    ChannelLabelStore labels;
    MasterSectionStore master;
    LocatorStore locators;

    std::unique_ptr<SessionController> makeController()
    {
        return std::make_unique<SessionController>(&snapshots, &passes, &manual, &labels, &master, &locators);
    }
};
