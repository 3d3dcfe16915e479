/*
 * Holds the backend-independent half of a MIDI system: it maps layer clients onto one real client,
 * turns a backend's present endpoints into handles, and runs the setup-change callbacks.
 * stateMutex_ guards clients and endpoints, while notifyMutex_ guards just the callbacks. A layer
 * client enters through joinRealClientLocked, loses its ports and callback in releaseLayerClient,
 * and leaves the map in forgetLayerClientLocked.
 */
#include "PlatformMIDI/BackendSystem.h"

#include <cstdio>

namespace PlatformMIDI {

void logDiagnostic(const std::string& text)
{
    const std::string line = "[PlatformMIDI] " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

BackendSystem::BackendSystem(const std::string& backendName, PatchbayNames names)
    : endpoints_(backendName, handles_)
    , names_(std::move(names))
    , backendName_(backendName)
{}

ClientRef BackendSystem::realClientLocked(ClientRef layerClient) const
{
    auto it = layerClients_.find(layerClient);
    return it == layerClients_.end() ? 0 : it->second;
}

bool BackendSystem::hasLayerClientsLocked(ClientRef realClient) const
{
    for (const auto& [layer, real] : layerClients_)
        if (real == realClient)
            return true;
    return false;
}

// Returns the real client, or 0 for an unknown layer client. The entry in layerClients_ stays
// until forgetLayerClientLocked erases it.
ClientRef BackendSystem::releaseLayerClient(ClientRef layerClient)
{
    std::vector<PortRef> ports;
    ClientRef realClient = 0;
    {
        std::lock_guard lock(stateMutex_);
        realClient = realClientLocked(layerClient);
        if (realClient == 0)
            return 0;
        // The ports are copied so that the lock can be dropped first: stateMutex_ is not
        // recursive, and a disposePort that takes it would deadlock inside this block.
        ports = portsOfLocked(layerClient);
    }
    for (PortRef port : ports)
        disposePort(port);
    removeSetupCallback(layerClient);
    return realClient;
}

Status BackendSystem::joinRealClientLocked(ClientRef layerClient, ClientRef realClient,
                                           SetupChangedCallback onSetupChanged, ClientRef* outClient)
{
    addSetupCallback(layerClient, std::move(onSetupChanged));
    layerClients_[layerClient] = realClient;
    if (outClient)
        *outClient = layerClient;
    return StatusCode::noError;
}

// True when no other layer client shares the real client, which then has no users left.
bool BackendSystem::forgetLayerClientLocked(ClientRef layerClient, ClientRef realClient)
{
    layerClients_.erase(layerClient);
    return !hasLayerClientsLocked(realClient);
}

std::vector<EndpointRef> BackendSystem::list(bool wantSources)
{
    std::lock_guard lock(stateMutex_);
    const std::vector<EndpointDescription> present = presentEndpointsLocked(wantSources);
    if (!wantSources)
        return endpoints_.destinations.update(present);
    std::vector<EndpointRef> gone;
    std::vector<EndpointRef> listed = endpoints_.sources.update(present, &gone);
    // Only sources need this step, since a retired source may still be recorded as connected to an
    // input port.
    forgetConnectionsLocked(gone);
    return listed;
}

std::vector<EndpointRef> BackendSystem::sources()
{
    return list(true);
}

std::vector<EndpointRef> BackendSystem::destinations()
{
    return list(false);
}

Status BackendSystem::uniqueID(EndpointRef endpoint, std::int32_t* outID)
{
    std::lock_guard lock(stateMutex_);
    return endpoints_.uniqueID(endpoint, outID);
}

Status BackendSystem::displayName(EndpointRef endpoint, std::string* outName)
{
    std::lock_guard lock(stateMutex_);
    return endpoints_.displayName(endpoint, outName);
}

void BackendSystem::addSetupCallback(ClientRef client, SetupChangedCallback callback)
{
    std::lock_guard lock(notifyMutex_);
    setupCallbacks_[client] = std::move(callback);
}

void BackendSystem::removeSetupCallback(ClientRef client)
{
    std::lock_guard lock(notifyMutex_);
    setupCallbacks_.erase(client);
}

// Callbacks run with notifyMutex_ held, which makes removeSetupCallback wait for a running round.
// A callback must therefore not add or remove setup callbacks itself.
void BackendSystem::notifyAll()
{
    std::lock_guard lock(notifyMutex_);
    for (auto& [client, callback] : setupCallbacks_)
        if (callback)
            callback();
}

} // namespace PlatformMIDI
