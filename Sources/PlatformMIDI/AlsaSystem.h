#pragma once

#include "PlatformMIDI/BackendSystem.h"

#include <map>
#include <memory>
#include <mutex>

struct snd_seq_event;
struct snd_seq_real_time;

namespace PlatformMIDI {

// The ALSA sequencer. The layer clients of one system are parts of one sequencer client, which
// `aconnect -l` shows with all their ports; it has a hidden port subscribed to System:Announce
// and a receive thread that sleeps on the sequencer's poll descriptors.
// Messages with a due time are scheduled on the client's queue in real time.
class AlsaSystem final : public BackendSystem {
public:
    // Null when the sequencer cannot be opened (no /dev/snd/seq); alsa-lib's own message about
    // it is kept off standard error.
    static std::shared_ptr<AlsaSystem> open(PatchbayNames names = {});

    explicit AlsaSystem(PatchbayNames names = {});
    ~AlsaSystem() override;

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
    // What it takes from the sender to the client's queue.
    std::uint64_t sendLeadNs() override;

private:
    struct Client;
    struct Connection;
    struct Port;

    void receiveLoop(Client& client);
    // When the event reached the sequencer, on monotonicNowNs()'s clock.
    std::uint64_t arrivalOf(Client& client, const snd_seq_event& event);
    // Where on the client's queue a message due at `due` goes; false to send it directly.
    bool scheduleTime(Client& client, Port& port, std::uint64_t due, snd_seq_real_time* at);
    bool applyAnnouncement(Client& client, int type, int addressClient, int addressPort);
    Client* primaryLocked();
    // The port, if it is one of this system's and of the kind wanted (input or output).
    Status portLocked(PortRef handle, bool input, Port** out);
    std::vector<EndpointDescription> presentEndpointsLocked(bool wantSources) override;
    void forgetConnectionsLocked(const std::vector<EndpointRef>& retired) override;
    Status disposePortLocked(PortRef port);
    // Makes the output port's subscription to the destination at that address.
    Status subscribeLocked(Client& client, Port& port, const EndpointTable::Entry& entry, int destinationClient,
                           int destinationPort);
    Status createPort(ClientRef client, const std::string& name, bool input, ReceiveCallback onReceive,
                      PortRef* outPort);

    std::map<ClientRef, std::unique_ptr<Client>> clients_;
    std::map<PortRef, std::unique_ptr<Port>> ports_;
    std::vector<PortRef> portsOfLocked(ClientRef layerClient) const override;
};

} // namespace PlatformMIDI
