#pragma once

#include "VeskerAutomation/MIDI/ConsoleChannelValues.h"
#include "VeskerAutomation/MIDI/MIDIOutputSide.h"

#include "VeskerKit/Models/ChannelKind.h"

#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

class ConsoleModel;

// The console output. Every message is a Control Change on `midiChannel`: a channel's fader
// value on its fader controller, its switch byte on its switch controller, with the same
// numbers the console sends.
//
// Messages leave one at a time, at most one per `pacingIntervalMs`, so that a whole console
// (82 messages) does not overrun a DIN cable; the main thread never waits for them. A value for
// a controller that is still waiting replaces the waiting one in its place, so nothing stale
// goes out and the queue never holds more than one message per controller.
class MIDIOutputManager : public MIDIOutputSide {
    Q_OBJECT

public:
    static constexpr int pacingIntervalMs = 1;

    explicit MIDIOutputManager(std::shared_ptr<PlatformMIDI::System> system = PlatformMIDI::currentSystemShared(),
                               QObject* parent = nullptr);

    // 1-16. Not checked when set; a channel outside that range sends nothing and says so once.
    std::int64_t midiChannel() const { return midiChannel_; }
    void setMidiChannel(std::int64_t channel);

    // Zeroes every visible channel of the model (fader 0, no NULL target, switches off, last
    // update now); with `sendToConsole`, then sends each one's fader and switch byte.
    void resetChannels(ConsoleModel& consoleModel, bool sendToConsole);

    // Sending. Without a chosen destination that is listed now nothing is queued. A kind that is
    // not one of the console's 41 channels is never sent. Values are held to 0-127.
    void sendFader(const ChannelKind& kind, std::int64_t value);
    void sendSwitches(const ChannelKind& kind, bool monMuted, bool auxMuted, bool eqOn, bool chanMuted);
    // Each channel's fader, then its switch byte, in list order.
    void sendChannels(const std::vector<ConsoleChannelValues>& channels);

    std::size_t pendingMessageCount() const { return pending_.size(); }
    // One step of the pacing timer: sends the oldest waiting message. Tests call it in place of
    // waiting for the timer.
    void sendNextPending();

signals:
    void midiChannelChanged();

private:
    struct ControlChange {
        std::uint8_t status;
        std::uint8_t controller;
        std::uint8_t value;
    };

    // The Control Change status byte when a destination is listed and the MIDI channel is
    // valid; a bad channel is logged once until the channel is set again.
    std::optional<std::uint8_t> readyStatus();
    void queueFader(std::uint8_t status, const ChannelKind& kind, std::int64_t value);
    void queueSwitches(std::uint8_t status, const ChannelKind& kind, bool monMuted, bool auxMuted, bool eqOn,
                       bool chanMuted);
    void queue(ControlChange message);
    void startPacing();

    std::int64_t midiChannel_ = 1;
    bool badChannelReported_ = false;
    std::deque<ControlChange> pending_;
    QTimer pacer_;
};
