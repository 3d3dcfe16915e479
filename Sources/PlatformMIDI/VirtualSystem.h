#pragma once

#include "PlatformMIDI/System.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace PlatformMIDI {

// An in-process MIDI system for tests. The test plays the outside world: it adds, removes,
// renames and replugs sources and destinations, injects event lists from sources, makes chosen
// calls fail and reads back what was sent. Every call is thread-safe; no lock is held while a
// callback runs, so callbacks may call back into the system.
class VirtualSystem final : public System {
public:
    // Either way a port's callbacks run one at a time, and disposal waits for one in flight
    // and drops what the port had not received yet. Disposing a port or client from inside
    // one of its own callbacks would wait for itself: it fails with notPermitted instead.
    enum class Delivery {
        // inject() runs the receive callbacks on the calling thread before it returns.
        synchronous,
        // Each input port has its own receive thread; inject() queues and returns at once,
        // and the port's thread delivers in arrival order.
        threaded,
    };

    // One call of a failable kind, in the order made. `object` is the client or port created
    // (0 on failure), the endpoint asked about, or the port connected or sent through;
    // `endpoint` is the source connected or disconnected or the destination sent to.
    struct CallRecord {
        CallKind kind;
        ObjectRef object = 0;
        EndpointRef endpoint = 0;
        Status status = StatusCode::noError;
    };

    struct ClientInfo {
        ClientRef ref = 0;
        std::string name;
    };

    struct PortInfo {
        PortRef ref = 0;
        ClientRef client = 0;
        std::string name;
        bool isInput = false;
    };

    explicit VirtualSystem(Delivery delivery = Delivery::synchronous);
    ~VirtualSystem() override;

    VirtualSystem(const VirtualSystem&) = delete;
    VirtualSystem& operator=(const VirtualSystem&) = delete;

    // System
    std::string backendName() const override;
    Status createClient(const std::string& name, SetupChangedCallback onSetupChanged, ClientRef* outClient) override;
    Status disposeClient(ClientRef client) override;
    Status createInputPort(ClientRef client, const std::string& name, ReceiveCallback onReceive,
                           PortRef* outPort) override;
    Status createOutputPort(ClientRef client, const std::string& name, PortRef* outPort) override;
    Status disposePort(PortRef port) override;
    std::vector<EndpointRef> sources() override;
    std::vector<EndpointRef> destinations() override;
    Status uniqueID(EndpointRef endpoint, std::int32_t* outID) override;
    Status displayName(EndpointRef endpoint, std::string* outName) override;
    Status connectSource(PortRef inputPort, EndpointRef source) override;
    Status disconnectSource(PortRef inputPort, EndpointRef source) override;
    Status send(PortRef outputPort, EndpointRef destination, const EventList& events) override;
    // The layer's connections first, then those made from outside.
    std::vector<EndpointRef> connectedSources(PortRef inputPort) override;
    Status connectDestination(PortRef outputPort, EndpointRef destination) override;

    // The outside world. Each change notifies every client once, on the calling thread.
    // Without a unique ID the uniqueID call fails with unknownProperty, without a display name
    // the displayName call does. New endpoints are listed last.
    EndpointRef addSource(std::optional<std::int32_t> uniqueID, std::optional<std::string> displayName = std::nullopt);
    EndpointRef addDestination(std::optional<std::int32_t> uniqueID,
                               std::optional<std::string> displayName = std::nullopt);
    // Ends every connection to the endpoint. False when it is not listed.
    bool removeEndpoint(EndpointRef endpoint);
    bool renameEndpoint(EndpointRef endpoint, std::optional<std::string> displayName);
    // Unplugs and plugs in again at once: same unique ID and name, a new handle, listed last,
    // no connection kept. Returns the new handle, or 0 when the endpoint is not listed.
    EndpointRef replugEndpoint(EndpointRef endpoint);

    // A patchbay connects the source to the input port: it is listed by connectedSources, and
    // what the source sends reaches the port once the layer connects it too. Notifies.
    bool connectFromOutside(PortRef inputPort, EndpointRef source);

    // Hands the list to every input port connected to the source. invalidEndpoint when the
    // source is not listed. The list reaches the callbacks as given (stated word counts too).
    Status inject(EndpointRef source, const EventList& events);
    // Threaded delivery: returns once every injected list was delivered or dropped by disposal.
    // Must not be called from a receive callback.
    void waitUntilDelivered();

    // The next call of that kind fails with `status` and does nothing; several failures of one
    // kind queue up. A failed call writes 0 to an out handle or ID and leaves an out name alone.
    void failNextCall(CallKind kind, Status status);

    // What went out to a destination, per successful send, in order. Kept after the
    // destination is removed.
    std::vector<EventList> sentTo(EndpointRef destination) const;
    std::vector<std::uint32_t> sentWordsTo(EndpointRef destination) const;
    void clearSent();

    // For assertions: the output port's destination (connectDestination), 0 for none.
    EndpointRef connectedDestination(PortRef outputPort) const;
    std::vector<ClientInfo> clients() const;
    std::vector<PortInfo> ports() const;
    std::vector<CallRecord> calls() const;
    void clearCalls();

private:
    struct Gate;
    struct Client;
    struct Port;
    struct Endpoint {
        EndpointRef ref = 0;
        bool isSource = false;
        std::optional<std::int32_t> uniqueID;
        std::optional<std::string> name;
    };

    Status createPort(CallKind kind, ClientRef client, const std::string& name, ReceiveCallback onReceive,
                      PortRef* outPort);
    Status changeConnection(CallKind kind, PortRef inputPort, EndpointRef source);
    std::vector<EndpointRef> listEndpoints(bool isSource) const;
    EndpointRef addEndpoint(bool isSource, std::optional<std::int32_t> uniqueID,
                            std::optional<std::string> displayName);
    void notifySetupChanged();
    void runInputThread(Port& port);
    Status closeAndWait(std::unique_lock<std::mutex>& lock, const std::vector<std::shared_ptr<Port>>& ports,
                        std::shared_ptr<Client> client);
    std::optional<Status> takeFailure(CallKind kind);
    Status record(CallKind kind, ObjectRef object, EndpointRef endpoint, Status status);
    const Endpoint* findEndpoint(EndpointRef ref) const;
    Status findPort(PortRef ref, bool wantInput, std::shared_ptr<Port>* outPort) const;

    const Delivery delivery_;
    mutable std::mutex mutex_;
    std::condition_variable changed_; // a callback left, a delivery finished
    ObjectRef nextRef_ = 1;
    std::map<ClientRef, std::shared_ptr<Client>> clients_;
    std::map<PortRef, std::shared_ptr<Port>> ports_;
    std::vector<Endpoint> endpoints_;
    std::map<EndpointRef, std::vector<EventList>> sent_;
    std::map<CallKind, std::deque<Status>> failures_;
    std::vector<CallRecord> calls_;
    std::size_t undelivered_ = 0;
};

} // namespace PlatformMIDI
