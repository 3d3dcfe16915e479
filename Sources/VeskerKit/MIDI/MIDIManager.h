#pragma once

#include "VeskerKit/MIDI/MIDIInputConnection.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class ConsoleModel;

// The console input: hands every Control Change it receives, on any MIDI channel, to
// ConsoleModel::handle(cc, value) on the main queue, one task per message in arrival order.
class MIDIManager final : public QObject {
    Q_OBJECT

public:
    // When set, every inbound Control Change writes "[CC IN] cc=<n> value=<v>" to standard error
    // (from the MIDI receive thread). Nothing in the application sets it.
    static std::atomic<bool> logIncomingCC;

    MIDIManager(ConsoleModel* consoleModel, const QString& clientName,
                std::shared_ptr<PlatformMIDI::System> system = PlatformMIDI::currentSystemShared(),
                QObject* parent = nullptr);
    ~MIDIManager() override;

    MIDIInputConnection* connection() const { return connection_.get(); }

private:
    const QPointer<ConsoleModel> consoleModel_;
    std::unique_ptr<MIDIInputConnection> connection_;
};
