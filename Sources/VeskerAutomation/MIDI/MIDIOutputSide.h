#pragma once

#include "VeskerAutomation/MIDI/MIDIDestinationInfo.h"

#include "PlatformMIDI/EventList.h"
#include "PlatformMIDI/System.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// What the console output and the transport output have in common: one MIDI client with one
// output port, the list of destinations, the destination chosen by unique ID and a status text.
// A chosen destination that goes away stays chosen and is used again once it is listed.
// Main thread only.
class MIDIOutputSide : public QObject {
    Q_OBJECT

public:
    ~MIDIOutputSide() override;

    const std::vector<MIDIDestinationInfo>& availableDestinations() const { return availableDestinations_; }
    std::optional<std::int32_t> connectedDestinationID() const { return connectedDestinationID_; }
    // The chosen destination's name as last listed; kept while it is away, absent when it was
    // never seen.
    const std::optional<QString>& connectedDestinationName() const { return connectedDestinationName_; }
    const QString& statusText() const { return statusText_; }

    // Lists the destinations again and brings the status text up to date; the choice stays.
    void refreshDestinations();

    // Chooses a destination by unique ID (absent for none), also one that is not listed now. The
    // port is connected to it at once while it is listed (a patchbay shows the connection), and
    // again when it comes back.
    void selectDestination(std::optional<std::int32_t> uniqueID);

    // The endpoint of the chosen destination while it is listed, else 0.
    PlatformMIDI::EndpointRef connectedEndpoint() const;

    // How far ahead of its due time the MIDI system needs a message.
    std::uint64_t sendLeadNs() const { return system_->sendLeadNs(); }

signals:
    void availableDestinationsChanged();
    void connectedDestinationIDChanged();
    void connectedDestinationNameChanged();
    void statusTextChanged();

protected:
    // Creates the client and the output port and lists the destinations. `statusPrefix` is what
    // precedes the destination's name in the status text ("Output: ", "Transport: "); `owner`
    // names the object in diagnostic lines.
    MIDIOutputSide(std::shared_ptr<PlatformMIDI::System> system, const QString& clientName, const QString& portName,
                   const QString& statusPrefix, const QString& owner, QObject* parent);

    PlatformMIDI::Status outputPortStatus() const { return outputPortStatus_; }
    // Why the output port could not be made, in the MIDI system's words; empty when it was.
    const QString& outputPortFailure() const { return outputPortFailure_; }

    // Sends MIDI 1.0 bytes (whole messages) to the chosen destination while it is listed, due
    // there at `dueNs` (monotonic; 0: at once). Returns false when nothing went out.
    bool sendBytes(const std::vector<std::uint8_t>& bytes, std::uint64_t dueNs = 0);
    // Takes back what was sent and is due after `afterNs`.
    void withdrawSent(std::uint64_t afterNs);

    // Writes "[owner] " + text + a line feed to standard error.
    void log(const QString& text) const;

private:
    void setStatusText(const QString& text);
    void setConnectedDestinationName(std::optional<QString> name);
    const MIDIDestinationInfo* listedDestination(std::int32_t uniqueID) const;
    void connectPort(PlatformMIDI::EndpointRef endpoint);

    std::shared_ptr<PlatformMIDI::System> system_;
    QString statusPrefix_;
    QString logPrefix_;
    // Lets the setup callback, which may run on any thread, reach this object only through the
    // main queue and only while it exists.
    std::shared_ptr<QPointer<MIDIOutputSide>> selfGuard_;

    PlatformMIDI::ClientRef client_ = 0;
    PlatformMIDI::PortRef outputPort_ = 0;
    PlatformMIDI::Status outputPortStatus_ = PlatformMIDI::StatusCode::noError;
    PlatformMIDI::EndpointRef portConnectedTo_ = 0; // the endpoint last connected to
    QString outputPortFailure_;
    std::vector<MIDIDestinationInfo> availableDestinations_;
    std::optional<std::int32_t> connectedDestinationID_;
    std::optional<QString> connectedDestinationName_;
    QString statusText_ = QStringLiteral("Not connected");
    PlatformMIDI::EventList sendBuffer_;
};
