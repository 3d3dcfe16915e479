#pragma once

#include "PlatformMIDI/EndpointIdentity.h"
#include "PlatformMIDI/System.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace PlatformMIDI {

// Handles of one system: counted up from 1, never reused within a run.
class HandleCounter {
public:
    ObjectRef next() { return next_.fetch_add(1, std::memory_order_relaxed); }

private:
    std::atomic<ObjectRef> next_{1};
};

// One endpoint as the system shows it now.
struct EndpointDescription {
    std::string key;         // where the system has it now: an ALSA address "20:0", a JACK full port name
    EndpointName name;       // what its ID is derived from
    std::string displayName; // what the user sees in the system's own tools; empty when it has none
};

// The sources or the destinations of one system, with the handles the layer hands out.
//
// A listing keeps the handle of every endpoint that is still there under the same key and names,
// gives each new one a fresh handle at the end (so the order is the order of appearance), and
// recomputes the unique IDs of the whole listing. An endpoint that the system reports gone is
// retired at once, so that one that comes back under the same key is a new endpoint with a new
// handle, even when no listing saw it missing. Retired entries still answer for their ID and
// name: a caller may ask about an endpoint of a listing it has just taken. Not thread-safe: the
// owning system locks.
class EndpointTable {
public:
    struct Entry {
        EndpointRef handle = 0;
        EndpointDescription description;
        std::int32_t uniqueID = 0;
        bool live = false;
    };

    EndpointTable(std::string backendName, HandleCounter& handles);

    // `present` in the system's own order. Returns the live handles in listing order; `gone`
    // receives those that were live and are not listed any more.
    std::vector<EndpointRef> update(const std::vector<EndpointDescription>& present,
                                    std::vector<EndpointRef>* gone = nullptr);

    // The system reports that the endpoints matching `gone` have gone. Returns the retired handles.
    std::vector<EndpointRef> retireIf(const std::function<bool(const EndpointDescription&)>& gone);

    const Entry* find(EndpointRef handle) const;
    const Entry* findLive(EndpointRef handle) const;
    std::vector<EndpointRef> liveHandles() const;

private:
    void assignUniqueIDs();

    std::string backendName_;
    HandleCounter& handles_;
    std::vector<EndpointRef> order_;                 // live handles, in order of appearance
    std::unordered_map<EndpointRef, Entry> entries_; // live and retired
};

// Both directions of one system, and the answers about an endpoint that either holds.
struct EndpointDirectory {
    EndpointDirectory(const std::string& backendName, HandleCounter& handles);

    Status uniqueID(EndpointRef endpoint, std::int32_t* outID) const;
    // unknownProperty for an endpoint without a name.
    Status displayName(EndpointRef endpoint, std::string* outName) const;

    // The system reports endpoints gone, in both directions. Returns the retired sources (their
    // connections end).
    std::vector<EndpointRef> retireIf(const std::function<bool(const EndpointDescription&)>& gone);
    std::vector<EndpointRef> retireAll();

    EndpointTable sources;
    EndpointTable destinations;
};

} // namespace PlatformMIDI
