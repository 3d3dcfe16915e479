#pragma once

#include "Support/ControlChanges.h"
#include "VeskerAutomation/App/VeskerAutomationApp.h"

#include "PlatformMIDI/VirtualSystem.h"
#include "VeskerKit/MIDI/TimecodePosition.h"

#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

// The application's objects on a virtual MIDI system with a recorder (MMC), a console (Control
// Change) and a timecode source, preferences in a file of their own, and a main window to put
// dialogs on. Sent messages are read back per destination.
struct HeaderRig {
    using ControlChange = ::ControlChange;

    static constexpr std::int32_t timecodeSourceID = 7001;
    static constexpr std::int32_t consoleDestinationID = 7002;
    static constexpr std::int32_t recorderDestinationID = 7003;

    // `connect`: the console and recorder destinations and the timecode source are chosen.
    explicit HeaderRig(bool connect = true);
    ~HeaderRig();

    // The quarter-frame cycle after which the clock shows `position` and runs.
    void showPosition(const TimecodePosition& position);

    // Control Changes the console received since the last clearSent(), after the pacing has run
    // out.
    std::vector<ControlChange> sentToConsole();
    // Bytes the recorder received since the last clearSent().
    std::vector<std::uint8_t> sentToRecorder();
    void clearSent() { system->clearSent(); }

    QTemporaryDir settingsDir;
    std::shared_ptr<PlatformMIDI::VirtualSystem> system;
    std::shared_ptr<PlatformMIDI::System> previousSystem;
    PlatformMIDI::EndpointRef timecodeSource = 0;
    PlatformMIDI::EndpointRef consoleDestination = 0;
    PlatformMIDI::EndpointRef recorderDestination = 0;
    std::unique_ptr<VeskerAutomationApp> app;
    std::unique_ptr<QWidget> mainWindow;
};
