#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstdint>

// One MIDI source as listed. Pickers identify it by `uniqueID` (sources whose ID cannot be read
// all carry 0 and share one identity); equality compares all three fields.
struct MIDISourceInfo {
    std::int32_t uniqueID = 0;
    QString name;
    std::uint32_t endpoint = 0;

    std::int32_t id() const { return uniqueID; }

    friend bool operator==(const MIDISourceInfo&, const MIDISourceInfo&) = default;
};

inline size_t qHash(const MIDISourceInfo& info, size_t seed = 0) noexcept
{
    return qHashMulti(seed, info.uniqueID, info.name, info.endpoint);
}
