/*
 * Indexes a pass's events by channel and by fader or switches, so that the value in force at a
 * frame offset is found without walking the event list. The constructor distributes the events
 * over the tracks, each a row of ascending offsets with the value that holds from each one on.
 * Lookups share a position, the number of entries at or before an offset: positionAfter finds it
 * from scratch, advance moves a known one forward, and valueAtPosition reads the entry just before
 * it.
 */
#include "VeskerAutomation/Automation/PassTimeline.h"

#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <algorithm>

namespace {

struct Entry {
    std::int64_t offset;
    std::size_t listIndex;
    std::int64_t value;
};

} // namespace

// Inputs 1 to 32 take slots 0 to 31 and groups 1 to 8 slots 32 to 39, so group 3 gives 31 + 3 =
// 34. A number out of range gives nullopt, and the constructor then leaves the event out.
std::optional<int> PassTimeline::slot(const ChannelKind& kind)
{
    const std::int64_t n = kind.number();
    switch (kind.kindCase()) {
    case ChannelKind::Case::input:
        if (n >= 1 && n <= 32)
            return static_cast<int>(n - 1);
        return std::nullopt;
    case ChannelKind::Case::group:
        if (n >= 1 && n <= 8)
            return static_cast<int>(31 + n);
        return std::nullopt;
    case ChannelKind::Case::stereo:
        return channelCount - 1;
    }
    return std::nullopt;
}

// The inverse of slot(): 34 gives group 34 - 31 = 3. The slot is not range-checked.
ChannelKind PassTimeline::kindOfSlot(int slot)
{
    if (slot < 32)
        return ChannelKind::input(slot + 1);
    if (slot < channelCount - 1)
        return ChannelKind::group(slot - 31);
    return ChannelKind::stereo();
}

PassTimeline::PassTimeline(const QList<TimedEvent>& events)
{
    // Which track each event belongs to (-1: a channel the console does not have).
    std::vector<int> trackOf(static_cast<std::size_t>(events.size()), -1);
    std::array<std::size_t, channelCount * 2> counts{};
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (const std::optional<int> s = slot(events[i].kind)) {
            const int track = *s * 2 + (events[i].value.asFader() ? 0 : 1);
            trackOf[static_cast<std::size_t>(i)] = track;
            ++counts[static_cast<std::size_t>(track)];
        }
    }
    for (std::size_t t = 0; t < tracks_.size(); ++t) {
        tracks_[t].offsets.reserve(counts[t]);
        tracks_[t].winners.reserve(counts[t]);
    }
    // In list order. A track whose offsets never go down is then in playing order already, and
    // each entry is the latest of those up to it; only the others need sorting.
    std::array<bool, channelCount * 2> ordered;
    ordered.fill(true);
    for (qsizetype i = 0; i < events.size(); ++i) {
        const int track = trackOf[static_cast<std::size_t>(i)];
        if (track < 0)
            continue;
        const TimedEvent& event = events[i];
        std::int64_t value = 0;
        if (const PassEventValue::Fader* fader = event.value.asFader()) {
            value = fader->value;
        } else {
            const PassEventValue::Switches& s = *event.value.asSwitches();
            value = MIDIChannelMapping::encodeSwitchByte(s.monMuted, s.auxMuted, s.eqOn, s.chanMuted);
        }
        Series& series = tracks_[static_cast<std::size_t>(track)];
        // Equal offsets keep the track ordered, since the later one in the list already stands
        // last.
        if (!series.offsets.empty() && event.frameOffset < series.offsets.back())
            ordered[static_cast<std::size_t>(track)] = false;
        series.offsets.push_back(event.frameOffset);
        series.winners.push_back(value);
        ++eventCount_;
    }

    for (std::size_t t = 0; t < tracks_.size(); ++t) {
        if (!ordered[t])
            sortSeries(tracks_[t]);
    }
}

void PassTimeline::sortSeries(Series& series)
{
    // Entries hold their place in the list, which decides between equal offsets and which value
    // holds after each entry.
    std::vector<Entry> list;
    list.reserve(series.offsets.size());
    for (std::size_t i = 0; i < series.offsets.size(); ++i)
        list.push_back({series.offsets[i], i, series.winners[i]});
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        return a.offset < b.offset || (a.offset == b.offset && a.listIndex < b.listIndex);
    });
    const Entry* latest = nullptr;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The event later in the list wins even where its offset is earlier. With (10, 50) listed
        // before (5, 70), the sorted offsets 5 and 10 both hold 70.
        if (!latest || list[i].listIndex > latest->listIndex)
            latest = &list[i];
        series.offsets[i] = list[i].offset;
        series.winners[i] = latest->value;
    }
}

std::size_t PassTimeline::positionAfter(int slot, Track track, std::int64_t offset) const
{
    const Series& s = series(slot, track);
    // Entries at the offset itself count as passed: offsets 0, 5, 5, 9 give position 3 for offset
    // 5.
    return static_cast<std::size_t>(std::upper_bound(s.offsets.begin(), s.offsets.end(), offset) - s.offsets.begin());
}

// Only moves forward, so after a step back in time the position must come from positionAfter
// instead.
std::size_t PassTimeline::advance(int slot, Track track, std::size_t position, std::int64_t offset) const
{
    const Series& s = series(slot, track);
    // A tick passes a handful of events at most: step, and search only when far behind.
    for (int steps = 0; steps < 8; ++steps) {
        if (position >= s.offsets.size() || s.offsets[position] > offset)
            return position;
        ++position;
    }
    return static_cast<std::size_t>(
        std::upper_bound(s.offsets.begin() + static_cast<std::ptrdiff_t>(position), s.offsets.end(), offset)
        - s.offsets.begin());
}

std::optional<std::int64_t> PassTimeline::valueAtPosition(int slot, Track track, std::size_t position) const
{
    // No event has been reached yet, so the track itself has no value to give.
    if (position == 0)
        return std::nullopt;
    return series(slot, track).winners[position - 1];
}

std::optional<std::int64_t> PassTimeline::valueAt(int slot, Track track, std::int64_t offset) const
{
    return valueAtPosition(slot, track, positionAfter(slot, track, offset));
}
