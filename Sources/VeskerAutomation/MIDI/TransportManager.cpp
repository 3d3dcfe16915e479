/*
 * Builds MIDI Machine Control messages as SysEx bytes and sends them through the base class. The
 * device ID is read from the settings at construction, saved again by setDeviceID() and limited to
 * a data byte only when a message is built. send() and locate() return nothing, so a caller does
 * not learn from them whether a message went out.
 */
#include "VeskerAutomation/MIDI/TransportManager.h"

#include "VeskerAutomation/Persistence/SavedSettings.h"

#include <algorithm>
#include <vector>

namespace {

// Command numbers of the MIDI Machine Control standard.
std::uint8_t commandNumber(MMCCommand command)
{
    switch (command) {
    case MMCCommand::stop:
        return 0x01;
    case MMCCommand::play:
        return 0x02;
    case MMCCommand::fastForward:
        return 0x04;
    case MMCCommand::rewind:
        return 0x05;
    case MMCCommand::recordStrobe:
        return 0x06;
    case MMCCommand::recordExit:
        return 0x07;
    case MMCCommand::pause:
        return 0x09;
    }
    // Reached only by a value outside the enum, which is sent as stop.
    return 0x01;
}

constexpr std::uint8_t sysExStart = 0xF0;
constexpr std::uint8_t sysExEnd = 0xF7;
constexpr std::uint8_t realTimeUniversal = 0x7F;
constexpr std::uint8_t mmcCommandSubID = 0x06;
constexpr std::uint8_t locateCommand = 0x44;
constexpr std::uint8_t locateTargetLength = 0x06;
constexpr std::uint8_t locateTargetSubCommand = 0x01;

// A stored ID that no MMC device can have (edited by hand, say) is not used.
std::uint8_t savedDeviceID()
{
    const std::optional<std::int64_t> saved = SavedSettings::storedMmcDeviceID();
    // The range is checked before the cast, which would turn 300 into 44.
    if (saved && *saved >= 0 && *saved <= 127)
        return std::uint8_t(*saved);
    return TransportManager::broadcastDeviceID;
}

std::uint8_t clampedField(std::int64_t value, std::int64_t highest)
{
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, highest));
}

} // namespace

TransportManager::TransportManager(std::shared_ptr<PlatformMIDI::System> system, QObject* parent)
    : MIDIOutputSide(std::move(system), QStringLiteral("VeskerAutomation Transport"),
                     QStringLiteral("VeskerAutomation Transport Port"), QStringLiteral("Transport: "),
                     QStringLiteral("TransportManager"), parent)
    , deviceID_(savedDeviceID())
{
    if (outputPortStatus() != PlatformMIDI::StatusCode::noError)
        log(QStringLiteral("Creating the output port FAILED: ") + outputPortFailure());
}

void TransportManager::setDeviceID(std::uint8_t deviceID)
{
    const bool changed = deviceID_ != deviceID;
    // Stored before the signal, so that handlers read the new ID.
    deviceID_ = deviceID;
    if (changed)
        emit deviceIDChanged();
    // Saved as given: 200 is sent as 127 now and replaced by 127 at the next start.
    SavedSettings::setMmcDeviceID(deviceID);
}

void TransportManager::send(MMCCommand command)
{
    // Play to all devices is F0 7F 7F 06 02 F7.
    sendBytes({sysExStart, realTimeUniversal, wireDeviceID(), mmcCommandSubID, commandNumber(command), sysExEnd});
}

void TransportManager::locate(const TimecodePosition& position)
{
    // The hours byte carries the frame rate in bits 5-6, coded as in MIDI Time Code; fields
    // from a damaged session file are held to what the bytes can express.
    const std::int64_t highestFrame = position.frameRate.framesPerSecond() - 1;
    // Hours are held to 23, which fits bits 0-4, so the two do not overlap: rate value 3 at hour 1
    // gives 0x61.
    const auto rateBits = static_cast<std::uint8_t>(position.frameRate.rawValue() << 5);
    // The length of 6 counts the sub-command, the hours, minutes, seconds and frames and the
    // closing zero, without the SysEx end.
    sendBytes({sysExStart, realTimeUniversal, wireDeviceID(), mmcCommandSubID, locateCommand, locateTargetLength,
               locateTargetSubCommand, static_cast<std::uint8_t>(rateBits | clampedField(position.hours, 23)),
               clampedField(position.minutes, 59), clampedField(position.seconds, 59),
               clampedField(position.frames, highestFrame), 0x00, sysExEnd});
}

std::uint8_t TransportManager::wireDeviceID() const
{
    return std::min<std::uint8_t>(deviceID_, 0x7F);
}
