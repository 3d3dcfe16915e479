#pragma once

#include "PlatformMIDI/EventList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace PlatformMIDI {

// Every call returns a status: 0 on success, a negative code otherwise (System::failureReason
// says why in words).
using Status = std::int32_t;

// Handles of clients, ports and endpoints. 0 is never a valid handle. A handle is never
// reused within a run: an endpoint that is unplugged and plugged in again gets a new one.
using ObjectRef = std::uint32_t;
using ClientRef = ObjectRef;
using PortRef = ObjectRef;
using EndpointRef = ObjectRef;

namespace StatusCode {
constexpr Status noError = 0;
constexpr Status invalidClient = -1;
constexpr Status invalidPort = -2;
constexpr Status invalidEndpoint = -3;
constexpr Status wrongPortKind = -4;   // e.g. connecting a source to an output port
constexpr Status unknownProperty = -5; // the endpoint has no unique ID or no name
constexpr Status noMIDISystem = -6;    // no MIDI system could be opened on this machine
constexpr Status systemGone = -7;      // the server or device went away
constexpr Status notPermitted = -8;
constexpr Status messageTooLong = -9;
constexpr Status internalError = -10;
} // namespace StatusCode

// A status in words ("no such endpoint"), for a failure the system has nothing more to say about.
std::string describeStatus(Status status);

// The kinds of calls, so that tests can make the next call of one kind fail.
enum class CallKind {
    createClient,
    createInputPort,
    createOutputPort,
    uniqueID,
    displayName,
    connectSource,
    disconnectSource,
    send,
};

// The process's view of a MIDI system (ALSA sequencer, JACK, or the in-process virtual one).
//
// Threads: every call may be made from the main thread. A setup-change callback may run on any
// thread and should only post work. A port's receive callbacks run on one thread, one at a time,
// in arrival order; once disposePort or disposeClient returns, no callback of that port runs
// again (disposal waits for a callback in flight, so it must not be called from inside one).
class System {
public:
    using SetupChangedCallback = std::function<void()>;
    using ReceiveCallback = std::function<void(const EventList& events, EndpointRef source)>;

    virtual ~System() = default;

    // A short name for diagnostics, e.g. "ALSA", "JACK", "virtual".
    virtual std::string backendName() const = 0;

    virtual Status createClient(const std::string& name, SetupChangedCallback onSetupChanged, ClientRef* outClient) = 0;
    virtual Status disposeClient(ClientRef client) = 0;

    virtual Status createInputPort(ClientRef client, const std::string& name, ReceiveCallback onReceive,
                                   PortRef* outPort) = 0;
    virtual Status createOutputPort(ClientRef client, const std::string& name, PortRef* outPort) = 0;
    virtual Status disposePort(PortRef port) = 0;

    // Snapshots of the endpoints in a stable order (the order they appeared in). The process's
    // own clients are never listed.
    virtual std::vector<EndpointRef> sources() = 0;
    virtual std::vector<EndpointRef> destinations() = 0;

    // A 32-bit ID that stays the same for the same device across unplugging and restarts.
    virtual Status uniqueID(EndpointRef endpoint, std::int32_t* outID) = 0;
    virtual Status displayName(EndpointRef endpoint, std::string* outName) = 0;

    // Only sources connected through connectSource reach an input port. A connection ends when its
    // endpoint is removed. disconnectSource also ends a connection made from outside.
    virtual Status connectSource(PortRef inputPort, EndpointRef source) = 0;
    virtual Status disconnectSource(PortRef inputPort, EndpointRef source) = 0;
    // The listed sources connected to the input port now, whoever connected them (a patchbay
    // too), oldest first. The setup-change callbacks run when someone else connects or
    // disconnects one; what comes through it counts once connectSource is called for it.
    virtual std::vector<EndpointRef> connectedSources(PortRef inputPort) = 0;

    // Connects the output port to the destination it sends to, ahead of the first send, so that a
    // patchbay shows where it goes. One destination a port: a new one takes the old one's place,
    // and 0 lets it go.
    virtual Status connectDestination(PortRef outputPort, EndpointRef destination) = 0;

    virtual Status send(PortRef outputPort, EndpointRef destination, const EventList& events) = 0;

    // Drops what the port was given to send and has not sent yet of what is due after `afterNs`
    // (monotonic): what a stop takes back. A system that sends at once holds nothing.
    virtual Status withdraw(PortRef outputPort, std::uint64_t afterNs)
    {
        (void)outputPort;
        (void)afterNs;
        return StatusCode::noError;
    }

    // How long before its due time a message must be sent to leave at that time (a period of the
    // server and what it takes to get there); 0 for a system that sends at once.
    virtual std::uint64_t sendLeadNs() { return 0; }

    // Why the system carries no MIDI at the moment (say, "the JACK server has stopped"), or empty
    // while it can. The system says so through the setup-change callbacks when this changes.
    virtual std::string absenceReason() { return {}; }

    // Why the last call that failed with `status` did, in the MIDI system's own words (the ALSA
    // sequencer's error text, JACK's status), else describeStatus(status). Ask right after the
    // call: the next failure takes its place.
    std::string failureReason(Status status) const;

protected:
    // Records why a call fails, for failureReason; returns `status`.
    Status failed(Status status, std::string reason);

private:
    mutable std::mutex failureMutex_;
    Status lastFailure_ = StatusCode::noError;
    std::string lastFailureReason_;
};

// A system whose every call fails with noMIDISystem: what runs when no MIDI could be opened.
std::shared_ptr<System> makeUnavailableSystem();

// The system the library and the application use. Until something is installed, it is the
// unavailable system. Install before creating any client; tests install a virtual system.
System& currentSystem();
std::shared_ptr<System> currentSystemShared();
void setCurrentSystem(std::shared_ptr<System> system);

} // namespace PlatformMIDI
