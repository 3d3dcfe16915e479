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
    const std::optional<ChannelKind> mapped = MIDIChannelMapping::channelKindForFaderCC(MIDIChannelMapping::faderCC(kind));
    return mapped && *mapped == kind;
}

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
    connect(&pacer_, &QTimer::timeout, this, &MIDIOutputManager::sendNextPending);
}

void MIDIOutputManager::setMidiChannel(std::int64_t channel)
{
    if (midiChannel_ == channel)
        return;
    midiChannel_ = channel;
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

void MIDIOutputManager::sendFader(const ChannelKind& kind, std::int64_t value)
{
    if (const std::optional<std::uint8_t> status = readyStatus()) {
        queueFader(*status, kind, value);
        startPacing();
    }
}

void MIDIOutputManager::sendSwitches(const ChannelKind& kind, bool monMuted, bool auxMuted, bool eqOn, bool chanMuted)
{
    if (const std::optional<std::uint8_t> status = readyStatus()) {
        queueSwitches(*status, kind, monMuted, auxMuted, eqOn, chanMuted);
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
    // What still waits when the destination goes away would be stale by the time it returns.
    if (pending_.empty() || connectedEndpoint() == 0) {
        pending_.clear();
        pacer_.stop();
        return;
    }
    const ControlChange message = pending_.front();
    pending_.pop_front();
    sendBytes({message.status, message.controller, message.value});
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
    return static_cast<std::uint8_t>(0xB0 + (midiChannel_ - 1));
}

void MIDIOutputManager::queueFader(std::uint8_t status, const ChannelKind& kind, std::int64_t value)
{
    if (isConsoleChannel(kind))
        queue({status, dataByte(MIDIChannelMapping::faderCC(kind)), dataByte(value)});
}

void MIDIOutputManager::queueSwitches(std::uint8_t status, const ChannelKind& kind, bool monMuted, bool auxMuted,
                                      bool eqOn, bool chanMuted)
{
    if (isConsoleChannel(kind))
        queue({status, dataByte(MIDIChannelMapping::switchCC(kind)),
               dataByte(MIDIChannelMapping::encodeSwitchByte(monMuted, auxMuted, eqOn, chanMuted))});
}

void MIDIOutputManager::queue(ControlChange message)
{
    for (ControlChange& waiting : pending_) {
        if (waiting.status == message.status && waiting.controller == message.controller) {
            waiting.value = message.value;
            return;
        }
    }
    pending_.push_back(message);
}

void MIDIOutputManager::startPacing()
{
    // The first message goes at once; the timer then keeps the next one at least one interval
    // behind it.
    if (pacer_.isActive() || pending_.empty())
        return;
    sendNextPending();
    pacer_.start();
}
