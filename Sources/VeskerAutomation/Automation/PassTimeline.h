#pragma once

#include "VeskerAutomation/Automation/AutomationPass.h"

#include "VeskerKit/Models/ChannelKind.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The events of one pass, indexed per channel so that the state of every channel at any frame
// offset is a binary search away instead of a walk of the whole pass.
//
// The state at an offset follows the pass's own rule: of a channel's events of one kind that lie
// at or before the offset, the one latest in the pass's list wins (for a finished pass, whose
// events are in ascending order, that is the last move at or before the offset). Events of
// channels the console does not have (input 33, group 9) are left out.
class PassTimeline {
public:
    // The console's 41 channels: inputs 1-32 are slots 0-31, groups 1-8 slots 32-39, stereo 40.
    static constexpr int channelCount = 41;
    static std::optional<int> slot(const ChannelKind& kind);
    static ChannelKind kindOfSlot(int slot);

    enum class Track { fader, switches };

    PassTimeline() = default;
    explicit PassTimeline(const QList<TimedEvent>& events);

    // The channel's fader value, or its switch byte, at `offset`; nothing when no event of that
    // kind lies at or before it.
    std::optional<std::int64_t> valueAt(int slot, Track track, std::int64_t offset) const;

    // A read position in one track: the number of its events at or before an offset.
    std::size_t positionAfter(int slot, Track track, std::int64_t offset) const;
    // Moves a read position forward to `offset`; cheaper than positionAfter when it moves little.
    std::size_t advance(int slot, Track track, std::size_t position, std::int64_t offset) const;
    // The value in force once `position` events of the track have been passed.
    std::optional<std::int64_t> valueAtPosition(int slot, Track track, std::size_t position) const;

    // The frame offset of the track's entry `index` (0 to the track's event count - 1), in
    // playing order.
    std::int64_t offsetOfEntry(int slot, Track track, std::size_t index) const
    {
        return series(slot, track).offsets[index];
    }

    std::size_t eventCount() const { return eventCount_; }

private:
    struct Series {
        std::vector<std::int64_t> offsets; // ascending
        std::vector<std::int64_t> winners; // the value in force after each entry
    };

    static void sortSeries(Series& series);

    const Series& series(int slot, Track track) const
    {
        return tracks_[static_cast<std::size_t>(slot) * 2 + (track == Track::fader ? 0 : 1)];
    }

    std::array<Series, channelCount * 2> tracks_{};
    std::size_t eventCount_ = 0;
};
