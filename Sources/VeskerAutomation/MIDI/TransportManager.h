#pragma once

#include "VeskerAutomation/MIDI/MIDIOutputSide.h"
#include "VeskerAutomation/MIDI/MMCCommand.h"

#include "VeskerKit/MIDI/TimecodePosition.h"

#include <cstdint>
#include <memory>

// The transport output: drives a recorder by MIDI Machine Control. MMC is not acknowledged;
// only incoming timecode shows that the recorder moves.
class TransportManager : public MIDIOutputSide {
    Q_OBJECT

public:
    static constexpr std::uint8_t broadcastDeviceID = 127;

    // The device ID comes from the saved preferences when it lies in 0-127, else it is 127.
    explicit TransportManager(std::shared_ptr<PlatformMIDI::System> system = PlatformMIDI::currentSystemShared(),
                              QObject* parent = nullptr);

    std::uint8_t deviceID() const { return deviceID_; }
    // Saves the value under "mmcDeviceID" on every call, also when it is unchanged.
    void setDeviceID(std::uint8_t deviceID);

    // Nothing goes out without a chosen destination that is listed now.
    void send(MMCCommand command);
    void locate(const TimecodePosition& position);

signals:
    void deviceIDChanged();

private:
    // The device ID byte on the wire: IDs above 127 are not valid data bytes.
    std::uint8_t wireDeviceID() const;

    std::uint8_t deviceID_ = broadcastDeviceID;
};
