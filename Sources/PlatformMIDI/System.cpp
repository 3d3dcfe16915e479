#include "PlatformMIDI/System.h"

#include <mutex>

namespace PlatformMIDI {

namespace {

class UnavailableSystem final : public System {
public:
    std::string backendName() const override { return "none"; }
    Status createClient(const std::string&, SetupChangedCallback, ClientRef* outClient) override { return fail(outClient); }
    Status disposeClient(ClientRef) override { return StatusCode::noMIDISystem; }
    Status createInputPort(ClientRef, const std::string&, ReceiveCallback, PortRef* outPort) override { return fail(outPort); }
    Status createOutputPort(ClientRef, const std::string&, PortRef* outPort) override { return fail(outPort); }
    Status disposePort(PortRef) override { return StatusCode::noMIDISystem; }
    std::vector<EndpointRef> sources() override { return {}; }
    std::vector<EndpointRef> destinations() override { return {}; }
    Status uniqueID(EndpointRef, std::int32_t* outID) override
    {
        if (outID)
            *outID = 0;
        return StatusCode::noMIDISystem;
    }
    Status displayName(EndpointRef, std::string*) override { return StatusCode::noMIDISystem; }
    Status connectSource(PortRef, EndpointRef) override { return StatusCode::noMIDISystem; }
    Status disconnectSource(PortRef, EndpointRef) override { return StatusCode::noMIDISystem; }
    Status send(PortRef, EndpointRef, const EventList&) override { return StatusCode::noMIDISystem; }
    Status withdraw(PortRef, std::uint64_t) override { return StatusCode::noMIDISystem; }

private:
    static Status fail(ObjectRef* out)
    {
        if (out)
            *out = 0;
        return StatusCode::noMIDISystem;
    }
};

std::mutex& systemMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<System>& systemSlot()
{
    static std::shared_ptr<System> system = makeUnavailableSystem();
    return system;
}

} // namespace

std::shared_ptr<System> makeUnavailableSystem()
{
    return std::make_shared<UnavailableSystem>();
}

std::shared_ptr<System> currentSystemShared()
{
    std::lock_guard lock(systemMutex());
    return systemSlot();
}

System& currentSystem()
{
    return *currentSystemShared();
}

void setCurrentSystem(std::shared_ptr<System> system)
{
    std::lock_guard lock(systemMutex());
    systemSlot() = system ? std::move(system) : makeUnavailableSystem();
}

} // namespace PlatformMIDI
