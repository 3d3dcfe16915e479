#pragma once

#include "PlatformMIDI/System.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// Describes each endpoint of a listing as an info record (MIDISourceInfo, MIDIDestinationInfo):
// its unique ID, 0 when the system cannot read it, and its display name, `unknownName` when the
// system cannot tell it.
template <class Info>
std::vector<Info> describeEndpoints(PlatformMIDI::System& system,
                                    const std::vector<PlatformMIDI::EndpointRef>& endpoints, const QString& unknownName)
{
    std::vector<Info> listed;
    listed.reserve(endpoints.size());
    for (const PlatformMIDI::EndpointRef endpoint : endpoints) {
        Info info;
        info.endpoint = endpoint;
        std::int32_t uniqueID = 0;
        if (system.uniqueID(endpoint, &uniqueID) == PlatformMIDI::StatusCode::noError)
            info.uniqueID = uniqueID;
        std::string name;
        info.name = system.displayName(endpoint, &name) == PlatformMIDI::StatusCode::noError
                        ? QString::fromStdString(name)
                        : unknownName;
        listed.push_back(std::move(info));
    }
    return listed;
}
