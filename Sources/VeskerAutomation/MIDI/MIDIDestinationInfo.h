#pragma once

#include "PlatformMIDI/System.h"

#include <QHashFunctions>
#include <QString>

#include <cstdint>

// One MIDI destination as listed for the console and the transport outputs. Pickers identify
// it by `uniqueID`; two infos are equal only when all three fields are.
struct MIDIDestinationInfo {
    static inline const QString unknownName = QStringLiteral("Unknown MIDI Destination");

    std::int32_t uniqueID = 0; // 0 when the system cannot tell it
    QString name;              // unknownName when the system cannot tell it
    PlatformMIDI::EndpointRef endpoint = 0;

    std::int32_t id() const { return uniqueID; }

    friend bool operator==(const MIDIDestinationInfo&, const MIDIDestinationInfo&) = default;
};

inline size_t qHash(const MIDIDestinationInfo& info, size_t seed = 0) noexcept
{
    return qHashMulti(seed, info.uniqueID, info.name, info.endpoint);
}
