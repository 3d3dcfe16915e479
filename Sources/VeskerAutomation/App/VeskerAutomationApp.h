#pragma once

#include "VeskerAutomation/Automation/PassEngine.h"
#include "VeskerAutomation/Automation/PassStore.h"
#include "VeskerAutomation/Automation/TakeEndWatcher.h"
#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerAutomation/MIDI/TransportManager.h"
#include "VeskerAutomation/ManualSettings/ChannelLabelStore.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"
#include "VeskerAutomation/ManualSettings/MasterSectionStore.h"
#include "VeskerAutomation/Persistence/ThemeStore.h"
#include "VeskerAutomation/Session/LoadedItem.h"
#include "VeskerAutomation/Session/LocatorStore.h"
#include "VeskerAutomation/Session/SessionController.h"
#include "VeskerAutomation/Snapshots/SnapshotStore.h"

#include "VeskerKit/MIDI/MIDIManager.h"
#include "VeskerKit/MIDI/MTCClock.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <QRect>
#include <QSize>

#include <memory>

class QWidget;

// Every long-lived object of the application, made once in this order and kept for the whole
// run. Each is complete, its MIDI client included, before the next is made, so the MIDI clients
// appear as console output, timecode input, transport output, console input. Nothing is
// connected and no file is read here. Uses the current MIDI system.
class VeskerAutomationApp {
public:
    VeskerAutomationApp();
    ~VeskerAutomationApp();
    VeskerAutomationApp(const VeskerAutomationApp&) = delete;
    VeskerAutomationApp& operator=(const VeskerAutomationApp&) = delete;

    // The first frame of the window on a screen: its available area less 80 on every side, not
    // below the window's minimum size (then centred in the area, as far as it fits).
    static QRect initialFrame(const QRect& availableGeometry, const QSize& minimumSize);
    // Frames the window on its screen (or the primary one; with no screen it keeps its size),
    // shows it, and brings it to the front with the keyboard focus.
    static void showFirstWindow(QWidget& window);

    std::unique_ptr<ThemeStore> themeStore;
    std::unique_ptr<ConsoleModel> consoleModel;
    std::unique_ptr<MIDIOutputManager> midiOutputManager;
    std::unique_ptr<MTCClock> mtcClock;
    std::unique_ptr<SnapshotStore> snapshotStore;
    std::unique_ptr<PassStore> passStore;
    std::unique_ptr<ManualSettingsStore> manualSettingsStore;
    std::unique_ptr<ChannelLabelStore> channelLabelStore;
    std::unique_ptr<MasterSectionStore> masterSectionStore;
    std::unique_ptr<LocatorStore> locatorStore;
    std::unique_ptr<PassEngine> passEngine;
    std::unique_ptr<TransportManager> transportManager;
    std::unique_ptr<SessionController> sessionController;
    std::unique_ptr<MIDIManager> midiManager;

    // The window's own state that several views share: the item named in the title, and the
    // end of a take (which asks for the take's name).
    std::unique_ptr<LoadedItem> loadedItem;
    std::unique_ptr<TakeEndWatcher> takeEndWatcher;
};
