#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace PlatformMIDI {

// Neither the ALSA sequencer nor JACK keeps a persistent 32-bit ID for a port, so one is derived
// from what survives unplugging and restarting: the names. 32-bit FNV-1a over the backend's
// name, the client's name and the port's name, each followed by a zero byte.
std::uint32_t fnv1a32(std::string_view bytes, std::uint32_t hash = 2166136261u);

struct EndpointName {
    std::string clientName;
    std::string portName;
};

// The IDs of one listing, in listing order. 0 means "unreadable" to the callers, so it is never
// given out; an endpoint whose hash is taken by an earlier one in the same listing (or is 0)
// gets the hash of its names followed by a counter, the first free one from 1 upwards. The
// first of two identical devices therefore keeps the plain hash, and the second always gets the
// same salted one as long as it is listed after the first.
std::vector<std::int32_t> uniqueIDsForListing(std::string_view backendName, const std::vector<EndpointName>& names);

// The plain hash of one endpoint (before any collision is resolved); never 0.
std::int32_t endpointUniqueID(std::string_view backendName, std::string_view clientName, std::string_view portName,
                              std::uint32_t salt = 0);

} // namespace PlatformMIDI
