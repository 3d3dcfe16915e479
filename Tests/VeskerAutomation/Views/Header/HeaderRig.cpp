/*
 * Runs a whole application object against a virtual MIDI system for the header tests. Construction
 * redirects the settings and swaps the current MIDI system before the application exists;
 * destruction puts the old system back after it is gone. Timecode enters as quarter-frame messages
 * on the source endpoint, and what the application sends is read back from the two destinations.
 */
#include "HeaderRig.h"

#include "VeskerAutomation/Persistence/SavedSettings.h"

#include "PlatformMIDI/UMPConverter.h"

#include "VeskerKit/MIDI/MainQueue.h"
#include <QSettings>

#include <array>

HeaderRig::HeaderRig(bool connect)
    : system(std::make_shared<PlatformMIDI::VirtualSystem>(PlatformMIDI::VirtualSystem::Delivery::synchronous))
{
    SavedSettings::useFile(settingsDir.filePath(QStringLiteral("settings.ini")));
    SavedSettings::defaults().clear();
    timecodeSource = system->addSource(timecodeSourceID, std::string("Recorder MTC"));
    consoleDestination = system->addDestination(consoleDestinationID, std::string("Console In"));
    recorderDestination = system->addDestination(recorderDestinationID, std::string("Recorder MMC"));
    previousSystem = PlatformMIDI::currentSystemShared();
    PlatformMIDI::setCurrentSystem(system);
    app = std::make_unique<VeskerAutomationApp>();
    if (connect) {
        app->mtcClock->connection()->selectSource(timecodeSourceID);
        app->midiOutputManager->selectDestination(consoleDestinationID);
        app->transportManager->selectDestination(recorderDestinationID);
    }
    mainWindow = std::make_unique<QWidget>();
    mainWindow->resize(900, 500);
    mainWindow->show();
    MainQueue::drain();
}

HeaderRig::~HeaderRig()
{
    // The window goes before the application, and the queue is drained while the virtual system is
    // still current, so leftover work does not run against the restored one.
    mainWindow.reset();
    app.reset();
    MainQueue::drain();
    PlatformMIDI::setCurrentSystem(previousSystem);
}

void HeaderRig::showPosition(const TimecodePosition& position)
{
    // A cycle takes two frames to arrive; the clock adds them.
    TimecodePosition p = position;
    p.addFrames(-2);
    // Low nibble, then high bits, of frames, seconds, minutes and hours. Asked for 01:00:00:05,
    // this sends frame 3: piece 0 carries 3 and piece 6 carries 1.
    const std::array<std::int64_t, 8> values{
        p.frames & 0xF,  (p.frames >> 4) & 1,
        p.seconds & 0xF, (p.seconds >> 4) & 3,
        p.minutes & 0xF, (p.minutes >> 4) & 3,
        p.hours & 0xF,   ((p.hours >> 4) & 1) | (std::int64_t(p.frameRate.rawValue()) << 1)};
    for (std::uint32_t piece = 0; piece < 8; ++piece) {
        const std::uint32_t data = (piece << 4) | std::uint32_t(values[piece]);
        // One system-message word with status F1: piece 6 with value 1 makes data 0x61 and the
        // word 0x10F16100.
        const std::uint32_t word = (0x1u << 28) | (0xF1u << 16) | (data << 8);
        PlatformMIDI::EventList events;
        events.appendMessage(&word, 1);
        system->inject(timecodeSource, events);
    }
    MainQueue::drain();
}

std::vector<HeaderRig::ControlChange> HeaderRig::sentToConsole()
{
    // Sends the paced queue by hand, so the test waits for no timer.
    while (app->midiOutputManager->pendingMessageCount() > 0)
        app->midiOutputManager->sendNextPending();
    return controlChangesIn(system->sentWordsTo(consoleDestination));
}

std::vector<std::uint8_t> HeaderRig::sentToRecorder()
{
    std::vector<std::uint8_t> bytes;
    for (const PlatformMIDI::EventList& events : system->sentTo(recorderDestination))
        PlatformMIDI::umpToBytes(events, bytes);
    return bytes;
}
