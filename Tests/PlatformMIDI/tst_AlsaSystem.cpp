/*
 * Exercises the ALSA backend against the machine's live sequencer, with a second client opened
 * straight through alsa-lib, or a Peer, standing in for a foreign program. Most tests follow one
 * path: open a LayerClient, wait until the peer's port turns up in the listing, connect or send,
 * then check what the inbox or the peer holds. Discovery and delivery run on their own time, so
 * expected results are polled with waitUntil. Proving that something did not arrive takes a later
 * message that does, a fixed wait, or both.
 */
#include "Peers/AlsaTestSupport.h"
#include "Peers/SendScenarios.h"
#include "PlatformMIDI/AlsaSystem.h"
#include "PlatformMIDI/EndpointIdentity.h"

#include <alsa/asoundlib.h>

#include <QFile>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <thread>

using namespace PlatformMIDI;
using AlsaTestSupport::Peer;
using AlsaTestSupport::uniqueName;
using BackendTestSupport::Inbox;
using BackendTestSupport::LayerClient;
using BackendTestSupport::waitUntil;

namespace {

// Lets callers pass names built with QString, or plain literals, to the shared lookup, which wants
// a std::string. The result is empty while no endpoint in the list bears the name, so it can be
// polled.
std::optional<EndpointRef> findByName(System& system, const std::vector<EndpointRef>& endpoints, const QString& name)
{
    return BackendTestSupport::findByName(system, endpoints, name.toStdString());
}

// A sequencer client of the test's own, opened with alsa-lib directly: to the system under test
// it is someone else's. Its ports are "NAME out" and "NAME in".
struct RawClient {
    // Stays null when the sequencer could not be opened; `out` and `in` then stay -1. The methods
    // below hand it to alsa-lib unchecked, so a test must know the open succeeded before it calls
    // them.
    snd_seq_t* seq = nullptr;
    QString name;
    int out = -1;
    int in = -1;

    // Names the client before creating its ports, so neither port can be listed under the default
    // client name. That matters because endpoints are looked up, and their unique IDs formed, by
    // name.
    explicit RawClient(const QString& clientName) : name(clientName)
    {
        if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) {
            seq = nullptr;
            return;
        }
        snd_seq_set_client_name(seq, name.toUtf8().constData());
        createOut();
        in = snd_seq_create_simple_port(seq, (name + " in").toUtf8().constData(),
                                        SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    }
    // Closing the handle removes the client and its ports from the sequencer. Tests use this to
    // play a program that exits.
    ~RawClient()
    {
        if (seq)
            snd_seq_close(seq);
    }
    // The handle has one owner: a copy would close it a second time.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    QString outName() const { return name + " out"; }
    int id() const { return snd_seq_client_id(seq); }

    // Creates a port others can read and subscribe to, and makes it the one sendControlChange
    // sends from. An earlier port is not deleted here; a test that wants it gone deletes it first.
    // Without an argument the port gets the usual name again, which is how a returning port is
    // played.
    int createOut(const QString& portName = {})
    {
        out = snd_seq_create_simple_port(seq, (portName.isEmpty() ? outName() : portName).toUtf8().constData(),
                                         SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                         SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        return out;
    }

    // To the port's subscribers, or straight to one address when `client` is given.
    void sendControlChange(int controller, int value, int client = -1, int port = -1)
    {
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        snd_seq_ev_set_controller(&event, 0, controller, value);
        snd_seq_ev_set_source(&event, out);
        // With subscribers as the destination the event reaches whoever is connected to `out`.
        // With an explicit address it needs no connection at all, which lets a test write to a
        // port that never subscribed.
        if (client < 0)
            snd_seq_ev_set_subs(&event);
        else
            snd_seq_ev_set_dest(&event, client, port);
        // Direct events skip the queues, and the call below skips the output buffer, so the event
        // is on its way without a drain.
        snd_seq_ev_set_direct(&event);
        snd_seq_event_output_direct(seq, &event);
    }

    // How many read from the port `port` of this client.
    int subscribers(int port)
    {
        snd_seq_port_info_t* info;
        snd_seq_port_info_alloca(&info);
        // The -1 keeps a failed query apart from a port nobody reads, so comparing with 0 also
        // proves that the port exists.
        return snd_seq_get_port_info(seq, port, info) < 0 ? -1 : snd_seq_port_info_get_read_use(info);
    }

    // Walks every client and every port of each, and returns the first client and port number
    // whose two names both match exactly. It asks the sequencer itself, so it also finds the ports
    // that the system under test leaves out of its listings.
    std::optional<std::pair<int, int>> find(const char* clientName, const char* portName)
    {
        snd_seq_client_info_t* clientInfo;
        snd_seq_port_info_t* portInfo;
        snd_seq_client_info_alloca(&clientInfo);
        snd_seq_port_info_alloca(&portInfo);
        // Each query moves on to the next number above the one stored, so -1 starts at the very
        // first client. The port number is set back to -1 for each client for the same reason.
        snd_seq_client_info_set_client(clientInfo, -1);
        while (snd_seq_query_next_client(seq, clientInfo) >= 0) {
            snd_seq_port_info_set_client(portInfo, snd_seq_client_info_get_client(clientInfo));
            snd_seq_port_info_set_port(portInfo, -1);
            while (snd_seq_query_next_port(seq, portInfo) >= 0)
                if (QByteArray(snd_seq_client_info_get_name(clientInfo)) == clientName
                    && QByteArray(snd_seq_port_info_get_name(portInfo)) == portName)
                    return std::make_pair(snd_seq_port_info_get_client(portInfo), snd_seq_port_info_get_port(portInfo));
        }
        return std::nullopt;
    }
};

std::int32_t idOf(System& system, EndpointRef endpoint)
{
    // Starts at 0, which is no valid ID, so a lookup that writes nothing gives a value the tests
    // can tell from a real one.
    std::int32_t id = 0;
    system.uniqueID(endpoint, &id);
    return id;
}

} // namespace

// Each slot builds its own system, layer client and peers as locals. They go in reverse order, so
// the layer client is destroyed before the system it was opened on.
class TestAlsaSystem : public QObject {
    Q_OBJECT

private slots:
    // What the status texts and the log give as the reason is the sequencer's own error text.
    void withoutTheSequencerAClientSaysWhy()
    {
        // The failure can be provoked only where the sequencer's device node is absent, so this
        // test is skipped on exactly the machines where the others can run.
        if (QFile::exists(QStringLiteral("/dev/snd/seq")))
            QSKIP("This machine has the ALSA sequencer");
        AlsaSystem system;
        ClientRef client = 0;
        // The missing device node makes the open fail with ENOENT; the test expects that code's
        // text behind the prefix.
        QCOMPARE(system.createClient("VeskerAutomation", {}, &client), StatusCode::noMIDISystem);
        QCOMPARE(system.failureReason(StatusCode::noMIDISystem),
                 std::string("ALSA sequencer: ") + snd_strerror(-ENOENT));
    }

    void listsOthersButNeverItsOwnClients()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation"));
        // Another system instance of the same process: its clients are this program's too.
        std::shared_ptr<AlsaSystem> other = AlsaSystem::open();
        LayerClient otherLayer;
        QVERIFY(otherLayer.open(*other, "VeskerAutomation Other"));
        RawClient peer(uniqueName("peer"));
        QVERIFY(peer.seq);

        QVERIFY(waitUntil([&] { return findByName(*system, system->sources(), peer.outName()).has_value(); }));
        QVERIFY(findByName(*system, system->destinations(), peer.name + " in"));
        // The kernel's own clients are there too.
        QVERIFY(findByName(*system, system->sources(), "Midi Through Port-0"));
        QVERIFY(findByName(*system, system->destinations(), AlsaTestSupport::virtualPortName(0)));
        // Each instance is asked about the ports of both, so hiding only its own clients would not
        // be enough. The port name doubles as the failure message, to show which one leaked.
        for (System* each : {static_cast<System*>(system.get()), static_cast<System*>(other.get())}) {
            for (const char* own :
                 {"VeskerAutomation Input", "VeskerAutomation Output Port", "VeskerAutomation Other Input",
                  "VeskerAutomation Other Output Port", "Announcements"}) {
                QVERIFY2(!findByName(*each, each->sources(), own), own);
                QVERIFY2(!findByName(*each, each->destinations(), own), own);
            }
        }
    }

    void receivesOnlyFromTheSourceItConnected()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation"));
        RawClient peer(uniqueName("peer"));
        RawClient stranger(uniqueName("stranger"));
        QVERIFY(peer.seq && stranger.seq);

        std::optional<EndpointRef> source;
        QVERIFY(
            waitUntil([&] { return (source = findByName(*system, system->sources(), peer.outName())).has_value(); }));
        QCOMPARE(system->connectSource(layer.input, *source), StatusCode::noError);
        peer.sendControlChange(7, 64);
        // Waiting for the first message shows that the connection carries events before anything
        // is expected to be dropped.
        QVERIFY(waitUntil([&] { return layer.inbox.count() >= 1; }));

        // Written straight to the port by a client it never connected, or by one that the user
        // connected from outside (aconnect): dropped.
        const auto ourPort = stranger.find("VeskerAutomation", "VeskerAutomation Input");
        QVERIFY(ourPort);
        const std::optional<EndpointRef> other = findByName(*system, system->sources(), stranger.outName());
        QVERIFY(other);
        // Sent by address, so it reaches the port without any subscription; only the layer's own
        // check of the sender can keep it out.
        stranger.sendControlChange(2, 2, ourPort->first, ourPort->second);
        // Read before the outside connection is made. Read afterwards, it might already include
        // the notification that is waited for below.
        const int changesBefore = layer.setupChanges->load();
        QCOMPARE(snd_seq_connect_to(stranger.seq, stranger.out, ourPort->first, ourPort->second), 0);
        stranger.sendControlChange(3, 3);
        // The wanted message goes last. Once it has arrived, the stray ones sent before it have
        // had their chance, and the extra 100 ms catches stragglers.
        peer.sendControlChange(7, 65);
        QVERIFY(waitUntil([&] { return layer.inbox.count() >= 2; }));
        QTest::qWait(100);
        {
            std::lock_guard lock(layer.inbox.mutex);
            // Controller 7 with value 64 becomes 0x20B00740: 2 for a MIDI 1.0 channel voice
            // message, group 0, B0 for control change on the first channel, 07 and 40 hex. Value
            // 65 ends in 41. The stray messages would show as 0x20B00202 and 0x20B00303.
            QCOMPARE(layer.inbox.words, (std::vector<std::uint32_t>{0x20B00740, 0x20B00741}));
            QCOMPARE(layer.inbox.sources, (std::vector<EndpointRef>{*source, *source}));
        }
        // Emptied so that the next wait for one message cannot be satisfied by the old ones.
        layer.inbox.takeWords();

        // The connection made from outside is reported, and counts once the layer connects that
        // source too (here in the old one's place).
        QVERIFY(waitUntil([&] {
            // The outside connection is listed although its events were dropped a moment ago:
            // connectedSources shows what is connected at the port, not only what the layer asked
            // for.
            return layer.setupChanges->load() > changesBefore
                   && system->connectedSources(layer.input) == std::vector<EndpointRef>{*source, *other};
        }));
        QCOMPARE(system->disconnectSource(layer.input, *source), StatusCode::noError);
        QCOMPARE(system->connectSource(layer.input, *other), StatusCode::noError);
        QCOMPARE(system->connectedSources(layer.input), std::vector<EndpointRef>{*other});
        stranger.sendControlChange(4, 4);
        QVERIFY(waitUntil([&] { return layer.inbox.count() >= 1; }));
        // Value 66 would arrive as 0x20B00742 if the disconnected source still got through.
        // Nothing follows it, so only the fixed wait can show its absence.
        peer.sendControlChange(7, 66);
        QTest::qWait(100);
        {
            std::lock_guard lock(layer.inbox.mutex);
            QCOMPARE(layer.inbox.words, std::vector<std::uint32_t>{0x20B00404});
            QCOMPARE(layer.inbox.sources, std::vector<EndpointRef>{*other});
        }
        // One made from outside can be let go like one of the layer's own.
        QCOMPARE(system->disconnectSource(layer.input, *other), StatusCode::noError);
        QCOMPARE(snd_seq_connect_to(stranger.seq, stranger.out, ourPort->first, ourPort->second), 0);
        // The layer has to have noticed the outside connection before it is asked to undo it.
        QVERIFY(waitUntil([&] { return system->connectedSources(layer.input) == std::vector<EndpointRef>{*other}; }));
        QCOMPARE(system->disconnectSource(layer.input, *other), StatusCode::noError);
        QVERIFY(system->connectedSources(layer.input).empty());
    }

    // A port that goes, a client that exits, and both coming back: each time a notification,
    // the listing without it, then a new endpoint with the same unique ID.
    void followsPortsAndClientsAsTheyComeAndGo()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation"));
        const QString name = uniqueName("replug");
        auto peer = std::make_unique<RawClient>(name);
        std::optional<EndpointRef> first;
        QVERIFY(
            waitUntil([&] { return (first = findByName(*system, system->sources(), peer->outName())).has_value(); }));
        // The yardstick for both returns below: handles change each time, this number must not.
        const std::int32_t id = idOf(*system, *first);
        QVERIFY(id != 0);
        QCOMPARE(system->connectSource(layer.input, *first), StatusCode::noError);

        // The count is sampled before each change and only has to grow, since one change may bring
        // several notifications.
        int changesBefore = layer.setupChanges->load();
        snd_seq_delete_simple_port(peer->seq, peer->out);
        QVERIFY(waitUntil([&] { return layer.setupChanges->load() > changesBefore; }));
        QVERIFY(!findByName(*system, system->sources(), peer->outName()));
        // The old handle stays refused even though the client itself is still there.
        QCOMPARE(system->connectSource(layer.input, *first), StatusCode::invalidEndpoint);
        peer->createOut();
        std::optional<EndpointRef> second;
        QVERIFY(
            waitUntil([&] { return (second = findByName(*system, system->sources(), peer->outName())).has_value(); }));
        QVERIFY(*second != *first);
        QCOMPARE(idOf(*system, *second), id);

        changesBefore = layer.setupChanges->load();
        // Ends the whole client, so both of its ports must vanish. `peer` is null from here on,
        // which is why the checks below build the port names from `name`.
        peer.reset();
        QVERIFY(waitUntil([&] { return layer.setupChanges->load() > changesBefore; }));
        QVERIFY(!findByName(*system, system->sources(), name + " out"));
        QVERIFY(!findByName(*system, system->destinations(), name + " in"));

        // The new client may be given another number by the sequencer. The ID still has to match,
        // because it comes from names and not from the address.
        peer = std::make_unique<RawClient>(name);
        std::optional<EndpointRef> third;
        QVERIFY(
            waitUntil([&] { return (third = findByName(*system, system->sources(), peer->outName())).has_value(); }));
        QVERIFY(*third != *second);
        QCOMPARE(idOf(*system, *third), id);
        QCOMPARE(system->connectSource(layer.input, *third), StatusCode::noError);
        peer->sendControlChange(7, 1);
        QVERIFY(waitUntil([&] { return layer.inbox.count() >= 1; }));
        QCOMPARE(layer.inbox.takeWords(), (std::vector<std::uint32_t>{0x20B00701}));
    }

    // The source goes and another port takes its address before the program has heard of it:
    // connecting to the old endpoint is refused, and the newcomer is not connected in its place.
    void connectingToASourceThatVanishedIsRefused()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation"));
        // Whether the program hears of the deletion before the connect call is a matter of timing,
        // so the race is run several times, each round with a fresh client and name.
        for (int attempt = 0; attempt < 5; ++attempt) {
            RawClient peer(uniqueName("vanishing"));
            std::optional<EndpointRef> source;
            QVERIFY(waitUntil(
                [&] { return (source = findByName(*system, system->sources(), peer.outName())).has_value(); }));
            const int address = peer.out;
            snd_seq_delete_simple_port(peer.seq, peer.out);
            // Makes sure the newcomer really took over the old port number; otherwise the refusal
            // below would prove nothing about a reused address.
            QCOMPARE(peer.createOut(peer.name + " newcomer"), address);
            QCOMPARE(system->connectSource(layer.input, *source), StatusCode::invalidEndpoint);
            // The status alone is not enough: a subscription made first and refused afterwards
            // would still be counted here.
            QCOMPARE(peer.subscribers(peer.out), 0);
        }
    }

    void sendsBytesUnchangedToAClientThatIsNotOurs()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation Output"));
        Peer peer(uniqueName("recorder"));
        SendScenarios::bytesReachAPeerUnchanged(*system, layer.output, peer);
    }

    // Far more than a client's pools hold by default (500 events out, 200 in): nothing lost,
    // nothing reordered.
    void aLargeSendArrivesWholeAndInOrder()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation Output"));
        Peer peer(uniqueName("large"));
        SendScenarios::aLargeSendArrivesWholeAndInOrder(*system, layer.output, peer, 1500, 20000);
    }

    // Received events carry the moment they reached the sequencer, not the moment the program
    // got round to reading them: the second message is sent while the first one's callback
    // still runs.
    void receivedEventsCarryTheirArrivalTime()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        // What the callback uses is declared before the layer client, so it outlives the client
        // that calls it.
        std::mutex mutex;
        std::vector<std::uint64_t> stamps;
        std::atomic<bool> firstInCallback{false};
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation", [&](const EventList& events, EndpointRef) {
            {
                std::lock_guard lock(mutex);
                for (const EventPacket& packet : events.packets)
                    stamps.push_back(packet.timeStamp);
            }
            // Only the first call sleeps. The lock is released before that, so the test can read
            // `stamps` meanwhile, and the first stamp is already stored.
            if (!firstInCallback.exchange(true))
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }));
        RawClient peer(uniqueName("stamped"));
        std::optional<EndpointRef> source;
        QVERIFY(
            waitUntil([&] { return (source = findByName(*system, system->sources(), peer.outName())).has_value(); }));
        QCOMPARE(system->connectSource(layer.input, *source), StatusCode::noError);

        const std::uint64_t firstSent = monotonicNowNs();
        peer.sendControlChange(7, 1);
        // From here the callback has begun its 300 ms sleep, so the second message should reach
        // the sequencer while the first is still being handled.
        QVERIFY(waitUntil([&] { return firstInCallback.load(); }));
        const std::uint64_t secondBefore = monotonicNowNs();
        peer.sendControlChange(7, 2);
        const std::uint64_t secondAfter = monotonicNowNs();
        QVERIFY(waitUntil([&] {
            std::lock_guard lock(mutex);
            return stamps.size() >= 2;
        }));
        std::lock_guard lock(mutex);
        QVERIFY(stamps[0] >= firstSent);
        // Calibrating the queue's clock against the monotonic one leaves a little either way.
        const std::uint64_t slack = 2'000'000;
        // The difference is taken unsigned and then read as signed: a stamp 1 ms before
        // `secondBefore` wraps around and comes out as -1 ms in the message, not as a huge number.
        QVERIFY2(stamps[1] + slack >= secondBefore && stamps[1] <= secondAfter + slack,
                 qPrintable(QString("stamped %1 ms after it was sent")
                                .arg(double(std::int64_t(stamps[1] - secondBefore)) / 1e6)));
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAlsaSystem)
#include "tst_AlsaSystem.moc"
