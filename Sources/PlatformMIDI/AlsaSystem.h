#pragma once

#include "PlatformMIDI/EndpointTable.h"
#include "PlatformMIDI/System.h"

#include <map>
#include <memory>
#include <mutex>

namespace PlatformMIDI {

// The ALSA sequencer. Each layer client is one sequencer client with a hidden port subscribed
// to System:Announce and a receive thread that sleeps on the sequencer's poll descriptors.
class AlsaSystem final : public System {
public:
    // Null when the sequencer cannot be opened (no /dev/snd/seq); alsa-lib's own message about
    // it is kept off standard error.
    static std::shared_ptr<AlsaSystem> open();

    AlsaSystem();
    ~AlsaSystem() override;

    std::string backendName() const override { return "ALSA"; }

    Status createClient(const std::string& name, SetupChangedCallback onSetupChanged, ClientRef* outClient) override;
    Status disposeClient(ClientRef client) override;
    Status createInputPort(ClientRef client, const std::string& name, ReceiveCallback onReceive, PortRef* outPort) override;
    Status createOutputPort(ClientRef client, const std::string& name, PortRef* outPort) override;
    Status disposePort(PortRef port) override;
    std::vector<EndpointRef> sources() override;
    std::vector<EndpointRef> destinations() override;
    Status uniqueID(EndpointRef endpoint, std::int32_t* outID) override;
    Status displayName(EndpointRef endpoint, std::string* outName) override;
    Status connectSource(PortRef inputPort, EndpointRef source) override;
    Status disconnectSource(PortRef inputPort, EndpointRef source) override;
    Status send(PortRef outputPort, EndpointRef destination, const EventList& events) override;

private:
    struct Client;
    struct Connection;
    struct Port;

    void receiveLoop(Client& client);
    bool applyAnnouncement(Client& client, int type, int addressClient, int addressPort);
    void notifyAll();
    Client* primaryLocked();
    std::vector<EndpointRef> listLocked(bool wantSources);
    Status disposePortLocked(PortRef port);
    void forgetConnectionsTo(const std::vector<EndpointRef>& retired);

    HandleCounter handles_;
    std::mutex stateMutex_;   // clients, ports, tables, connections
    std::mutex notifyMutex_;  // the setup-change callbacks
    std::map<ClientRef, std::unique_ptr<Client>> clients_;
    std::map<PortRef, std::unique_ptr<Port>> ports_;
    std::map<ClientRef, SetupChangedCallback> setupCallbacks_;
    EndpointTable sources_;
    EndpointTable destinations_;
};

} // namespace PlatformMIDI
