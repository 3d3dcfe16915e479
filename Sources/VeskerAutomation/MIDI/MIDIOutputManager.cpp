/*
 * Turns channel values into Control Change messages and lets them out at the pace of a MIDI cable.
 * A send call asks readyStatus() for the status byte, queues its messages in pending_ and calls
 * startPacing(), which hands over what is due and leaves the rest to the timer. Each hand-over
 * moves wireFreeAt_ on by one message time, and wireDue() keeps the next message behind it.
 * withdrawScheduled() drops messages with a later time of their own and moves wireFreeAt_ back, so
 * later sends do not wait for them.
 */
#include "VeskerAutomation/MIDI/MIDIOutputManager.h"

#include "VeskerKit/Models/ChannelState.h"
#include "VeskerKit/Models/ConsoleModel.h"
#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QDateTime>

#include <algorithm>

namespace {

// Only the console's own 41 channels: the controller numbers of any other kind belong to
// another channel (input 33's fader controller is group 1's) or to nothing.
bool isConsoleChannel(const ChannelKind& kind)
{
    const std::optional<ChannelKind> mapped = MIDIChannelMapping::channelKindForFaderCC(
        MIDIChannelMapping::faderCC(kind));
    return mapped && *mapped == kind;
}

// A data byte must stay below 0x80: 200 becomes 127 and -5 becomes 0, where a bare cast would make
// 200 into 0xC8, a status byte.
std::uint8_t dataByte(std::int64_t value)
{
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, 127));
}

} // namespace

MIDIOutputManager::MIDIOutputManager(std::shared_ptr<PlatformMIDI::System> system, QObject* parent)
    : MIDIOutputSide(std::move(system), QStringLiteral("VeskerAutomation Output"),
                     QStringLiteral("VeskerAutomation Output Port"), QStringLiteral("Output: "),
                     QStringLiteral("MIDIOutputManager"), parent)
{
    pacer_.setTimerType(Qt::PreciseTimer);
    pacer_.setInterval(pacingIntervalMs);
    connect(&pacer_, &QTimer::timeout, this, &MIDIOutputManager::handOverDue);
}

void MIDIOutputManager::setMidiChannel(std::int64_t channel)
{
    if (midiChannel_ == channel)
        return;
    midiChannel_ = channel;
    // Lets the next send log a bad channel again: going from 17 to 18 gives a second line, setting
    // 17 twice does not.
    badChannelReported_ = false;
    emit midiChannelChanged();
}

void MIDIOutputManager::resetChannels(ConsoleModel& consoleModel, bool sendToConsole)
{
    std::vector<ConsoleChannelValues> zeroed;
    for (ChannelState* state : consoleModel.allVisibleChannels()) {
        state->setFaderValue(0);
        state->setNullTarget(std::nullopt);
        state->setMonMuted(false);
        state->setAuxMuted(false);
        state->setEqOn(false);
        state->setChanMuted(false);
        state->setLastUpdate(QDateTime::currentDateTimeUtc());
        zeroed.push_back(ConsoleChannelValues{state->kind()});
    }
    if (sendToConsole)
        sendChannels(zeroed);
}

void MIDIOutputManager::sendFader(const ChannelKind& kind, std::int64_t value, std::uint64_t dueNs)
{
    if (const std::optional<std::uint8_t> status = readyStatus()) {
        queueFader(*status, kind, value, dueNs);
        startPacing();
    }
}

void MIDIOutputManager::sendSwitches(const ChannelKind& kind, bool monMuted, bool auxMuted, bool eqOn, bool chanMuted,
                                     std::uint64_t dueNs)
{
    if (const std::optional<std::uint8_t> status = readyStatus()) {
        queueSwitches(*status, kind, monMuted, auxMuted, eqOn, chanMuted, dueNs);
        startPacing();
    }
}

void MIDIOutputManager::sendChannels(const std::vector<ConsoleChannelValues>& channels)
{
    const std::optional<std::uint8_t> status = readyStatus();
    if (!status)
        return;
    for (const ConsoleChannelValues& channel : channels) {
        queueFader(*status, channel.kind, channel.faderValue);
        queueSwitches(*status, channel.kind, channel.monMuted, channel.auxMuted, channel.eqOn, channel.chanMuted);
    }
    startPacing();
}

void MIDIOutputManager::sendNextPending()
{
    if (!pending_.empty())
        handOverFront(wireDue(pending_.front(), PlatformMIDI::monotonicNowNs(), sendLeadNs()));
}

void MIDIOutputManager::handOverDue()
{
    const std::uint64_t now = PlatformMIDI::monotonicNowNs();
    const std::uint64_t lead = sendLeadNs();
    // With a lead of 10 ms the horizon lies 15 ms ahead, so a run of paced messages on a free wire
    // starts with six handed over at once (due in 10, 10.96 and so on up to 14.8 ms). With no lead
    // the horizon is now, and one paced message goes per step.
    const std::uint64_t horizon = now + lead + (lead > 0 ? handOverSlackNs : 0);
    while (!pending_.empty()) {
        // Only the front is tested, so messages leave in the order they were queued.
        const std::uint64_t due = wireDue(pending_.front(), now, lead);
        if (due > horizon || !handOverFront(due))
            break;
    }
}

// With wireFreeAt_ at 12 ms, a message due at 10 ms goes at 12 ms and one due at 20 ms goes at 20
// ms.
std::uint64_t MIDIOutputManager::wireDue(const ControlChange& message, std::uint64_t now, std::uint64_t lead) const
{
    // One without a time of its own is due as soon as it can be on time.
    return std::max(message.due != 0 ? message.due : now + lead, wireFreeAt_);
}

// pending_ must not be empty. False tells handOverDue() to stop, as the queue has been cleared.
bool MIDIOutputManager::handOverFront(std::uint64_t due)
{
    // What still waits when the destination goes away would be stale by the time it returns.
    if (connectedEndpoint() == 0) {
        pending_.clear();
        pacer_.stop();
        return false;
    }
    const ControlChange message = pending_.front();
    pending_.pop_front();
    sendBytes({message.status, message.controller, message.value}, due);
    wireFreeAt_ = due + messageIntervalNs;
    // withdrawScheduled() must not take back a message without a time of its own, so the last such
    // due time is kept.
    if (message.due == 0)
        lastPacedDue_ = due;
    if (pending_.empty())
        pacer_.stop();
    return true;
}

void MIDIOutputManager::withdrawScheduled()
{
    const std::uint64_t now = PlatformMIDI::monotonicNowNs();
    // Paced messages have due 0, which is never later than now, so they stay.
    std::erase_if(pending_, [&](const ControlChange& message) { return message.due > now; });
    if (pending_.empty())
        pacer_.stop();
    // Everything up to the last paced message stays: it was sent in order before what follows.
    withdrawSent(std::max(now, lastPacedDue_));
    // With now at 100 ms, the last paced message due at 103 ms and wireFreeAt_ at 120 ms, the wire
    // counts as free again at 103.96 ms.
    wireFreeAt_ = std::min(wireFreeAt_, std::max(now, lastPacedDue_ + messageIntervalNs));
}

std::optional<std::uint8_t> MIDIOutputManager::readyStatus()
{
    if (connectedEndpoint() == 0)
        return std::nullopt;
    if (midiChannel_ < 1 || midiChannel_ > 16) {
        if (!badChannelReported_) {
            badChannelReported_ = true;
            log(QStringLiteral("MIDI channel %1 is outside 1-16; nothing is sent").arg(midiChannel_));
        }
        return std::nullopt;
    }
    // Channel 1 gives 0xB0, channel 16 gives 0xBF.
    return static_cast<std::uint8_t>(0xB0 + (midiChannel_ - 1));
}

void MIDIOutputManager::queueFader(std::uint8_t status, const ChannelKind& kind, std::int64_t value, std::uint64_t due)
{
    if (isConsoleChannel(kind))
        queue({status, dataByte(MIDIChannelMapping::faderCC(kind)), dataByte(value), due});
}

void MIDIOutputManager::queueSwitches(std::uint8_t status, const ChannelKind& kind, bool monMuted, bool auxMuted,
                                      bool eqOn, bool chanMuted, std::uint64_t due)
{
    if (isConsoleChannel(kind))
        queue({status, dataByte(MIDIChannelMapping::switchCC(kind)),
               dataByte(MIDIChannelMapping::encodeSwitchByte(monMuted, auxMuted, eqOn, chanMuted)), due});
}

void MIDIOutputManager::queue(ControlChange message)
{
    // A message with a time of its own is a move of its frame: each one goes.
    if (message.due == 0) {
        // A waiting fader value of 40 becomes 90 in place and keeps its turn. Comparing the status
        // too keeps messages for another MIDI channel apart.
        for (ControlChange& waiting : pending_) {
            if (waiting.due == 0 && waiting.status == message.status && waiting.controller == message.controller) {
                waiting.value = message.value;
                return;
            }
        }
    }
    pending_.push_back(message);
}

void MIDIOutputManager::startPacing()
{
    // What is due goes at once; the timer hands over the rest as its time comes.
    if (pending_.empty())
        return;
    handOverDue();
    // A running timer is left alone: start() would begin its interval anew, and frequent sends
    // could keep putting off the tick.
    if (!pending_.empty() && !pacer_.isActive())
        pacer_.start();
}
