/*
 * Translates between ALSA sequencer events and MIDI 1.0 wire bytes, and relates a sequencer
 * queue's clock to the caller's monotonic clock. Outgoing bytes must already be cut into single
 * messages before they become events, while incoming events append their bytes to a buffer the
 * caller owns. Ports are filtered by capability and named by a textual address that can be parsed
 * back. The clock part holds the only state: readings calibrate an offset, which then converts
 * stamps in both directions.
 */
#include "PlatformMIDI/AlsaEvents.h"

#include "PlatformMIDI/UMPConverter.h"

#include <algorithm>
#include <charconv>

namespace PlatformMIDI::Alsa {

namespace {

// Keeps a data byte below 0x80, so that it can't be taken for a status byte. Higher bits are lost
// here, so callers shift them down first: 300 gives 44, and 300 >> 7 gives 2.
std::uint8_t low7(unsigned int value)
{
    return static_cast<std::uint8_t>(value & 0x7F);
}

void append(std::vector<std::uint8_t>& out, std::initializer_list<std::uint8_t> bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void appendControl(std::vector<std::uint8_t>& out, std::uint8_t channel, unsigned int controller, unsigned int value)
{
    append(out, {static_cast<std::uint8_t>(0xB0 | channel), low7(controller), low7(value)});
}

} // namespace

// Adds to whatever out already holds. A false return means the event has no byte form here, and
// out is left as it was.
bool eventToBytes(const snd_seq_event_t& event, std::vector<std::uint8_t>& out)
{
    // Note and control fields share one union, so both readings are taken up front but only the
    // one that fits the event's type is used.
    const std::uint8_t noteChannel = event.data.note.channel & 0x0F;
    const std::uint8_t channel = event.data.control.channel & 0x0F;
    const auto value = static_cast<unsigned int>(event.data.control.value);
    switch (event.type) {
    case SND_SEQ_EVENT_NOTEON:
        append(out, {static_cast<std::uint8_t>(0x90 | noteChannel), low7(event.data.note.note),
                     low7(event.data.note.velocity)});
        return true;
    case SND_SEQ_EVENT_NOTEOFF:
        append(out, {static_cast<std::uint8_t>(0x80 | noteChannel), low7(event.data.note.note),
                     low7(event.data.note.velocity)});
        return true;
    case SND_SEQ_EVENT_KEYPRESS:
        append(out, {static_cast<std::uint8_t>(0xA0 | noteChannel), low7(event.data.note.note),
                     low7(event.data.note.velocity)});
        return true;
    case SND_SEQ_EVENT_CONTROLLER:
        appendControl(out, channel, event.data.control.param, value);
        return true;
    case SND_SEQ_EVENT_CONTROL14:
        // A 14-bit controller is the pair MSB (param) and LSB (param + 32) on the wire.
        if (event.data.control.param < 32) {
            // Value 1000 on controller 7 becomes controller 7 with 7, then controller 39 with 104,
            // since 7 * 128 + 104 = 1000.
            appendControl(out, channel, event.data.control.param, value >> 7);
            appendControl(out, channel, event.data.control.param + 32, value);
        } else {
            // Controllers from 32 up have no LSB partner, so one message carries the low seven
            // bits.
            appendControl(out, channel, event.data.control.param, value);
        }
        return true;
    case SND_SEQ_EVENT_NONREGPARAM:
    case SND_SEQ_EVENT_REGPARAM: {
        const bool registered = event.type == SND_SEQ_EVENT_REGPARAM;
        // The parameter number must go out before its value, because data entry (6 and 38) applies
        // to the parameter last selected. Each number is split MSB first.
        appendControl(out, channel, registered ? 101 : 99, event.data.control.param >> 7);
        appendControl(out, channel, registered ? 100 : 98, event.data.control.param);
        appendControl(out, channel, 6, value >> 7);
        appendControl(out, channel, 38, value);
        return true;
    }
    case SND_SEQ_EVENT_PGMCHANGE:
        append(out, {static_cast<std::uint8_t>(0xC0 | channel), low7(value)});
        return true;
    case SND_SEQ_EVENT_CHANPRESS:
        append(out, {static_cast<std::uint8_t>(0xD0 | channel), low7(value)});
        return true;
    case SND_SEQ_EVENT_PITCHBEND: {
        // Any client can send any value: widen before the offset, then hold it to 14 bits.
        const auto bend = static_cast<unsigned int>(
            std::clamp<std::int64_t>(std::int64_t(event.data.control.value) + 8192, 0, 0x3FFF));
        // The LSB goes first on the wire. A centred bend of 0 becomes 8192, sent as 0x00 0x40;
        // -8192 becomes 0x00 0x00.
        append(out, {static_cast<std::uint8_t>(0xE0 | channel), low7(bend), low7(bend >> 7)});
        return true;
    }
    case SND_SEQ_EVENT_QFRAME:
        append(out, {0xF1, low7(value)});
        return true;
    case SND_SEQ_EVENT_SONGPOS:
        append(out, {0xF2, low7(value), low7(value >> 7)});
        return true;
    case SND_SEQ_EVENT_SONGSEL:
        append(out, {0xF3, low7(value)});
        return true;
    case SND_SEQ_EVENT_TUNE_REQUEST:
        out.push_back(0xF6);
        return true;
    case SND_SEQ_EVENT_CLOCK:
        out.push_back(0xF8);
        return true;
    case SND_SEQ_EVENT_TICK:
        out.push_back(0xF9);
        return true;
    case SND_SEQ_EVENT_START:
        out.push_back(0xFA);
        return true;
    case SND_SEQ_EVENT_CONTINUE:
        out.push_back(0xFB);
        return true;
    case SND_SEQ_EVENT_STOP:
        out.push_back(0xFC);
        return true;
    case SND_SEQ_EVENT_SENSING:
        out.push_back(0xFE);
        return true;
    case SND_SEQ_EVENT_RESET:
        out.push_back(0xFF);
        return true;
    case SND_SEQ_EVENT_SYSEX: {
        // The pointer shares its storage with the inline data of other events, so it means
        // something only when the flags say variable length.
        if ((event.flags & SND_SEQ_EVENT_LENGTH_MASK) != SND_SEQ_EVENT_LENGTH_VARIABLE || !event.data.ext.ptr)
            return false;
        const auto* data = static_cast<const std::uint8_t*>(event.data.ext.ptr);
        // The bytes are copied as they stand, with no 0xF0 or 0xF7 added, so a part of a longer
        // SysEx stays a part.
        out.insert(out.end(), data, data + event.data.ext.len);
        return true;
    }
    default:
        return false;
    }
}

// Takes exactly one whole message with its status byte. On false the event has been cleared and
// must not be sent.
bool bytesToEvent(const std::uint8_t* message, std::size_t length, snd_seq_event_t& event)
{
    snd_seq_ev_clear(&event);
    if (length == 0)
        return false;
    const std::uint8_t status = message[0];
    if (status == 0xF0) {
        // The event points into message instead of copying it, so the caller's bytes must outlive
        // the event.
        snd_seq_ev_set_sysex(&event, static_cast<unsigned int>(length), const_cast<std::uint8_t*>(message));
        return true;
    }
    const int dataBytes = dataByteCount(status);
    // The length must match the status exactly: a note-on of two or four bytes is refused, and so
    // is a message that starts with a data byte.
    if (status < 0x80 || dataBytes < 0 || length != 1 + static_cast<std::size_t>(dataBytes))
        return false;
    snd_seq_ev_set_fixed(&event);
    const std::uint8_t d1 = length > 1 ? message[1] & 0x7F : 0;
    const std::uint8_t d2 = length > 2 ? message[2] & 0x7F : 0;
    const std::uint8_t channel = status & 0x0F;
    switch (status & 0xF0) {
    case 0x80:
    case 0x90:
    case 0xA0:
        event.type = (status & 0xF0) == 0x80   ? SND_SEQ_EVENT_NOTEOFF
                     : (status & 0xF0) == 0x90 ? SND_SEQ_EVENT_NOTEON
                                               : SND_SEQ_EVENT_KEYPRESS;
        event.data.note.channel = channel;
        event.data.note.note = d1;
        event.data.note.velocity = d2;
        return true;
    case 0xB0:
        event.type = SND_SEQ_EVENT_CONTROLLER;
        event.data.control.channel = channel;
        event.data.control.param = d1;
        event.data.control.value = d2;
        return true;
    case 0xC0:
    case 0xD0:
        event.type = (status & 0xF0) == 0xC0 ? SND_SEQ_EVENT_PGMCHANGE : SND_SEQ_EVENT_CHANPRESS;
        event.data.control.channel = channel;
        event.data.control.value = d1;
        return true;
    case 0xE0:
        event.type = SND_SEQ_EVENT_PITCHBEND;
        event.data.control.channel = channel;
        // Undoes the offset added in eventToBytes: data bytes 0x00 0x40 give 8192 - 8192 = 0.
        event.data.control.value = ((d2 << 7) | d1) - 8192;
        return true;
    default:
        // System messages use the low four bits as part of the status, not as a channel, so they
        // are told apart by the whole byte below.
        break;
    }
    switch (status) {
    case 0xF1:
        event.type = SND_SEQ_EVENT_QFRAME;
        event.data.control.value = d1;
        return true;
    case 0xF2:
        event.type = SND_SEQ_EVENT_SONGPOS;
        event.data.control.value = (d2 << 7) | d1;
        return true;
    case 0xF3:
        event.type = SND_SEQ_EVENT_SONGSEL;
        event.data.control.value = d1;
        return true;
    case 0xF6:
        event.type = SND_SEQ_EVENT_TUNE_REQUEST;
        return true;
    case 0xF8:
        event.type = SND_SEQ_EVENT_CLOCK;
        return true;
    case 0xF9:
        event.type = SND_SEQ_EVENT_TICK;
        return true;
    case 0xFA:
        event.type = SND_SEQ_EVENT_START;
        return true;
    case 0xFB:
        event.type = SND_SEQ_EVENT_CONTINUE;
        return true;
    case 0xFC:
        event.type = SND_SEQ_EVENT_STOP;
        return true;
    case 0xFE:
        event.type = SND_SEQ_EVENT_SENSING;
        return true;
    case 0xFF:
        event.type = SND_SEQ_EVENT_RESET;
        return true;
    default:
        return false;
    }
}

bool isListed(const PortFacts& port, Direction direction, const std::set<int>& ownClients)
{
    if (port.client == SND_SEQ_CLIENT_SYSTEM || ownClients.count(port.client) != 0)
        return false;
    if ((port.capability & SND_SEQ_PORT_CAP_NO_EXPORT) != 0)
        return false;
    // Capabilities are seen from the port's side: a source is read from, a destination written to.
    // Both bits are needed, since access without permission to subscribe isn't enough.
    const unsigned int needed = direction == Direction::source ? (SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ)
                                                               : (SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE);
    return (port.capability & needed) == needed;
}

std::string addressKey(int client, int port)
{
    return std::to_string(client) + ":" + std::to_string(port);
}

// Reverses addressKey, so "128:0" gives 128 and 0. The outputs count only on true: client may
// already be overwritten when the port part fails.
bool parseAddressKey(const std::string& key, int* client, int* port)
{
    const char* begin = key.data();
    const char* end = begin + key.size();
    auto [afterClient, clientError] = std::from_chars(begin, end, *client);
    // The end is tested before the separator is read, so a key of digits alone is refused without
    // reading past it.
    if (clientError != std::errc() || afterClient == end || *afterClient != ':')
        return false;
    auto [afterPort, portError] = std::from_chars(afterClient + 1, end, *port);
    // The port number must use up the rest of the key, so "20:0x" is refused.
    return portError == std::errc() && afterPort == end;
}

EndpointDescription describe(const PortFacts& port)
{
    EndpointDescription description;
    description.key = addressKey(port.client, port.port);
    description.name = {port.clientName, port.portName};
    description.displayName = port.portName;
    return description;
}

// A stamp is a union of ticks and real time, and counts from its own queue's start; both tests
// must hold before QueueClock can make sense of it.
bool stampedInRealTime(const snd_seq_event_t& event, int queue)
{
    return event.queue == queue && (event.flags & SND_SEQ_TIME_STAMP_MASK) == SND_SEQ_TIME_STAMP_REAL;
}

namespace {

constexpr std::uint64_t calibrationLifetime = 1'000'000'000;

// Seconds are widened before multiplying, as a 32-bit product would overflow after about four
// seconds.
std::int64_t nanoseconds(const snd_seq_real_time_t& time)
{
    return std::int64_t(time.tv_sec) * 1'000'000'000 + std::int64_t(time.tv_nsec);
}

} // namespace

// If now lies before the last calibration, the unsigned difference wraps to a huge number and asks
// for a new one.
bool QueueClock::needsCalibration(std::uint64_t now) const
{
    return !calibrated_ || now - calibratedAt_ >= calibrationLifetime;
}

// The queue time was read somewhere between before and after, so the midpoint is at most half the
// window off. With 1000, 1400 and a queue time of 200, the offset is 1200 - 200 = 1000.
void QueueClock::calibrate(const snd_seq_real_time_t& queueTime, std::uint64_t before, std::uint64_t after)
{
    if (after < before)
        return;
    const std::uint64_t window = after - before;
    // A fresh round starts with its first reading; within it, only a narrower one replaces it.
    if (calibrated_ && before - calibratedAt_ < calibrationLifetime && window >= window_)
        return;
    const std::uint64_t middle = before + window / 2;
    offset_ = std::int64_t(middle) - nanoseconds(queueTime);
    window_ = window;
    // A narrower reading within the round leaves the start time alone, so that better readings
    // can't keep postponing the next round.
    if (!calibrated_ || before - calibratedAt_ >= calibrationLifetime)
        calibratedAt_ = before;
    calibrated_ = true;
}

std::uint64_t QueueClock::monotonicOf(const snd_seq_real_time_t& stamp, std::uint64_t now) const
{
    if (!calibrated_)
        return now;
    const std::int64_t moment = nanoseconds(stamp) + offset_;
    // A stamp that maps before zero or into the future is replaced by now, so the result is never
    // later than now. With offset 1000, stamp 150 gives 1150, but 1100 if now is 1100.
    if (moment < 0 || std::uint64_t(moment) > now)
        return now;
    return std::uint64_t(moment);
}

// The reverse mapping. Without a calibration, or for moments at or before the queue's start, it
// gives zero, as the unsigned fields can't hold a negative time.
snd_seq_real_time_t QueueClock::queueTimeOf(std::uint64_t moment) const
{
    const std::int64_t queueNs = calibrated_ ? std::int64_t(moment) - offset_ : 0;
    if (queueNs <= 0)
        return {0, 0};
    return {static_cast<unsigned int>(queueNs / 1'000'000'000), static_cast<unsigned int>(queueNs % 1'000'000'000)};
}

} // namespace PlatformMIDI::Alsa
