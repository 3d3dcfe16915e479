#pragma once

#include "PlatformMIDI/EndpointTable.h"
#include "PlatformMIDI/PatchbayNames.h"
#include "PlatformMIDI/System.h"

#include <map>
#include <mutex>

namespace PlatformMIDI {

// Writes "[PlatformMIDI] " + text + a line feed to standard error in one write.
void logDiagnostic(const std::string& text);

// What the system backends share: handles, the endpoints with their listings and IDs, the
// clients' setup-change callbacks, and the layer clients as parts of one real client.
class BackendSystem : public System {
public:
    std::string backendName() const override { return backendName_; }

    std::vector<EndpointRef> sources() override;
    std::vector<EndpointRef> destinations() override;
    Status uniqueID(EndpointRef endpoint, std::int32_t* outID) override;
    Status displayName(EndpointRef endpoint, std::string* outName) override;

protected:
    BackendSystem(const std::string& backendName, PatchbayNames names);

    // The endpoints the system shows now, in its own order, without this process's clients; empty
    // when there is no client to ask with. Called with stateMutex_ held.
    virtual std::vector<EndpointDescription> presentEndpointsLocked(bool wantSources) = 0;
    // The sources have gone: their connections end. Called with stateMutex_ held.
    virtual void forgetConnectionsLocked(const std::vector<EndpointRef>& retired) = 0;

    void addSetupCallback(ClientRef client, SetupChangedCallback callback);
    // Once it returns, the client's callback does not run again.
    void removeSetupCallback(ClientRef client);
    // Tells every client that the setup has changed.
    void notifyAll();

    // The real client a layer client is part of (0: none); a patchbay shows one client for all of
    // them. Called with stateMutex_ held.
    ClientRef realClientLocked(ClientRef layerClient) const;
    bool hasLayerClientsLocked(ClientRef realClient) const;

    HandleCounter handles_;
    std::mutex stateMutex_; // clients, ports, endpoints, connections
    EndpointDirectory endpoints_;
    const PatchbayNames names_;
    std::map<ClientRef, ClientRef> layerClients_; // layer client -> real client; stateMutex_

private:
    std::vector<EndpointRef> list(bool wantSources);

    const std::string backendName_;
    std::mutex notifyMutex_;
    std::map<ClientRef, SetupChangedCallback> setupCallbacks_;
};

} // namespace PlatformMIDI
