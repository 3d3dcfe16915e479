/*
 * Derives endpoint IDs from names alone, so equal names in an equal order give equal IDs on every
 * run. endpointUniqueID hashes one endpoint and steps past 0; uniqueIDsForListing calls it with
 * rising salts until the ID is free within the listing.
 */
#include "PlatformMIDI/EndpointIdentity.h"

#include <string>
#include <unordered_set>

namespace PlatformMIDI {

std::uint32_t fnv1a32(std::string_view bytes, std::uint32_t hash)
{
    // Bytes are read as unsigned: a negative char would sign-extend and flip the upper 24 bits
    // too.
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 16777619u;
    }
    return hash;
}

namespace {

std::uint32_t hashNames(std::string_view backendName, std::string_view clientName, std::string_view portName,
                        std::uint32_t salt)
{
    static constexpr char zero = '\0';
    std::uint32_t hash = fnv1a32(backendName);
    // The zero byte keeps name boundaries in the hash: "ab" with "c" and "a" with "bc" feed in
    // different bytes.
    hash = fnv1a32({&zero, 1}, hash);
    hash = fnv1a32(clientName, hash);
    hash = fnv1a32({&zero, 1}, hash);
    hash = fnv1a32(portName, hash);
    hash = fnv1a32({&zero, 1}, hash);
    if (salt != 0)
        hash = fnv1a32(std::to_string(salt), hash);
    return hash;
}

} // namespace

std::int32_t endpointUniqueID(std::string_view backendName, std::string_view clientName, std::string_view portName,
                              std::uint32_t salt)
{
    std::uint32_t hash = hashNames(backendName, clientName, portName, salt);
    // A salt of 0 that hashes to 0 moves on to salt 1 and so on: the result is never 0.
    while (hash == 0)
        hash = hashNames(backendName, clientName, portName, ++salt);
    return static_cast<std::int32_t>(hash);
}

std::vector<std::int32_t> uniqueIDsForListing(std::string_view backendName, const std::vector<EndpointName>& names)
{
    std::vector<std::int32_t> ids;
    ids.reserve(names.size());
    std::unordered_set<std::int32_t> taken;
    for (const EndpointName& name : names) {
        std::uint32_t salt = 0;
        std::int32_t id = endpointUniqueID(backendName, name.clientName, name.portName, salt);
        // With three identical names, the second normally gets salt 1, and the third finds salts 0
        // and 1 taken and gets 2.
        while (taken.count(id) != 0)
            id = endpointUniqueID(backendName, name.clientName, name.portName, ++salt);
        taken.insert(id);
        ids.push_back(id);
    }
    return ids;
}

} // namespace PlatformMIDI
