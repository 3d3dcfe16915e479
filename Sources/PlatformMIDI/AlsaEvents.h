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

} // namespace PlatformMIDI::Alsa
