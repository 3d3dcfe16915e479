#pragma once

#include "PlatformMIDI/BackendSystem.h"

#include <jack/types.h>
#include <semaphore.h>

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace PlatformMIDI {

// JACK MIDI. The layer clients of one system are parts of one JACK client, which a patchbay shows
// with all their ports; its real-time process callback only moves bytes between the ports'
// buffers and lock-free ring buffers. One worker thread of the system
// turns them into event lists, runs the receive callbacks and applies what the server reports
// (ports registered, renamed or gone, connections changed, the server shutting down). When the
// server has gone, the worker looks for one again every `reopenInterval` and, once one answers,
// opens every client and port again under the same handles; the layers then list and connect
// again as after any other setup change.
class JackSystem final : public BackendSystem {
public:
    // Connects to the server named `serverName` (empty: the one JACK_DEFAULT_SERVER names, else
    // the default server) without ever starting one. Null when no server answers.
    static std::shared_ptr<JackSystem> open(const std::string& serverName = {}, PatchbayNames names = {});

    explicit JackSystem(std::string serverName, PatchbayNames names = {});
    ~JackSystem() override;

    Status createClient(const std::string& name, SetupChangedCallback onSetupChanged, ClientRef* outClient) override;
    Status disposeClient(ClientRef client) override;
    Status createInputPort(ClientRef client, const std::string& name, ReceiveCallback onReceive,
                           PortRef* outPort) override;
    Status createOutputPort(ClientRef client, const std::string& name, PortRef* outPort) override;
    Status disposePort(PortRef port) override;
    Status connectSource(PortRef inputPort, EndpointRef source) override;
    Status disconnectSource(PortRef inputPort, EndpointRef source) override;
    Status send(PortRef outputPort, EndpointRef destination, const EventList& events) override;
    std::vector<EndpointRef> connectedSources(PortRef inputPort) override;
    Status connectDestination(PortRef outputPort, EndpointRef destination) override;
    Status withdraw(PortRef outputPort, std::uint64_t afterNs) override;
    // A period of the server and a margin.
    std::uint64_t sendLeadNs() override;
    std::string absenceReason() override;

    static constexpr std::chrono::milliseconds reopenInterval{1000};

    // The real client name of a layer client ("name-01" when the name was taken), empty if none.
    std::string jackClientName(ClientRef client);
    // Cycles the server left out for this system's clients since it began, closed ones included
    // (see Client), and those of them in which MIDI can have been lost: the server left them out
    // without an xrun.
    std::uint64_t skippedCycles();
    std::uint64_t lostCycles();

    // Callbacks of the JACK threads; public only so that the C callbacks can reach them.
    struct Client;
    struct Notification;
    void post(const Notification& notification);
    void wake();
    void noteXRun(std::uint64_t atNs);

private:
    struct Port;

    void workerLoop();
    void drainInputs();
    void applyNotifications();
    // Returns whether a connection still waits to be made; `outsideChanged` is set when a
    // connection made from outside came or went.
    bool reconcileConnectionsLocked(bool& outsideChanged);
    void retireLocked(const std::string& fullName);
    void forgetConnectionsLocked(const std::vector<EndpointRef>& retired) override;
    std::vector<EndpointDescription> presentEndpointsLocked(bool wantSources) override;
    Client* primaryLocked();
    // The port, if it is one of this system's and of the kind wanted (input or output).
    Status portLocked(PortRef handle, bool input, Port** out);
    // The output port `outputPort`, its client and the name of the live `destination` on the
    // server (empty for none, 0), for a call that sends or connects; under the state lock.
    Status outputLocked(PortRef outputPort, EndpointRef destination, Port*& port, Client*& client,
                        std::string& destinationName);
    void rebuildPortNamesLocked(Client& primary);
    Status createPort(ClientRef client, const std::string& name, bool input, ReceiveCallback onReceive,
                      PortRef* outPort);
    // Makes the connection the oldest waiting message needs and moves what it can into the
    // port's ring; true while messages still wait.
    bool serviceOutput(Port& port, Client& client);
    void serviceOutputs();
    // A plain shutdown report becomes a shutdown once the client's cycles have stopped.
    bool shutdownSuspected();
    void confirmShutdownLocked(Client& client);
    // Opens the JACK side of a client (callbacks set, not yet active); false without a server, with
    // what JACK reported in `status`.
    bool openJack(Client& client, jack_status_t* status = nullptr);
    // Closes what is left of the clients the server dropped, and later opens them and their ports
    // again on a server of the same name.
    void closeDroppedClients();
    void closeJack(Client& client);
    void reopenClients();
    // Moves the skipped cycles the process callbacks recorded into the clients' counts.
    void judgeSkippedCyclesLocked(std::vector<std::string>& lines);
    std::uint64_t sumOverClients(std::atomic<std::uint64_t> Client::*count, const std::uint64_t& closed);

    const std::string serverName_;
    // Held by the calls that use a client's JACK handle outside the state lock, and by the worker
    // while it replaces the handles of the clients the server dropped.
    std::mutex callMutex_;
    std::mutex deliveryMutex_; // held while the worker runs receive callbacks
    // The counts of the clients closed so far, under the state lock.
    std::uint64_t closedSkippedCycles_ = 0;
    std::uint64_t closedLostCycles_ = 0;
    std::mutex queueMutex_; // notifications from JACK's threads

    // Guarded by stateMutex_, like portNames_ below.
    std::map<ClientRef, std::unique_ptr<Client>> clients_;
    std::map<PortRef, std::unique_ptr<Port>> ports_;
    std::vector<PortRef> portsOfLocked(ClientRef layerClient) const override;
    std::vector<Notification> queue_; // guarded by queueMutex_

    // Port names as the primary client last knew them, by port: a port that is gone can no longer
    // be asked for its name, and its id is soon another port's.
    struct KnownPort {
        std::string name;
        bool fromFirstLook = false; // listed when the client became primary, not reported since
    };
    std::unordered_map<jack_port_t*, KnownPort> portNames_;
    ClientRef primaryHandle_ = 0;
    bool connectionsWaiting_ = false;
    bool serverGoneReported_ = false;
    // Worker only. A library may report a port before it lists it (PipeWire's, now and then):
    // everyone is told to list again a little after the last report of a port.
    std::optional<std::chrono::steady_clock::time_point> listAgainAt_;
    std::optional<std::chrono::steady_clock::time_point> reopenAt_;       // worker only
    bool skipsUnjudged_ = false;                                          // worker only
    std::optional<std::chrono::steady_clock::time_point> closeDroppedAt_; // worker only
    std::array<std::atomic<std::uint64_t>, 32> xrunTimes_{};              // monotonic ns of the last reports
    std::atomic<std::uint32_t> xrunsWritten_{0};

    sem_t wake_;
    std::atomic<bool> outputsWaiting_{false};
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

} // namespace PlatformMIDI
