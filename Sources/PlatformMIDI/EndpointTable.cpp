/*
 * Keeps the handles of a system's endpoints stable from one listing to the next. update compares
 * the present endpoints with the live handles in order_, retires what is missing or changed, and
 * appends what is new; retireIf does the retiring between listings. Retired entries leave order_
 * but stay in entries_, so find still answers for them while findLive does not. EndpointDirectory
 * pairs a table of sources with one of destinations, both drawing handles from one counter.
 */
#include "PlatformMIDI/EndpointTable.h"

#include <algorithm>

namespace PlatformMIDI {

namespace {

bool sameEndpoint(const EndpointDescription& a, const EndpointDescription& b)
{
    return a.key == b.key && a.name.clientName == b.name.clientName && a.name.portName == b.name.portName
           && a.displayName == b.displayName;
}

} // namespace

EndpointTable::EndpointTable(std::string backendName, HandleCounter& handles)
    : backendName_(std::move(backendName))
    , handles_(handles)
{}

std::vector<EndpointRef> EndpointTable::update(const std::vector<EndpointDescription>& present,
                                               std::vector<EndpointRef>* gone)
{
    // Keys are unique within one listing of a system.
    std::unordered_map<std::string, std::size_t> indexByKey;
    // emplace keeps the first index if a key occurs twice.
    for (std::size_t i = 0; i < present.size(); ++i)
        indexByKey.emplace(present[i].key, i);

    std::vector<bool> matched(present.size(), false);
    std::vector<EndpointRef> stillThere;
    for (EndpointRef handle : order_) {
        Entry& entry = entries_.at(handle);
        auto it = indexByKey.find(entry.description.key);
        // A changed name under the same key counts as a different endpoint. If handles 1 and 2 are
        // live and the device of 2 is renamed, 2 is retired, the renamed one gets a fresh handle
        // such as 3, and the result is 1, 3.
        if (it == indexByKey.end() || matched[it->second] || !sameEndpoint(present[it->second], entry.description)) {
            entry.live = false;
            if (gone)
                gone->push_back(handle);
            continue;
        }
        matched[it->second] = true;
        stillThere.push_back(handle);
    }
    // Survivors go first in their old order, whatever order the system listed them in; the loop
    // below appends the newcomers.
    order_ = std::move(stillThere);
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (matched[i])
            continue;
        Entry entry;
        entry.handle = handles_.next();
        entry.description = present[i];
        entry.live = true;
        order_.push_back(entry.handle);
        entries_.emplace(entry.handle, std::move(entry));
    }
    assignUniqueIDs();
    return order_;
}

std::vector<EndpointRef> EndpointTable::retireIf(const std::function<bool(const EndpointDescription&)>& gone)
{
    std::vector<EndpointRef> retired;
    std::vector<EndpointRef> kept;
    for (EndpointRef handle : order_) {
        Entry& entry = entries_.at(handle);
        if (gone(entry.description)) {
            entry.live = false;
            retired.push_back(handle);
        } else {
            kept.push_back(handle);
        }
    }
    order_ = std::move(kept);
    // The IDs of the rest stay as they are until the next listing recomputes them.
    return retired;
}

const EndpointTable::Entry* EndpointTable::find(EndpointRef handle) const
{
    auto it = entries_.find(handle);
    return it == entries_.end() ? nullptr : &it->second;
}

const EndpointTable::Entry* EndpointTable::findLive(EndpointRef handle) const
{
    const Entry* entry = find(handle);
    return entry && entry->live ? entry : nullptr;
}

std::vector<EndpointRef> EndpointTable::liveHandles() const
{
    return order_;
}

// Collisions are resolved in the order of order_, so this runs after the order is final. Retired
// entries are not in order_ and keep their last ID.
void EndpointTable::assignUniqueIDs()
{
    std::vector<EndpointName> names;
    names.reserve(order_.size());
    for (EndpointRef handle : order_)
        names.push_back(entries_.at(handle).description.name);
    const std::vector<std::int32_t> ids = uniqueIDsForListing(backendName_, names);
    for (std::size_t i = 0; i < order_.size(); ++i)
        entries_.at(order_[i]).uniqueID = ids[i];
}

EndpointDirectory::EndpointDirectory(const std::string& backendName, HandleCounter& handles)
    : sources(backendName, handles)
    , destinations(backendName, handles)
{}

Status EndpointDirectory::uniqueID(EndpointRef endpoint, std::int32_t* outID) const
{
    // The shared counter never gives a source and a destination the same handle, so the order of
    // the two lookups does not affect the answer.
    const EndpointTable::Entry* entry = sources.find(endpoint);
    if (!entry)
        entry = destinations.find(endpoint);
    // An unknown handle still writes 0 here, whereas displayName leaves its output untouched on
    // failure.
    if (outID)
        *outID = entry ? entry->uniqueID : 0;
    return entry ? StatusCode::noError : StatusCode::invalidEndpoint;
}

Status EndpointDirectory::displayName(EndpointRef endpoint, std::string* outName) const
{
    const EndpointTable::Entry* entry = sources.find(endpoint);
    if (!entry)
        entry = destinations.find(endpoint);
    if (!entry)
        return StatusCode::invalidEndpoint;
    if (entry->description.displayName.empty())
        return StatusCode::unknownProperty;
    if (outName)
        *outName = entry->description.displayName;
    return StatusCode::noError;
}

std::vector<EndpointRef> EndpointDirectory::retireIf(const std::function<bool(const EndpointDescription&)>& gone)
{
    // The retired destinations are not returned: callers get only the sources, whose connections
    // have to end.
    destinations.retireIf(gone);
    return sources.retireIf(gone);
}

std::vector<EndpointRef> EndpointDirectory::retireAll()
{
    return retireIf([](const EndpointDescription&) { return true; });
}

} // namespace PlatformMIDI
