/*
 * Keeps one input port tied to one chosen source and reports what arrives there. On the main
 * thread, refreshSources() compares the system's current state with the remembered ID and
 * endpoint, and connect() and disconnect() change them. On the receive thread, handleEventList()
 * splits packets into words, calls the handlers directly and adds to counts under a mutex;
 * applyReceivedCounts() later moves those counts to the main thread. The setters at the end store
 * a value and signal only real changes.
 */
#include "VeskerKit/MIDI/MIDIInputConnection.h"

#include "VeskerKit/MIDI/MIDIEndpointListing.h"

#include "VeskerKit/MIDI/DiagnosticLog.h"
#include "VeskerKit/MIDI/MainQueue.h"

#include <algorithm>
#include <utility>

namespace {

// The words in hexadecimal, "%08X" each, separated by single spaces.
QString hexText(const std::vector<std::uint32_t>& words)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    // Eight digits and a space for each word, less the last space: two words need 2 * 9 - 1 = 17
    // characters. There must be at least one word, which hasLastWords ensures for the caller.
    QString text(qsizetype(words.size() * 9 - 1), Qt::Uninitialized);
    QChar* out = text.data();
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (w != 0)
            *out++ = QLatin1Char(' ');
        std::uint32_t word = words[w];
        // Fills the eight places from the right, lowest four bits first, so leading zeros come out
        // by themselves.
        for (int i = 7; i >= 0; --i) {
            out[i] = QChar(digits[word & 0xF]);
            word >>= 4;
        }
        out += 8;
    }
    return text;
}

QString endpointText(std::optional<PlatformMIDI::EndpointRef> endpoint)
{
    return endpoint ? QString::number(*endpoint) : QStringLiteral("none");
}

} // namespace

// A null system is replaced by the unavailable one, so the other methods use system_ without
// checking it. The buffers are reserved before setupClient() hands out the callback that fills
// them.
MIDIInputConnection::MIDIInputConnection(const QString& clientName, WordHandler onWord,
                                         std::shared_ptr<PlatformMIDI::System> system, QObject* parent)
    : QObject(parent)
    , system_(system ? std::move(system) : PlatformMIDI::makeUnavailableSystem())
    , clientName_(clientName)
    , onWord_(std::move(onWord))
    , self_(this)
{
    // A SysEx message of the usual sizes never reallocates on the receive thread.
    sysExBuffer_.reserve(256);
    wordsSeen_.reserve(PlatformMIDI::EventPacket::maxWords);
    received_.lastWords.reserve(PlatformMIDI::EventPacket::maxWords);
    setupClient();
    refreshSources();
}

MIDIInputConnection::~MIDIInputConnection()
{
    // No receive callback runs once the port is gone, so `this` is not touched after that.
    if (inputPort_ != 0)
        system_->disposePort(inputPort_);
    // The client goes after the port that was created on it.
    if (client_ != 0)
        system_->disposeClient(client_);
}

void MIDIInputConnection::setHandler(WordHandler onWord)
{
    // A plain assignment without a lock, as in the two setters below, while handleEventList()
    // reads the handlers on the receive thread. That is why they must be in place before a source
    // can deliver.
    onWord_ = std::move(onWord);
}

void MIDIInputConnection::setTimedHandler(TimedWordHandler onWord)
{
    onTimedWord_ = std::move(onWord);
}

void MIDIInputConnection::setSysExHandler(SysExHandler onSysEx)
{
    onSysEx_ = std::move(onSysEx);
}

// A failure is reported but does not stop construction. The port is tried even when the client
// failed; if both fail, the log holds both reasons and the status text shows the port's.
void MIDIInputConnection::setupClient()
{
    // Whatever changed, list again later on the main thread.
    const PlatformMIDI::Status clientStatus = system_->createClient(
        clientName_.toStdString(),
        [self = self_] { MainQueue::post(self, [](MIDIInputConnection& connection) { connection.refreshSources(); }); },
        &client_);
    if (clientStatus != PlatformMIDI::StatusCode::noError) {
        const QString reason = QString::fromStdString(system_->failureReason(clientStatus));
        log(QStringLiteral("Creating the MIDI client FAILED: ") + reason);
        setStatusText(QStringLiteral("Creating the MIDI client failed: ") + reason);
    }

    const PlatformMIDI::Status portStatus = system_->createInputPort(
        client_, (clientName_ + QStringLiteral(" Input")).toStdString(),
        [this](const PlatformMIDI::EventList& events, PlatformMIDI::EndpointRef) { handleEventList(events); },
        &inputPort_);
    if (portStatus != PlatformMIDI::StatusCode::noError) {
        const QString reason = QString::fromStdString(system_->failureReason(portStatus));
        log(QStringLiteral("Creating the input port FAILED: ") + reason);
        setStatusText(QStringLiteral("Creating the input port failed: ") + reason);
    }
}

// Takes the cases in a fixed order, and the first that applies ends the pass: the MIDI system is
// absent, a source was connected from outside, nothing is chosen, the chosen source is not listed.
// Only after these is the chosen source checked for a new endpoint. The list is renewed first
// because the later steps look sources up in it.
void MIDIInputConnection::refreshSources()
{
    std::vector<MIDISourceInfo> sources = describeEndpoints<MIDISourceInfo>(*system_, system_->sources(),
                                                                            QStringLiteral("Unknown MIDI Source"));
    setAvailableSources(std::move(sources));

    // With the MIDI system itself gone, say that rather than wait for one source; the choice
    // stays for when the system is back.
    const QString absence = QString::fromStdString(system_->absenceReason());
    // Read before the member is overwritten, to recognise below that the system has just come
    // back.
    const bool wasAbsent = !midiSystemAbsence_.isEmpty();
    if (absence != midiSystemAbsence_) {
        midiSystemAbsence_ = absence;
        emit midiSystemAbsenceChanged();
    }
    if (!absence.isEmpty()) {
        // Forces a new connection once the system is back, even if the source then has the same
        // endpoint as before.
        connectedSourceWasRecentlyMissing_ = connectedSourceID_.has_value();
        setStatusText(QStringLiteral("No MIDI: ") + absence);
        return;
    }

    if (followOutsideConnection())
        return;
    if (!connectedSourceID_) {
        // Only the absence text has to be replaced here. Any other text, such as a failed port
        // creation, stays.
        if (wasAbsent)
            setStatusText(QStringLiteral("Not connected"));
        return;
    }

    const MIDISourceInfo* listed = listedSource(*connectedSourceID_);
    if (!listed) {
        // Keep the choice and its endpoint: the source is connected again when it returns.
        connectedSourceWasRecentlyMissing_ = true;
        setStatusText(QStringLiteral("Source reconnecting\u2026"));
        return;
    }

    // A copy, because connect() emits signals, and a slot that refreshed the list would leave
    // `listed` dangling.
    const MIDISourceInfo source = *listed;
    // The missing flag covers a source that returns under its old endpoint: gone from 20 and back
    // at 20, the comparison alone would see no change and leave it unconnected.
    if (!connectedEndpoint_ || *connectedEndpoint_ != source.endpoint || connectedSourceWasRecentlyMissing_) {
        QString line = QStringLiteral("Reconnecting to ") + source.name + QStringLiteral(" (endpoint ")
                       + endpointText(connectedEndpoint_) + QStringLiteral(" -> ") + QString::number(source.endpoint)
                       + QStringLiteral(")");
        if (connectedSourceWasRecentlyMissing_)
            line += QStringLiteral(" [was missing]");
        log(line);
        // The same device at a new endpoint: let go of the old one first, or while both exist
        // every message would arrive twice. A vanished endpoint just refuses, which is fine.
        if (connectedEndpoint_ && *connectedEndpoint_ != source.endpoint)
            system_->disconnectSource(inputPort_, *connectedEndpoint_);
        connect(source, true);
    }
    connectedSourceWasRecentlyMissing_ = false;
}

bool MIDIInputConnection::followOutsideConnection()
{
    if (inputPort_ == 0)
        return false;
    // Ordered from oldest to newest. With A chosen and A, B, C connected, the search from the back
    // picks C, the loop below lets B go, and connect() lets A go.
    const std::vector<PlatformMIDI::EndpointRef> connected = system_->connectedSources(inputPort_);
    // The newest that is not the chosen source: the user's latest choice.
    std::optional<MIDISourceInfo> chosen;
    for (auto it = connected.rbegin(); it != connected.rend() && !chosen; ++it) {
        if (*it == connectedEndpoint_)
            continue;
        const auto listed = std::find_if(availableSources_.begin(), availableSources_.end(),
                                         [&](const MIDISourceInfo& s) { return s.endpoint == *it; });
        // The chosen ID at a different endpoint is the same source having moved, not a new choice;
        // refreshSources() reconnects it.
        if (listed != availableSources_.end() && listed->uniqueID != connectedSourceID_)
            chosen = *listed;
    }
    if (!chosen)
        return false;
    // One source a port: others connected from outside at the same time are let go; the chosen
    // one's previous source goes in connect().
    for (PlatformMIDI::EndpointRef endpoint : connected)
        if (endpoint != chosen->endpoint && endpoint != connectedEndpoint_)
            system_->disconnectSource(inputPort_, endpoint);
    log(QStringLiteral("Connected from outside: ") + chosen->name);
    connect(*chosen, false);
    connectedSourceWasRecentlyMissing_ = false;
    // Sent last, so that a slot already finds the new ID, name and status text.
    emit sourceChosenFromOutside();
    return true;
}

void MIDIInputConnection::selectSource(std::optional<std::int32_t> uniqueID)
{
    const MIDISourceInfo* listed = uniqueID ? listedSource(*uniqueID) : nullptr;
    if (!listed) {
        disconnect();
        return;
    }
    // The temporary copy keeps the source valid if a slot called during connect() replaces the
    // list.
    connect(MIDISourceInfo(*listed), false);
}

void MIDIInputConnection::connect(const MIDISourceInfo& source, bool reconnecting)
{
    // The previous endpoint is looked up in the current list, so a source no longer listed is not
    // disconnected. When reconnecting, the caller has already let the old endpoint go. Choosing
    // the connected source again disconnects it and connects it anew.
    if (!reconnecting && connectedSourceID_) {
        if (const MIDISourceInfo* previous = listedSource(*connectedSourceID_))
            system_->disconnectSource(inputPort_, previous->endpoint);
    }

    const PlatformMIDI::Status status = system_->connectSource(inputPort_, source.endpoint);
    // Recorded whatever the status says: a failed connection keeps the choice, and only the status
    // text tells the difference.
    setConnectedSourceID(source.uniqueID);
    setConnectedSourceName(source.name);
    connectedEndpoint_ = source.endpoint;

    if (status == PlatformMIDI::StatusCode::noError) {
        setStatusText(QStringLiteral("Connected: ") + source.name);
    } else {
        // Device names may hold '%': build the texts by concatenation, not arg().
        const QString reason = QString::fromStdString(system_->failureReason(status));
        log(QStringLiteral("Connecting to the source FAILED (") + reason + QStringLiteral(") name=") + source.name
            + QStringLiteral(" uid=") + QString::number(source.uniqueID));
        setStatusText(QStringLiteral("Connected: ") + source.name
                      + QStringLiteral(" (connecting to the source failed: ") + reason + QStringLiteral(")"));
    }
}

void MIDIInputConnection::disconnect()
{
    // With nothing chosen, the status text keeps what it says, for example a setup failure.
    if (!connectedSourceID_)
        return;
    if (const MIDISourceInfo* listed = listedSource(*connectedSourceID_))
        system_->disconnectSource(inputPort_, listed->endpoint);
    setConnectedSourceID(std::nullopt);
    setConnectedSourceName(std::nullopt);
    // If the old endpoint stayed here, followOutsideConnection() would take a later outside
    // connection to it for the chosen source and skip it.
    connectedEndpoint_.reset();
    setStatusText(QStringLiteral("Not connected"));
}

// Runs on the receive thread, so it only calls handlers, adds to the counts and queues a task;
// properties and signals are left to applyReceivedCounts().
void MIDIInputConnection::handleEventList(const PlatformMIDI::EventList& events)
{
    std::int64_t totalWords = 0;
    wordsSeen_.clear();
    bool allTaken = true;

    for (const PlatformMIDI::EventPacket& packet : events.packets) {
        // Limits what is read. The total below adds wordCount instead, the number the packet
        // states.
        const std::size_t limit = packet.readableWordCount();
        std::size_t i = 0;
        while (i < limit) {
            const std::uint32_t word = packet.words[i];
            wordsSeen_.push_back(word);
            // The top four bits are the message type. 0x20903C64 gives type 2, status 0x90, data
            // 60 and 100.
            switch (word >> 28) {
            case 1:
            case 2:
                if (onTimedWord_) {
                    // The call stands to the left of && so that it runs for every such word. The
                    // other way round, one refused word would keep all later ones in the list from
                    // the handler.
                    allTaken = onTimedWord_(std::uint8_t(word >> 28), std::uint8_t(word >> 16), (word >> 8) & 0xFF,
                                            word & 0xFF, packet.timeStamp)
                               && allTaken;
                } else {
                    allTaken = false;
                    if (onWord_)
                        onWord_(std::uint8_t(word >> 28), std::uint8_t(word >> 16), (word >> 8) & 0xFF, word & 0xFF);
                }
                i += 1;
                break;
            case 3:
                allTaken = false;
                // A first word whose second is cut off is not passed on, since most of its data is
                // missing; it still shows in the last words.
                if (i + 1 < limit) {
                    wordsSeen_.push_back(packet.words[i + 1]);
                    handleSysEx7(word, packet.words[i + 1]);
                }
                i += 2;
                break;
            default:
                allTaken = false;
                i += 1;
                break;
            }
        }
        totalWords += packet.wordCount;
    }

    // A quiet task already queued is followed by one that wakes when this list needs it.
    const bool quiet = allTaken && !wordsSeen_.empty();
    bool queueTask = false;
    {
        std::lock_guard lock(received_.mutex);
        received_.lists += 1;
        received_.words += totalWords;
        if (!wordsSeen_.empty()) {
            // Swapping keeps both buffers' capacity: no allocation once they have grown.
            received_.lastWords.swap(wordsSeen_);
            received_.hasLastWords = true;
        }
        // A waiting normal task covers any list. A waiting quiet one covers only quiet lists, so a
        // list that must wake the main thread queues a second task.
        queueTask = !received_.taskQueued || (received_.taskQueuedQuietly && !quiet);
        if (queueTask)
            received_.taskQueuedQuietly = quiet;
        received_.taskQueued = true;
    }
    // Posted after the lock is released, so the queue's work never holds up applyReceivedCounts().
    if (queueTask) {
        auto apply = [](MIDIInputConnection& connection) { connection.applyReceivedCounts(); };
        if (quiet)
            MainQueue::postQuietly(self_, apply);
        else
            MainQueue::post(self_, apply);
    }
}

void MIDIInputConnection::applyReceivedCounts()
{
    std::int64_t lists = 0;
    std::int64_t words = 0;
    bool hasLastWords = false;
    {
        std::lock_guard lock(received_.mutex);
        lists = std::exchange(received_.lists, 0);
        words = std::exchange(received_.words, 0);
        hasLastWords = std::exchange(received_.hasLastWords, false);
        // The swap gives the receive thread an old buffer to refill and lets the hex text be built
        // outside the lock.
        if (hasLastWords)
            lastWordsTaken_.swap(received_.lastWords);
        // Cleared under the same lock that takes the counts. A list arriving afterwards finds no
        // task and queues its own; cleared later, its counts could be left waiting.
        received_.taskQueued = false;
        received_.taskQueuedQuietly = false;
    }
    setRawPacketListCount(rawPacketListCount_ + lists);
    // Four bytes for each 32-bit word: 3 words add 12.
    setRawByteCount(rawByteCount_ + 4 * words);
    if (hasLastWords)
        setLastRawHex(hexText(lastWordsTaken_));
}

void MIDIInputConnection::handleSysEx7(std::uint32_t word0, std::uint32_t word1)
{
    // Nobody listens: do not collect anything.
    if (!onSysEx_)
        return;

    // The first word carries two data bytes in its lower half, the second word four. 0x30147E7F
    // with 0x06010000 is a start (1) of 4 bytes: 7E 7F 06 01.
    const std::uint8_t bytes[6] = {
        std::uint8_t(word0 >> 8),  std::uint8_t(word0),      std::uint8_t(word1 >> 24),
        std::uint8_t(word1 >> 16), std::uint8_t(word1 >> 8), std::uint8_t(word1),
    };
    // The four-bit field can say up to 15, but only six bytes are there.
    const std::size_t count = std::min<std::size_t>((word0 >> 16) & 0xF, 6);

    switch ((word0 >> 20) & 0xF) {
    case 0: // complete in one packet
        // Delivered straight from the packet, leaving a message still being collected in
        // sysExBuffer_ untouched.
        onSysEx_(std::vector<std::uint8_t>(bytes, bytes + count));
        break;
    case 1: // start: drops any unfinished message
        sysExBuffer_.assign(bytes, bytes + count);
        sysExInProgress_ = true;
        break;
    case 2: // continue
    case 3: // end
        // Without a start there is no message to finish: the part received is dropped.
        if (!sysExInProgress_)
            break;
        sysExBuffer_.insert(sysExBuffer_.end(), bytes, bytes + count);
        // Checked after adding, so exactly 65536 bytes still pass and 65537 do not.
        if (sysExBuffer_.size() > maxSysExBytes) {
            // Too long for anything we read: drop it whole, and its remaining chunks with it.
            sysExBuffer_.clear();
            // Gives back the memory the long message took before the usual room is reserved again.
            sysExBuffer_.shrink_to_fit();
            sysExBuffer_.reserve(256);
            sysExInProgress_ = false;
            break;
        }
        if (((word0 >> 20) & 0xF) == 3) {
            sysExInProgress_ = false;
            // The handler gets a reference to a buffer that is cleared right after, so it must
            // copy what it wants to keep.
            onSysEx_(sysExBuffer_);
            sysExBuffer_.clear();
        }
        break;
    default:
        break;
    }
}

void MIDIInputConnection::log(const QString& text) const
{
    DiagnosticLog::write(QStringLiteral("[") + clientName_ + QStringLiteral("] ") + text);
}

// The pointer leads into availableSources_ and holds only until the list is replaced. With equal
// IDs the first listed wins.
const MIDISourceInfo* MIDIInputConnection::listedSource(std::int32_t uniqueID) const
{
    const auto it = std::find_if(availableSources_.begin(), availableSources_.end(),
                                 [uniqueID](const MIDISourceInfo& s) { return s.uniqueID == uniqueID; });
    return it == availableSources_.end() ? nullptr : &*it;
}

// Like the setters below, it stores before it emits, so a slot reads the new value, and an equal
// value emits nothing. A refresh that finds the same sources is therefore silent.
void MIDIInputConnection::setAvailableSources(std::vector<MIDISourceInfo> sources)
{
    if (sources == availableSources_)
        return;
    availableSources_ = std::move(sources);
    emit availableSourcesChanged();
}

void MIDIInputConnection::setConnectedSourceID(std::optional<std::int32_t> id)
{
    if (id == connectedSourceID_)
        return;
    connectedSourceID_ = id;
    emit connectedSourceIDChanged();
}

void MIDIInputConnection::setConnectedSourceName(std::optional<QString> name)
{
    if (name == connectedSourceName_)
        return;
    connectedSourceName_ = std::move(name);
    emit connectedSourceNameChanged();
}

void MIDIInputConnection::setStatusText(const QString& text)
{
    if (text == statusText_)
        return;
    statusText_ = text;
    emit statusTextChanged();
}

// When two counter tasks were queued, the first takes everything; the second adds 0 and ends here
// without a signal.
void MIDIInputConnection::setRawPacketListCount(std::int64_t count)
{
    if (count == rawPacketListCount_)
        return;
    rawPacketListCount_ = count;
    emit rawPacketListCountChanged();
}

void MIDIInputConnection::setRawByteCount(std::int64_t count)
{
    if (count == rawByteCount_)
        return;
    rawByteCount_ = count;
    emit rawByteCountChanged();
}

// Two lists in a row with the same words give no signal here; only the counts show that another
// one came.
void MIDIInputConnection::setLastRawHex(const QString& hex)
{
    if (hex == lastRawHex_)
        return;
    lastRawHex_ = hex;
    emit lastRawHexChanged();
}
