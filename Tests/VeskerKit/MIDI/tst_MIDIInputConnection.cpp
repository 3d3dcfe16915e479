/*
 * Checks how an input connection lists, chooses, loses and regains its source, and how it turns
 * event lists into handler calls, SysEx messages and counters. A test prepares a virtual system,
 * makes the connection on it, then injects words or changes endpoints. Handlers run while a list
 * is being read, but counters, new listings and reconnections wait in the main queue, so a test
 * must settle the queue before it looks at those. Sources are recognised by their unique ID, while
 * the endpoint reference tells one plugging-in from the next.
 */
#include "MIDITestSupport.h"

#include "PlatformMIDI/VirtualSystem.h"
#include "VeskerKit/MIDI/MIDIInputConnection.h"
#include "VeskerKit/MIDI/MainQueue.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

using PlatformMIDI::CallKind;
using PlatformMIDI::EndpointRef;
using PlatformMIDI::VirtualSystem;
using Words = std::vector<std::uint32_t>;
using Packets = std::vector<Words>;
using Counts = std::vector<std::uint32_t>;
using ByteMessages = QList<QByteArray>;

namespace {

// Serves as the client name, as the prefix of the expected log lines and, with \" Input\" added,
// as the name by which the port is found.
const QString clientName = QStringLiteral("VeskerAutomation");
constexpr std::int32_t consoleID = 5;
const QString noMIDISystem = QStringLiteral(
    "no MIDI system: the ALSA sequencer cannot be opened and no JACK server is running");

// A connection on a virtual system, recording what its handlers receive.
struct Rig {
    // First member, so capture begins before the system and the connection are made and ends after
    // both are gone.
    LogCapture log;
    std::shared_ptr<VirtualSystem> system = std::make_shared<VirtualSystem>();
    QStringList words;
    ByteMessages sysEx;
    // Last member, so it is destroyed first: its handlers hold a pointer to this Rig and append to
    // the members above.
    std::unique_ptr<MIDIInputConnection> connection;

    // Kept apart from construction so that a test can first add sources, arm failures or swap the
    // system; the connection takes the system and makes its client and port when it is built.
    void create(bool withSysExHandler = true)
    {
        connection = std::make_unique<MIDIInputConnection>(
            clientName,
            [this](std::uint8_t type, std::uint8_t status, std::int64_t d1, std::int64_t d2) {
                // One line per message in the form the tests compare: 0x20B00740 is recorded as
                // \"2 B0 07 40\". The casts match the 64-bit values to the %llX format.
                words.append(QString::asprintf("%u %02X %02llX %02llX", type, status, (unsigned long long)d1,
                                               (unsigned long long)d2));
            },
            system);
        if (withSysExHandler)
            connection->setSysExHandler([this](const std::vector<std::uint8_t>& bytes) {
                sysEx.append(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
            });
    }

    // Looked up anew on each call, so it gives 0 before create() and after the connection is
    // destroyed.
    PlatformMIDI::PortRef port() const { return inputPortNamed(*system, clientName.toStdString()); }
    std::vector<EndpointRef> connected() const { return system->connectedSources(port()); }

    // Changes of the outside world reach the connection through the main queue.
    static void settle() { MainQueue::drain(); }
};

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

// The mask keeps each value within the seven bits of a SysEx data byte: index 127 gives 0x7F and
// index 128 starts again at 0. The running pattern makes a lost or swapped chunk show in the
// comparison.
std::vector<std::uint8_t> repeatedBytes(std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = std::uint8_t(i & 0x7F);
    return bytes;
}

// Takes the left side by value, so a chain of chunks grows one vector from left to right, in the
// order the words are sent.
Words operator+(Words a, const Words& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// it is named after, which then runs once per row.
class TestMIDIInputConnection : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row. Tasks still queued by the previous
    // one are run here, so they cannot reach into the next.
    void init() { MainQueue::drain(); }

    void startsListedButUnconnected()
    {
        Rig rig;
        rig.system->addSource(consoleID, std::string("Console"));
        // A source with neither ID nor name is still listed, with 0 for the ID and a substitute
        // name.
        rig.system->addSource(std::nullopt, std::nullopt);
        // Both sources exist before the connection does, so the list checked below comes from its
        // construction; nothing has been settled.
        rig.create();

        const auto clients = rig.system->clients();
        QCOMPARE(clients.size(), std::size_t(1));
        QCOMPARE(clients[0].name, std::string("VeskerAutomation"));
        QVERIFY(rig.port() != 0);

        const auto& sources = rig.connection->availableSources();
        QCOMPARE(sources.size(), std::size_t(2));
        QCOMPARE(sources[0].uniqueID, consoleID);
        QCOMPARE(sources[0].name, QStringLiteral("Console"));
        QCOMPARE(sources[1].uniqueID, 0);
        QCOMPARE(sources[1].name, QStringLiteral("Unknown MIDI Source"));
        QCOMPARE(rig.connection->statusText(), QStringLiteral("Not connected"));
        QVERIFY(!rig.connection->connectedSourceID());
        QVERIFY(rig.connected().empty());
        QCOMPARE(rig.connection->lastRawHex(), QStringLiteral("\u2014"));
    }

    void listingFollowsTheSystem()
    {
        Rig rig;
        rig.create();
        // Attached after create(), so the first listing is not among the counted signals.
        QSignalSpy spy(rig.connection.get(), &MIDIInputConnection::availableSourcesChanged);
        const EndpointRef a = rig.system->addSource(1, std::string("A"));
        rig.system->addSource(2, std::string("B"));
        // Both additions are still waiting here, so they lead to a single signal; the removal
        // further down brings the second.
        Rig::settle();
        QCOMPARE(rig.connection->availableSources().size(), std::size_t(2));
        QCOMPARE(rig.connection->availableSources()[1].name, QStringLiteral("B"));
        rig.system->removeEndpoint(a);
        Rig::settle();
        QCOMPARE(rig.connection->availableSources().size(), std::size_t(1));
        QCOMPARE(spy.count(), 2); // one listing per burst of changes that altered the list
    }

    void choosingSources()
    {
        Rig rig;
        const EndpointRef console = rig.system->addSource(consoleID, std::string("Console"));
        const EndpointRef other = rig.system->addSource(9, std::string("Other"));
        rig.create();

        rig.connection->selectSource(consoleID);
        QCOMPARE(rig.connection->statusText(), QStringLiteral("Connected: Console"));
        QCOMPARE(rig.connection->connectedSourceID(), std::optional<std::int32_t>(consoleID));
        QCOMPARE(rig.connection->connectedSourceName(), std::optional<QString>(QStringLiteral("Console")));
        // Asks the system which endpoints feed the port, so a connection left open shows up even
        // when the status text looks right.
        QCOMPARE(rig.connected(), std::vector<EndpointRef>{console});

        // Choosing it again connects it afresh, once.
        rig.connection->selectSource(consoleID);
        QCOMPARE(rig.connected(), std::vector<EndpointRef>{console});

        rig.connection->selectSource(9);
        QCOMPARE(rig.connection->statusText(), QStringLiteral("Connected: Other"));
        QCOMPARE(rig.connected(), std::vector<EndpointRef>{other});

        // An ID outside the list acts like choosing none: the previous source is let go as well,
        // instead of staying connected.
        rig.connection->selectSource(1234); // not listed
        QCOMPARE(rig.connection->statusText(), QStringLiteral("Not connected"));
        QVERIFY(!rig.connection->connectedSourceID());
        QVERIFY(!rig.connection->connectedSourceName());
        QVERIFY(rig.connected().empty());

        // Chosen again first, so that choosing none has a live connection to undo.
        rig.connection->selectSource(consoleID);
        rig.connection->selectSource(std::nullopt);
        QCOMPARE(rig.connection->statusText(), QStringLiteral("Not connected"));
        QVERIFY(rig.connected().empty());
    }

    void unplugAndReplugElsewhere()
    {
        Rig rig;
        LogCapture& log = rig.log;
        const EndpointRef first = rig.system->addSource(consoleID, std::string("Console"));
        rig.create();
        rig.connection->selectSource(consoleID);

        // Settling after the removal makes a listing run while the source is absent. The ID and
        // name survive it, since the returning source is recognised by that ID.
        rig.system->removeEndpoint(first);
        Rig::settle();
        QCOMPARE(rig.connection->statusText(), QStringLiteral("Source reconnecting\u2026"));
        QCOMPARE(rig.connection->connectedSourceID(), std::optional<std::int32_t>(consoleID));
        QCOMPARE(rig.connection->connectedSourceName(), std::optional<QString>(QStringLiteral("Console")));

        // The same ID comes back at a new endpoint reference, so the old connection is of no use
        // and a new one has to be made.
        const EndpointRef second = rig.system->addSource(consoleID, std::string("Console"));
        Rig::settle();
        // The ending \"[was missing]\" marks a return after a listing without the source;
        // instantReplugReconnects expects the same line without it.
        QCOMPARE(log.lines(),
                 QStringList{
                     QStringLiteral("[VeskerAutomation] Reconnecting to Console (endpoint %1 -> %2) [was missing]")
                         .arg(first)
                         .arg(second)});
        QCOMPARE(rig.connection->statusText(), QStringLiteral("Connected: Console"));
        QCOMPARE(rig.connected(), std::vector<EndpointRef>{second});

        // The next listing finds nothing to do.
        log.clear();
        rig.connection->refreshSources();
        QVERIFY(log.lines().isEmpty());
        QCOMPARE(rig.connected(), std::vector<EndpointRef>{second});
    }

    void instantReplugReconnects()
    {
        Rig rig;
        LogCapture& log = rig.log;
        const EndpointRef first = rig.system->addSource(consoleID, std::string("Console"));
        rig.create();
        rig.connection->selectSource(consoleID);

        // Nothing is settled between the loss and the return, so no listing ever sees the source
        // missing. The changed endpoint behind the same ID is the sole sign that a new connection
        // is needed.
        const EndpointRef second = rig.system->replugEndpoint(first);
        Rig::settle();
        QCOMPARE(log.lines(),
                 QStringList{QStringLiteral("[VeskerAutomation] Reconnecting to Console (endpoint %1 -> %2)")
                                 .arg(first)
                                 .arg(second)});
        QCOMPARE(rig.connected(), std::vector<EndpointRef>{second});
    }

    // The chosen ID found at another endpoint while the old one is still connected (here: its
    // ID could not be read once) must not leave both connected, or every message arrives twice.
    void reconnectReleasesTheOldEndpoint()
    {
        Rig rig;
        const EndpointRef first = rig.system->addSource(consoleID, std::string("Console"));
        const EndpointRef twin = rig.system->addSource(consoleID, std::string("Console"));
        rig.create();
        rig.connection->selectSource(consoleID);
        // Two endpoints share ID 5, and the one listed first is taken.
        QCOMPARE(rig.connected(), std::vector<EndpointRef>{first});

        // The failure strikes once, on the first ID read of the next listing, which is that of the
        // first endpoint. Only the twin then shows ID 5, so the choice moves there.
        rig.system->failNextCall(CallKind::uniqueID, PlatformMIDI::StatusCode::internalError);
        rig.connection->refreshSources();
        QCOMPARE(rig.connected(), std::vector<EndpointRef>{twin});

        // Different last bytes tell the endpoints apart: 40 from the released one must not arrive,
        // 41 from the twin must arrive once.
        rig.system->inject(first, eventList(Words{0x20B00740}));
        rig.system->inject(twin, eventList(Words{0x20B00741}));
        QCOMPARE(rig.words, QStringList{"2 B0 07 41"});
    }

    // A source that someone connects to the port from outside (a patchbay) becomes the chosen one
    // in the previous one's place, as if chosen here: its messages arrive, the previous source's
    // do not, and of several connected at once the newest is kept.
    void aSourceConnectedFromOutsideBecomesTheChosenOne_data()
    {
        QTest::addColumn<bool>("chosenBefore");
        QTest::addColumn<int>("connectedAtOnce");
        QTest::newRow("in the chosen one's place") << true << 1;
        QTest::newRow("with none chosen") << false << 1;
        QTest::newRow("two at once: the newest") << true << 2;
    }
    void aSourceConnectedFromOutsideBecomesTheChosenOne()
    {
        QFETCH(bool, chosenBefore);
        QFETCH(int, connectedAtOnce);
        Rig rig;
        const EndpointRef console = rig.system->addSource(consoleID, std::string("Console"));
        const EndpointRef keyboard = rig.system->addSource(6, std::string("Keyboard"));
        const EndpointRef desk = rig.system->addSource(7, std::string("Desk"));
        rig.create();
        if (chosenBefore)
            rig.connection->selectSource(consoleID);
        // Attached after the choice made here, so the count covers only what happens from outside.
        QSignalSpy outside(rig.connection.get(), &MIDIInputConnection::sourceChosenFromOutside);

        // Both connections are made before the queue is settled, so they are handled together: the
        // desk, connected last, wins and the signal still comes once.
        if (connectedAtOnce == 2)
            rig.system->connectFromOutside(rig.port(), keyboard);
        rig.system->connectFromOutside(rig.port(), desk);
        Rig::settle();
        QCOMPARE(outside.count(), 1);
        QCOMPARE(rig.connection->connectedSourceID(), std::optional<std::int32_t>(7));
        QCOMPARE(rig.connection->connectedSourceName(), std::optional<QString>("Desk"));
        QCOMPARE(rig.connection->statusText(), QString("Connected: Desk"));
        QCOMPARE(rig.connected(), std::vector<EndpointRef>{desk});
        // Each source sends its own last byte, so the single recorded 42 proves that the console
        // and the keyboard were both disconnected.
        rig.system->inject(console, eventList(Words{0x20B00740}));
        rig.system->inject(keyboard, eventList(Words{0x20B00741}));
        rig.system->inject(desk, eventList(Words{0x20B00742}));
        QCOMPARE(rig.words, QStringList{"2 B0 07 42"});

        // The layer's own connections are not taken for one from outside.
        rig.connection->refreshSources();
        Rig::settle();
        QCOMPARE(outside.count(), 1);
        // Connected from outside again, the chosen one stays as it is.
        rig.system->connectFromOutside(rig.port(), desk);
        Rig::settle();
        QCOMPARE(outside.count(), 1);
        QCOMPARE(rig.connected(), std::vector<EndpointRef>{desk});
    }

    void choosingNoneWhileUnplugged()
    {
        Rig rig;
        const EndpointRef first = rig.system->addSource(consoleID, std::string("Console"));
        rig.create();
        rig.connection->selectSource(consoleID);
        rig.system->removeEndpoint(first);
        Rig::settle();

        // Empties the record of calls, so what is found below comes from selectSource alone.
        rig.system->clearCalls();
        rig.connection->selectSource(std::nullopt);
        QCOMPARE(rig.connection->statusText(), QStringLiteral("Not connected"));
        QVERIFY(rig.system->calls().empty()); // nothing listed to disconnect

        const EndpointRef back = rig.system->addSource(consoleID, std::string("Console"));
        Rig::settle();
        QCOMPARE(rig.connection->statusText(), QStringLiteral("Not connected"));
        QVERIFY(rig.connected().empty());
        // Choosing none also forgot the ID, so the console's return under ID 5 brings neither a
        // connection nor messages.
        rig.system->inject(back, eventList(Words{0x20B00740}));
        QVERIFY(rig.words.isEmpty());
    }

    void connectFailureStaysChosen()
    {
        Rig rig;
        LogCapture& log = rig.log;
        rig.system->addSource(consoleID, std::string("Console"));
        rig.create();
        // Armed before the choice and used up by the first connect. The status keeps the source as
        // connected and adds the reason in brackets.
        rig.system->failNextCall(CallKind::connectSource, PlatformMIDI::StatusCode::notPermitted);
        rig.connection->selectSource(consoleID);

        QCOMPARE(rig.connection->statusText(),
                 QStringLiteral("Connected: Console (connecting to the source failed: not permitted)"));
        QCOMPARE(log.lines(),
                 QStringList{"[VeskerAutomation] Connecting to the source FAILED (not permitted) name=Console uid=5"});
        QCOMPARE(rig.connection->connectedSourceID(), std::optional<std::int32_t>(consoleID));

        // Not retried while it stays at the same endpoint.
        rig.system->clearCalls();
        rig.connection->refreshSources();
        // The refresh may make other calls, so the test rules out just a second connect rather
        // than expecting an empty record.
        for (const auto& call : rig.system->calls())
            QVERIFY(call.kind != CallKind::connectSource);
    }

    void namesWithPercentSignsAreKept()
    {
        Rig rig;
        LogCapture& log = rig.log;
        // The name holds %1 and %2, which a later QString::arg() would fill in if the name were
        // already part of the text. Both the status and the log line are checked for this.
        rig.system->addSource(7, std::string("Desk %1 %2"));
        rig.create();
        rig.system->failNextCall(CallKind::connectSource, -3);
        rig.connection->selectSource(7);
        QCOMPARE(rig.connection->statusText(),
                 QStringLiteral("Connected: Desk %1 %2 (connecting to the source failed: no such endpoint)"));
        QCOMPARE(log.lines(),
                 QStringList{
                     "[VeskerAutomation] Connecting to the source FAILED (no such endpoint) name=Desk %1 %2 uid=7"});
    }

    void creationFailures_data()
    {
        QTest::addColumn<bool>("clientFails");
        QTest::addColumn<bool>("portFails");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("log");
        // The status column holds one text while the log column holds every failure in order, the
        // client's before the port's.
        QTest::newRow("port")
            << false << true << "Creating the input port failed: an internal error of the MIDI layer"
            << QStringList{"[VeskerAutomation] Creating the input port FAILED: an internal error of the MIDI layer"};
        // Without a client the port cannot be made either; its text is the one that stays.
        QTest::newRow("client")
            << true << false << "Creating the input port failed: no such MIDI client"
            << QStringList{"[VeskerAutomation] Creating the MIDI client FAILED: " + noMIDISystem,
                           "[VeskerAutomation] Creating the input port FAILED: no such MIDI client"};
        // The failure armed for the port takes the place of the missing client's, so the text that
        // stays differs from the row above.
        QTest::newRow("both")
            << true << true << "Creating the input port failed: an internal error of the MIDI layer"
            << QStringList{"[VeskerAutomation] Creating the MIDI client FAILED: " + noMIDISystem,
                           "[VeskerAutomation] Creating the input port FAILED: an internal error of the MIDI layer"};
    }
    void creationFailures()
    {
        QFETCH(bool, clientFails);
        QFETCH(bool, portFails);
        QFETCH(QString, status);
        QFETCH(QStringList, log);

        Rig rig;
        rig.system->addSource(consoleID, std::string("Console"));
        // Both failures must be armed before create(), since the client and the port are made
        // while the connection is being built.
        if (clientFails)
            rig.system->failNextCall(CallKind::createClient, PlatformMIDI::StatusCode::noMIDISystem);
        if (portFails)
            rig.system->failNextCall(CallKind::createInputPort, PlatformMIDI::StatusCode::internalError);
        rig.create();

        QCOMPARE(rig.connection->statusText(), status);
        QCOMPARE(rig.log.lines(), log);
        // The text stays through listings; the sources are still listed; connecting replaces it.
        rig.connection->refreshSources();
        QCOMPARE(rig.connection->statusText(), status);
        QCOMPARE(rig.connection->availableSources().size(), std::size_t(1));
        rig.connection->selectSource(consoleID);
        // Only the beginning is compared, because a connect that fails without a working port adds
        // its reason after the name.
        QVERIFY(rig.connection->statusText().startsWith(QStringLiteral("Connected: Console")));
    }

    // For each list, the expected handler calls, the hex text of its words, its byte count at four
    // bytes a word, and the finished SysEx messages.
    void eventLists_data()
    {
        QTest::addColumn<Packets>("packets");
        QTest::addColumn<Counts>("statedCounts"); // empty: as many as given
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<ByteMessages>("sysEx");

        const QString none = QStringLiteral("\u2014");
        QTest::newRow("channel voice") << Packets{{0x20B00740}} << Counts{} << QStringList{"2 B0 07 40"} << "20B00740"
                                       << qint64(4) << ByteMessages{};
        QTest::newRow("system common") << Packets{{0x10F12300}} << Counts{} << QStringList{"1 F1 23 00"} << "10F12300"
                                       << qint64(4) << ByteMessages{};
        // In 0x25901234 the 2 is the type and the 5 the group. The handler gets type 2 with 90, 12
        // and 34, while the hex text keeps the whole word.
        QTest::newRow("group not passed") << Packets{{0x25901234}} << Counts{} << QStringList{"2 90 12 34"}
                                          << "25901234" << qint64(4) << ByteMessages{};
        QTest::newRow("two packets") << Packets{{0x20B00740, 0x20B1087F}, {0x10F12300}} << Counts{}
                                     << QStringList{"2 B0 07 40", "2 B1 08 7F", "1 F1 23 00"}
                                     << "20B00740 20B1087F 10F12300" << qint64(12) << ByteMessages{};
        // The first word says complete, three bytes, and carries 01 02; the second carries 03.
        // Both are stepped over together, so the word after them is read as a message of its own.
        QTest::newRow("type 3 pair") << Packets{{0x30030102, 0x03000000, 0x20B00740}} << Counts{}
                                     << QStringList{"2 B0 07 40"} << "30030102 03000000 20B00740" << qint64(12)
                                     << ByteMessages{bytesOf({1, 2, 3})};
        // A SysEx chunk needs both words in one packet. Here the first packet ends after one, so
        // nothing is assembled, and the 0x03000000 that follows reads as a type 0 word and is
        // skipped.
        QTest::newRow("type 3 last word of its packet")
            << Packets{{0x20B00740, 0x30030102}, {0x03000000}} << Counts{} << QStringList{"2 B0 07 40"}
            << "20B00740 30030102 03000000" << qint64(12) << ByteMessages{};
        // Each unhandled word is stepped over singly whatever its type. Taking four words for the
        // one of type F would swallow the control change at the end.
        QTest::newRow("other types skipped alone")
            << Packets{{0x00000000, 0x40903C00, 0x7F000000, 0xF0000000, 0x20B00740}} << Counts{}
            << QStringList{"2 B0 07 40"} << "00000000 40903C00 7F000000 F0000000 20B00740" << qint64(20)
            << ByteMessages{};
        // Reading stops at the 64 words a packet holds, so there are 64 calls and 64 words of hex,
        // but the byte counter goes by the stated count: 70 * 4 = 280.
        QTest::newRow("stated count over 64")
            << Packets{Words(64, 0x20B00740)} << Counts{70} << QStringList(64, "2 B0 07 40")
            << QStringList(64, "20B00740").join(' ') << qint64(280) << ByteMessages{};
        // The stated count decides, not what lies in the packet: the second word is neither passed
        // on nor counted.
        QTest::newRow("stated count below the words")
            << Packets{{0x20B00740, 0x20B00841}} << Counts{1} << QStringList{"2 B0 07 40"} << "20B00740" << qint64(4)
            << ByteMessages{};
        // A list without words still adds one to the list counter, but leaves the hex text at its
        // initial dash.
        QTest::newRow("no packets") << Packets{} << Counts{} << QStringList{} << none << qint64(0) << ByteMessages{};
        QTest::newRow("empty packet") << Packets{{}} << Counts{} << QStringList{} << none << qint64(0)
                                      << ByteMessages{};
    }
    void eventLists()
    {
        QFETCH(Packets, packets);
        QFETCH(Counts, statedCounts);
        QFETCH(QStringList, calls);
        QFETCH(QString, hex);
        QFETCH(qint64, bytes);
        QFETCH(ByteMessages, sysEx);

        Rig rig;
        const EndpointRef source = rig.system->addSource(consoleID, std::string("Console"));
        rig.create();
        rig.connection->selectSource(consoleID);

        PlatformMIDI::EventList list;
        for (std::size_t p = 0; p < packets.size(); ++p) {
            PlatformMIDI::EventPacket& packet = list.packets.emplace_back();
            for (std::uint32_t word : packets[p])
                packet.words[packet.wordCount++] = word;
            // Has to follow the loop above, which uses wordCount as its write index. Packets
            // without a stated count keep the number of words given.
            if (p < statedCounts.size())
                packet.wordCount = statedCounts[p];
        }
        QCOMPARE(rig.system->inject(source, list), PlatformMIDI::StatusCode::noError);

        // The handler runs while the list is read; the counters only on the main queue.
        QCOMPARE(rig.words, calls);
        QCOMPARE(rig.connection->rawPacketListCount(), qint64(0));
        Rig::settle();
        QCOMPARE(rig.connection->rawPacketListCount(), qint64(1));
        QCOMPARE(rig.connection->rawByteCount(), bytes);
        QCOMPARE(rig.connection->lastRawHex(), hex);
        QCOMPARE(rig.sysEx, sysEx);
    }

    void countersAccumulateAndKeepTheLastHex()
    {
        Rig rig;
        const EndpointRef source = rig.system->addSource(consoleID, std::string("Console"));
        rig.create();
        rig.connection->selectSource(consoleID);
        rig.system->inject(source, eventList(Words{0x20B00740, 0x20B00741}));
        rig.system->inject(source, PlatformMIDI::EventList());
        rig.system->inject(source, eventList(Words{0x10F12300}));
        // The inner braces pick the overload that makes a packet for each group, so this list has
        // one empty packet, unlike the list without packets above.
        rig.system->inject(source, eventList({Words{}}));
        Rig::settle();
        QCOMPARE(rig.connection->rawPacketListCount(), qint64(4));
        // Two words, none, one and none make 3 * 4 = 12 bytes. The empty lists count as lists but
        // do not replace the last hex text.
        QCOMPARE(rig.connection->rawByteCount(), qint64(12));
        QCOMPARE(rig.connection->lastRawHex(), QStringLiteral("10F12300"));
    }

    void sysExAssembly_data()
    {
        QTest::addColumn<Words>("words");
        QTest::addColumn<ByteMessages>("expected");

        // The first argument is the chunk's status: 0 complete, 1 start, 2 continue, 3 end. The
        // second is its byte count, so 6 + 2 gives the eight bytes expected here.
        const Words fullFrame = sysExChunk(1, 6, {0x7F, 0x7F, 0x01, 0x01, 0x61, 0x02}) + sysExChunk(3, 2, {0x03, 0x04});
        QTest::newRow("full frame in two chunks")
            << fullFrame << ByteMessages{bytesOf({0x7F, 0x7F, 0x01, 0x01, 0x61, 0x02, 0x03, 0x04})};
        QTest::newRow("complete in one") << sysExChunk(0, 3, {1, 2, 3}) << ByteMessages{bytesOf({1, 2, 3})};
        // A chunk has room for six data bytes, so a count of 9 is cut to six instead of reading
        // past its two words.
        QTest::newRow("count above six takes six")
            << sysExChunk(0, 9, {1, 2, 3, 4, 5, 6}) << ByteMessages{bytesOf({1, 2, 3, 4, 5, 6})};
        // A message without bytes is still delivered, as one empty array; that differs from no
        // delivery at all.
        QTest::newRow("empty complete") << sysExChunk(0, 0, {}) << ByteMessages{QByteArray()};
        QTest::newRow("start, continue, end")
            << sysExChunk(1, 6, {1, 2, 3, 4, 5, 6}) + sysExChunk(2, 6, {7, 8, 9, 10, 11, 12}) + sysExChunk(3, 1, {13})
            << ByteMessages{bytesOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})};
        QTest::newRow("a new start drops the unfinished message")
            << sysExChunk(1, 2, {1, 2}) + sysExChunk(1, 2, {3, 4}) + sysExChunk(3, 1, {5})
            << ByteMessages{bytesOf({3, 4, 5})};
        // The complete message arrives at once, so 9 comes before 1 2 3, and the one being
        // assembled goes on undisturbed.
        QTest::newRow("complete inside a message leaves it alone")
            << sysExChunk(1, 2, {1, 2}) + sysExChunk(0, 1, {9}) + sysExChunk(3, 1, {3})
            << ByteMessages{bytesOf({9}), bytesOf({1, 2, 3})};
        QTest::newRow("end without start is dropped") << sysExChunk(3, 2, {1, 2}) << ByteMessages{};
        QTest::newRow("continue and end without start are dropped")
            << sysExChunk(2, 2, {1, 2}) + sysExChunk(3, 2, {3, 4}) << ByteMessages{};
        // Delivery at the first end closes the message, so the 3 and 4 that follow have no start
        // and are dropped.
        QTest::newRow("no leftovers after a delivered message")
            << sysExChunk(1, 1, {1}) + sysExChunk(3, 1, {2}) + sysExChunk(2, 1, {3}) + sysExChunk(3, 1, {4})
            << ByteMessages{bytesOf({1, 2})};
        // Chunks with these statuses add no bytes and do not end the open message: 1 and 4 still
        // join up.
        QTest::newRow("statuses 4 to 15 ignored")
            << sysExChunk(1, 1, {1}) + sysExChunk(4, 1, {2}) + sysExChunk(15, 1, {3}) + sysExChunk(3, 1, {4})
            << ByteMessages{bytesOf({1, 4})};

        // The limit itself is allowed: a message of exactly maxSysExBytes is delivered, and one
        // byte more drops all of it.
        const std::vector<std::uint8_t> longest = repeatedBytes(MIDIInputConnection::maxSysExBytes);
        QTest::newRow("64 KiB delivered")
            << sysExWords(longest)
            << ByteMessages{QByteArray(reinterpret_cast<const char*>(longest.data()), qsizetype(longest.size()))};
        QTest::newRow("over 64 KiB dropped whole, the next one delivered")
            << sysExWords(repeatedBytes(MIDIInputConnection::maxSysExBytes + 1)) + sysExChunk(0, 2, {7, 8})
            << ByteMessages{bytesOf({7, 8})};
        // Once over the limit, the rest stays dropped up to the end chunk; the remaining two
        // thirds must not turn up as a message of their own.
        QTest::newRow("far over 64 KiB dropped whole")
            << sysExWords(repeatedBytes(3 * MIDIInputConnection::maxSysExBytes)) << ByteMessages{};
    }
    void sysExAssembly()
    {
        QFETCH(Words, words);
        QFETCH(ByteMessages, expected);

        Rig rig;
        const EndpointRef source = rig.system->addSource(consoleID, std::string("Console"));
        rig.create();
        rig.connection->selectSource(consoleID);
        // Chunks may arrive in one list or spread over many.
        rig.system->inject(source, eventList(words));
        QCOMPARE(rig.sysEx, expected);
        QVERIFY(rig.words.isEmpty());
    }

    void noSysExHandlerNoAssembly()
    {
        Rig rig;
        const EndpointRef source = rig.system->addSource(consoleID, std::string("Console"));
        // Without a handler the start chunk is not kept, so the end chunk sent after the handler
        // is installed has nothing to finish.
        rig.create(false);
        rig.connection->selectSource(consoleID);
        rig.system->inject(source, eventList(sysExChunk(1, 2, {1, 2})));
        // A handler installed now sees no half message from before.
        rig.connection->setSysExHandler([&](const std::vector<std::uint8_t>& bytes) {
            rig.sysEx.append(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
        });
        rig.system->inject(source, eventList(sysExChunk(3, 1, {3})));
        QVERIFY(rig.sysEx.isEmpty());
    }

    void threadedDeliveryKeepsOrder()
    {
        Rig rig;
        // Replaced before the source is added and the connection made, since both must belong to
        // the threaded system.
        rig.system = std::make_shared<VirtualSystem>(VirtualSystem::Delivery::threaded);
        const EndpointRef source = rig.system->addSource(consoleID, std::string("Console"));
        rig.create();
        rig.connection->selectSource(consoleID);
        // The low seven bits of i go into the first data byte and the rest into the second, so all
        // 500 messages differ. The last, i = 499, is 3 * 128 + 115 and gives 0x20B07303.
        for (std::uint32_t i = 0; i < 500; ++i)
            rig.system->inject(source, eventList(Words{0x20B00000u | (i & 0x7F) << 8 | ((i >> 7) & 0x7F)}));
        // The words are recorded off the main thread here, so delivery must be over before they
        // are read. Settling comes second, because the deliveries are what queue the counter
        // tasks.
        rig.system->waitUntilDelivered();
        Rig::settle();
        QCOMPARE(rig.words.size(), 500);
        for (int i = 0; i < 500; ++i)
            QCOMPARE(rig.words[i], QString::asprintf("2 B0 %02X %02X", i & 0x7F, (i >> 7) & 0x7F));
        QCOMPARE(rig.connection->rawPacketListCount(), qint64(500));
        QCOMPARE(rig.connection->lastRawHex(), QStringLiteral("20B07303"));
    }

    void destroyedConnectionLeavesNothingBehind()
    {
        Rig rig;
        const EndpointRef source = rig.system->addSource(consoleID, std::string("Console"));
        rig.create();
        rig.connection->selectSource(consoleID);
        rig.system->inject(source, eventList(Words{0x20B00740})); // a counter task is queued
        rig.system->addSource(8, std::string("New"));             // and a listing
        rig.connection.reset();

        // Destroying the connection takes its port and client out of the system at once, before
        // the queue is run.
        QVERIFY(rig.system->clients().empty());
        QVERIFY(rig.system->ports().empty());
        Rig::settle(); // the queued tasks find the connection gone
        rig.system->inject(source, eventList(Words{0x20B00740}));
        // The one entry dates from before the reset; the second injection finds no port and must
        // not reach the old handler.
        QCOMPARE(rig.words.size(), 1);
    }
};

// Starts the tests on a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestMIDIInputConnection)
#include "tst_MIDIInputConnection.moc"
