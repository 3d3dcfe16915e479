/*
 * Plays the part of a MIDI system within the process: it keeps clients, ports and endpoints in
 * memory, stores what is sent, and hands injected events to the input ports connected to their
 * source. One mutex guards this state, and user callbacks run with it released, so they may call
 * back into the system. A gate per client and per port records which threads are inside a
 * callback, and `changed_` is signalled on each exit, which disposal, `inject` and
 * `waitUntilDelivered` wait for. Events reach a port either on the injecting thread or, with
 * threaded delivery, through a queue and a thread of the port's own.
 */
#include "PlatformMIDI/VirtualSystem.h"

#include <algorithm>
#include <thread>

namespace PlatformMIDI {

// The threads inside one object's callbacks right now. Disposal closes the gate, so that no
// callback starts again, and waits until nobody is inside; from inside a callback of its own
// object it would wait for itself, so that is refused.
struct VirtualSystem::Gate {
    // Set under the mutex and never cleared. Whoever is about to start a callback checks it after
    // taking the lock again.
    bool closed = false;
    // A list rather than a flag: several threads may be in one client's callback at once, and a
    // thread that re-enters is listed once per entry.
    std::vector<std::thread::id> inside;

    // The three methods take no lock themselves, so call them with the system's mutex held.
    bool holdsCurrentThread() const
    {
        return std::find(inside.begin(), inside.end(), std::this_thread::get_id()) != inside.end();
    }
    void enter() { inside.push_back(std::this_thread::get_id()); }
    // Removes a single entry, so nested entries of one thread unwind one by one. It needs an
    // earlier `enter` on the same thread, since erasing the end iterator is undefined.
    void leave() { inside.erase(std::find(inside.begin(), inside.end(), std::this_thread::get_id())); }
};

// Shared ownership matters here: `notifySetupChanged` holds its own pointer while a callback runs,
// so the callback object outlives its removal from `clients_`.
struct VirtualSystem::Client {
    ClientRef ref = 0;
    std::string name;
    SetupChangedCallback onSetupChanged;
    Gate gate;
};

struct VirtualSystem::Port {
    struct Pending {
        EventList events;
        EndpointRef source = 0;
    };

    PortRef ref = 0;
    ClientRef client = 0;
    std::string name;
    bool isInput = false;
    ReceiveCallback onReceive; // set before the port is published, never changed
    Gate gate;
    std::vector<EndpointRef> connections; // in the order they were made
    std::vector<EndpointRef> outside;     // made from outside, not delivered until connected
    // 0 while it is let go. `send` neither reads nor changes it, so an output port may send to
    // other destinations too.
    EndpointRef destination = 0;          // output ports

    // Threaded delivery only.
    std::deque<Pending> queue;
    // Tells the port's thread to end. It is changed under the mutex, as the wait on `wake` reads
    // it in its condition.
    bool stopping = false;
    std::condition_variable wake;
    // Not joinable for output ports or without threaded delivery, which is why disposal asks
    // before it joins.
    std::thread thread;
};

VirtualSystem::VirtualSystem(Delivery delivery) : delivery_(delivery) {}

// Must not run inside a callback of this system: `disposeClient` would refuse, and its status is
// not looked at here.
VirtualSystem::~VirtualSystem()
{
    std::vector<ClientRef> refs;
    {
        std::lock_guard lock(mutex_);
        for (const auto& entry : clients_)
            refs.push_back(entry.first);
    }
    // Works from the copied handles with the lock released, because `disposeClient` takes the
    // mutex itself and erases from `clients_`.
    for (ClientRef ref : refs)
        disposeClient(ref);
}

std::string VirtualSystem::backendName() const
{
    return "virtual";
}

// MARK: Clients and ports

Status VirtualSystem::createClient(const std::string& name, SetupChangedCallback onSetupChanged, ClientRef* outClient)
{
    std::lock_guard lock(mutex_);
    // Cleared before anything can fail, so a caller that ignores the status is left with 0, which
    // is never a valid handle.
    if (outClient)
        *outClient = 0;
    // A failure set by `failNextCall` comes before the real work: the call is recorded with that
    // status and no client is made.
    if (auto failure = takeFailure(CallKind::createClient))
        return record(CallKind::createClient, 0, 0, *failure);
    auto client = std::make_shared<Client>();
    // Clients, ports and endpoints draw from the same counter, so a handle of one kind does not
    // match an object of another.
    client->ref = nextRef_++;
    client->name = name;
    client->onSetupChanged = std::move(onSetupChanged);
    clients_[client->ref] = client;
    if (outClient)
        *outClient = client->ref;
    return record(CallKind::createClient, client->ref, 0, StatusCode::noError);
}

// Closes the client together with all its ports, so one wait covers every callback that belongs to
// it. An unknown or already disposed handle gives invalidClient.
Status VirtualSystem::disposeClient(ClientRef client)
{
    std::unique_lock lock(mutex_);
    auto found = clients_.find(client);
    if (found == clients_.end())
        return StatusCode::invalidClient;
    std::vector<std::shared_ptr<Port>> ports;
    for (const auto& entry : ports_) {
        if (entry.second->client == client)
            ports.push_back(entry.second);
    }
    // The client is passed as a shared pointer by value, which keeps it alive after `closeAndWait`
    // erases the map entry that `found` points at.
    return closeAndWait(lock, ports, found->second);
}

Status VirtualSystem::createInputPort(ClientRef client, const std::string& name, ReceiveCallback onReceive,
                                      PortRef* outPort)
{
    return createPort(CallKind::createInputPort, client, name, std::move(onReceive), outPort);
}

Status VirtualSystem::createOutputPort(ClientRef client, const std::string& name, PortRef* outPort)
{
    return createPort(CallKind::createOutputPort, client, name, {}, outPort);
}

Status VirtualSystem::createPort(CallKind kind, ClientRef client, const std::string& name, ReceiveCallback onReceive,
                                 PortRef* outPort)
{
    std::lock_guard lock(mutex_);
    if (outPort)
        *outPort = 0;
    if (auto failure = takeFailure(kind))
        return record(kind, 0, 0, *failure);
    // The mutex stays held from this check until the port is in `ports_`, so the client cannot be
    // disposed in between and leave a port without an owner.
    if (!clients_.count(client))
        return record(kind, 0, 0, StatusCode::invalidClient);
    auto port = std::make_shared<Port>();
    port->ref = nextRef_++;
    port->client = client;
    port->name = name;
    port->isInput = kind == CallKind::createInputPort;
    port->onReceive = std::move(onReceive);
    // Disposal joins the thread before it lets go of the port, so a plain reference is safe.
    if (port->isInput && delivery_ == Delivery::threaded)
        port->thread = std::thread([this, raw = port.get()] { runInputThread(*raw); });
    // A thread started above first needs the mutex held here, so it cannot touch the port before
    // it is published.
    ports_[port->ref] = port;
    if (outPort)
        *outPort = port->ref;
    return record(kind, port->ref, 0, StatusCode::noError);
}

Status VirtualSystem::disposePort(PortRef port)
{
    std::unique_lock lock(mutex_);
    auto found = ports_.find(port);
    if (found == ports_.end())
        return StatusCode::invalidPort;
    // Without a client only the port's own gate counts. A setup-change callback may therefore
    // dispose a port of its client, though not the client itself.
    return closeAndWait(lock, {found->second}, nullptr);
}

// Expects `lock` to be held. It works in four steps: refuse or go on, close and unregister, wait
// for running callbacks, then join the threads. A refusal returns with the lock still held;
// success returns with it released.
Status VirtualSystem::closeAndWait(std::unique_lock<std::mutex>& lock, const std::vector<std::shared_ptr<Port>>& ports,
                                   std::shared_ptr<Client> client)
{
    // Checked for everything before anything changes, so a refusal leaves all of it working. If a
    // client has two ports and a callback of the first disposes the client, neither port is
    // closed.
    const bool fromOwnCallback = (client && client->gate.holdsCurrentThread())
                                 || std::any_of(ports.begin(), ports.end(),
                                                [](const auto& port) { return port->gate.holdsCurrentThread(); });
    if (fromOwnCallback)
        return StatusCode::notPermitted;

    for (const auto& port : ports) {
        port->gate.closed = true;
        port->stopping = true;
        port->wake.notify_all();
        // From here on the port cannot be looked up, and a second disposal gets invalidPort at
        // once, without waiting for this one. The pointers in `ports` keep the object alive until
        // the join.
        ports_.erase(port->ref);
    }
    if (client) {
        client->gate.closed = true;
        clients_.erase(client->ref);
    }
    // Waiting releases the mutex, which a callback in flight needs both for its own calls into the
    // system and for leaving its gate.
    changed_.wait(lock, [&] {
        return (!client || client->gate.inside.empty())
               && std::all_of(ports.begin(), ports.end(), [](const auto& port) { return port->gate.inside.empty(); });
    });
    // The port's thread must take the mutex to see `stopping` and finish, so joining with the lock
    // held would deadlock.
    lock.unlock();
    for (const auto& port : ports) {
        if (port->thread.joinable())
            port->thread.join();
    }
    return StatusCode::noError;
}

// MARK: Endpoints

std::vector<EndpointRef> VirtualSystem::sources()
{
    return listEndpoints(true);
}

std::vector<EndpointRef> VirtualSystem::destinations()
{
    return listEndpoints(false);
}

// Keeps the order of `endpoints_`, where new and replugged endpoints are added at the end.
std::vector<EndpointRef> VirtualSystem::listEndpoints(bool isSource) const
{
    std::lock_guard lock(mutex_);
    std::vector<EndpointRef> result;
    for (const Endpoint& endpoint : endpoints_) {
        if (endpoint.isSource == isSource)
            result.push_back(endpoint.ref);
    }
    return result;
}

Status VirtualSystem::uniqueID(EndpointRef endpoint, std::int32_t* outID)
{
    std::lock_guard lock(mutex_);
    if (outID)
        *outID = 0;
    if (auto failure = takeFailure(CallKind::uniqueID))
        return record(CallKind::uniqueID, endpoint, 0, *failure);
    const Endpoint* found = findEndpoint(endpoint);
    if (!found)
        return record(CallKind::uniqueID, endpoint, 0, StatusCode::invalidEndpoint);
    // An endpoint without an ID is told apart by the status alone: `*outID` is 0 then, and an
    // endpoint may also have been added with the ID 0.
    if (!found->uniqueID)
        return record(CallKind::uniqueID, endpoint, 0, StatusCode::unknownProperty);
    if (outID)
        *outID = *found->uniqueID;
    return record(CallKind::uniqueID, endpoint, 0, StatusCode::noError);
}

Status VirtualSystem::displayName(EndpointRef endpoint, std::string* outName)
{
    std::lock_guard lock(mutex_);
    // Unlike `uniqueID`, this leaves the caller's output as it was on every failure.
    if (auto failure = takeFailure(CallKind::displayName))
        return record(CallKind::displayName, endpoint, 0, *failure);
    const Endpoint* found = findEndpoint(endpoint);
    if (!found)
        return record(CallKind::displayName, endpoint, 0, StatusCode::invalidEndpoint);
    if (!found->name)
        return record(CallKind::displayName, endpoint, 0, StatusCode::unknownProperty);
    if (outName)
        *outName = *found->name;
    return record(CallKind::displayName, endpoint, 0, StatusCode::noError);
}

EndpointRef VirtualSystem::addSource(std::optional<std::int32_t> uniqueID, std::optional<std::string> displayName)
{
    return addEndpoint(true, uniqueID, std::move(displayName));
}

EndpointRef VirtualSystem::addDestination(std::optional<std::int32_t> uniqueID, std::optional<std::string> displayName)
{
    return addEndpoint(false, uniqueID, std::move(displayName));
}

EndpointRef VirtualSystem::addEndpoint(bool isSource, std::optional<std::int32_t> uniqueID,
                                       std::optional<std::string> displayName)
{
    EndpointRef ref = 0;
    {
        std::lock_guard lock(mutex_);
        ref = nextRef_++;
        endpoints_.push_back({ref, isSource, uniqueID, std::move(displayName)});
    }
    // Called after the lock is released, as it takes the mutex itself. The callbacks run on this
    // thread before the new handle is returned, and they can already find the endpoint in the
    // lists.
    notifySetupChanged();
    return ref;
}

bool VirtualSystem::removeEndpoint(EndpointRef endpoint)
{
    {
        std::lock_guard lock(mutex_);
        auto found = std::find_if(endpoints_.begin(), endpoints_.end(),
                                  [&](const Endpoint& e) { return e.ref == endpoint; });
        if (found == endpoints_.end())
            return false;
        endpoints_.erase(found);
        // Drops the handle from each port, which ends its connections. Events already queued from
        // this source are still delivered, and what was sent to the endpoint stays readable
        // through `sentTo`.
        for (const auto& entry : ports_) {
            std::erase(entry.second->connections, endpoint);
            std::erase(entry.second->outside, endpoint);
            if (entry.second->destination == endpoint)
                entry.second->destination = 0;
        }
    }
    notifySetupChanged();
    return true;
}

// The handle, the position in the lists and the connections stay as they are. Passing no name
// makes `displayName` answer unknownProperty.
bool VirtualSystem::renameEndpoint(EndpointRef endpoint, std::optional<std::string> displayName)
{
    {
        std::lock_guard lock(mutex_);
        auto found = std::find_if(endpoints_.begin(), endpoints_.end(),
                                  [&](const Endpoint& e) { return e.ref == endpoint; });
        if (found == endpoints_.end())
            return false;
        found->name = std::move(displayName);
    }
    notifySetupChanged();
    return true;
}

// Gives the endpoint a new handle but keeps its unique ID and name, and announces both halves as
// one change. With sources 4 and 5 and 6 as the next handle, replugging 4 leaves 5, 6 in the list.
// Connections are not carried over; an unknown handle gives 0.
EndpointRef VirtualSystem::replugEndpoint(EndpointRef endpoint)
{
    EndpointRef ref = 0;
    {
        std::lock_guard lock(mutex_);
        auto found = std::find_if(endpoints_.begin(), endpoints_.end(),
                                  [&](const Endpoint& e) { return e.ref == endpoint; });
        if (found == endpoints_.end())
            return 0;
        // Copied first, since `found` is no longer valid after the erase.
        Endpoint plugged = *found;
        endpoints_.erase(found);
        for (const auto& entry : ports_) {
            std::erase(entry.second->connections, endpoint);
            std::erase(entry.second->outside, endpoint);
            if (entry.second->destination == endpoint)
                entry.second->destination = 0;
        }
        ref = plugged.ref = nextRef_++;
        endpoints_.push_back(std::move(plugged));
    }
    notifySetupChanged();
    return ref;
}

// Call without the mutex held. It works on a snapshot, because a callback may create or dispose
// clients while the lock is released; a client created meanwhile is not called in this round.
void VirtualSystem::notifySetupChanged()
{
    std::unique_lock lock(mutex_);
    std::vector<std::shared_ptr<Client>> targets;
    for (const auto& entry : clients_)
        targets.push_back(entry.second);
    for (const auto& client : targets) {
        // Asked again for each client, since an earlier callback in this loop may have let one be
        // disposed.
        if (client->gate.closed || !client->onSetupChanged)
            continue;
        // Entered before the lock is released, so a disposal that starts in the gap sees this
        // thread and waits.
        client->gate.enter();
        lock.unlock();
        client->onSetupChanged();
        lock.lock();
        client->gate.leave();
        changed_.notify_all();
    }
}

// MARK: Connections and traffic

Status VirtualSystem::connectSource(PortRef inputPort, EndpointRef source)
{
    return changeConnection(CallKind::connectSource, inputPort, source);
}

Status VirtualSystem::disconnectSource(PortRef inputPort, EndpointRef source)
{
    return changeConnection(CallKind::disconnectSource, inputPort, source);
}

// Both kinds may be repeated: connecting twice keeps one entry, and disconnecting a source that is
// not connected still succeeds. No setup-change callback runs, as the process made the change
// itself.
Status VirtualSystem::changeConnection(CallKind kind, PortRef inputPort, EndpointRef source)
{
    std::lock_guard lock(mutex_);
    if (auto failure = takeFailure(kind))
        return record(kind, inputPort, source, *failure);
    std::shared_ptr<Port> port;
    // noError is 0, so the condition holds just when the lookup failed.
    if (Status status = findPort(inputPort, true, &port))
        return record(kind, inputPort, source, status);
    const Endpoint* endpoint = findEndpoint(source);
    if (!endpoint || !endpoint->isSource)
        return record(kind, inputPort, source, StatusCode::invalidEndpoint);
    std::vector<EndpointRef>& connections = port->connections;
    const bool connected = std::find(connections.begin(), connections.end(), source) != connections.end();
    if (kind == CallKind::connectSource && !connected)
        connections.push_back(source);
    else if (kind == CallKind::disconnectSource)
        std::erase(connections, source);
    // Applies to both kinds. With source 7 only in `outside`, connecting moves it to
    // `connections`, so its events start to arrive, while disconnecting leaves it in neither list.
    std::erase(port->outside, source);
    return record(kind, inputPort, source, StatusCode::noError);
}

Status VirtualSystem::send(PortRef outputPort, EndpointRef destination, const EventList& events)
{
    std::lock_guard lock(mutex_);
    if (auto failure = takeFailure(CallKind::send))
        return record(CallKind::send, outputPort, destination, *failure);
    if (Status status = findPort(outputPort, false, nullptr))
        return record(CallKind::send, outputPort, destination, status);
    const Endpoint* endpoint = findEndpoint(destination);
    if (!endpoint || endpoint->isSource)
        return record(CallKind::send, outputPort, destination, StatusCode::invalidEndpoint);
    // Filed under the destination's handle for `sentTo`; nothing is passed on to an input port.
    // The first send to a destination creates its list.
    sent_[destination].push_back(events);
    return record(CallKind::send, outputPort, destination, StatusCode::noError);
}

// Plays incoming events from a source. Without threaded delivery the callbacks have run by the
// time it returns; with it, they are only queued. A source that no port is connected to still
// gives noError.
Status VirtualSystem::inject(EndpointRef source, const EventList& events)
{
    std::unique_lock lock(mutex_);
    const Endpoint* endpoint = findEndpoint(source);
    if (!endpoint || !endpoint->isSource)
        return StatusCode::invalidEndpoint;
    std::vector<std::shared_ptr<Port>> targets;
    // Looks only at `connections`, so a link in `outside` delivers nothing. The collected pointers
    // keep the ports alive while the lock is released.
    for (const auto& entry : ports_) {
        const auto& connections = entry.second->connections;
        if (std::find(connections.begin(), connections.end(), source) != connections.end())
            targets.push_back(entry.second);
    }

    if (delivery_ == Delivery::threaded) {
        for (const auto& port : targets) {
            port->queue.push_back({events, source});
            // Counted per port, not per call: one list injected into two connected ports adds 2.
            ++undelivered_;
            port->wake.notify_one();
        }
        return StatusCode::noError;
    }

    for (const auto& port : targets) {
        // One callback of a port at a time, also when tests inject from several threads.
        changed_.wait(lock, [&] {
            // The last condition lets a receive callback inject into its own port: the inner
            // callback runs nested instead of waiting for the outer one to end.
            return port->gate.closed || port->gate.inside.empty() || port->gate.holdsCurrentThread();
        });
        // The port may have been disposed during the wait or during an earlier port's callback.
        if (port->gate.closed)
            continue;
        port->gate.enter();
        lock.unlock();
        if (port->onReceive)
            port->onReceive(events, source);
        lock.lock();
        port->gate.leave();
        changed_.notify_all();
    }
    return StatusCode::noError;
}

// Body of an input port's thread: takes one entry at a time, oldest first, and calls the receiver
// with the lock released. It ends only once `closeAndWait` sets `stopping`.
void VirtualSystem::runInputThread(Port& port)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // The condition is tested before sleeping too, so a notification sent while a callback was
        // running is not lost.
        port.wake.wait(lock, [&] { return port.stopping || !port.queue.empty(); });
        if (port.stopping) {
            // What a disposed port had not delivered yet is dropped.
            undelivered_ -= port.queue.size();
            port.queue.clear();
            changed_.notify_all();
            return;
        }
        // Taken out of the queue while the lock is held, as `inject` may add to the queue during
        // the callback.
        Port::Pending delivery = std::move(port.queue.front());
        port.queue.pop_front();
        port.gate.enter();
        lock.unlock();
        if (port.onReceive)
            port.onReceive(delivery.events, delivery.source);
        lock.lock();
        port.gate.leave();
        // Lowered after the callback rather than when the entry leaves the queue, so
        // `waitUntilDelivered` also covers a callback still running.
        --undelivered_;
        changed_.notify_all();
    }
}

// Returns at once without threaded delivery, where nothing raises the count. It must not be called
// from a threaded receive callback, whose own entry is still counted.
void VirtualSystem::waitUntilDelivered()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return undelivered_ == 0; });
}

// MARK: Test controls and read-back

void VirtualSystem::failNextCall(CallKind kind, Status status)
{
    std::lock_guard lock(mutex_);
    // Failures queue up per kind. After notPermitted and then systemGone are set for `send`, the
    // first send returns -8, the second -7, and the third runs normally.
    failures_[kind].push_back(status);
}

std::vector<EventList> VirtualSystem::sentTo(EndpointRef destination) const
{
    std::lock_guard lock(mutex_);
    auto found = sent_.find(destination);
    return found == sent_.end() ? std::vector<EventList>{} : found->second;
}

// Joins the words of all lists in the order sent, so the borders between sends are lost. It takes
// no lock itself because `sentTo` does, and the mutex cannot be locked twice by one thread.
std::vector<std::uint32_t> VirtualSystem::sentWordsTo(EndpointRef destination) const
{
    std::vector<std::uint32_t> words;
    for (const EventList& events : sentTo(destination)) {
        const std::vector<std::uint32_t> more = events.allWords();
        words.insert(words.end(), more.begin(), more.end());
    }
    return words;
}

void VirtualSystem::clearSent()
{
    std::lock_guard lock(mutex_);
    sent_.clear();
}

std::vector<EndpointRef> VirtualSystem::connectedSources(PortRef inputPort)
{
    std::lock_guard lock(mutex_);
    auto found = ports_.find(inputPort);
    if (found == ports_.end())
        return {};
    // A source is never in both lists: connecting it removes it from `outside`, and
    // `connectFromOutside` skips one already present. The joined result has no duplicates.
    std::vector<EndpointRef> connected = found->second->connections;
    connected.insert(connected.end(), found->second->outside.begin(), found->second->outside.end());
    return connected;
}

Status VirtualSystem::connectDestination(PortRef outputPort, EndpointRef destination)
{
    {
        std::lock_guard lock(mutex_);
        std::shared_ptr<Port> port;
        if (Status status = findPort(outputPort, false, &port))
            return status;
        // 0 skips the endpoint check because it means letting go of the present destination.
        if (destination != 0) {
            const Endpoint* endpoint = findEndpoint(destination);
            if (!endpoint || endpoint->isSource)
                return StatusCode::invalidEndpoint;
        }
        port->destination = destination;
    }
    return StatusCode::noError;
}

// Acts as a patchbay would: the link shows up in `connectedSources` and is announced, but carries
// no events until `connectSource` is called. A link that already exists is not added again, though
// the callbacks still run and the result is true.
bool VirtualSystem::connectFromOutside(PortRef inputPort, EndpointRef source)
{
    {
        std::lock_guard lock(mutex_);
        std::shared_ptr<Port> port;
        const Endpoint* endpoint = findEndpoint(source);
        if (findPort(inputPort, true, &port) != StatusCode::noError || !endpoint || !endpoint->isSource)
            return false;
        if (std::find(port->connections.begin(), port->connections.end(), source) == port->connections.end()
            && std::find(port->outside.begin(), port->outside.end(), source) == port->outside.end())
            port->outside.push_back(source);
    }
    notifySetupChanged();
    return true;
}

// Gives 0 for an unknown port as well as for one without a destination.
EndpointRef VirtualSystem::connectedDestination(PortRef outputPort) const
{
    std::lock_guard lock(mutex_);
    auto found = ports_.find(outputPort);
    return found == ports_.end() ? 0 : found->second->destination;
}

std::vector<VirtualSystem::ClientInfo> VirtualSystem::clients() const
{
    std::lock_guard lock(mutex_);
    std::vector<ClientInfo> result;
    for (const auto& entry : clients_)
        result.push_back({entry.first, entry.second->name});
    return result;
}

std::vector<VirtualSystem::PortInfo> VirtualSystem::ports() const
{
    std::lock_guard lock(mutex_);
    std::vector<PortInfo> result;
    for (const auto& entry : ports_)
        result.push_back({entry.first, entry.second->client, entry.second->name, entry.second->isInput});
    return result;
}

std::vector<VirtualSystem::CallRecord> VirtualSystem::calls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}

void VirtualSystem::clearCalls()
{
    std::lock_guard lock(mutex_);
    calls_.clear();
}

// MARK: Helpers (mutex held)

std::optional<Status> VirtualSystem::takeFailure(CallKind kind)
{
    // An empty result means that nothing is queued. A queued 0 still counts as a planned result
    // and ends the call early with noError.
    auto found = failures_.find(kind);
    if (found == failures_.end() || found->second.empty())
        return std::nullopt;
    const Status status = found->second.front();
    found->second.pop_front();
    return status;
}

// Returns the status unchanged, so a call can log and return in one statement. Disposal, `inject`
// and `connectDestination` do not come through here and so are absent from `calls`.
Status VirtualSystem::record(CallKind kind, ObjectRef object, EndpointRef endpoint, Status status)
{
    calls_.push_back({kind, object, endpoint, status});
    return status;
}

// The pointer leads into `endpoints_`, so use it only while the mutex is held; adding or removing
// an endpoint may invalidate it.
const VirtualSystem::Endpoint* VirtualSystem::findEndpoint(EndpointRef ref) const
{
    auto found = std::find_if(endpoints_.begin(), endpoints_.end(), [&](const Endpoint& e) { return e.ref == ref; });
    return found == endpoints_.end() ? nullptr : &*found;
}

// An existing port of the other kind gives wrongPortKind rather than invalidPort. `outPort` may be
// null when only the check matters, as in `send`, and is left untouched on failure.
Status VirtualSystem::findPort(PortRef ref, bool wantInput, std::shared_ptr<Port>* outPort) const
{
    auto found = ports_.find(ref);
    if (found == ports_.end())
        return StatusCode::invalidPort;
    if (found->second->isInput != wantInput)
        return StatusCode::wrongPortKind;
    if (outPort)
        *outPort = found->second;
    return StatusCode::noError;
}

} // namespace PlatformMIDI
