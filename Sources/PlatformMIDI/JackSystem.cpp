#include "PlatformMIDI/JackSystem.h"

#include "PlatformMIDI/MessageFraming.h"
#include "PlatformMIDI/UMPConverter.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <set>
#include <utility>

namespace PlatformMIDI {

namespace {

constexpr std::size_t maxPortsPerClient = 16;
constexpr std::size_t inputRingBytes = 1 << 18; // many cycles of a full port buffer
constexpr std::size_t outputRingBytes = 1 << 16;
// What one cycle writes to an output port at most, counting each event's bookkeeping as a
// server's MIDI buffer does. Some servers drop a cycle's events whole past 32 KiB and tell no
// one; the rest waits in the ring for the next cycles, in order.
constexpr std::size_t cycleByteBudget = 16 * 1024;
constexpr std::size_t eventOverheadBytes = 24;
constexpr auto connectionShowLimit = std::chrono::milliseconds(250);
constexpr auto closeDelay = std::chrono::milliseconds(100); // from a client's shutdown to closing it
using RecordSize = std::uint32_t;                           // each ring record: its size, then the bytes
using RecordStamp = std::uint64_t;                          // input records: the size, the arrival time, the bytes
// Output records: the size, this header, the bytes. `due` is monotonic, 0 for at once; `sequence`
// counts the port's records, so that a withdrawal reaches only what was written before it.
struct OutputHeader {
    std::uint64_t due = 0;
    std::uint64_t sequence = 0;
};
// What the JACK backend adds to a period for the time a message takes from the sender to the ring.
constexpr std::uint64_t sendMarginNs = 4'000'000;

constexpr const char* stoppedReason = "the JACK server has stopped";

void quietJackMessage(const char*) {}

void forwardJackError(const char* message)
{
    logDiagnostic(std::string("JACK: ") + message);
}

// The full names of this process's JACK clients, per server: the process's own clients are
// never listed, whichever system instance made them.
std::mutex& ownClientsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& ownClients()
{
    static std::set<std::string> clients;
    return clients;
}

std::string ownKey(const std::string& server, const std::string& client)
{
    return server + '\n' + client;
}

std::string resolvedServerName(const std::string& serverName)
{
    if (!serverName.empty())
        return serverName;
    const char* fromEnvironment = std::getenv("JACK_DEFAULT_SERVER");
    return fromEnvironment && *fromEnvironment ? fromEnvironment : "default";
}

jack_client_t* openJackClient(const std::string& name, const std::string& serverName,
                              jack_status_t* outStatus = nullptr)
{
    jack_status_t status{};
    const auto options = static_cast<jack_options_t>(JackNoStartServer | JackServerName);
    jack_client_t* client = jack_client_open(name.c_str(), options, &status, serverName.c_str());
    if (outStatus)
        *outStatus = status;
    return client;
}

// What a failed jack_client_open reported, in JACK's words.
std::string jackStatusReason(jack_status_t status, const std::string& serverName)
{
    static constexpr std::pair<int, const char*> meanings[] = {
        {JackInvalidOption, "an invalid or unsupported option"},
        {JackNameNotUnique, "the client name is taken"},
        {JackServerFailed, "unable to connect to the JACK server"},
        {JackServerError, "communication error with the JACK server"},
        {JackNoSuchClient, "no such client"},
        {JackLoadFailure, "unable to load the internal client"},
        {JackInitFailure, "unable to initialize the client"},
        {JackShmFailure, "unable to access shared memory"},
        {JackVersionError, "the client's protocol version does not match the server's"},
        {JackBackendError, "backend error"},
        {JackClientZombie, "the client is a zombie"},
    };
    std::string words;
    for (const auto& [bit, meaning] : meanings) {
        if ((status & bit) == 0)
            continue;
        words += words.empty() ? "" : ", ";
        words += meaning;
    }
    if (words.empty())
        words = "the client could not be opened";
    char code[16];
    std::snprintf(code, sizeof code, "0x%x", unsigned(status));
    return "JACK: " + words + " (server \"" + serverName + "\", status " + code + ")";
}

template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

} // namespace

// What the process callback shares with the other threads. `active` publishes the rest.
struct PortSlot {
    bool reserved = false; // taken by a port (state lock)
    std::atomic<bool> active{false};
    jack_port_t* port = nullptr;
    bool input = false;
    jack_ringbuffer_t* ring = nullptr;
    std::atomic<std::size_t> allowedConnections{0}; // the connections the layer made
    std::atomic<std::uint64_t> lost{0};             // events that found the ring full
    // Output: records written (under the port's send lock), and the last withdrawal: records
    // before `withdrawnBelow` that are due after `withdrawnAfter` are dropped.
    std::uint64_t written = 0;
    std::atomic<std::uint64_t> withdrawnAfter{0};
    std::atomic<std::uint64_t> withdrawnBelow{0};
};

namespace {

bool writeOutputRecord(PortSlot& slot, const std::uint8_t* message, std::size_t length, std::uint64_t due)
{
    const auto size = static_cast<RecordSize>(length);
    if (jack_ringbuffer_write_space(slot.ring) < sizeof size + sizeof(OutputHeader) + size)
        return false;
    const OutputHeader header{due, slot.written++};
    jack_ringbuffer_write(slot.ring, reinterpret_cast<const char*>(&size), sizeof size);
    jack_ringbuffer_write(slot.ring, reinterpret_cast<const char*>(&header), sizeof header);
    jack_ringbuffer_write(slot.ring, reinterpret_cast<const char*>(message), size);
    return true;
}

} // namespace

struct JackSystem::Notification {
    enum class Kind { portRegistered, portUnregistered, portRenamed, connectionChanged };
    ClientRef client = 0;
    Kind kind = Kind::connectionChanged;
    jack_port_id_t port = 0;
};

// Cycles a client's frame time jumped over: from the first frame left out to the frame it ran
// next, and when its process callback saw the jump.
struct SkippedCycles {
    jack_nframes_t from = 0;
    jack_nframes_t to = 0;
    std::uint64_t cycles = 0;
    std::uint64_t seenNs = 0; // monotonic
};

std::uint64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::uint64_t(now.tv_sec) * 1'000'000'000 + std::uint64_t(now.tv_nsec);
}

struct JackSystem::Client {
    JackSystem* system = nullptr;
    ClientRef handle = 0;
    jack_client_t* jack = nullptr; // null once closed after the server dropped it
    std::string requestedName;
    std::string name;
    std::array<PortSlot, maxPortsPerClient> slots;
    std::atomic<bool> inProcess{false};
    std::atomic<std::uint64_t> cycles{0};   // process cycles run, to wait for a new connection
    std::atomic<std::uint64_t> periodNs{0}; // the last cycle's length
    // Cycles the server did not run this client for (its frame time jumped). A graph that runs
    // late skips cycles for every client alike, and those carry no MIDI: jackd reports them as
    // xruns, and PipeWire's show as the same jump in every client. PipeWire also leaves a single
    // client's cycle out while the others run, without a report: what its sources sent then
    // never arrives. The worker tells them apart by the xrun reports and the other clients' frames.
    std::atomic<std::uint64_t> skippedCycles{0};
    std::atomic<std::uint64_t> lostCycles{0}; // written by the worker
    std::array<SkippedCycles, 64> skips{};    // written by the process thread
    std::atomic<std::uint32_t> skipsWritten{0};
    std::atomic<jack_nframes_t> firstFrame{0}; // published by frameSeen
    std::atomic<jack_nframes_t> lastFrame{0};
    std::atomic<bool> frameSeen{false};
    jack_nframes_t lastFrameTime = 0; // process thread only
    bool frameTimeSeen = false;       // process thread only
    // Worker only: the jumps taken from `skips`, judged or still to be.
    struct Judged {
        SkippedCycles skip;
        bool judged = false;
    };
    std::uint32_t skipsRead = 0;
    std::deque<Judged> recentSkips;
    std::atomic<bool> shutDown{false}; // set by JACK when the server drops the client
    // Some libraries (PipeWire's) call the plain shutdown callback also for errors the client
    // survives: the worker takes it as a shutdown only once the process cycles have stopped.
    std::atomic<bool> shutdownSuspected{false};
    std::uint64_t suspectedAtCycle = 0;                   // worker only
    std::chrono::steady_clock::time_point suspectedSince; // worker only
    bool suspicionSeen = false;                           // worker only
    // libjack's channel to the server takes one request at a time: two threads asking at once
    // (the worker and the calling thread) can both wait for the same answer forever.
    std::mutex requestMutex;
    bool dead = false; // the worker has seen shutDown (state lock)
};

struct JackSystem::Port {
    struct Connection {
        EndpointRef source = 0;
        std::string name;
    };

    PortRef handle = 0;
    ClientRef client = 0; // the real client
    ClientRef owner = 0;  // the layer client
    std::size_t slot = 0;
    bool input = false;
    std::string shortName;
    std::string fullName;
    ReceiveCallback onReceive;
    // The connections the layer asked for, in order: the worker keeps them made. What arrives is
    // taken to come from the first.
    std::vector<Connection> connections;
    // Sources others connected to the port (a patchbay), in the order they were seen: kept, and
    // reported to the layer, which takes one as its source or lets it go. Until then nothing is
    // delivered, as the port's buffer cannot tell one source's events from another's.
    std::vector<std::string> outside;
    // Connections the layer is letting go: until they are gone they are neither made again nor
    // taken for one made from outside.
    std::vector<std::string> leaving;

    // Worker only.
    BytesToUMP converter;
    EndpointRef converterSource = 0;
    EventList received;
    std::vector<std::uint8_t> bytes;
    std::uint64_t reportedLost = 0;

    // Output: messages that wait for their destination's connection, or for room in the ring,
    // in the order they were sent. Guarded by sendMutex, as are routedTo and routeReady; the
    // worker alone makes and undoes connections.
    struct Outgoing {
        std::string destination;
        std::vector<std::uint8_t> message;
        std::chrono::steady_clock::time_point sentAt;
        std::uint64_t due = 0;
    };
    std::mutex sendMutex;
    std::deque<Outgoing> pending;
    // The destination to be connected to while nothing waits (empty: none); unset until the layer
    // chooses one, and then what the sends connect stays.
    std::optional<std::string> chosen;
    std::string refused;     // the chosen one that could not be connected
    std::string routedTo;    // the destination the port is connected to for sending
    bool routeReady = false; // and the connection carries data
    // How long the oldest message waited for the connection: those behind it leave that much after
    // they were sent, so that what the sender paced stays paced.
    std::chrono::steady_clock::duration heldFor{};

    // Worker only: the connection being made.
    std::string connecting;
    std::chrono::steady_clock::time_point connectingSince;
    bool connectionShown = false;
    std::uint64_t shownAtCycle = 0;
    // Worker only: when the ring was seen empty before letting the previous destination go.
    bool drainSeen = false;
    std::uint64_t drainedAtCycle = 0;
};

namespace {

// A call that waits for the server's answer.
template <typename Call>
auto request(JackSystem::Client& client, Call call)
{
    std::lock_guard lock(client.requestMutex);
    return call();
}

// A new connection carries data only once the server runs the new graph: let it show, then let
// two cycles pass, so that the first messages are neither written into nor expected from a cycle
// without it.
void waitUntilConnected(JackSystem::Client& client, jack_port_t* ours, const std::string& other)
{
    waitFor([&] { return jack_port_connected_to(ours, other.c_str()) != 0; }, std::chrono::milliseconds(250));
    const std::uint64_t cycle = client.cycles.load();
    waitFor([&] { return client.cycles.load() >= cycle + 2; }, std::chrono::milliseconds(250));
}

// Where this cycle lies on the monotonic clock, so that each input event can be stamped with
// the time of its frame. JACK's own microsecond clock is taken back to the monotonic one through
// a pair of readings made together (both are cheap and safe in the process callback).
struct CycleClock {
    std::uint64_t startNs = 0;
    double nsPerFrame = 0;

    static CycleClock read(jack_client_t* jack, jack_nframes_t frames)
    {
        CycleClock clock;
        jack_nframes_t currentFrames = 0;
        jack_time_t currentUsecs = 0;
        jack_time_t nextUsecs = 0;
        float periodUsecs = 0;
        timespec monotonic{};
        const jack_time_t jackNow = jack_get_time();
        clock_gettime(CLOCK_MONOTONIC, &monotonic);
        const std::int64_t monotonicNs = std::int64_t(monotonic.tv_sec) * 1'000'000'000 + monotonic.tv_nsec;
        if (jack_get_cycle_times(jack, &currentFrames, &currentUsecs, &nextUsecs, &periodUsecs) != 0
            || nextUsecs <= currentUsecs || frames == 0) {
            // No cycle times (between cycles of a stopping server): the time it is read.
            clock.startNs = static_cast<std::uint64_t>(monotonicNs);
            return clock;
        }
        const std::int64_t shift = monotonicNs - std::int64_t(jackNow) * 1000;
        clock.startNs = static_cast<std::uint64_t>(std::int64_t(currentUsecs) * 1000 + shift);
        clock.nsPerFrame = double(nextUsecs - currentUsecs) * 1000.0 / double(frames);
        return clock;
    }

    RecordStamp at(jack_nframes_t frame) const { return startNs + static_cast<std::uint64_t>(nsPerFrame * frame); }

    // The frame of this cycle that holds the monotonic moment `due` (0 for one that has passed),
    // or nothing when it lies in a later cycle. Without cycle times everything is due now.
    std::optional<jack_nframes_t> frameOf(std::uint64_t due, jack_nframes_t frames) const
    {
        if (nsPerFrame <= 0 || due <= startNs)
            return jack_nframes_t(0);
        const double frame = double(due - startNs) / nsPerFrame;
        if (frame >= double(frames))
            return std::nullopt;
        return static_cast<jack_nframes_t>(frame);
    }
};

// Counts the cycles between this one and the client's last one that the server left out, and
// records when for the worker.
void countSkippedCycles(JackSystem::Client& client, jack_nframes_t frames)
{
    const jack_nframes_t frameTime = jack_last_frame_time(client.jack);
    if (client.frameTimeSeen && frames != 0) {
        const jack_nframes_t step = frameTime - client.lastFrameTime;
        // A step of a whole period is the normal case (a change of the period size counts too).
        // A step of none is the same cycle run again after an xrun: nothing was left out.
        if (step != frames && step != 0) {
            const std::uint64_t skipped = step > frames ? (std::uint64_t(step) - frames + frames - 1) / frames : 1;
            client.skippedCycles.fetch_add(skipped, std::memory_order_relaxed);
            const std::uint32_t written = client.skipsWritten.load(std::memory_order_relaxed);
            client.skips[written % client.skips.size()] = {client.lastFrameTime + frames, frameTime, skipped,
                                                           monotonicNs()};
            client.skipsWritten.store(written + 1, std::memory_order_release);
        }
    }
    client.lastFrameTime = frameTime;
    client.lastFrame.store(frameTime, std::memory_order_release);
    if (!client.frameTimeSeen) {
        client.firstFrame.store(frameTime, std::memory_order_relaxed);
        client.frameSeen.store(true, std::memory_order_release);
    }
    client.frameTimeSeen = true;
}

// A MIDI Time Code quarter frame that neither begins nor ends its cycle of eight (whichever
// way the code runs). It waits in the ring with its time stamp for the next wake of the worker:
// nothing acts on it before its cycle completes, and the worker wakes a quarter as often.
bool isInnerQuarterFrame(const jack_midi_data_t* bytes, std::size_t size)
{
    if (size != 2 || bytes[0] != 0xF1)
        return false;
    const int piece = (bytes[1] >> 4) & 0x07;
    return piece != 0 && piece != 7;
}

int processCallback(jack_nframes_t frames, void* argument)
{
    auto* client = static_cast<JackSystem::Client*>(argument);
    client->inProcess.store(true);
    countSkippedCycles(*client, frames);
    if (const jack_nframes_t rate = jack_get_sample_rate(client->jack); rate != 0)
        client->periodNs.store(std::uint64_t(frames) * 1'000'000'000 / rate, std::memory_order_relaxed);
    bool received = false;
    std::optional<CycleClock> cycleClock;
    for (PortSlot& slot : client->slots) {
        if (!slot.active.load())
            continue;
        void* buffer = jack_port_get_buffer(slot.port, frames);
        if (slot.input) {
            const jack_nframes_t count = jack_midi_get_event_count(buffer);
            if (count == 0)
                continue;
            // A connection the layer did not make (a patchbay, jack_connect) cannot be told apart
            // from the source's in the mixed buffer: drop the cycle until the layer has taken it
            // as its source, or let it go.
            if (static_cast<std::size_t>(jack_port_connected(slot.port)) > slot.allowedConnections.load())
                continue;
            if (!cycleClock)
                cycleClock = CycleClock::read(client->jack, frames);
            for (jack_nframes_t i = 0; i < count; ++i) {
                jack_midi_event_t event;
                if (jack_midi_event_get(&event, buffer, i) != 0)
                    continue;
                const RecordSize size = static_cast<RecordSize>(event.size);
                const RecordStamp stamp = cycleClock->at(event.time);
                if (jack_ringbuffer_write_space(slot.ring) < sizeof size + sizeof stamp + size) {
                    slot.lost.fetch_add(1, std::memory_order_relaxed);
                    continue;
                }
                jack_ringbuffer_write(slot.ring, reinterpret_cast<const char*>(&size), sizeof size);
                jack_ringbuffer_write(slot.ring, reinterpret_cast<const char*>(&stamp), sizeof stamp);
                jack_ringbuffer_write(slot.ring, reinterpret_cast<const char*>(event.buffer), size);
                received = received || !isInnerQuarterFrame(event.buffer, event.size);
            }
        } else {
            // Output buffers hold garbage from the last cycle until cleared.
            jack_midi_clear_buffer(buffer);
            const std::size_t capacity = jack_midi_max_event_size(buffer);
            std::size_t budget = cycleByteBudget;
            bool first = true;
            RecordSize size = 0;
            OutputHeader header;
            constexpr std::size_t headBytes = sizeof size + sizeof header;
            std::array<char, headBytes> head{};
            const std::uint64_t withdrawnBelow = slot.withdrawnBelow.load(std::memory_order_acquire);
            const std::uint64_t withdrawnAfter = slot.withdrawnAfter.load(std::memory_order_acquire);
            // A cycle's events go in order: one never stands before the one written ahead of it.
            jack_nframes_t offset = 0;
            while (jack_ringbuffer_read_space(slot.ring) >= headBytes) {
                jack_ringbuffer_peek(slot.ring, head.data(), headBytes);
                std::memcpy(&size, head.data(), sizeof size);
                std::memcpy(&header, head.data() + sizeof size, sizeof header);
                if (jack_ringbuffer_read_space(slot.ring) < headBytes + size)
                    break;
                // Too big for any port buffer (dropped rather than blocking everything behind it),
                // or taken back.
                if (size > capacity || (header.sequence < withdrawnBelow && header.due > withdrawnAfter)) {
                    jack_ringbuffer_read_advance(slot.ring, headBytes + size);
                    continue;
                }
                if (header.due != 0) {
                    if (!cycleClock)
                        cycleClock = CycleClock::read(client->jack, frames);
                    const std::optional<jack_nframes_t> frame = cycleClock->frameOf(header.due, frames);
                    if (!frame)
                        break; // due in a later cycle, and so is everything behind it
                    offset = std::max(offset, *frame);
                }
                // One event always goes, so that a message above the budget still leaves.
                const std::size_t cost = size + eventOverheadBytes;
                if (!first && cost > budget)
                    break; // the rest goes out in the next cycles
                if (size > jack_midi_max_event_size(buffer))
                    break; // the rest goes out in the next cycle
                budget -= std::min(cost, budget);
                first = false;
                jack_midi_data_t* data = jack_midi_event_reserve(buffer, offset, size);
                if (!data)
                    break;
                jack_ringbuffer_read_advance(slot.ring, headBytes);
                jack_ringbuffer_read(slot.ring, reinterpret_cast<char*>(data), size);
            }
        }
    }
    client->inProcess.store(false);
    client->cycles.fetch_add(1, std::memory_order_relaxed);
    if (received)
        client->system->wake();
    return 0;
}

void portRegistrationCallback(jack_port_id_t port, int registered, void* argument)
{
    auto* client = static_cast<JackSystem::Client*>(argument);
    JackSystem::Notification notification;
    notification.client = client->handle;
    notification.kind = registered ? JackSystem::Notification::Kind::portRegistered
                                   : JackSystem::Notification::Kind::portUnregistered;
    notification.port = port;
    client->system->post(notification);
}

void portRenameCallback(jack_port_id_t port, const char*, const char*, void* argument)
{
    auto* client = static_cast<JackSystem::Client*>(argument);
    JackSystem::Notification notification;
    notification.client = client->handle;
    notification.kind = JackSystem::Notification::Kind::portRenamed;
    notification.port = port;
    client->system->post(notification);
}

void portConnectCallback(jack_port_id_t, jack_port_id_t, int, void* argument)
{
    auto* client = static_cast<JackSystem::Client*>(argument);
    JackSystem::Notification notification;
    notification.client = client->handle;
    notification.kind = JackSystem::Notification::Kind::connectionChanged;
    client->system->post(notification);
}

int graphOrderCallback(void* argument)
{
    // Also when a client becomes active, which connections to it wait for.
    portConnectCallback(0, 0, 0, argument);
    return 0;
}

int xrunCallback(void* argument)
{
    static_cast<JackSystem::Client*>(argument)->system->noteXRun(monotonicNs());
    return 0;
}

void shutdownCallback(void* argument)
{
    auto* client = static_cast<JackSystem::Client*>(argument);
    client->shutdownSuspected.store(true);
    client->system->wake();
}

void infoShutdownCallback(jack_status_t, const char*, void* argument)
{
    auto* client = static_cast<JackSystem::Client*>(argument);
    client->shutDown.store(true);
    client->system->wake();
}

} // namespace

std::shared_ptr<JackSystem> JackSystem::open(const std::string& serverName, PatchbayNames names)
{
    const std::string server = resolvedServerName(serverName);
    // libjack reports a missing server on standard error; that is an answer here, not an error.
    jack_set_error_function(quietJackMessage);
    jack_set_info_function(quietJackMessage);
    jack_client_t* probe = openJackClient("VeskerAutomation Probe", server);
    if (probe)
        jack_client_close(probe);
    jack_set_error_function(forwardJackError);
    if (!probe)
        return nullptr;
    return std::make_shared<JackSystem>(server, std::move(names));
}

JackSystem::JackSystem(std::string serverName, PatchbayNames names)
    : BackendSystem("JACK", std::move(names))
    , serverName_(resolvedServerName(serverName))
{
    sem_init(&wake_, 0, 0);
    worker_ = std::thread([this] { workerLoop(); });
}

JackSystem::~JackSystem()
{
    std::vector<ClientRef> clients;
    {
        std::lock_guard lock(stateMutex_);
        for (const auto& [layer, real] : layerClients_)
            clients.push_back(layer);
    }
    for (ClientRef client : clients)
        disposeClient(client);
    stopping_.store(true);
    wake();
    worker_.join();
    sem_destroy(&wake_);
}

void JackSystem::post(const Notification& notification)
{
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(notification);
    }
    wake();
}

void JackSystem::wake()
{
    sem_post(&wake_);
}

bool JackSystem::openJack(Client& client, jack_status_t* status)
{
    client.jack = openJackClient(client.requestedName, serverName_, status);
    if (!client.jack)
        return false;
    client.name = jack_get_client_name(client.jack);
    jack_set_process_callback(client.jack, processCallback, &client);
    jack_set_port_registration_callback(client.jack, portRegistrationCallback, &client);
    jack_set_port_rename_callback(client.jack, portRenameCallback, &client);
    jack_set_port_connect_callback(client.jack, portConnectCallback, &client);
    jack_set_graph_order_callback(client.jack, graphOrderCallback, &client);
    jack_set_xrun_callback(client.jack, xrunCallback, &client);
    // Some servers' libraries call only one of the two; the handler only records and wakes, so
    // hearing both is harmless.
    jack_on_shutdown(client.jack, shutdownCallback, &client);
    jack_on_info_shutdown(client.jack, infoShutdownCallback, &client);
    std::lock_guard lock(ownClientsMutex());
    ownClients().insert(ownKey(serverName_, client.name));
    return true;
}

Status JackSystem::createClient(const std::string& name, SetupChangedCallback onSetupChanged, ClientRef* outClient)
{
    if (outClient)
        *outClient = 0;
    const ClientRef layer = handles_.next();
    {
        // A part of the JACK client that is open already, also while the server is away (the
        // client is opened again with its ports once one answers).
        std::lock_guard lock(stateMutex_);
        if (!clients_.empty())
            return joinRealClientLocked(layer, clients_.begin()->first, std::move(onSetupChanged), outClient);
    }
    auto client = std::make_unique<Client>();
    client->system = this;
    client->handle = handles_.next();
    client->requestedName = names_.clientName.empty() ? name : names_.clientName;
    jack_status_t status{};
    if (!openJack(*client, &status))
        return failed(StatusCode::noMIDISystem, jackStatusReason(status, serverName_));
    addSetupCallback(layer, std::move(onSetupChanged));
    if (jack_activate(client->jack) != 0) {
        removeSetupCallback(layer);
        {
            std::lock_guard lock(ownClientsMutex());
            ownClients().erase(ownKey(serverName_, client->name));
        }
        jack_client_close(client->jack);
        return failed(StatusCode::systemGone, "JACK: the client could not be activated");
    }
    {
        std::lock_guard lock(stateMutex_);
        layerClients_[layer] = client->handle;
        clients_[client->handle] = std::move(client);
    }
    // The worker takes the oldest client's reports as the ones that count, and learns the names
    // of the ports that exist already when that client changes.
    wake();
    if (outClient)
        *outClient = layer;
    return StatusCode::noError;
}

std::vector<PortRef> JackSystem::portsOfLocked(ClientRef layerClient) const
{
    return portsOwnedBy(ports_, layerClient);
}

Status JackSystem::disposeClient(ClientRef layer)
{
    const ClientRef clientRef = releaseLayerClient(layer);
    if (clientRef == 0)
        return StatusCode::invalidClient;
    {
        // The JACK client goes with the last of its parts.
        std::lock_guard lock(stateMutex_);
        if (!forgetLayerClientLocked(layer, clientRef))
            return StatusCode::noError;
    }
    std::lock_guard calls(callMutex_);
    std::unique_ptr<Client> client;
    {
        std::lock_guard lock(stateMutex_);
        auto it = clients_.find(clientRef);
        if (it == clients_.end())
            return StatusCode::invalidClient;
        client = std::move(it->second);
        clients_.erase(it);
    }
    // Closing also after a shutdown frees what libjack keeps for the client; its threads are gone
    // once this returns, so nothing reaches `client` afterwards.
    if (client->jack) {
        if (!client->shutDown.load())
            jack_deactivate(client->jack);
        jack_client_close(client->jack);
        std::lock_guard lock(ownClientsMutex());
        ownClients().erase(ownKey(serverName_, client->name));
    }
    {
        // Its threads are gone: its counts are final, and the system's totals keep them.
        std::lock_guard lock(stateMutex_);
        closedSkippedCycles_ += client->skippedCycles.load(std::memory_order_relaxed);
        closedLostCycles_ += client->lostCycles.load(std::memory_order_relaxed);
    }
    {
        // Reports of the closed client may still be queued.
        std::lock_guard lock(queueMutex_);
        std::erase_if(queue_, [&](const Notification& n) { return n.client == clientRef; });
    }
    wake();
    return StatusCode::noError;
}

std::uint64_t JackSystem::lostCycles()
{
    return sumOverClients(&Client::lostCycles, closedLostCycles_);
}

std::string JackSystem::absenceReason()
{
    std::lock_guard lock(stateMutex_);
    return serverGoneReported_ ? stoppedReason : std::string();
}

std::uint64_t JackSystem::skippedCycles()
{
    return sumOverClients(&Client::skippedCycles, closedSkippedCycles_);
}

std::uint64_t JackSystem::sumOverClients(std::atomic<std::uint64_t> Client::*count, const std::uint64_t& closed)
{
    std::lock_guard lock(stateMutex_);
    std::uint64_t total = closed;
    for (const auto& [handle, client] : clients_)
        total += ((*client).*count).load(std::memory_order_relaxed);
    return total;
}

std::string JackSystem::jackClientName(ClientRef layer)
{
    std::lock_guard lock(stateMutex_);
    auto it = clients_.find(realClientLocked(layer));
    return it == clients_.end() ? std::string() : it->second->name;
}

Status JackSystem::createInputPort(ClientRef client, const std::string& name, ReceiveCallback onReceive,
                                   PortRef* outPort)
{
    return createPort(client, name, true, std::move(onReceive), outPort);
}

Status JackSystem::createOutputPort(ClientRef client, const std::string& name, PortRef* outPort)
{
    return createPort(client, name, false, {}, outPort);
}

Status JackSystem::createPort(ClientRef layer, const std::string& layerName, bool input, ReceiveCallback onReceive,
                              PortRef* outPort)
{
    if (outPort)
        *outPort = 0;
    const std::string& name = names_.shownPortName(layerName);
    std::lock_guard calls(callMutex_);
    Client* client = nullptr;
    PortSlot* slot = nullptr;
    ClientRef clientRef = 0;
    {
        std::lock_guard lock(stateMutex_);
        clientRef = realClientLocked(layer);
        auto it = clients_.find(clientRef);
        if (it == clients_.end())
            return failed(StatusCode::invalidClient, {});
        client = it->second.get();
        if (client->dead || client->shutDown.load())
            return failed(StatusCode::systemGone, stoppedReason);
        auto free = std::find_if(client->slots.begin(), client->slots.end(),
                                 [](const PortSlot& s) { return !s.reserved; });
        if (free == client->slots.end())
            return failed(StatusCode::internalError,
                          "the client has no port left (" + std::to_string(maxPortsPerClient) + " at most)");
        slot = &*free;
        slot->reserved = true;
    }
    // Calls that wait for the server are made without the lock, so that the worker never waits
    // behind them with MIDI in hand. Clients are disposed of on this thread only.
    jack_port_t* jackPort = request(*client, [&] {
        return jack_port_register(client->jack, name.c_str(), JACK_DEFAULT_MIDI_TYPE,
                                  input ? JackPortIsInput : JackPortIsOutput, 0);
    });
    jack_ringbuffer_t* ring = jackPort ? jack_ringbuffer_create(input ? inputRingBytes : outputRingBytes) : nullptr;
    std::lock_guard lock(stateMutex_);
    if (!ring) {
        if (jackPort)
            request(*client, [&] { return jack_port_unregister(client->jack, jackPort); });
        slot->reserved = false;
        if (client->shutDown.load())
            return failed(StatusCode::systemGone, stoppedReason);
        return failed(StatusCode::internalError, jackPort ? "JACK: no memory for the port's buffer"
                                                          : "JACK: the port \"" + name + "\" could not be registered");
    }
    jack_ringbuffer_mlock(ring);
    auto port = std::make_unique<Port>();
    port->handle = handles_.next();
    port->client = clientRef;
    port->owner = layer;
    port->slot = static_cast<std::size_t>(slot - client->slots.data());
    port->input = input;
    port->shortName = name;
    port->fullName = jack_port_name(jackPort);
    port->onReceive = std::move(onReceive);
    slot->port = jackPort;
    slot->input = input;
    slot->ring = ring;
    slot->allowedConnections.store(0);
    slot->lost.store(0);
    slot->active.store(true);
    if (outPort)
        *outPort = port->handle;
    ports_[port->handle] = std::move(port);
    return StatusCode::noError;
}

Status JackSystem::disposePort(PortRef portRef)
{
    std::lock_guard calls(callMutex_);
    std::unique_ptr<Port> port;
    Client* client = nullptr;
    {
        // Waits for a receive callback in flight; none starts once the port is out of the map.
        std::lock_guard delivery(deliveryMutex_);
        std::lock_guard lock(stateMutex_);
        auto it = ports_.find(portRef);
        if (it == ports_.end())
            return StatusCode::invalidPort;
        port = std::move(it->second);
        ports_.erase(it);
        client = clients_.at(port->client).get();
        client->slots[port->slot].active.store(false);
        // A cycle that saw the slot active may still be using it; the next one will not.
        waitFor([&] { return !client->inProcess.load(); }, std::chrono::seconds(2));
    }
    PortSlot& slot = client->slots[port->slot];
    {
        std::lock_guard sending(port->sendMutex);
        if (!client->shutDown.load())
            request(*client, [&] { return jack_port_unregister(client->jack, slot.port); });
        jack_ringbuffer_free(slot.ring);
    }
    std::lock_guard lock(stateMutex_);
    slot.ring = nullptr;
    slot.port = nullptr;
    slot.reserved = false;
    return StatusCode::noError;
}

Status JackSystem::portLocked(PortRef handle, bool input, Port** out)
{
    auto it = ports_.find(handle);
    if (it == ports_.end())
        return StatusCode::invalidPort;
    if (it->second->input != input)
        return StatusCode::wrongPortKind;
    *out = it->second.get();
    return StatusCode::noError;
}

JackSystem::Client* JackSystem::primaryLocked()
{
    for (auto& [handle, client] : clients_)
        if (!client->dead)
            return client.get();
    return nullptr;
}

std::vector<EndpointDescription> JackSystem::presentEndpointsLocked(bool wantSources)
{
    Client* client = primaryLocked();
    if (!client || client->shutDown.load())
        return {};
    std::set<std::string> own;
    {
        std::lock_guard lock(ownClientsMutex());
        own = ownClients();
    }
    std::vector<EndpointDescription> present;
    // A source is a port others read from: a JACK output port; a destination a JACK input port.
    const char** names = jack_get_ports(client->jack, nullptr, JACK_DEFAULT_MIDI_TYPE,
                                        wantSources ? JackPortIsOutput : JackPortIsInput);
    for (const char** name = names; name && *name; ++name) {
        const std::string fullName = *name;
        const std::size_t colon = fullName.find(':');
        if (colon == std::string::npos)
            continue;
        EndpointDescription description;
        description.key = fullName;
        description.name = {fullName.substr(0, colon), fullName.substr(colon + 1)};
        description.displayName = fullName;
        if (own.count(ownKey(serverName_, description.name.clientName)) != 0)
            continue;
        present.push_back(std::move(description));
    }
    if (names)
        jack_free(names);
    return present;
}

Status JackSystem::connectSource(PortRef inputPort, EndpointRef source)
{
    std::lock_guard calls(callMutex_);
    Client* client = nullptr;
    jack_port_t* jackPort = nullptr;
    std::string sourceName;
    std::string portName;
    bool known = false;
    {
        std::lock_guard lock(stateMutex_);
        Port* port = nullptr;
        if (const Status status = portLocked(inputPort, true, &port); status != StatusCode::noError)
            return failed(status, {});
        client = clients_.at(port->client).get();
        if (client->dead || client->shutDown.load())
            return failed(StatusCode::systemGone, stoppedReason);
        const EndpointTable::Entry* entry = endpoints_.sources.findLive(source);
        if (!entry)
            return failed(StatusCode::invalidEndpoint, {});
        PortSlot& slot = client->slots[port->slot];
        jackPort = slot.port;
        sourceName = entry->description.key;
        portName = port->fullName;
        std::erase_if(port->connections,
                      [&](const Port::Connection& c) { return !endpoints_.sources.findLive(c.source); });
        known = std::any_of(port->connections.begin(), port->connections.end(),
                            [&](const Port::Connection& c) { return c.source == source; });
        if (!known) {
            // Counted before the connection exists, so that neither the process callback nor the
            // worker takes it for a stranger's.
            port->connections.push_back({source, sourceName});
            slot.allowedConnections.store(port->connections.size());
        }
        std::erase(port->outside, sourceName);
    }
    // Without the lock (see createPort); ports and clients are disposed of on this thread only.
    const int result = request(*client,
                               [&] { return jack_connect(client->jack, sourceName.c_str(), portName.c_str()); });
    if (result == 0 || result == EEXIST) {
        waitUntilConnected(*client, jackPort, sourceName);
        return StatusCode::noError;
    }
    std::lock_guard lock(stateMutex_);
    // JACK refuses connections to a client that has registered its ports but is not active yet,
    // as clients are between the two steps of starting, and a library may not know a port yet
    // that its server has just reported: while the source is there or listed, the worker tries
    // again until it works or the source goes.
    if (!client->shutDown.load()
        && (jack_port_by_name(client->jack, sourceName.c_str()) || endpoints_.sources.findLive(source))) {
        connectionsWaiting_ = true;
        wake();
        return StatusCode::noError;
    }
    Port* port = nullptr;
    if (!known && portLocked(inputPort, true, &port) == StatusCode::noError) {
        std::erase_if(port->connections, [&](const Port::Connection& c) { return c.source == source; });
        client->slots[port->slot].allowedConnections.store(port->connections.size());
    }
    if (client->shutDown.load())
        return failed(StatusCode::systemGone, stoppedReason);
    return failed(StatusCode::invalidEndpoint, "JACK: cannot connect " + sourceName + " to " + portName);
}

Status JackSystem::disconnectSource(PortRef inputPort, EndpointRef source)
{
    std::lock_guard calls(callMutex_);
    Client* client = nullptr;
    std::string sourceName;
    std::string portName;
    {
        std::lock_guard lock(stateMutex_);
        Port* port = nullptr;
        if (const Status status = portLocked(inputPort, true, &port); status != StatusCode::noError)
            return status;
        auto connection = std::find_if(port->connections.begin(), port->connections.end(),
                                       [&](const Port::Connection& c) { return c.source == source; });
        if (connection != port->connections.end()) {
            sourceName = connection->name;
            port->connections.erase(connection);
        } else if (const EndpointTable::Entry* entry = endpoints_.sources.findLive(source);
                   entry && std::erase(port->outside, entry->description.key) != 0) {
            sourceName = entry->description.key; // connected from outside
        } else {
            return StatusCode::invalidEndpoint;
        }
        portName = port->fullName;
        client = clients_.at(port->client).get();
        // From here the process callback drops what still comes through it.
        client->slots[port->slot].allowedConnections.store(port->connections.size());
        port->leaving.push_back(sourceName);
    }
    if (!client->shutDown.load())
        request(*client, [&] { return jack_disconnect(client->jack, sourceName.c_str(), portName.c_str()); });
    std::lock_guard lock(stateMutex_);
    Port* port = nullptr;
    if (portLocked(inputPort, true, &port) == StatusCode::noError)
        if (auto it = std::find(port->leaving.begin(), port->leaving.end(), sourceName); it != port->leaving.end())
            port->leaving.erase(it);
    return StatusCode::noError;
}

std::vector<EndpointRef> JackSystem::connectedSources(PortRef inputPort)
{
    std::lock_guard lock(stateMutex_);
    Port* port = nullptr;
    if (portLocked(inputPort, true, &port) != StatusCode::noError)
        return {};
    std::vector<EndpointRef> connected;
    for (const Port::Connection& connection : port->connections)
        if (endpoints_.sources.findLive(connection.source))
            connected.push_back(connection.source);
    const std::vector<EndpointRef> listed = endpoints_.sources.liveHandles();
    for (const std::string& name : port->outside) {
        auto it = std::find_if(listed.begin(), listed.end(), [&](EndpointRef handle) {
            return endpoints_.sources.find(handle)->description.key == name;
        });
        if (it != listed.end())
            connected.push_back(*it);
    }
    return connected;
}

Status JackSystem::outputLocked(PortRef outputPort, EndpointRef destination, Port*& port, Client*& client,
                                std::string& destinationName)
{
    if (const Status status = portLocked(outputPort, false, &port); status != StatusCode::noError)
        return status;
    client = clients_.at(port->client).get();
    if (client->dead || client->shutDown.load())
        return StatusCode::systemGone;
    destinationName.clear();
    if (destination == 0)
        return StatusCode::noError;
    const EndpointTable::Entry* entry = endpoints_.destinations.findLive(destination);
    if (!entry)
        return StatusCode::invalidEndpoint;
    destinationName = entry->description.key;
    return StatusCode::noError;
}

Status JackSystem::connectDestination(PortRef outputPort, EndpointRef destination)
{
    Port* port = nullptr;
    Client* client = nullptr;
    std::string name;
    {
        std::lock_guard lock(stateMutex_);
        // No destination (0) lets the chosen one go.
        if (const Status status = outputLocked(outputPort, destination, port, client, name);
            status != StatusCode::noError)
            return status;
    }
    {
        // The worker makes the connection (see serviceOutput); ports are disposed of on this
        // thread only.
        std::lock_guard sending(port->sendMutex);
        jack_port_t* jackPort = client->slots[port->slot].port;
        if (!jackPort)
            return StatusCode::systemGone;
        if (port->routeReady && !name.empty() && port->routedTo == name
            && !jack_port_connected_to(jackPort, name.c_str()))
            port->routeReady = false; // the destination went and came back: connect again
        port->chosen = name;
        port->refused.clear();
    }
    outputsWaiting_.store(true);
    wake();
    return StatusCode::noError;
}

Status JackSystem::send(PortRef outputPort, EndpointRef destination, const EventList& events)
{
    Port* port = nullptr;
    Client* client = nullptr;
    std::string destinationName;
    {
        std::lock_guard lock(stateMutex_);
        if (const Status status = outputLocked(outputPort, destination, port, client, destinationName);
            status != StatusCode::noError)
            return status;
        if (destination == 0)
            return StatusCode::invalidEndpoint;
    }
    std::vector<std::uint8_t> bytes;
    umpToBytes(events, bytes);
    const std::uint64_t due = events.empty() ? 0 : events.packets.front().timeStamp;
    Status status = StatusCode::noError;
    forEachMessage(bytes.data(), bytes.size(), [&](const std::uint8_t*, std::size_t length) {
        if (sizeof(RecordSize) + sizeof(OutputHeader) + length > outputRingBytes - 1)
            status = StatusCode::messageTooLong;
    });
    if (status != StatusCode::noError)
        return status;

    // Ports and clients are disposed of on the calling thread only, so both pointers stay good.
    // Nothing here waits for the server: a connection still to be made, or a full ring, leaves
    // the messages queued for the worker.
    bool queued = false;
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard sending(port->sendMutex);
        PortSlot& slot = client->slots[port->slot];
        jack_port_t* jackPort = slot.port;
        if (!jackPort)
            return StatusCode::systemGone; // the server dropped the client a moment ago
        if (port->routeReady && port->routedTo == destinationName
            && !jack_port_connected_to(jackPort, destinationName.c_str()))
            port->routeReady = false; // the destination went and came back: connect again
        bool direct = port->pending.empty() && port->routeReady && port->routedTo == destinationName;
        forEachMessage(bytes.data(), bytes.size(), [&](const std::uint8_t* message, std::size_t length) {
            direct = direct && writeOutputRecord(slot, message, length, due);
            if (!direct) {
                port->pending.push_back(
                    {destinationName, std::vector<std::uint8_t>(message, message + length), now, due});
                queued = true;
            }
        });
    }
    if (queued) {
        outputsWaiting_.store(true);
        wake();
    }
    return StatusCode::noError;
}

Status JackSystem::withdraw(PortRef outputPort, std::uint64_t afterNs)
{
    Port* port = nullptr;
    Client* client = nullptr;
    {
        std::lock_guard lock(stateMutex_);
        if (const Status status = portLocked(outputPort, false, &port); status != StatusCode::noError)
            return failed(status, {});
        client = clients_.at(port->client).get();
    }
    std::lock_guard sending(port->sendMutex);
    std::erase_if(port->pending, [&](const Port::Outgoing& outgoing) { return outgoing.due > afterNs; });
    PortSlot& slot = client->slots[port->slot];
    slot.withdrawnAfter.store(afterNs, std::memory_order_release);
    slot.withdrawnBelow.store(slot.written, std::memory_order_release);
    return StatusCode::noError;
}

std::uint64_t JackSystem::sendLeadNs()
{
    std::uint64_t period = 0;
    std::lock_guard lock(stateMutex_);
    for (const auto& [handle, client] : clients_)
        period = std::max(period, client->periodNs.load(std::memory_order_relaxed));
    return period + sendMarginNs;
}

bool JackSystem::serviceOutput(Port& port, Client& client)
{
    jack_port_t* jackPort = client.slots[port.slot].port;
    jack_ringbuffer_t* ring = client.slots[port.slot].ring;
    std::unique_lock sending(port.sendMutex);
    // What waits goes first; with nothing waiting, the port is connected to its chosen
    // destination, so that a patchbay shows where it sends.
    const bool idle = port.pending.empty();
    if (idle && !port.chosen)
        return false;
    const std::string wanted = idle ? *port.chosen : port.pending.front().destination;
    if (idle
        && ((!wanted.empty() && wanted == port.refused)
            || (wanted == port.routedTo && (wanted.empty() || port.routeReady))))
        return false;
    if (client.dead || client.shutDown.load()) {
        port.pending.clear();
        return false;
    }

    // JACK sends what an output port holds to every port connected to it: the port is connected
    // to the destination it sends to, and the one it sent to before is let go once everything
    // meant for it has left.
    if (!port.routedTo.empty() && port.routedTo != wanted) {
        // Out of the ring is not yet at the destination: the cycle that took it must have run
        // for every client, which two more cycles of ours make sure of.
        if (jack_ringbuffer_read_space(ring) != 0) {
            port.drainSeen = false;
            return true;
        }
        if (!port.drainSeen) {
            port.drainSeen = true;
            port.drainedAtCycle = client.cycles.load();
        }
        if (client.cycles.load() < port.drainedAtCycle + 2 && client.slots[port.slot].active.load())
            return true;
        port.drainSeen = false;
        const std::string previous = port.routedTo;
        port.routedTo.clear();
        port.routeReady = false;
        sending.unlock();
        request(client, [&] { return jack_disconnect(client.jack, port.fullName.c_str(), previous.c_str()); });
        sending.lock();
    }
    if (wanted.empty())
        return !port.pending.empty();
    if (!port.routeReady) {
        if (port.connecting != wanted) {
            port.connecting.clear();
            sending.unlock();
            const bool connected = jack_port_connected_to(jackPort, wanted.c_str()) != 0;
            const int result = connected ? 0 : request(client, [&] {
                return jack_connect(client.jack, port.fullName.c_str(), wanted.c_str());
            });
            sending.lock();
            if (result != 0 && result != EEXIST) {
                // The destination cannot be reached: what waits for it goes nowhere.
                std::size_t dropped = 0;
                while (!port.pending.empty() && port.pending.front().destination == wanted) {
                    port.pending.pop_front();
                    ++dropped;
                }
                if (idle)
                    port.refused = wanted;
                sending.unlock();
                logDiagnostic("JACK output " + port.fullName + " cannot connect to " + wanted
                              + (idle ? std::string() : ": " + std::to_string(dropped) + " MIDI messages dropped"));
                sending.lock();
                return !port.pending.empty();
            }
            port.connecting = wanted;
            port.connectingSince = std::chrono::steady_clock::now();
            port.connectionShown = false;
        }
        // A new connection carries data only once the server runs the new graph: let it show,
        // then let two cycles pass, so that the first messages are not written into a cycle
        // without it.
        const bool late = std::chrono::steady_clock::now() - port.connectingSince > connectionShowLimit;
        if (!port.connectionShown && (jack_port_connected_to(jackPort, wanted.c_str()) != 0 || late)) {
            port.connectionShown = true;
            port.shownAtCycle = client.cycles.load();
        }
        if (!port.connectionShown || (client.cycles.load() < port.shownAtCycle + 2 && !late))
            return true;
        port.connecting.clear();
        port.routedTo = wanted;
        port.routeReady = true;
        port.heldFor = port.pending.empty() ? std::chrono::steady_clock::duration{}
                                            : std::chrono::steady_clock::now() - port.pending.front().sentAt;
    }
    const auto now = std::chrono::steady_clock::now();
    while (!port.pending.empty() && port.pending.front().destination == port.routedTo) {
        const Port::Outgoing& outgoing = port.pending.front();
        // A message with a due time leaves that much later as the first one waited; one without
        // is kept back here as long.
        if (outgoing.due == 0 && outgoing.sentAt + port.heldFor > now)
            return true; // its time comes in a moment
        const std::uint64_t
            due = outgoing.due == 0
                      ? 0
                      : outgoing.due
                            + std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(port.heldFor).count());
        if (!writeOutputRecord(client.slots[port.slot], outgoing.message.data(), outgoing.message.size(), due))
            return true; // the next cycles make room
        port.pending.pop_front();
    }
    if (port.pending.empty())
        port.heldFor = {};
    return !port.pending.empty();
}

void JackSystem::serviceOutputs()
{
    if (!outputsWaiting_.exchange(false))
        return;
    // Ports are disposed of while no delivery runs, so the pointers stay good meanwhile.
    std::lock_guard delivery(deliveryMutex_);
    std::vector<std::pair<Port*, Client*>> outputs;
    {
        std::lock_guard lock(stateMutex_);
        for (auto& [handle, port] : ports_)
            if (!port->input)
                outputs.emplace_back(port.get(), clients_.at(port->client).get());
    }
    bool waiting = false;
    for (const auto& output : outputs)
        waiting = serviceOutput(*output.first, *output.second) || waiting;
    if (waiting)
        outputsWaiting_.store(true);
}

void JackSystem::workerLoop()
{
    using Clock = std::chrono::steady_clock;
    for (;;) {
        bool waiting;
        {
            std::lock_guard lock(stateMutex_);
            waiting = connectionsWaiting_;
        }
        const bool outputsWaiting = outputsWaiting_.load() || shutdownSuspected();
        // A connection waits for its source's client: look again now and then; messages that
        // wait for a connection or for room in a ring are looked at every millisecond.
        std::optional<Clock::time_point> until;
        if (outputsWaiting)
            until = Clock::now() + std::chrono::milliseconds(1);
        else if (waiting)
            until = Clock::now() + std::chrono::milliseconds(50);
        if (skipsUnjudged_ && (!until || Clock::now() + std::chrono::milliseconds(100) < *until))
            until = Clock::now() + std::chrono::milliseconds(100);
        for (const auto& at : {listAgainAt_, closeDroppedAt_, reopenAt_})
            if (at && (!until || *at < *until))
                until = at;
        if (until) {
            // steady_clock is CLOCK_MONOTONIC here.
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(until->time_since_epoch()).count();
            const timespec deadline{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
            if (sem_clockwait(&wake_, CLOCK_MONOTONIC, &deadline) != 0 && errno != ETIMEDOUT)
                continue; // EINTR
        } else if (sem_wait(&wake_) != 0) {
            continue; // EINTR
        }
        if (stopping_.load())
            return;
        drainInputs();
        applyNotifications();
        serviceOutputs();
        if (listAgainAt_ && Clock::now() >= *listAgainAt_) {
            listAgainAt_.reset();
            notifyAll();
        }
        if (closeDroppedAt_ && Clock::now() >= *closeDroppedAt_) {
            closeDroppedAt_.reset();
            closeDroppedClients();
        }
        if (reopenAt_ && Clock::now() >= *reopenAt_)
            reopenClients();
    }
}

void JackSystem::drainInputs()
{
    struct Delivery {
        Port* port;
        EndpointRef source;
    };
    std::vector<Delivery> deliveries;
    std::vector<std::string> losses; // diagnostic lines, written once the lock is let go
    std::lock_guard delivery(deliveryMutex_);
    {
        std::lock_guard lock(stateMutex_);
        for (auto& [handle, portPointer] : ports_) {
            Port& port = *portPointer;
            if (!port.input)
                continue;
            PortSlot& slot = clients_.at(port.client)->slots[port.slot];
            const EndpointRef source = port.connections.empty() ? 0 : port.connections.front().source;
            if (source != port.converterSource) {
                port.converter.reset();
                port.converterSource = source;
            }
            port.received.clear();
            RecordSize size = 0;
            RecordStamp stamp = 0;
            while (jack_ringbuffer_read_space(slot.ring) >= sizeof size) {
                jack_ringbuffer_peek(slot.ring, reinterpret_cast<char*>(&size), sizeof size);
                if (jack_ringbuffer_read_space(slot.ring) < sizeof size + sizeof stamp + size)
                    break; // the callback is still writing it, and wakes the worker again after
                jack_ringbuffer_read_advance(slot.ring, sizeof size);
                jack_ringbuffer_read(slot.ring, reinterpret_cast<char*>(&stamp), sizeof stamp);
                port.bytes.resize(size);
                jack_ringbuffer_read(slot.ring, reinterpret_cast<char*>(port.bytes.data()), size);
                if (source != 0)
                    port.converter.feed(port.bytes.data(), port.bytes.size(), port.received, stamp);
            }
            if (!port.received.empty())
                deliveries.push_back({&port, source});
            const std::uint64_t lost = slot.lost.load(std::memory_order_relaxed);
            if (lost != port.reportedLost) {
                losses.push_back("JACK input of " + port.fullName
                                 + " overflowed: " + std::to_string(lost - port.reportedLost) + " MIDI events lost");
                port.reportedLost = lost;
            }
        }
        judgeSkippedCyclesLocked(losses);
    }
    for (const Delivery& d : deliveries)
        if (d.port->onReceive)
            d.port->onReceive(d.port->received, d.source);
    for (const std::string& line : losses)
        logDiagnostic(line);
}

void JackSystem::applyNotifications()
{
    std::vector<Notification> batch;
    {
        std::lock_guard lock(queueMutex_);
        batch.swap(queue_);
    }
    bool setupChanged = false;
    bool connectionsChanged = false;
    bool serverGone = false;
    {
        std::lock_guard lock(stateMutex_);
        for (auto& [handle, client] : clients_) {
            confirmShutdownLocked(*client);
            if (client->dead || !client->shutDown.load())
                continue;
            // Its ports and connections went with it; it is opened again once a server answers.
            client->dead = true;
            if (!closeDroppedAt_)
                closeDroppedAt_ = std::chrono::steady_clock::now() + closeDelay;
            if (!reopenAt_)
                reopenAt_ = std::chrono::steady_clock::now() + reopenInterval;
            for (PortSlot& slot : client->slots)
                slot.active.store(false);
            for (auto& [portHandle, port] : ports_)
                if (port->client == handle) {
                    port->connections.clear();
                    port->outside.clear();
                    port->leaving.clear();
                }
            setupChanged = true;
        }
        Client* primary = primaryLocked();
        const ClientRef primaryHandle = primary ? primary->handle : 0;
        if (primaryHandle != primaryHandle_) {
            primaryHandle_ = primaryHandle;
            portNames_.clear();
            if (primary)
                rebuildPortNamesLocked(*primary);
            setupChanged = true;
        }
        // Every client was dropped: the server is gone, and with it every endpoint. Said once they
        // are closed, so that no one starts a new server under clients that still use the old one.
        const bool allClosed = std::all_of(clients_.begin(), clients_.end(),
                                           [](const auto& c) { return !c.second->jack; });
        if (!primary && !clients_.empty()) {
            forgetConnectionsLocked(endpoints_.retireAll());
            serverGone = allClosed && !serverGoneReported_;
            serverGoneReported_ = serverGoneReported_ || allClosed;
        }
        for (const Notification& notification : batch) {
            if (notification.kind == Notification::Kind::connectionChanged) {
                connectionsChanged = true;
                continue;
            }
            listAgainAt_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
            // Every client hears every port; the primary's reports are the ones applied.
            if (!primary || notification.client != primaryHandle)
                continue;
            jack_port_t* jackPort = jack_port_by_id(primary->jack, notification.port);
            if (!jackPort)
                continue;
            setupChanged = true;
            connectionsChanged = true;
            auto known = portNames_.find(jackPort);
            if (notification.kind != Notification::Kind::portRegistered && known != portNames_.end()) {
                // Gone, or renamed: either way the endpoint under the old name has ended, even if
                // a port of the same name is back before anyone lists again. A name learnt from
                // the first look may be older than a report still on its way, though: then only a
                // port that is really gone counts, and a wanted connection to one that is back
                // is made again by the reconciling below.
                const KnownPort& port = known->second;
                if (!port.fromFirstLook || !jack_port_by_name(primary->jack, port.name.c_str()))
                    retireLocked(port.name);
                portNames_.erase(known);
            }
            if (notification.kind != Notification::Kind::portUnregistered) {
                if (const char* name = jack_port_name(jackPort))
                    portNames_[jackPort] = {name, false};
            }
        }
        if (primary && (connectionsChanged || connectionsWaiting_)) {
            bool outsideChanged = false;
            connectionsWaiting_ = reconcileConnectionsLocked(outsideChanged);
            setupChanged = setupChanged || outsideChanged;
        }
    }
    if (serverGone)
        logDiagnostic("The JACK server has stopped: no MIDI until a server runs again (looking for one every "
                      + std::to_string(reopenInterval.count()) + " ms)");
    if (setupChanged || serverGone)
        notifyAll();
}

bool JackSystem::shutdownSuspected()
{
    std::lock_guard lock(stateMutex_);
    for (const auto& entry : clients_)
        if (entry.second->shutdownSuspected.load() && !entry.second->shutDown.load())
            return true;
    return false;
}

void JackSystem::confirmShutdownLocked(Client& client)
{
    if (!client.shutdownSuspected.load() || client.shutDown.load())
        return;
    const std::uint64_t cycles = client.cycles.load();
    if (!client.suspicionSeen) {
        client.suspicionSeen = true;
        client.suspectedAtCycle = cycles;
        client.suspectedSince = std::chrono::steady_clock::now();
        return;
    }
    if (cycles != client.suspectedAtCycle) {
        // Still running: the client survived whatever was reported.
        client.suspicionSeen = false;
        client.shutdownSuspected.store(false);
        return;
    }
    if (std::chrono::steady_clock::now() - client.suspectedSince > std::chrono::milliseconds(250))
        client.shutDown.store(true);
}

void JackSystem::noteXRun(std::uint64_t atNs)
{
    const std::uint32_t index = xrunsWritten_.fetch_add(1, std::memory_order_relaxed);
    xrunTimes_[index % xrunTimes_.size()].store(atNs, std::memory_order_relaxed);
}

void JackSystem::judgeSkippedCyclesLocked(std::vector<std::string>& lines)
{
    // Every client hears each xrun, in its own thread, soon after the cycle it spoiled.
    constexpr std::uint64_t reportBeforeNs = 200'000'000;
    constexpr std::uint64_t reportAfterNs = 500'000'000;
    const std::uint64_t now = monotonicNs();
    const auto reported = [&](std::uint64_t seenNs) {
        for (const std::atomic<std::uint64_t>& time : xrunTimes_) {
            const std::uint64_t at = time.load(std::memory_order_relaxed);
            if (at != 0 && at + reportBeforeNs >= seenNs && at <= seenNs + reportAfterNs)
                return true;
        }
        return false;
    };
    const auto before = [](jack_nframes_t a, jack_nframes_t b) { return static_cast<std::int32_t>(a - b) < 0; };
    // Where each client's cycles had got to, read before its jumps so that none up to there is missed.
    struct Progress {
        Client* client;
        jack_nframes_t first;
        jack_nframes_t last;
        bool running;
    };
    std::vector<Progress> progress;
    for (auto& [handle, client] : clients_) {
        const bool running = !client->dead && client->frameSeen.load(std::memory_order_acquire);
        progress.push_back({client.get(), client->firstFrame.load(std::memory_order_relaxed),
                            client->lastFrame.load(std::memory_order_acquire), running});
    }
    for (auto& [handle, client] : clients_) {
        const std::uint32_t written = client->skipsWritten.load(std::memory_order_acquire);
        // Keep well behind the process callback's writing: older jumps stay counted, not judged.
        const auto keep = static_cast<std::uint32_t>(client->skips.size() / 2);
        if (written - client->skipsRead > keep)
            client->skipsRead = written - keep;
        for (; client->skipsRead != written; ++client->skipsRead)
            client->recentSkips.push_back({client->skips[client->skipsRead % client->skips.size()], false});
        while (!client->recentSkips.empty()
               && (client->recentSkips.size() > 256
                   || (client->recentSkips.front().judged
                       && now > client->recentSkips.front().skip.seenNs + 2'000'000'000)))
            client->recentSkips.pop_front();
    }
    skipsUnjudged_ = false;
    for (auto& [handle, client] : clients_) {
        std::uint64_t lost = 0;
        for (Client::Judged& entry : client->recentSkips) {
            if (entry.judged)
                continue;
            const SkippedCycles& skip = entry.skip;
            const bool isReported = reported(skip.seenNs);
            if (!isReported && now < skip.seenNs + reportAfterNs) {
                skipsUnjudged_ = true; // its report, or another client's jump, may still come
                continue;
            }
            entry.judged = true;
            if (isReported)
                continue;
            // Another client that ran through these frames shows that the graph ran without
            // this one; with no other client to compare, only the missing report tells.
            bool compared = false;
            bool othersRan = false;
            for (const Progress& other : progress) {
                // One not past these frames yet tells nothing: its own jump may still come.
                if (other.client == client.get() || !other.running || before(skip.from, other.first)
                    || before(other.last, skip.to))
                    continue;
                compared = true;
                const bool skippedToo = std::any_of(other.client->recentSkips.begin(), other.client->recentSkips.end(),
                                                    [&](const Client::Judged& theirs) {
                                                        return !before(skip.from, theirs.skip.from)
                                                               && !before(theirs.skip.to, skip.to);
                                                    });
                othersRan = othersRan || !skippedToo;
            }
            if (othersRan || !compared)
                lost += skip.cycles;
        }
        if (lost != 0) {
            client->lostCycles.fetch_add(lost, std::memory_order_relaxed);
            lines.push_back("The JACK server left " + std::to_string(lost) + " cycles of " + client->name
                            + " out: MIDI they carried is lost");
        }
    }
}

void JackSystem::closeDroppedClients()
{
    std::lock_guard calls(callMutex_);
    std::lock_guard delivery(deliveryMutex_);
    std::vector<Client*> dropped;
    std::vector<std::pair<Port*, Client*>> ports;
    {
        std::lock_guard lock(stateMutex_);
        for (auto& [handle, client] : clients_)
            if (client->dead && client->jack)
                dropped.push_back(client.get());
        for (auto& [handle, port] : ports_)
            if (Client* client = clients_.at(port->client).get(); client->dead && client->jack)
                ports.emplace_back(port.get(), client);
    }
    // What waited for the old server goes nowhere. The clients are closed soon: a new server of
    // the same name clears what the old one left in shared memory, which they still use. Not at
    // once: libjack's own thread may still be handling the shutdown, and closing under it hangs.
    for (auto& [port, client] : ports) {
        std::lock_guard sending(port->sendMutex);
        port->pending.clear();
        port->chosen.reset(); // chosen again by the layer once the destination is listed again
        port->refused.clear();
        port->routedTo.clear();
        port->routeReady = false;
        port->connecting.clear();
        port->drainSeen = false;
        port->heldFor = {};
        client->slots[port->slot].port = nullptr;
    }
    for (Client* client : dropped)
        closeJack(*client);
    wake(); // the next round says that the server has gone
}

void JackSystem::closeJack(Client& client)
{
    if (!client.jack)
        return;
    jack_client_close(client.jack);
    client.jack = nullptr;
    std::lock_guard lock(ownClientsMutex());
    ownClients().erase(ownKey(serverName_, client.name));
}

void JackSystem::reopenClients()
{
    reopenAt_.reset();
    std::lock_guard calls(callMutex_);
    std::lock_guard delivery(deliveryMutex_);
    std::vector<Client*> dropped;
    std::vector<std::pair<Port*, Client*>> ports;
    {
        std::lock_guard lock(stateMutex_);
        for (auto& [handle, client] : clients_) {
            if (client->dead && client->jack) {
                reopenAt_ = std::chrono::steady_clock::now() + reopenInterval; // not closed yet
                return;
            }
            if (client->dead)
                dropped.push_back(client.get());
        }
        for (auto& [handle, port] : ports_)
            if (Client* client = clients_.at(port->client).get(); client->dead && !client->jack)
                ports.emplace_back(port.get(), client);
    }
    if (dropped.empty())
        return;
    // No server answering is the usual answer here, not an error.
    jack_set_error_function(quietJackMessage);
    bool opened = true;
    for (Client* client : dropped)
        opened = opened && openJack(*client);
    for (auto& [port, client] : ports) {
        if (!opened)
            break;
        jack_port_t* jackPort = jack_port_register(client->jack, port->shortName.c_str(), JACK_DEFAULT_MIDI_TYPE,
                                                   port->input ? JackPortIsInput : JackPortIsOutput, 0);
        opened = jackPort != nullptr;
        if (!jackPort)
            break;
        PortSlot& slot = client->slots[port->slot];
        jack_ringbuffer_reset(slot.ring);
        std::lock_guard sending(port->sendMutex);
        std::lock_guard lock(stateMutex_);
        slot.port = jackPort;
        port->fullName = jack_port_name(jackPort);
        port->connections.clear();
        port->outside.clear();
        port->leaving.clear();
        slot.allowedConnections.store(0);
        slot.active.store(true);
    }
    jack_set_error_function(forwardJackError);
    for (Client* client : dropped) {
        if (!opened)
            break;
        client->frameTimeSeen = false;
        client->frameSeen.store(false);
        client->recentSkips.clear();
        client->skipsRead = client->skipsWritten.load();
        client->shutdownSuspected.store(false);
        client->suspicionSeen = false;
        client->shutDown.store(false);
        opened = jack_activate(client->jack) == 0;
    }
    if (!opened) {
        for (auto& [port, client] : ports) {
            std::lock_guard sending(port->sendMutex);
            client->slots[port->slot].active.store(false);
            client->slots[port->slot].port = nullptr;
        }
        for (Client* client : dropped) {
            client->shutDown.store(true);
            closeJack(*client);
        }
        reopenAt_ = std::chrono::steady_clock::now() + reopenInterval;
        return;
    }
    {
        std::lock_guard lock(stateMutex_);
        for (Client* client : dropped)
            client->dead = false;
        serverGoneReported_ = false;
    }
    logDiagnostic("A JACK server runs again: the MIDI clients and ports are open again");
    // The next round learns the ports there are and tells the layers to list and connect again.
    wake();
}

void JackSystem::rebuildPortNamesLocked(Client& primary)
{
    const char** names = jack_get_ports(primary.jack, nullptr, nullptr, 0);
    for (const char** name = names; name && *name; ++name)
        if (jack_port_t* port = jack_port_by_name(primary.jack, *name))
            portNames_[port] = {*name, true};
    if (names)
        jack_free(names);
}

void JackSystem::retireLocked(const std::string& fullName)
{
    forgetConnectionsLocked(endpoints_.retireIf([&](const EndpointDescription& d) { return d.key == fullName; }));
}

void JackSystem::forgetConnectionsLocked(const std::vector<EndpointRef>& retired)
{
    // A connection ends when its source goes; JACK has removed it already.
    for (EndpointRef source : retired) {
        for (auto& [handle, port] : ports_) {
            if (std::erase_if(port->connections, [&](const Port::Connection& c) { return c.source == source; }) != 0)
                clients_.at(port->client)->slots[port->slot].allowedConnections.store(port->connections.size());
        }
    }
}

bool JackSystem::reconcileConnectionsLocked(bool& outsideChanged)
{
    // An input port keeps the connections the layer made, and one that could not be made yet (its
    // source's client not active yet) is tried again. Others connected it from outside: those are
    // kept for the layer to take or let go, except from this process's own ports, which are never
    // a source.
    std::set<std::string> own;
    {
        std::lock_guard lock(ownClientsMutex());
        own = ownClients();
    }
    bool waiting = false;
    for (auto& entry : ports_) {
        Port* port = entry.second.get(); // a plain variable: the lambdas below capture it
        Client& client = *clients_.at(port->client);
        if (!port->input || client.dead || client.shutDown.load())
            continue;
        PortSlot& slot = client.slots[port->slot];
        std::vector<std::string> connected;
        const char** names = jack_port_get_connections(slot.port);
        for (const char** name = names; name && *name; ++name)
            connected.emplace_back(*name);
        if (names)
            jack_free(names);
        std::vector<std::string> outside;
        for (const std::string& name : connected) {
            const bool wanted = std::any_of(port->connections.begin(), port->connections.end(),
                                            [&](const Port::Connection& c) { return c.name == name; });
            if (wanted || std::find(port->leaving.begin(), port->leaving.end(), name) != port->leaving.end())
                continue;
            if (own.count(ownKey(serverName_, name.substr(0, name.find(':')))) != 0)
                request(client, [&] { return jack_disconnect(client.jack, name.c_str(), port->fullName.c_str()); });
            else
                outside.push_back(name);
        }
        // In the order first seen.
        std::vector<std::string> seen;
        for (const std::string& name : port->outside)
            if (std::find(outside.begin(), outside.end(), name) != outside.end())
                seen.push_back(name);
        for (const std::string& name : outside)
            if (std::find(seen.begin(), seen.end(), name) == seen.end())
                seen.push_back(name);
        if (seen != port->outside) {
            port->outside = std::move(seen);
            outsideChanged = true;
        }
        for (const Port::Connection& connection : port->connections) {
            if (std::find(connected.begin(), connected.end(), connection.name) != connected.end())
                continue;
            const int result = request(client, [&] {
                return jack_connect(client.jack, connection.name.c_str(), port->fullName.c_str());
            });
            waiting = waiting || (result != 0 && result != EEXIST);
        }
        slot.allowedConnections.store(port->connections.size());
    }
    return waiting;
}

} // namespace PlatformMIDI
