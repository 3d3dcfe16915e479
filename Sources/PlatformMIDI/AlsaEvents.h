#pragma once

#include "PlatformMIDI/EndpointTable.h"

#include <alsa/asoundlib.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// What the ALSA sequencer backend decides without talking to the kernel: event conversion,
// names and which ports it lists. Kept apart so that it can be tested on a machine without
// /dev/snd/seq.
namespace PlatformMIDI::Alsa {

// Appends the MIDI 1.0 bytes of a sequencer event. Returns false (and appends nothing) for
// events that carry no MIDI message (announcements, queue control, notes with a duration).
// System exclusive events carry their bytes as the sequencer delivers them, F0 and F7 included
// where the chunk holds them.
bool eventToBytes(const snd_seq_event_t& event, std::vector<std::uint8_t>& out);

// Fills `event` with one whole MIDI message (as forEachMessage cuts them). A system exclusive
// event points into `message`, which must outlive it. Returns false for a message it cannot
// carry (an undefined status, a message cut short).
bool bytesToEvent(const std::uint8_t* message, std::size_t length, snd_seq_event_t& event);

enum class Direction { source, destination };

// What a listing looks at for one port.
struct PortFacts {
    int client = 0;
    int port = 0;
    std::string clientName;
    std::string portName;
    unsigned int capability = 0; // SND_SEQ_PORT_CAP_*
};

// A port is listed as a source when others may read from it and subscribe to it, as a
// destination when others may write to it and subscribe to it; never the system client's
// timer and announce ports, nor ports that refuse routing, nor ports of `ownClients`.
bool isListed(const PortFacts& port, Direction direction, const std::set<int>& ownClients);

// The key of an endpoint at an address ("20:0"); an endpoint is also told apart by its names.
std::string addressKey(int client, int port);
bool parseAddressKey(const std::string& key, int* client, int* port);

// The endpoint as the user sees it in the sequencer's own tools: the port's name.
EndpointDescription describe(const PortFacts& port);

// Whether the sequencer stamped the event with the real time of `queue` when it arrived.
bool stampedInRealTime(const snd_seq_event_t& event, int queue);

// The real time of a running sequencer queue on the monotonic clock (nanoseconds), from
// readings of both taken together.
class QueueClock {
public:
    // Readings go stale: the two clocks are compared again after a second.
    bool needsCalibration(std::uint64_t now) const;
    // One reading: the queue's time, read between the monotonic moments `before` and `after`.
    // Of the readings of one second the narrowest counts.
    void calibrate(const snd_seq_real_time_t& queueTime, std::uint64_t before, std::uint64_t after);
    // The moment of `stamp`, never later than `now` (when the event was read).
    std::uint64_t monotonicOf(const snd_seq_real_time_t& stamp, std::uint64_t now) const;
    // The queue's time at the monotonic moment `moment` (0 before any reading or before the queue began).
    snd_seq_real_time_t queueTimeOf(std::uint64_t moment) const;
    bool calibrated() const { return calibrated_; }

private:
    bool calibrated_ = false;
    std::uint64_t calibratedAt_ = 0;
    std::uint64_t window_ = 0;
    std::int64_t offset_ = 0; // monotonic minus queue time
};

} // namespace PlatformMIDI::Alsa
