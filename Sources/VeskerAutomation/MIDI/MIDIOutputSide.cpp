/*
 * Keeps one MIDI client and output port, and a chosen destination that is remembered by unique ID
 * and not by endpoint. The constructor makes both and lists the destinations; after that the setup
 * callback posts refreshDestinations() to the main queue, which connects the port to the chosen
 * destination if it is listed. selectDestination() changes the choice, and sendBytes() looks the
 * endpoint up on each call, so it sends nothing while the destination is not listed. The private
 * setters emit their signals only when the value differs.
 */
#include "VeskerAutomation/MIDI/MIDIOutputSide.h"

#include "PlatformMIDI/UMPConverter.h"
#include "VeskerKit/MIDI/DiagnosticLog.h"
#include "VeskerKit/MIDI/MIDIEndpointListing.h"
#include "VeskerKit/MIDI/MainQueue.h"

#include <string>
#include <utility>

MIDIOutputSide::MIDIOutputSide(std::shared_ptr<PlatformMIDI::System> system, const QString& clientName,
                               const QString& portName, const QString& statusPrefix, const QString& owner,
                               QObject* parent)
    : QObject(parent)
    , system_(system ? std::move(system) : PlatformMIDI::currentSystemShared())
    , statusPrefix_(statusPrefix)
    , logPrefix_(QLatin1Char('[') + owner + QStringLiteral("] "))
    , selfGuard_(std::make_shared<QPointer<MIDIOutputSide>>(this))
{
    // Whatever the notification says, list again later on the main thread.
    auto onSetupChanged = [guard = selfGuard_] {
        // The lambda holds the shared guard, not `this`, so it may outlive the object.
        MainQueue::post(*guard, [](MIDIOutputSide& side) { side.refreshDestinations(); });
    };
    // A client that cannot be made leaves handle 0; the port call then fails in turn, for the
    // client's reason.
    const PlatformMIDI::Status clientStatus = system_->createClient(clientName.toStdString(), onSetupChanged, &client_);
    const std::string clientFailure = clientStatus == PlatformMIDI::StatusCode::noError
                                          ? std::string()
                                          : system_->failureReason(clientStatus);
    outputPortStatus_ = system_->createOutputPort(client_, portName.toStdString(), &outputPort_);
    if (outputPortStatus_ != PlatformMIDI::StatusCode::noError)
        outputPortFailure_ = QString::fromStdString(clientFailure.empty() ? system_->failureReason(outputPortStatus_)
                                                                          : clientFailure);
    // Nothing is chosen yet, so this fills the list and leaves the status text at "Not connected".
    refreshDestinations();
}

MIDIOutputSide::~MIDIOutputSide()
{
    if (client_ != 0)
        system_->disposeClient(client_);
}

void MIDIOutputSide::refreshDestinations()
{
    std::vector<MIDIDestinationInfo> listed = describeEndpoints<MIDIDestinationInfo>(*system_, system_->destinations(),
                                                                                     MIDIDestinationInfo::unknownName);
    // Endpoints are compared too, so a destination that returns with a new endpoint counts as a
    // change.
    if (listed != availableDestinations_) {
        availableDestinations_ = std::move(listed);
        emit availableDestinationsChanged();
    }

    if (!connectedDestinationID_)
        return;
    const MIDIDestinationInfo* chosen = listedDestination(*connectedDestinationID_);
    // While it is away, its last name and the port's connection are left as they are.
    if (chosen) {
        setConnectedDestinationName(chosen->name);
        connectPort(chosen->endpoint);
    }
    const QString absence = QString::fromStdString(system_->absenceReason());
    // The reason is shown only for a destination that is not listed; without a reason the text
    // ends in "reconnecting…".
    if (!chosen && !absence.isEmpty())
        setStatusText(statusPrefix_ + QStringLiteral("no MIDI (") + absence + QLatin1Char(')'));
    else
        setStatusText(statusPrefix_ + (chosen ? chosen->name : QStringLiteral("reconnecting…")));
}

void MIDIOutputSide::selectDestination(std::optional<std::int32_t> uniqueID)
{
    const bool changed = connectedDestinationID_ != uniqueID;
    if (changed) {
        connectedDestinationID_ = uniqueID;
        emit connectedDestinationIDChanged();
    }
    const MIDIDestinationInfo* chosen = uniqueID ? listedDestination(*uniqueID) : nullptr;
    // Choosing the same absent destination again keeps its last name; choosing a different absent
    // one clears it.
    if (chosen)
        setConnectedDestinationName(chosen->name);
    else if (changed)
        setConnectedDestinationName(std::nullopt);
    connectPort(chosen ? chosen->endpoint : 0);
    setStatusText(chosen ? statusPrefix_ + chosen->name : QStringLiteral("Not connected"));
}

PlatformMIDI::EndpointRef MIDIOutputSide::connectedEndpoint() const
{
    if (!connectedDestinationID_)
        return 0;
    const MIDIDestinationInfo* chosen = listedDestination(*connectedDestinationID_);
    return chosen ? chosen->endpoint : 0;
}

bool MIDIOutputSide::sendBytes(const std::vector<std::uint8_t>& bytes, std::uint64_t dueNs)
{
    const PlatformMIDI::EndpointRef endpoint = connectedEndpoint();
    if (endpoint == 0 || bytes.empty())
        return false;
    // The buffer is a member, so what the last call left in it goes first.
    sendBuffer_.clear();
    // A new converter for each call carries nothing over from earlier bytes, which is why only
    // whole messages may be passed.
    PlatformMIDI::BytesToUMP converter;
    converter.feed(bytes.data(), bytes.size(), sendBuffer_, dueNs);
    return system_->send(outputPort_, endpoint, sendBuffer_) == PlatformMIDI::StatusCode::noError;
}

void MIDIOutputSide::connectPort(PlatformMIDI::EndpointRef endpoint)
{
    // A refresh may call this with the same endpoint again; the port is connected anew only when
    // it changes.
    if (endpoint == portConnectedTo_)
        return;
    portConnectedTo_ = endpoint;
    system_->connectDestination(outputPort_, endpoint);
}

void MIDIOutputSide::withdrawSent(std::uint64_t afterNs)
{
    if (outputPort_ != 0)
        system_->withdraw(outputPort_, afterNs);
}

void MIDIOutputSide::setStatusText(const QString& text)
{
    if (statusText_ == text)
        return;
    statusText_ = text;
    emit statusTextChanged();
}

void MIDIOutputSide::setConnectedDestinationName(std::optional<QString> name)
{
    if (connectedDestinationName_ == name)
        return;
    connectedDestinationName_ = std::move(name);
    emit connectedDestinationNameChanged();
}

// The first match wins, also when several entries share an ID such as 0. The pointer leads into
// availableDestinations_ and is valid only until that list is replaced.
const MIDIDestinationInfo* MIDIOutputSide::listedDestination(std::int32_t uniqueID) const
{
    for (const MIDIDestinationInfo& info : availableDestinations_)
        if (info.uniqueID == uniqueID)
            return &info;
    return nullptr;
}

void MIDIOutputSide::log(const QString& text) const
{
    DiagnosticLog::write(logPrefix_ + text);
}
