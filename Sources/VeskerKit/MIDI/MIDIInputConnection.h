#pragma once

#include "PlatformMIDI/System.h"
#include "VeskerKit/MIDI/MIDISourceInfo.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// One MIDI client with one input port. Lists the sources, connects the one chosen by its unique
// ID, connects it again when it comes back after being unplugged, and turns every received event
// list into calls of a word handler and a system-exclusive handler. A source that someone
// connects to the port from outside (a patchbay) becomes the chosen one, as if chosen here: one
// source a port.
//
// Threads: everything but the handlers runs on the main thread. The handlers run on the MIDI
// receive thread and must only hand work to the main queue. Install them at construction or
// before the first source is connected; they are not replaced while a source can deliver.
class MIDIInputConnection final : public QObject {
    Q_OBJECT

public:
    // (message type 1 or 2, status, data 1, data 2) of one MIDI 1.0 word.
    using WordHandler = std::function<void(std::uint8_t messageType, std::uint8_t status, std::int64_t data1,
                                           std::int64_t data2)>;
    // The same with the arrival time of the word's packet (PlatformMIDI::EventPacket::timeStamp:
    // monotonic nanoseconds, 0 when the MIDI system did not say). Returns whether the owner took
    // the word and hands it, alone or with the next ones, to the main queue itself: a list of
    // such words alone does not wake the main thread for its counts.
    using TimedWordHandler = std::function<bool(std::uint8_t messageType, std::uint8_t status, std::int64_t data1,
                                                std::int64_t data2, std::uint64_t arrivalNs)>;
    // The data bytes of one complete system exclusive message, without F0 and F7.
    using SysExHandler = std::function<void(const std::vector<std::uint8_t>& bytes)>;

    // A system exclusive message longer than this is dropped whole.
    static constexpr std::size_t maxSysExBytes = 64 * 1024;

    // Creates the client and the input port ("<clientName> Input"), then lists the sources.
    // Nothing is connected yet.
    MIDIInputConnection(const QString& clientName, WordHandler onWord,
                        std::shared_ptr<PlatformMIDI::System> system = PlatformMIDI::currentSystemShared(),
                        QObject* parent = nullptr);
    ~MIDIInputConnection() override;

    void setHandler(WordHandler onWord);
    // Takes the place of the word handler, for owners that need each word's arrival time.
    void setTimedHandler(TimedWordHandler onWord);
    void setSysExHandler(SysExHandler onSysEx);

    // Lists the sources again, takes a source connected from outside as the chosen one, and
    // connects the chosen one again when it came back or moved to another endpoint. Runs after
    // every MIDI setup change.
    void refreshSources();
    // Chooses the listed source with that ID, or none (an absent or unlisted ID).
    void selectSource(std::optional<std::int32_t> uniqueID);
    // Connects the port to the source and records it as chosen. Unless reconnecting, the
    // previously chosen source is let go first. (These two hide QObject's connect and
    // disconnect: write QObject::connect for signals.)
    void connect(const MIDISourceInfo& source, bool reconnecting);
    // Forgets the chosen source.
    void disconnect();

    const std::vector<MIDISourceInfo>& availableSources() const { return availableSources_; }
    std::optional<std::int32_t> connectedSourceID() const { return connectedSourceID_; }
    std::optional<QString> connectedSourceName() const { return connectedSourceName_; }
    QString statusText() const { return statusText_; }
    // Why the MIDI system carries nothing now (its server has stopped), or empty while it can.
    QString midiSystemAbsence() const { return midiSystemAbsence_; }
    // Diagnostics, updated on the main queue (one task covers a burst of lists): event lists
    // received, 4 x the words they stated, the words of the last list that held any.
    std::int64_t rawPacketListCount() const { return rawPacketListCount_; }
    std::int64_t rawByteCount() const { return rawByteCount_; }
    QString lastRawHex() const { return lastRawHex_; }

signals:
    void availableSourcesChanged();
    void connectedSourceIDChanged();
    void connectedSourceNameChanged();
    // The chosen source changed because someone connected it from outside.
    void sourceChosenFromOutside();
    void statusTextChanged();
    void midiSystemAbsenceChanged();
    void rawPacketListCountChanged();
    void rawByteCountChanged();
    void lastRawHexChanged();

private:
    void setupClient();
    // Returns whether a source connected from outside became the chosen one.
    bool followOutsideConnection();
    void handleEventList(const PlatformMIDI::EventList& events);
    void handleSysEx7(std::uint32_t word0, std::uint32_t word1);
    void applyReceivedCounts();
    void log(const QString& text) const;

    void setAvailableSources(std::vector<MIDISourceInfo> sources);
    void setConnectedSourceID(std::optional<std::int32_t> id);
    void setConnectedSourceName(std::optional<QString> name);
    void setStatusText(const QString& text);
    void setRawPacketListCount(std::int64_t count);
    void setRawByteCount(std::int64_t count);
    void setLastRawHex(const QString& hex);

    const MIDISourceInfo* listedSource(std::int32_t uniqueID) const;

    std::shared_ptr<PlatformMIDI::System> system_;
    PlatformMIDI::ClientRef client_ = 0;
    PlatformMIDI::PortRef inputPort_ = 0;
    const QString clientName_;
    WordHandler onWord_;
    TimedWordHandler onTimedWord_;
    SysExHandler onSysEx_;
    // Receive thread only.
    std::vector<std::uint8_t> sysExBuffer_;
    bool sysExInProgress_ = false;
    std::vector<std::uint32_t> wordsSeen_;

    // Counts handed from the receive thread to the main thread. One counter task is queued at a
    // time and applies everything received up to then, so a burst of event lists costs one task
    // instead of one each; the counts after the queue has run are the same. After a list whose
    // words the timed handler all took it is queued quietly, to run with the handler's own task.
    struct ReceivedCounts {
        std::mutex mutex;
        std::int64_t lists = 0;
        std::int64_t words = 0;
        std::vector<std::uint32_t> lastWords; // the last list that held any words
        bool hasLastWords = false;
        bool taskQueued = false;
        bool taskQueuedQuietly = false;
    };
    ReceivedCounts received_;
    std::vector<std::uint32_t> lastWordsTaken_; // main thread

    std::vector<MIDISourceInfo> availableSources_;
    std::optional<std::int32_t> connectedSourceID_;
    std::optional<QString> connectedSourceName_;
    QString statusText_ = QStringLiteral("Not connected");
    std::optional<PlatformMIDI::EndpointRef> connectedEndpoint_;
    bool connectedSourceWasRecentlyMissing_ = false;
    QString midiSystemAbsence_;
    std::int64_t rawPacketListCount_ = 0;
    std::int64_t rawByteCount_ = 0;
    QString lastRawHex_ = QStringLiteral("\u2014");

    // Made on the main thread at construction; the receive and notification callbacks copy it
    // into the tasks they post, which run only while the connection exists.
    const QPointer<MIDIInputConnection> self_;
};
