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
// Messages leave one at a time, each due `messageIntervalNs` after the one before it, a DIN
// cable's rate, so that a whole console (82 messages) neither overruns it
// nor arrives in bursts; the main thread never waits for them. A message may be given a due
// time of its own (monotonic): it leaves then, or as soon as the wire is free after it. Each is
// handed to the MIDI system as far ahead of its due time as the system needs (and a little more
// where it schedules), and the system places it at that time. A value without a time of its own
// for a controller that is still waiting here replaces the waiting one in its place, so nothing
// stale goes out and the queue holds at most one such message per controller.
class MIDIOutputManager : public MIDIOutputSide {
    Q_OBJECT

public:
    // How often waiting messages are looked at.
    static constexpr int pacingIntervalMs = 1;
    // A three-byte message on a DIN cable: ten bits a byte at 31 250 baud, 0.96 ms.
    static constexpr std::uint64_t messageIntervalNs = 960'000;
    // Where the MIDI system schedules, messages are handed over this much earlier than it needs,
    // so that a late pacing timer does not show on the wire.
    static constexpr std::uint64_t handOverSlackNs = 5'000'000;

    explicit MIDIOutputManager(std::shared_ptr<PlatformMIDI::System> system = PlatformMIDI::currentSystemShared(),
                               QObject* parent = nullptr);

    // 1-16. Not checked when set; a channel outside that range sends nothing and says so once.
    std::int64_t midiChannel() const { return midiChannel_; }
    void setMidiChannel(std::int64_t channel);

    // Zeroes every visible channel of the model (fader 0, no NULL target, switches off, last
    // update now); with `sendToConsole`, then sends each one's fader and switch byte.
    void resetChannels(ConsoleModel& consoleModel, bool sendToConsole);

    // Sending. Without a chosen destination that is listed now nothing is queued. A kind that is
    // not one of the console's 41 channels is never sent. Values are held to 0-127. `dueNs`
    // (monotonic) is when the message should reach the console; 0: as soon as the pace allows.
    void sendFader(const ChannelKind& kind, std::int64_t value, std::uint64_t dueNs = 0);
    void sendSwitches(const ChannelKind& kind, bool monMuted, bool auxMuted, bool eqOn, bool chanMuted,
                      std::uint64_t dueNs = 0);
    // Each channel's fader, then its switch byte, in list order.
    void sendChannels(const std::vector<ConsoleChannelValues>& channels);

    std::size_t pendingMessageCount() const { return pending_.size(); }
    // Hands the oldest waiting message over to the MIDI system, with its due time, whenever that
    // is. Tests call it in place of waiting for the timer.
    void sendNextPending();
    // Takes back the messages given a due time of their own that are not due yet, here and in the
    // MIDI system (what a stop of playback takes back); paced messages without one still go.
    void withdrawScheduled();

signals:
    void midiChannelChanged();

private:
    struct ControlChange {
        std::uint8_t status;
        std::uint8_t controller;
        std::uint8_t value;
        std::uint64_t due = 0; // 0: none of its own
    };

    // The Control Change status byte when a destination is listed and the MIDI channel is
    // valid; a bad channel is logged once until the channel is set again.
    std::optional<std::uint8_t> readyStatus();
    void queueFader(std::uint8_t status, const ChannelKind& kind, std::int64_t value, std::uint64_t due = 0);
    void queueSwitches(std::uint8_t status, const ChannelKind& kind, bool monMuted, bool auxMuted, bool eqOn,
                       bool chanMuted, std::uint64_t due = 0);
    void queue(ControlChange message);
    void startPacing();
    // The timer's step: hands over every waiting message that is due soon enough.
    void handOverDue();
    // When the oldest waiting message is due on the wire.
    std::uint64_t wireDue(const ControlChange& message, std::uint64_t now, std::uint64_t lead) const;
    bool handOverFront(std::uint64_t due);

    std::int64_t midiChannel_ = 1;
    bool badChannelReported_ = false;
    std::deque<ControlChange> pending_;
    QTimer pacer_;
    std::uint64_t wireFreeAt_ = 0;   // when the last message handed over has gone on the wire
    std::uint64_t lastPacedDue_ = 0; // the due time of the last one handed over without its own
};
