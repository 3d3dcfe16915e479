/*
 * Carries MIDI between the callers' ports and the ALSA sequencer through one kernel client that
 * several layer clients share. Incoming events pass from a receive thread, through time stamping
 * and a per-source converter, to the port's callback; outgoing lists are cut into messages and
 * either sent at once or scheduled on the client's queue. The receive thread also turns the
 * sequencer's announcements into retired endpoints and change notices. Ports, clients and
 * endpoints are guarded by stateMutex_ and the sequencer handle by seqMutex. Where locks nest, the
 * order is deliveryMutex, stateMutex_, seqMutex.
 */
#include "PlatformMIDI/AlsaSystem.h"

#include "PlatformMIDI/AlsaEvents.h"
#include "PlatformMIDI/MessageFraming.h"
#include "PlatformMIDI/UMPConverter.h"

#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace PlatformMIDI {

namespace {

// The sequencer client numbers of this process, whichever system instance made them: the
// process's own clients are never listed.
std::mutex& ownClientsMutex()
{
    // A static inside a function is built on first use and under the language's own guard, so
    // neither the order of global constructors nor two threads arriving together matters.
    static std::mutex mutex;
    return mutex;
}

std::set<int>& ownClients()
{
    static std::set<int> clients;
    return clients;
}

// Copies the set, so that a listing can walk through many ports without holding the mutex.
std::set<int> ownClientsSnapshot()
{
    std::lock_guard lock(ownClientsMutex());
    return ownClients();
}

// The library's default handler prints to stderr; this one swallows the message while a failed
// open is an expected outcome.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Takes the library's negative codes and turns the sign once: -EPERM becomes EPERM and gives
// notPermitted. EBUSY has no case here because the callers that subscribe filter it out first.
// EAGAIN lands in the default, so a send that gave up waiting for room reports internalError.
Status statusFromAlsa(int error)
{
    switch (-error) {
    case ENOENT:
    case EINVAL:
    case ENXIO:
        return StatusCode::invalidEndpoint;
    case EPERM:
    case EACCES:
        return StatusCode::notPermitted;
    case ENODEV:
    case EBADFD:
    case EPIPE:
        return StatusCode::systemGone;
    case ENOMEM:
    case ENOSPC:
        return StatusCode::messageTooLong;
    default:
        return StatusCode::internalError;
    }
}

// The sequencer's own words for an error code.
std::string alsaReason(int error)
{
    return std::string("ALSA sequencer: ") + snd_strerror(error);
}

// Whether the port at the address is still the one of these names.
bool holdsPort(snd_seq_t* seq, int client, int port, const EndpointName& name)
{
    // The caller holds the client's seqMutex. The alloca macros take stack memory that goes when
    // this function returns, so nothing is freed here.
    snd_seq_client_info_t* clientInfo;
    snd_seq_port_info_t* portInfo;
    snd_seq_client_info_alloca(&clientInfo);
    snd_seq_port_info_alloca(&portInfo);
    // The client is asked for first, and a missing client or port ends the chain with false. Both
    // names must match, because a matching address alone does not prove that it is the same
    // device.
    return snd_seq_get_any_client_info(seq, client, clientInfo) >= 0
           && snd_seq_get_any_port_info(seq, client, port, portInfo) >= 0
           && name.clientName == snd_seq_client_info_get_name(clientInfo)
           && name.portName == snd_seq_port_info_get_name(portInfo);
}

} // namespace

struct AlsaSystem::Connection {
    EndpointRef source = 0;
    BytesToUMP converter; // per source: running status and SysEx of one sender never mix with another's
};

// One sequencer port and what it is joined to. Its connections and destination change under
// stateMutex_, whereas lastDue belongs to seqMutex, which scheduleTime holds without the other.
struct AlsaSystem::Port {
    PortRef handle = 0;
    ClientRef client = 0; // the real client
    ClientRef owner = 0;  // the layer client
    int alsaPort = -1;
    bool input = false;
    ReceiveCallback onReceive;
    std::map<std::string, Connection> connections; // by the source's address key
    // An output port's subscription to the destination it sends to: kernel clients (MIDI
    // interfaces, virtual raw MIDI) open their device only for a subscriber, and ignore events
    // sent to them without one. EndpointRef 0: none.
    EndpointRef destination = 0;
    // The address of the subscription made last, kept beside the handle because the kernel is
    // asked to disconnect by address, and the endpoint behind the handle may have been retired by
    // then.
    std::string destinationKey;
    // The latest due time scheduled on the client's queue (under the client's seqMutex): later
    // messages are never scheduled before it, nor sent past it directly.
    std::uint64_t lastDue = 0;
};

namespace {

// A message is scheduled on the queue, not sent directly, while one scheduled before it may
// still wait there for the sequencer's timer.
constexpr std::uint64_t queueSettleNs = 10'000'000;
// Returned by sendLeadNs: 4 ms, in nanoseconds.
constexpr std::uint64_t alsaSendLeadNs = 4'000'000;

// Marks what a port schedules, so that withdrawing takes back only its own.
unsigned char scheduleTag(int alsaPort)
{
    // An event's tag is one byte wide, so the port number is cut to its low eight bits: port 3
    // gives tag 3. send and withdraw must both come through here, or the tags would not match.
    return static_cast<unsigned char>(alsaPort & 0xFF);
}

} // namespace

// The one open sequencer handle with its receive thread. It is held by unique_ptr, so its address
// stays the same when the pointer moves into the map, and the thread can keep a plain reference
// until disposeClient joins it.
struct AlsaSystem::Client {
    ClientRef handle = 0;
    snd_seq_t* seq = nullptr;
    int id = -1;
    int announcePort = -1;
    // The sequencer stamps what reaches the input ports with this queue's real time, at arrival;
    // -1 when no queue was free (then the moment the thread reads an event stands in).
    int queue = -1;
    // Two clocks over the same queue, so that the receive thread can convert stamps without a lock
    // while senders share the other one under seqMutex.
    Alsa::QueueClock clock;     // receive thread only
    Alsa::QueueClock sendClock; // under seqMutex
    // An eventfd that disposeClient writes once to wake the receive thread out of its endless
    // poll.
    int stopFd = -1;
    std::thread thread;
    std::mutex seqMutex;      // calls on `seq` from the main thread and the receive thread
    // A callback runs with this mutex held, and disposePort takes it too, so a callback must not
    // dispose of a port of its own client: the mutex is not recursive.
    std::mutex deliveryMutex; // held while a receive callback of this client's ports runs
};

// Opens the sequencer just to learn whether it is there and closes it again; the handle that is
// used later comes from createClient. Returns null when the sequencer cannot be opened.
std::shared_ptr<AlsaSystem> AlsaSystem::open(PatchbayNames names)
{
    snd_lib_error_set_handler(quietAlsaError);
    snd_seq_t* probe = nullptr;
    const int result = snd_seq_open(&probe, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK);
    if (result >= 0)
        snd_seq_close(probe);
    // Null puts the library's default handler back. The handler is global to the process, so it is
    // replaced just for the length of the call.
    snd_lib_error_set_handler(nullptr);
    if (result < 0)
        return nullptr;
    return std::make_shared<AlsaSystem>(std::move(names));
}

AlsaSystem::AlsaSystem(PatchbayNames names) : BackendSystem("ALSA", std::move(names)) {}

// The layer handles are copied out first: disposeClient takes stateMutex_ itself and changes the
// maps, so it can run neither under the lock nor inside the loop over layerClients_.
AlsaSystem::~AlsaSystem()
{
    std::vector<ClientRef> clients;
    {
        std::lock_guard lock(stateMutex_);
        for (const auto& [layer, real] : layerClients_)
            clients.push_back(layer);
    }
    for (ClientRef client : clients)
        disposeClient(client);
}

// The first layer client opens the sequencer and starts the thread; later ones join what is open.
// `outClient` is zeroed at the start, so a caller that ignores the status still finds 0 after a
// failure.
Status AlsaSystem::createClient(const std::string& name, SetupChangedCallback onSetupChanged, ClientRef* outClient)
{
    if (outClient)
        *outClient = 0;
    const ClientRef layer = handles_.next();
    {
        // A part of the sequencer client that is open already.
        std::lock_guard lock(stateMutex_);
        if (!clients_.empty())
            return joinRealClientLocked(layer, clients_.begin()->first, std::move(onSetupChanged), outClient);
    }
    auto client = std::make_unique<Client>();
    snd_lib_error_set_handler(quietAlsaError);
    const int opened = snd_seq_open(&client->seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK);
    snd_lib_error_set_handler(nullptr);
    if (opened < 0)
        return failed(StatusCode::noMIDISystem, alsaReason(opened));
    // A client name given to the whole system wins over the name the layer asked for.
    snd_seq_set_client_name(client->seq, (names_.clientName.empty() ? name : names_.clientName).c_str());
    // The kernel drops what arrives while the client's input pool is full (200 events unless
    // asked, 20 ms of a flood at ten times a DIN cable's rate): the most it allows.
    snd_seq_set_client_pool_input(client->seq, 2000);
    client->id = snd_seq_client_id(client->seq);
    // Hidden: others can neither subscribe to it nor see it as a MIDI port.
    client->announcePort = snd_seq_create_simple_port(client->seq, "Announcements",
                                                      SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_NO_EXPORT,
                                                      SND_SEQ_PORT_TYPE_APPLICATION);
    // Without this port the client still carries MIDI, but it hears nothing of devices coming and
    // going.
    if (client->announcePort >= 0)
        snd_seq_connect_from(client->seq, client->announcePort, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);
    client->queue = snd_seq_alloc_queue(client->seq);
    // The start command is itself an event that waits in the output buffer, so it needs the drain
    // to reach the kernel. A queue that did not start would give stamps that stand still, hence it
    // is freed and -1 makes arrivalOf and scheduleTime do without one.
    if (client->queue >= 0
        && (snd_seq_start_queue(client->seq, client->queue, nullptr) < 0 || snd_seq_drain_output(client->seq) < 0)) {
        snd_seq_free_queue(client->seq, client->queue);
        client->queue = -1;
    }
    client->stopFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // A negative id is itself an ALSA error code and can be put into words. A failed eventfd
    // reports through errno instead, so the reason stays empty there.
    if (client->id < 0 || client->stopFd < 0) {
        if (client->stopFd >= 0)
            close(client->stopFd);
        const std::string reason = client->id < 0 ? alsaReason(client->id) : std::string();
        snd_seq_close(client->seq);
        return failed(StatusCode::internalError, reason);
    }
    {
        // Entered before the client can be reached through clients_, so that no listing made
        // through it shows its own ports.
        std::lock_guard lock(ownClientsMutex());
        ownClients().insert(client->id);
    }
    client->handle = handles_.next();
    Client* raw = client.get();
    addSetupCallback(layer, std::move(onSetupChanged));
    {
        // The maps are filled before the thread starts, because the thread compares itself with
        // the first entry of clients_ when an announcement comes in.
        std::lock_guard lock(stateMutex_);
        layerClients_[layer] = raw->handle;
        clients_[raw->handle] = std::move(client);
    }
    raw->thread = std::thread([this, raw] { receiveLoop(*raw); });
    if (outClient)
        *outClient = layer;
    return StatusCode::noError;
}

std::vector<PortRef> AlsaSystem::portsOfLocked(ClientRef layerClient) const
{
    return portsOwnedBy(ports_, layerClient);
}

// Takes the layer client away and, when it was the last one on its sequencer client, shuts that
// down in a fixed order: out of the map, wake the thread, join it, close the handles.
Status AlsaSystem::disposeClient(ClientRef layer)
{
    const ClientRef clientRef = releaseLayerClient(layer);
    if (clientRef == 0)
        return StatusCode::invalidClient;
    std::unique_ptr<Client> client;
    bool primaryChanged = false;
    {
        // The sequencer client goes with the last of its parts.
        std::lock_guard lock(stateMutex_);
        if (!forgetLayerClientLocked(layer, clientRef))
            return StatusCode::noError;
        auto it = clients_.find(clientRef);
        if (it == clients_.end())
            return StatusCode::invalidClient;
        // Whether this was the client that applies announcements has to be asked before the erase.
        // With no client left afterwards there is nobody to take over, and the flag is cleared.
        primaryChanged = it == clients_.begin();
        client = std::move(it->second);
        clients_.erase(it);
        primaryChanged = primaryChanged && !clients_.empty();
    }
    // An eventfd takes exactly eight bytes, hence the 64-bit value. stateMutex_ is free by now:
    // the thread may need it to finish a delivery, and joining under it would leave both waiting
    // for each other.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(client->stopFd, &one, sizeof one);
    if (client->thread.joinable())
        client->thread.join();
    // Closed after the join, because the thread polls this descriptor and reads from the sequencer
    // handle until it returns.
    close(client->stopFd);
    snd_seq_close(client->seq);
    {
        std::lock_guard lock(ownClientsMutex());
        // The number leaves the set after the close, so that the client is not listed as a foreign
        // one while it is still open.
        ownClients().erase(client->id);
    }
    // The next client watches the announcements now: what it missed is picked up by a listing.
    if (primaryChanged)
        notifyAll();
    return StatusCode::noError;
}

Status AlsaSystem::createInputPort(ClientRef client, const std::string& name, ReceiveCallback onReceive,
                                   PortRef* outPort)
{
    return createPort(client, name, true, std::move(onReceive), outPort);
}

Status AlsaSystem::createOutputPort(ClientRef client, const std::string& name, PortRef* outPort)
{
    return createPort(client, name, false, {}, outPort);
}

// Makes the kernel port first and the record second, so a refusal leaves nothing to undo.
// stateMutex_ is held throughout, so the receive thread cannot look for the port before it is
// entered.
Status AlsaSystem::createPort(ClientRef layer, const std::string& layerName, bool input, ReceiveCallback onReceive,
                              PortRef* outPort)
{
    if (outPort)
        *outPort = 0;
    const std::string& name = names_.shownPortName(layerName);
    std::lock_guard lock(stateMutex_);
    const ClientRef clientRef = realClientLocked(layer);
    auto it = clients_.find(clientRef);
    if (it == clients_.end())
        return failed(StatusCode::invalidClient, {});
    Client& client = *it->second;
    // Capabilities are seen from the other side: others write into an input port and read from an
    // output port. The SUBS flags let them subscribe as well, which patchbays need.
    const unsigned int capability = input ? SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE
                                          : SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
    int alsaPort;
    {
        snd_seq_port_info_t* info;
        snd_seq_port_info_alloca(&info);
        snd_seq_port_info_set_name(info, name.c_str());
        snd_seq_port_info_set_capability(info, capability);
        snd_seq_port_info_set_type(info, SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        snd_seq_port_info_set_midi_channels(info, 16);
        // Asks the kernel to stamp each event on arrival with the queue's real time. arrivalOf
        // turns that back into a monotonic time, so a late wake-up of the thread does not shift
        // the moment.
        if (input && client.queue >= 0) {
            snd_seq_port_info_set_timestamping(info, 1);
            snd_seq_port_info_set_timestamp_real(info, 1);
            snd_seq_port_info_set_timestamp_queue(info, client.queue);
        }
        std::lock_guard seqLock(client.seqMutex);
        // The call answers 0 or an error and writes the number it chose into `info`, so the port
        // is read from there.
        const int created = snd_seq_create_port(client.seq, info);
        alsaPort = created < 0 ? created : snd_seq_port_info_get_port(info);
    }
    if (alsaPort < 0)
        return failed(statusFromAlsa(alsaPort), alsaReason(alsaPort));
    auto port = std::make_unique<Port>();
    port->handle = handles_.next();
    port->client = clientRef;
    port->owner = layer;
    port->alsaPort = alsaPort;
    port->input = input;
    port->onReceive = std::move(onReceive);
    if (outPort)
        *outPort = port->handle;
    // std::move is just a cast here; the pointer is emptied inside the map's assignment, after
    // port->handle has been read as the key.
    ports_[port->handle] = std::move(port);
    return StatusCode::noError;
}

// deliveryMutex must be taken before stateMutex_, yet the client that owns it can be found only
// under stateMutex_. So the port is looked up, the lock dropped, both taken in order, and the port
// looked up again: one that went in between gives invalidPort.
Status AlsaSystem::disposePort(PortRef portRef)
{
    ClientRef clientRef = 0;
    Client* client = nullptr;
    {
        std::lock_guard lock(stateMutex_);
        auto it = ports_.find(portRef);
        if (it == ports_.end())
            return StatusCode::invalidPort;
        clientRef = it->second->client;
        client = clients_.at(clientRef).get();
    }
    // Waits for a callback of this client in flight; the client itself stays, as only the main
    // thread disposes of clients.
    std::lock_guard delivery(client->deliveryMutex);
    std::lock_guard lock(stateMutex_);
    return disposePortLocked(portRef);
}

// The caller holds stateMutex_. Deleting the kernel port also ends its subscriptions, so they need
// no disconnecting one by one.
Status AlsaSystem::disposePortLocked(PortRef portRef)
{
    auto it = ports_.find(portRef);
    if (it == ports_.end())
        return StatusCode::invalidPort;
    Client& client = *clients_.at(it->second->client);
    {
        std::lock_guard seqLock(client.seqMutex);
        snd_seq_delete_simple_port(client.seq, it->second->alsaPort);
    }
    ports_.erase(it);
    return StatusCode::noError;
}

// Tells an unknown handle from one of the other direction. `out` is written on success alone, and
// the pointer holds while the port stays in ports_.
Status AlsaSystem::portLocked(PortRef handle, bool input, Port** out)
{
    auto it = ports_.find(handle);
    if (it == ports_.end())
        return StatusCode::invalidPort;
    if (it->second->input != input)
        return StatusCode::wrongPortKind;
    *out = it->second.get();
    return StatusCode::noError;
}

// The client that does the work shared by all of them, such as listing and applying announcements:
// the first in the map, or null when there is none.
AlsaSystem::Client* AlsaSystem::primaryLocked()
{
    return clients_.empty() ? nullptr : clients_.begin()->second.get();
}

// Asks the kernel afresh on each call rather than keeping a list. Without a client there is no
// handle to ask through, and the result is empty.
std::vector<EndpointDescription> AlsaSystem::presentEndpointsLocked(bool wantSources)
{
    Client* client = primaryLocked();
    if (!client)
        return {};
    const std::set<int> own = ownClientsSnapshot();
    const Alsa::Direction direction = wantSources ? Alsa::Direction::source : Alsa::Direction::destination;
    std::vector<EndpointDescription> present;
    {
        std::lock_guard seqLock(client->seqMutex);
        snd_seq_client_info_t* clientInfo;
        snd_seq_port_info_t* portInfo;
        snd_seq_client_info_alloca(&clientInfo);
        snd_seq_port_info_alloca(&portInfo);
        // A query returns the next number above the one in the info, so -1 makes it begin at the
        // lowest.
        snd_seq_client_info_set_client(clientInfo, -1);
        while (snd_seq_query_next_client(client->seq, clientInfo) >= 0) {
            const int clientID = snd_seq_client_info_get_client(clientInfo);
            snd_seq_port_info_set_client(portInfo, clientID);
            // Set back for each client, since the info still holds the last port of the one
            // before. A client with ports 0 and 1 answers 0, then 1, then an error that ends the
            // inner loop.
            snd_seq_port_info_set_port(portInfo, -1);
            while (snd_seq_query_next_port(client->seq, portInfo) >= 0) {
                Alsa::PortFacts facts;
                facts.client = clientID;
                facts.port = snd_seq_port_info_get_port(portInfo);
                facts.clientName = snd_seq_client_info_get_name(clientInfo);
                facts.portName = snd_seq_port_info_get_name(portInfo);
                facts.capability = snd_seq_port_info_get_capability(portInfo);
                if (Alsa::isListed(facts, direction, own))
                    present.push_back(Alsa::describe(facts));
            }
        }
    }
    return present;
}

// Subscribes in the kernel and then notes the connection; the receive loop delivers from noted
// sources alone. stateMutex_ is held across both steps, so an event that arrives right after the
// subscription waits for the entry instead of being dropped.
Status AlsaSystem::connectSource(PortRef inputPort, EndpointRef source)
{
    std::lock_guard lock(stateMutex_);
    Port* found = nullptr;
    if (const Status status = portLocked(inputPort, true, &found); status != StatusCode::noError)
        return failed(status, {});
    Port& port = *found;
    const EndpointTable::Entry* entry = endpoints_.sources.findLive(source);
    int sourceClient = 0;
    int sourcePort = 0;
    if (!entry || !Alsa::parseAddressKey(entry->description.key, &sourceClient, &sourcePort))
        return failed(StatusCode::invalidEndpoint, {});
    Client& client = *clients_.at(port.client);
    int result;
    {
        // The name check and the subscription share one hold of seqMutex, so no other call on this
        // handle comes between them.
        std::lock_guard seqLock(client.seqMutex);
        // The kernel hands a freed address to the next port at once: until the announcement of
        // the old one's going is read, the address may name another port.
        if (!holdsPort(client.seq, sourceClient, sourcePort, entry->description.name))
            return failed(StatusCode::invalidEndpoint, {});
        result = snd_seq_connect_from(client.seq, port.alsaPort, sourceClient, sourcePort);
    }
    // EBUSY: the subscription is there already (the same device, seen again under a new handle).
    if (result < 0 && result != -EBUSY)
        return failed(statusFromAlsa(result), alsaReason(result));
    // An address has one entry. If the device came back under a new handle, the entry takes that
    // handle, and the reset drops running status or half a SysEx left from before.
    Connection& connection = port.connections[entry->description.key];
    connection.source = source;
    connection.converter.reset();
    return StatusCode::noError;
}

// Looks among the connections made here first, then tries the kernel for a subscription that a
// patchbay made. In that second case there is no entry to erase.
Status AlsaSystem::disconnectSource(PortRef inputPort, EndpointRef source)
{
    std::lock_guard lock(stateMutex_);
    Port* found = nullptr;
    if (const Status status = portLocked(inputPort, true, &found); status != StatusCode::noError)
        return status;
    Port& port = *found;
    auto connection = std::find_if(port.connections.begin(), port.connections.end(),
                                   [&](const auto& pair) { return pair.second.source == source; });
    int sourceClient = 0;
    int sourcePort = 0;
    if (connection == port.connections.end()) {
        // Perhaps connected from outside.
        const EndpointTable::Entry* entry = endpoints_.sources.findLive(source);
        if (!entry || !Alsa::parseAddressKey(entry->description.key, &sourceClient, &sourcePort))
            return StatusCode::invalidEndpoint;
        Client& client = *clients_.at(port.client);
        std::lock_guard seqLock(client.seqMutex);
        return snd_seq_disconnect_from(client.seq, port.alsaPort, sourceClient, sourcePort) < 0
                   ? StatusCode::invalidEndpoint
                   : StatusCode::noError;
    }
    // The kernel's answer is ignored: if the subscription has gone already, the entry must go all
    // the same. Events still waiting in the input buffer then find no connection and are dropped.
    if (Alsa::parseAddressKey(connection->first, &sourceClient, &sourcePort)) {
        Client& client = *clients_.at(port.client);
        std::lock_guard seqLock(client.seqMutex);
        snd_seq_disconnect_from(client.seq, port.alsaPort, sourceClient, sourcePort);
    }
    port.connections.erase(connection);
    return StatusCode::noError;
}

// The kernel is asked rather than port.connections, so that subscriptions made by other programs
// show up too.
std::vector<EndpointRef> AlsaSystem::connectedSources(PortRef inputPort)
{
    std::lock_guard lock(stateMutex_);
    Port* port = nullptr;
    if (portLocked(inputPort, true, &port) != StatusCode::noError)
        return {};
    Client& client = *clients_.at(port->client);
    // The subscriptions of senders to the port, whoever made them, in the kernel's order (oldest
    // first).
    std::vector<std::string> keys;
    {
        std::lock_guard seqLock(client.seqMutex);
        snd_seq_query_subscribe_t* query;
        snd_seq_query_subscribe_alloca(&query);
        snd_seq_addr_t root;
        // A sequencer address holds client and port in one byte each, hence the casts.
        root.client = static_cast<unsigned char>(client.id);
        root.port = static_cast<unsigned char>(port->alsaPort);
        snd_seq_query_subscribe_set_root(query, &root);
        // WRITE picks the subscriptions that feed the port; the READ type would give those that it
        // feeds.
        snd_seq_query_subscribe_set_type(query, SND_SEQ_QUERY_SUBS_WRITE);
        snd_seq_query_subscribe_set_index(query, 0);
        // The index goes up by one until the kernel has no entry there and the query fails, which
        // is the normal end.
        while (snd_seq_query_port_subscribers(client.seq, query) >= 0) {
            const snd_seq_addr_t* sender = snd_seq_query_subscribe_get_addr(query);
            keys.push_back(Alsa::addressKey(sender->client, sender->port));
            snd_seq_query_subscribe_set_index(query, snd_seq_query_subscribe_get_index(query) + 1);
        }
    }
    std::vector<EndpointRef> connected;
    const std::vector<EndpointRef> listed = endpoints_.sources.liveHandles();
    // Going by the keys keeps the kernel's order, and a sender that is not listed is passed over.
    // With keys 20:0, 14:0, 24:0 and 14:0 unlisted, the result is the handles of 20:0 and 24:0.
    for (const std::string& key : keys) {
        auto it = std::find_if(listed.begin(), listed.end(), [&](EndpointRef handle) {
            return endpoints_.sources.find(handle)->description.key == key;
        });
        if (it != listed.end())
            connected.push_back(*it);
    }
    return connected;
}

// Sets up the subscription ahead of the first message; send does the same when it finds another
// destination. Handle 0 means letting go of the present one.
Status AlsaSystem::connectDestination(PortRef outputPort, EndpointRef destination)
{
    std::lock_guard lock(stateMutex_);
    Port* port = nullptr;
    if (const Status status = portLocked(outputPort, false, &port); status != StatusCode::noError)
        return status;
    Client& client = *clients_.at(port->client);
    if (destination == 0) {
        int oldClient = 0;
        int oldPort = 0;
        if (Alsa::parseAddressKey(port->destinationKey, &oldClient, &oldPort)) {
            std::lock_guard seqLock(client.seqMutex);
            snd_seq_disconnect_to(client.seq, port->alsaPort, oldClient, oldPort);
        }
        // Cleared whether or not the kernel had anything to disconnect, so that the next send
        // subscribes anew.
        port->destination = 0;
        port->destinationKey.clear();
        return StatusCode::noError;
    }
    const EndpointTable::Entry* entry = endpoints_.destinations.findLive(destination);
    int destinationClient = 0;
    int destinationPort = 0;
    if (!entry || !Alsa::parseAddressKey(entry->description.key, &destinationClient, &destinationPort))
        return StatusCode::invalidEndpoint;
    if (port->destination == destination)
        return StatusCode::noError;
    // subscribeLocked clears the port's destination before it tries, so the handle is stored here
    // after success alone and a failure leaves the port without one.
    const Status status = subscribeLocked(client, *port, *entry, destinationClient, destinationPort);
    if (status == StatusCode::noError)
        port->destination = destination;
    return status;
}

// Looks things up under stateMutex_, then sends without it, because waiting for room may take a
// while. The events of one list share a single time, that of its first packet.
Status AlsaSystem::send(PortRef outputPort, EndpointRef destination, const EventList& events)
{
    Client* client = nullptr;
    Port* port = nullptr;
    int sourcePort = -1;
    int destinationClient = 0;
    int destinationPort = 0;
    {
        std::lock_guard lock(stateMutex_);
        if (const Status status = portLocked(outputPort, false, &port); status != StatusCode::noError)
            return status;
        const EndpointTable::Entry* entry = endpoints_.destinations.findLive(destination);
        if (!entry || !Alsa::parseAddressKey(entry->description.key, &destinationClient, &destinationPort))
            return StatusCode::invalidEndpoint;
        // Clients are disposed of on the calling thread only, so the pointer stays good.
        client = clients_.at(port->client).get();
        sourcePort = port->alsaPort;
        // Subscribes on the first message to a destination. Going back and forth between two
        // destinations on one port therefore costs a new subscription at each change.
        if (port->destination != destination) {
            if (const Status status = subscribeLocked(*client, *port, *entry, destinationClient, destinationPort);
                status != StatusCode::noError)
                return status;
            port->destination = destination;
        }
    }
    std::vector<std::uint8_t> bytes;
    umpToBytes(events, bytes);
    snd_seq_real_time_t queueTime{};
    const bool scheduled = scheduleTime(*client, *port, events.empty() ? 0 : events.packets.front().timeStamp,
                                        &queueTime);
    // The handle is non-blocking: when the kernel's pool is full, wait a little for room, never
    // long, and without the handle's lock, so that the receive thread goes on reading meanwhile.
    auto retrying = [&](auto call) {
        // Attempts 0 to 200 make 201 calls with 200 sleeps of 1 ms between them, so a full pool
        // holds the caller for at least 200 ms before -EAGAIN is returned. Other errors return at
        // once.
        for (int attempt = 0;; ++attempt) {
            int result;
            {
                std::lock_guard seqLock(client->seqMutex);
                result = call();
            }
            if (result >= 0 || result != -EAGAIN || attempt == 200)
                return result;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    int result = 0;
    forEachMessage(bytes.data(), bytes.size(), [&](const std::uint8_t* message, std::size_t length) {
        snd_seq_event_t event;
        // After a failure the remaining messages are skipped and the first error is kept. A
        // message that has no event form is passed over, and the next one still goes.
        if (result < 0 || !Alsa::bytesToEvent(message, length, event))
            return;
        snd_seq_ev_set_source(&event, sourcePort);
        snd_seq_ev_set_dest(&event, destinationClient, destinationPort);
        if (scheduled) {
            // The 0 makes the time absolute on the queue rather than counted from now.
            snd_seq_ev_schedule_real(&event, client->queue, 0, &queueTime);
            event.tag = scheduleTag(sourcePort);
        } else {
            snd_seq_ev_set_direct(&event);
        }
        // The output call first fills a buffer inside the library. When that is full, draining
        // makes room, and -EAGAIN is still returned so that the retry puts this event in.
        result = retrying([&] {
            const int written = snd_seq_event_output(client->seq, &event);
            if (written == -EAGAIN)
                snd_seq_drain_output(client->seq);
            return written;
        });
    });
    // Messages may still sit in the library's buffer, so without this last drain a short list
    // might not leave the process.
    if (result >= 0)
        result = retrying([&] { return snd_seq_drain_output(client->seq); });
    return result < 0 ? statusFromAlsa(result) : StatusCode::noError;
}

// Returns true with the queue time filled in when the messages must be scheduled, and false when
// they go out directly, as they also do without a queue or a clock reading.
bool AlsaSystem::scheduleTime(Client& client, Port& port, std::uint64_t due, snd_seq_real_time* queueTime)
{
    if (client.queue < 0)
        return false;
    std::lock_guard seqLock(client.seqMutex);
    const std::uint64_t now = monotonicNowNs();
    // In order: never before what the port scheduled last.
    const std::uint64_t at = std::max(due, port.lastDue);
    // With now at 1,000 ms and no due time, a last one at 995 ms gives 1,005, which is still
    // ahead, so the message queues up behind it. A last one at 980 ms gives 990, and the message
    // goes directly. A due time of 1,010 ms after one of 1,020 ms is raised to 1,020.
    if (at == 0 || at + queueSettleNs <= now)
        return false;
    if (client.sendClock.needsCalibration(now)) {
        snd_seq_queue_status_t* status;
        snd_seq_queue_status_alloca(&status);
        // The narrowest of a few readings: the thread may be put aside in the middle of one.
        for (int reading = 0; reading < 3; ++reading) {
            // The moments before and after enclose the query, and the gap between them bounds the
            // error of the reading. A failed query ends the loop but keeps what earlier readings
            // gave.
            const std::uint64_t before = monotonicNowNs();
            if (snd_seq_get_queue_status(client.seq, client.queue, status) < 0)
                break;
            client.sendClock.calibrate(*snd_seq_queue_status_get_real_time(status), before, monotonicNowNs());
        }
    }
    if (!client.sendClock.calibrated())
        return false;
    // Noted once scheduling is certain; a message that goes out directly leaves the mark as it
    // was.
    port.lastDue = at;
    *queueTime = client.sendClock.queueTimeOf(at);
    return true;
}

// Takes back this port's scheduled messages that are due later than `afterNs` and leaves those of
// the client's other ports alone.
Status AlsaSystem::withdraw(PortRef outputPort, std::uint64_t afterNs)
{
    Client* client = nullptr;
    int alsaPort = -1;
    {
        std::lock_guard lock(stateMutex_);
        Port* port = nullptr;
        if (const Status status = portLocked(outputPort, false, &port); status != StatusCode::noError)
            return failed(status, {});
        client = clients_.at(port->client).get();
        alsaPort = port->alsaPort;
    }
    std::lock_guard seqLock(client->seqMutex);
    // scheduleTime refuses without a queue and without a calibrated clock, so in either case
    // nothing was ever scheduled and there is nothing to take back.
    if (client->queue < 0 || !client->sendClock.calibrated())
        return StatusCode::noError;
    snd_seq_remove_events_t* remove;
    snd_seq_remove_events_alloca(&remove);
    // The conditions are combined: an event must wait for output, lie after the given time and
    // carry the port's tag to be removed.
    snd_seq_remove_events_set_condition(remove,
                                        SND_SEQ_REMOVE_OUTPUT | SND_SEQ_REMOVE_TIME_AFTER | SND_SEQ_REMOVE_TAG_MATCH);
    snd_seq_remove_events_set_queue(remove, client->queue);
    snd_seq_timestamp_t after{};
    // One nanosecond is added so that the boundary itself is kept: for 5,000 the limit is the
    // queue time of 5,001, and a message scheduled for 5,000 with the same clock offset stays.
    after.time = client->sendClock.queueTimeOf(afterNs + 1);
    snd_seq_remove_events_set_time(remove, &after);
    snd_seq_remove_events_set_tag(remove, scheduleTag(alsaPort));
    const int result = snd_seq_remove_events(client->seq, remove);
    return result < 0 ? failed(statusFromAlsa(result), alsaReason(result)) : StatusCode::noError;
}

std::uint64_t AlsaSystem::sendLeadNs()
{
    return alsaSendLeadNs;
}

// The caller holds stateMutex_, while seqMutex is taken here and must be free. On success
// destinationKey is set, and storing the handle is left to the caller.
Status AlsaSystem::subscribeLocked(Client& client, Port& port, const EndpointTable::Entry& entry, int destinationClient,
                                   int destinationPort)
{
    std::lock_guard seqLock(client.seqMutex);
    // One destination a port: the new one takes the old one's place.
    int oldClient = 0;
    int oldPort = 0;
    // A subscription to the same address is kept, and the connect below then answers EBUSY, which
    // counts as success.
    if (!port.destinationKey.empty() && port.destinationKey != entry.description.key
        && Alsa::parseAddressKey(port.destinationKey, &oldClient, &oldPort))
        snd_seq_disconnect_to(client.seq, port.alsaPort, oldClient, oldPort);
    // Forgotten before the steps that can fail, so that after an error the port claims no
    // destination and the next send tries again.
    port.destination = 0;
    port.destinationKey.clear();
    if (!holdsPort(client.seq, destinationClient, destinationPort, entry.description.name))
        return StatusCode::invalidEndpoint;
    const int result = snd_seq_connect_to(client.seq, port.alsaPort, destinationClient, destinationPort);
    // EBUSY: the subscription is there already (the same device, seen again under a new handle).
    if (result < 0 && result != -EBUSY)
        return statusFromAlsa(result);
    port.destinationKey = entry.description.key;
    return StatusCode::noError;
}

// The body of the receive thread. It sleeps in poll, reads until the sequencer has nothing more,
// then tells of changes, and ends when told to stop or when the sequencer fails.
void AlsaSystem::receiveLoop(Client& client)
{
    std::vector<pollfd> descriptors;
    {
        std::lock_guard seqLock(client.seqMutex);
        const int count = snd_seq_poll_descriptors_count(client.seq, POLLIN);
        // Slot 0 is kept for the stop descriptor and the sequencer's own follow from slot 1: a
        // count of 1 gives a vector of 2. A negative count is taken as 0 for the size.
        descriptors.resize(static_cast<std::size_t>(count > 0 ? count : 0) + 1);
        snd_seq_poll_descriptors(client.seq, descriptors.data() + 1, static_cast<unsigned int>(count), POLLIN);
    }
    descriptors[0] = {client.stopFd, POLLIN, 0};
    std::vector<std::uint8_t> bytes;
    EventList list;
    for (;;) {
        const int ready = poll(descriptors.data(), descriptors.size(), -1);
        // A signal may break off the wait; that is no error, and the wait starts again.
        if (ready < 0 && errno == EINTR)
            continue;
        // Stopping comes before reading, so a steady stream of events cannot keep disposeClient
        // waiting in its join for long.
        if (ready < 0 || (descriptors[0].revents & POLLIN) != 0)
            return;
        bool sequencerGone = false;
        for (std::size_t i = 1; i < descriptors.size(); ++i)
            sequencerGone = sequencerGone || (descriptors[i].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
        // Gathered over the whole burst: a device with many ports sends many announcements, and
        // the listeners are told once at the end.
        bool setupChanged = false;
        for (;;) {
            snd_seq_event_t* event = nullptr;
            int result;
            {
                std::lock_guard seqLock(client.seqMutex);
                // The event lies in the library's input buffer and holds until the next read. This
                // thread is the one that reads, so the event may be used after seqMutex is
                // released, and senders get their turn between events.
                result = snd_seq_event_input(client.seq, &event);
            }
            if (result == -EAGAIN)
                break;
            // The kernel reports lost input once and then goes on with what it still holds, so
            // reading continues.
            if (result == -ENOSPC) {
                logDiagnostic("ALSA sequencer input overrun: MIDI events were lost");
                continue;
            }
            if (result < 0 || !event) {
                sequencerGone = result < 0;
                break;
            }
            // Taken before the wait for deliveryMutex, so that a slow callback or a disposal does
            // not make the event look later than it was.
            const std::uint64_t arrival = arrivalOf(client, *event);
            if (event->dest.port == client.announcePort) {
                if (event->source.client != SND_SEQ_CLIENT_SYSTEM)
                    continue;
                // A subscription matters here when its receiving end is this client. In the other
                // branch applyAnnouncement stands left of the ||, so it runs even if a change was
                // noted earlier in the burst; swapped, later exits would not retire their
                // endpoints.
                if (event->type == SND_SEQ_EVENT_PORT_SUBSCRIBED || event->type == SND_SEQ_EVENT_PORT_UNSUBSCRIBED)
                    // Someone connected a sender to one of the ports, or let it go (a patchbay too).
                    setupChanged = setupChanged || event->data.connect.dest.client == client.id;
                else
                    setupChanged = applyAnnouncement(client, event->type, event->data.addr.client,
                                                     event->data.addr.port)
                                   || setupChanged;
                continue;
            }
            bytes.clear();
            if (!Alsa::eventToBytes(*event, bytes))
                continue;
            // Held from the lookup until the callback has returned, so that disposePort cannot
            // free the port in between.
            std::lock_guard delivery(client.deliveryMutex);
            Port* port = nullptr;
            EndpointRef source = 0;
            {
                // Released before the callback runs, so that the callback can call methods that
                // take stateMutex_, such as send.
                std::lock_guard lock(stateMutex_);
                for (auto& [handle, candidate] : ports_)
                    if (candidate->client == client.handle && candidate->alsaPort == event->dest.port)
                        port = candidate.get();
                if (!port || !port->input)
                    continue;
                auto connection = port->connections.find(Alsa::addressKey(event->source.client, event->source.port));
                // Third parties may write to the port directly: only connected sources count.
                if (connection == port->connections.end())
                    continue;
                list.clear();
                // Fed under stateMutex_ because connectSource may reset the same converter from
                // another thread.
                connection->second.converter.feed(bytes.data(), bytes.size(), list, arrival);
                source = connection->second.source;
            }
            if (!list.empty() && port->onReceive)
                port->onReceive(list, source);
        }
        // Acted on after the reading loop. The endpoints are common to all clients, so the first
        // client alone retires them. The thread then ends, and its client stays in the map until
        // disposeClient joins it.
        if (sequencerGone) {
            logDiagnostic("The ALSA sequencer has gone away");
            {
                std::lock_guard lock(stateMutex_);
                if (primaryLocked() == &client)
                    forgetConnectionsLocked(endpoints_.retireAll());
            }
            notifyAll();
            return;
        }
        // Called with no lock held, so that the listeners can ask for endpoints from inside the
        // notice.
        if (setupChanged)
            notifyAll();
    }
}

// Gives the moment an event reached the kernel, as a monotonic time. Without a queue, or for an
// event not stamped by it, the moment of reading takes its place.
std::uint64_t AlsaSystem::arrivalOf(Client& client, const snd_seq_event_t& event)
{
    // Read first because it is also the upper limit for the result: an event cannot have arrived
    // after it was read.
    const std::uint64_t now = monotonicNowNs();
    if (client.queue < 0 || !Alsa::stampedInRealTime(event, client.queue))
        return now;
    if (client.clock.needsCalibration(now)) {
        snd_seq_queue_status_t* status;
        snd_seq_queue_status_alloca(&status);
        // Guards the sequencer handle for the queries; the clock itself needs no lock, as just
        // this thread uses it.
        std::lock_guard seqLock(client.seqMutex);
        // The narrowest of a few readings: the thread may be put aside in the middle of one.
        for (int reading = 0; reading < 3; ++reading) {
            const std::uint64_t before = monotonicNowNs();
            if (snd_seq_get_queue_status(client.seq, client.queue, status) < 0)
                break;
            client.clock.calibrate(*snd_seq_queue_status_get_real_time(status), before, monotonicNowNs());
        }
    }
    return client.clock.monotonicOf(event.time.time, now);
}

// Brings the endpoint table up to date and returns whether the listeners should be told. Clients
// other than the first return false without touching anything.
bool AlsaSystem::applyAnnouncement(Client& client, int type, int addressClient, int addressPort)
{
    std::lock_guard lock(stateMutex_);
    // Every client hears the same announcements; the oldest one applies them for all, so that an
    // endpoint is retired once and every client is told after it was.
    if (primaryLocked() != &client)
        return false;
    const std::string key = Alsa::addressKey(addressClient, addressPort);
    // The colon belongs to the prefix: "2:" fits 2:0 but not 20:0, which a bare "2" would take
    // along.
    const std::string clientPrefix = std::to_string(addressClient) + ":";
    switch (type) {
    case SND_SEQ_EVENT_PORT_EXIT: {
        forgetConnectionsLocked(endpoints_.retireIf([&](const EndpointDescription& d) { return d.key == key; }));
        return true;
    }
    case SND_SEQ_EVENT_CLIENT_EXIT: {
        // rfind from position 0 can match at the start alone, so it is a test for the prefix. One
        // exit retires each endpoint of that client, such as 20:0 and 20:1.
        forgetConnectionsLocked(
            endpoints_.retireIf([&](const EndpointDescription& d) { return d.key.rfind(clientPrefix, 0) == 0; }));
        return true;
    }
    // Nothing is entered here for a new or changed port: true leads to a notice, and a fresh
    // listing finds it.
    case SND_SEQ_EVENT_CLIENT_START:
    case SND_SEQ_EVENT_CLIENT_CHANGE:
    case SND_SEQ_EVENT_PORT_START:
    case SND_SEQ_EVENT_PORT_CHANGE:
        return true;
    default:
        return false;
    }
}

// The caller holds stateMutex_. Ports of each client are searched, not just those of the one that
// heard the news. An output port keeps its destination handle, but send refuses it because the
// endpoint is no longer live.
void AlsaSystem::forgetConnectionsLocked(const std::vector<EndpointRef>& retired)
{
    // A connection ends when its source goes; the kernel has dropped the subscription already.
    for (EndpointRef source : retired)
        for (auto& [handle, port] : ports_)
            std::erase_if(port->connections, [&](const auto& pair) { return pair.second.source == source; });
}

} // namespace PlatformMIDI
