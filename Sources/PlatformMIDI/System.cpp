#include "PlatformMIDI/System.h"

#include <mutex>

namespace PlatformMIDI {

namespace {

class UnavailableSystem final : public System {
public:
    std::string backendName() const override { return "none"; }
    Status createClient(const std::string&, SetupChangedCallback, ClientRef* outClient) override
    {
        return fail(outClient);
    }
    Status disposeClient(ClientRef) override { return StatusCode::noMIDISystem; }
    Status createInputPort(ClientRef, const std::string&, ReceiveCallback, PortRef* outPort) override
    {
        return fail(outPort);
    }
    Status createOutputPort(ClientRef, const std::string&, PortRef* outPort) override { return fail(outPort); }
    Status disposePort(PortRef) override { return StatusCode::noMIDISystem; }
    std::vector<EndpointRef> sources() override { return {}; }
    std::vector<EndpointRef> destinations() override { return {}; }
    Status uniqueID(EndpointRef, std::int32_t* outID) override
    {
        // Zeroed even though the call fails, so a caller that ignores the status doesn't read an
        // uninitialised id; displayName, by contrast, leaves its string untouched.
        if (outID)
            *outID = 0;
        return StatusCode::noMIDISystem;
    }
    Status displayName(EndpointRef, std::string*) override { return StatusCode::noMIDISystem; }
    Status connectSource(PortRef, EndpointRef) override { return StatusCode::noMIDISystem; }
    Status disconnectSource(PortRef, EndpointRef) override { return StatusCode::noMIDISystem; }
    std::vector<EndpointRef> connectedSources(PortRef) override { return {}; }
    Status connectDestination(PortRef, EndpointRef) override { return StatusCode::noMIDISystem; }
    Status send(PortRef, EndpointRef, const EventList&) override { return StatusCode::noMIDISystem; }
    Status withdraw(PortRef, std::uint64_t) override { return StatusCode::noMIDISystem; }

private:
    // Shared by the three create calls: a null `out` is accepted, otherwise the handle becomes 0.
    static Status fail(ObjectRef* out)
    {
        if (out)
            *out = 0;
        return StatusCode::noMIDISystem;
    }
};

} // namespace

std::string describeStatus(Status status)
{
    switch (status) {
    case StatusCode::noError:
        return "no error";
    case StatusCode::invalidClient:
        return "no such MIDI client";
    case StatusCode::invalidPort:
        return "no such port";
    case StatusCode::invalidEndpoint:
        return "no such endpoint";
    case StatusCode::wrongPortKind:
        return "the port is of the other kind (input, output)";
    case StatusCode::unknownProperty:
        return "the endpoint has no such property";
    case StatusCode::noMIDISystem:
        return "no MIDI system: the ALSA sequencer cannot be opened and no JACK server is running";
    case StatusCode::systemGone:
        return "the MIDI system has gone away";
    case StatusCode::notPermitted:
        return "not permitted";
    case StatusCode::messageTooLong:
        return "the message is too long";
    case StatusCode::internalError:
        return "an internal error of the MIDI layer";
    }
    // Reached only by values without a case above, since there is no default label; the number is
    // kept in the text.
    return "unknown status " + std::to_string(status);
}

std::string System::failureReason(Status status) const
{
    std::lock_guard lock(failureMutex_);
    // The stored reason is used only if `status` equals the last one recorded: after
    // failed(internalError, "x"), asking about invalidPort gives the general text, as does an
    // empty reason.
    return status == lastFailure_ && !lastFailureReason_.empty() ? lastFailureReason_ : describeStatus(status);
}

// Returns `status` unchanged so that a caller can record and return in one statement. A later
// failure overwrites the earlier one, whichever thread it came from.
Status System::failed(Status status, std::string reason)
{
    std::lock_guard lock(failureMutex_);
    lastFailure_ = status;
    lastFailureReason_ = std::move(reason);
    return status;
}

namespace {

std::mutex& systemMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Call with systemMutex() held; the static is built on first use.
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
    // The copy is made under the lock and keeps the system alive for the caller even if the slot
    // is replaced afterwards.
    std::lock_guard lock(systemMutex());
    return systemSlot();
}

System& currentSystem()
{
    // The reference doesn't share ownership: it is valid only while the slot or another holder
    // keeps that system.
    return *currentSystemShared();
}

void setCurrentSystem(std::shared_ptr<System> system)
{
    std::lock_guard lock(systemMutex());
    systemSlot() = system ? std::move(system) : makeUnavailableSystem();
}

} // namespace PlatformMIDI
