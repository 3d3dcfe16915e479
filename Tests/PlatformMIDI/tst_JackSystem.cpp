#include "Peers/JackTestSupport.h"
#include "Peers/SendScenarios.h"
#include "PlatformMIDI/DefaultSystem.h"
#include "PlatformMIDI/EndpointIdentity.h"
#include "PlatformMIDI/JackSystem.h"
#include "Support/JackNames.h"

#include <jack/jack.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <unistd.h>

using namespace PlatformMIDI;
using BackendTestSupport::Inbox;
using BackendTestSupport::LayerClient;
using JackTestSupport::Peer;
using JackTestSupport::waitUntil;

namespace {

std::optional<EndpointRef> findByName(System& system, const std::vector<EndpointRef>& endpoints, const QString& name)
{
    return BackendTestSupport::findByName(system, endpoints, name.toStdString());
}

QString uniqueName(const char* what)
{
    return JackNames::unique(what);
}

// What `run` writes on standard error (file descriptor 2), whoever writes it.
QByteArray standardErrorOf(const std::function<void()>& run)
{
    std::fflush(stderr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "pipe failed";
    const int saved = dup(2);
    dup2(pipeEnds[1], 2);
    close(pipeEnds[1]);
    run();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    QByteArray text;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    close(pipeEnds[0]);
    return text;
}

// The lines of ours: libjack writes some of its own straight to standard error.
QByteArray ourLines(const QByteArray& text)
{
    QByteArray ours;
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith("[PlatformMIDI] "))
            ours += line + '\n';
    return ours;
}

// A plain JACK client of the test's own process that counts the cycles the server leaves out for
// it, from its frame time: a step of k periods between two of its cycles leaves k - 1 out.
class SkipWitness {
public:
    SkipWitness(const QString& name, const QString& server)
    {
        jack_status_t status{};
        client_ = jack_client_open(qPrintable(name), static_cast<jack_options_t>(JackNoStartServer | JackServerName),
                                   &status, qPrintable(server));
        if (!client_)
            return;
        in_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        jack_set_process_callback(client_, &SkipWitness::process, this);
        if (!in_ || jack_activate(client_) != 0) {
            jack_client_close(client_);
            client_ = nullptr;
        }
    }
    ~SkipWitness()
    {
        if (client_)
            jack_client_close(client_);
    }

    bool isOpen() const { return client_ != nullptr; }
    // Makes it follow `source` in the graph, as a client reading that port does.
    bool listenTo(const QString& source)
    {
        if (jack_connect(client_, qPrintable(source), jack_port_name(in_)) != 0)
            return false;
        const std::uint64_t cycle = cycles_.load();
        return waitUntil([&] { return cycles_.load() >= cycle + 4; });
    }
    std::uint64_t skipped() const { return skipped_.load(); }
    std::uint64_t cycles() const { return cycles_.load(); }

private:
    static int process(jack_nframes_t frames, void* argument)
    {
        auto* self = static_cast<SkipWitness*>(argument);
        jack_port_get_buffer(self->in_, frames);
        const jack_nframes_t start = jack_last_frame_time(self->client_);
        if (self->seen_ && frames != 0 && start - self->last_ > frames)
            self->skipped_.fetch_add((start - self->last_) / frames - 1);
        self->last_ = start;
        self->seen_ = true;
        self->cycles_.fetch_add(1);
        return 0;
    }

    jack_client_t* client_ = nullptr;
    jack_port_t* in_ = nullptr;
    std::atomic<std::uint64_t> skipped_{0};
    std::atomic<std::uint64_t> cycles_{0};
    jack_nframes_t last_ = 0; // process callback only
    bool seen_ = false;       // process callback only
};

// One round of messagesHeldForTheConnectionLeaveAtTheirPace, with a new client and a new
// destination: what is wrong, if anything.
QString heldMessagesRound(System& system, int round)
{
    LayerClient layer;
    if (!layer.open(system, "VeskerAutomation Output"))
        return "the client did not open";
    Peer peer(uniqueName(QString("paced%1").arg(round).toUtf8().constData()));
    if (!peer.start() || !peer.command("stamp-input", "stamping"))
        return "the peer does not stamp";
    const std::optional<EndpointRef> destination = findByName(system, system.destinations(), peer.inName());
    if (!destination)
        return "the peer's input is not listed";
    // Zero Console's 82 Control Changes, one a millisecond.
    constexpr int count = 82;
    std::vector<qint64> sentNs;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        while (clock.nsecsElapsed() < qint64(i) * 1'000'000)
            QThread::usleep(100);
        EventList events;
        events.appendWord(0x20B00000u | (std::uint32_t(i) << 8));
        sentNs.push_back(clock.nsecsElapsed());
        if (system.send(layer.output, *destination, events) != StatusCode::noError)
            return QString("message %1 was refused").arg(i);
    }
    if (!waitUntil([&] { return peer.lines("at ").size() >= count; }))
        return QString("%1 of %2 messages arrived").arg(peer.lines("at ").size()).arg(count);
    const QStringList lines = peer.lines("at ");
    std::vector<qint64> frames;
    for (int i = 0; i < count; ++i) {
        const QStringList fields = lines[i].split(' ');
        if (fields.mid(2) != QString::asprintf("B0 %02X 00", i).split(' '))
            return QString("message %1 arrived as %2").arg(i).arg(lines[i]);
        frames.push_back(fields[1].toLongLong());
    }
    // At 48 kHz: none arrives sooner after the first than it was sent, give or take the
    // period (256 frames) each arrival is rounded to, and a millisecond for the sender.
    constexpr double framesPerNs = 48000.0 / 1e9;
    int early = 0;
    QString first;
    for (int i = 1; i < count; ++i) {
        const double sent = double(sentNs[std::size_t(i)] - sentNs[0]) * framesPerNs;
        const double arrived = double(std::uint32_t(frames[std::size_t(i)] - frames[0]));
        if (arrived < sent - 256 - 48) {
            if (early++ == 0)
                first = QString("message %1 sent %2 frames after the first, arrived %3 after it")
                            .arg(i)
                            .arg(sent, 0, 'f', 0)
                            .arg(arrived, 0, 'f', 0);
        }
    }
    return early == 0 ? QString() : QString("%1 messages arrived early; %2").arg(early).arg(first);
}

} // namespace

class TestJackSystem : public QObject {
    Q_OBJECT

private slots:
    void listsOtherClientsPortsButNeverItsOwn()
    {
        REQUIRE_JACK_SYSTEM(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation"));
        Peer peer(uniqueName("peer"));
        QVERIFY(peer.start());

        const std::vector<EndpointRef> sources = system->sources();
        const std::vector<EndpointRef> destinations = system->destinations();
        const std::optional<EndpointRef> out = findByName(*system, sources, peer.outName());
        const std::optional<EndpointRef> in = findByName(*system, destinations, peer.inName());
        QVERIFY(out && in);

        // The display name is the full "client:port" name; the ID is derived from the names.
        std::int32_t id = 0;
        QCOMPARE(system->uniqueID(*out, &id), StatusCode::noError);
        QCOMPARE(id, endpointUniqueID("JACK", peer.clientName().toStdString(), "out"));

        const QString ownPrefix = QString::fromStdString(system->jackClientName(layer.client)) + ":";
        for (const auto& list : {sources, destinations}) {
            for (EndpointRef endpoint : list) {
                std::string name;
                QCOMPARE(system->displayName(endpoint, &name), StatusCode::noError);
                QVERIFY2(!QString::fromStdString(name).startsWith(ownPrefix), name.c_str());
            }
        }
        // Handles stay from one listing to the next (other tests' clients may come and go).
        QCOMPARE(findByName(*system, system->sources(), peer.outName()), out);
    }

    void receivesOnlyFromTheSourceItConnected()
    {
        REQUIRE_JACK_SYSTEM(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation"));
        Peer peer(uniqueName("peer"));
        Peer stranger(uniqueName("stranger"));
        QVERIFY(peer.start() && stranger.start());
        const std::optional<EndpointRef> source = findByName(*system, system->sources(), peer.outName());
        QVERIFY(source);

        // A cycle the server leaves out (a busy machine, PipeWire) loses the MIDI it carried: what
        // was sent then goes again; without a missed cycle, once is all it takes.
        const auto arrive = [&](const std::function<bool()>& send, std::size_t words) {
            for (int attempt = 0; attempt < 4; ++attempt) {
                const std::uint64_t skipped = system->skippedCycles();
                if (attempt > 0)
                    layer.inbox.takeWords();
                if (!send())
                    return false;
                if (waitUntil([&] { return layer.inbox.count() >= words; }, 2000))
                    return true;
                if (system->skippedCycles() == skipped)
                    return false;
            }
            return false;
        };

        // Nothing arrives before the source is connected.
        QVERIFY(peer.command("send B0 01 01"));
        QCOMPARE(system->connectSource(layer.input, *source), StatusCode::noError);
        QVERIFY(peer.command("wait-connected", "connected"));
        QVERIFY(
            arrive([&] { return peer.command("send B0 07 40") && peer.command("send F0 7F 7F 01 01 01 02 03 04 F7"); },
                   5));
        {
            std::lock_guard lock(layer.inbox.mutex);
            QCOMPARE(layer.inbox.words,
                     (std::vector<std::uint32_t>{0x20B00740, 0x30167F7F, 0x01010102, 0x30320304, 0x00000000}));
            for (EndpointRef from : layer.inbox.sources)
                QCOMPARE(from, *source);
        }
        layer.inbox.takeWords();

        // A connection made by someone else (a patchbay) stays, and the clients hear of it; nothing
        // arrives while it is there beside the layer's own, as the port cannot tell the two apart.
        const QString ourClient = QString::fromStdString(system->jackClientName(layer.client));
        const QString ourInput = ourClient + ":VeskerAutomation Input";
        const std::optional<EndpointRef> other = findByName(*system, system->sources(), stranger.outName());
        QVERIFY(other);
        jack_client_t* patchbay = jack_client_open(uniqueName("patchbay").toUtf8(), JackNoStartServer, nullptr);
        QVERIFY(patchbay);
        const auto closePatchbay = qScopeGuard([&] { jack_client_close(patchbay); });
        const int changesBefore = layer.setupChanges->load();
        QCOMPARE(jack_connect(patchbay, stranger.outName().toUtf8(), ourInput.toUtf8()), 0);
        QVERIFY(waitUntil([&] {
            return layer.setupChanges->load() > changesBefore
                   && system->connectedSources(layer.input) == std::vector<EndpointRef>{*source, *other};
        }));
        QVERIFY(stranger.command("send B0 02 02"));
        QVERIFY(peer.command("send B0 02 03"));
        QTest::qWait(100);
        QCOMPARE(layer.inbox.count(), std::size_t(0));

        // Taken as the source in the old one's place, it counts.
        QCOMPARE(system->disconnectSource(layer.input, *source), StatusCode::noError);
        QCOMPARE(system->connectSource(layer.input, *other), StatusCode::noError);
        QCOMPARE(system->connectedSources(layer.input), std::vector<EndpointRef>{*other});
        QVERIFY(arrive([&] { return stranger.command("send B0 07 43"); }, 1));
        QVERIFY(peer.command("send B0 07 42"));
        QTest::qWait(50);
        {
            std::lock_guard lock(layer.inbox.mutex);
            QCOMPARE(layer.inbox.words, std::vector<std::uint32_t>{0x20B00743});
            QCOMPARE(layer.inbox.sources, std::vector<EndpointRef>{*other});
        }
        layer.inbox.takeWords();

        // One made from outside can be let go like one of the layer's own.
        QCOMPARE(system->disconnectSource(layer.input, *other), StatusCode::noError);
        QCOMPARE(jack_connect(patchbay, stranger.outName().toUtf8(), ourInput.toUtf8()), 0);
        QVERIFY(waitUntil([&] { return system->connectedSources(layer.input) == std::vector<EndpointRef>{*other}; }));
        QCOMPARE(system->disconnectSource(layer.input, *other), StatusCode::noError);
        QVERIFY(system->connectedSources(layer.input).empty());
        // And what the server reports meanwhile does not bring it back.
        QTest::qWait(100);
        QVERIFY(system->connectedSources(layer.input).empty());

        // The program's own ports are never a source: a loop from its output is undone.
        QCOMPARE(jack_connect(patchbay, (ourClient + ":VeskerAutomation Output Port").toUtf8(), ourInput.toUtf8()), 0);
        QVERIFY(waitUntil([&] {
            jack_port_t* port = jack_port_by_name(patchbay, ourInput.toUtf8());
            return port && jack_port_connected(port) == 0;
        }));
        QCOMPARE(system->connectSource(layer.input, *source), StatusCode::noError);
        QVERIFY(peer.command("wait-connected", "connected"));
        QVERIFY(peer.command("send B0 07 41"));
        QVERIFY(waitUntil([&] { return layer.inbox.count() >= 1; }));
        QCOMPARE(layer.inbox.takeWords(), (std::vector<std::uint32_t>{0x20B00741}));

        // After a disconnect the source no longer reaches the port: only what comes after it is
        // connected again arrives.
        QCOMPARE(system->disconnectSource(layer.input, *source), StatusCode::noError);
        QCOMPARE(system->disconnectSource(layer.input, *source), StatusCode::invalidEndpoint);
        QVERIFY(peer.command("send B0 07 42"));
        QVERIFY(stranger.command("send B0 07 43"));
        QCOMPARE(system->connectSource(layer.output, *source), StatusCode::wrongPortKind);
        QCOMPARE(system->connectSource(layer.input, *source), StatusCode::noError);
        QVERIFY(peer.command("wait-connected", "connected"));
        QVERIFY(peer.command("send B0 07 44"));
        QVERIFY(waitUntil([&] { return layer.inbox.count() >= 1; }));
        QCOMPARE(layer.inbox.takeWords(), (std::vector<std::uint32_t>{0x20B00744}));
    }

    // However many layer clients there are, a patchbay shows one client of the given name with
    // all their ports, under the names given; the client goes with the last of them.
    void theLayerClientsAreOneClientInAPatchbay()
    {
        REQUIRE_JACK_SYSTEM(probe);
        const QString name = uniqueName("one");
        std::shared_ptr<JackSystem> system = JackSystem::open(
            {}, PatchbayNames{name.toStdString(), {{"A Input", "console in"}, {"B Output Port", "console out"}}});
        QVERIFY(system);
        LayerClient a;
        LayerClient b;
        QVERIFY(a.open(*system, "A"));
        QVERIFY(b.open(*system, "B"));
        QCOMPARE(system->jackClientName(a.client), name.toStdString());
        QCOMPARE(system->jackClientName(b.client), name.toStdString());
        jack_client_t* patchbay = jack_client_open(uniqueName("patchbay").toUtf8(), JackNoStartServer, nullptr);
        QVERIFY(patchbay);
        const auto closePatchbay = qScopeGuard([&] { jack_client_close(patchbay); });
        const auto portsOfClient = [&] {
            QStringList names;
            const char** ports = jack_get_ports(patchbay, (name + ":").toUtf8(), nullptr, 0);
            for (const char** port = ports; port && *port; ++port)
                names << QString::fromUtf8(*port).mid(name.size() + 1);
            if (ports)
                jack_free(ports);
            names.sort();
            return names;
        };
        QCOMPARE(portsOfClient(), (QStringList{"A Output Port", "B Input", "console in", "console out"}));
        for (const auto& list : {system->sources(), system->destinations()})
            for (EndpointRef endpoint : list) {
                std::string shown;
                system->displayName(endpoint, &shown);
                QVERIFY2(!QString::fromStdString(shown).startsWith(name + ":"), shown.c_str());
            }

        QCOMPARE(system->disposeClient(a.client), StatusCode::noError);
        QCOMPARE(portsOfClient(), (QStringList{"B Input", "console out"}));
        QCOMPARE(system->createInputPort(a.client, "A Input", {}, &a.input), StatusCode::invalidClient);
        QCOMPARE(system->disposeClient(b.client), StatusCode::noError);
        QVERIFY(waitUntil([&] { return portsOfClient().isEmpty(); }));
    }

    void connectsToASourceWhoseClientIsNotActiveYet()
    {
        // Clients register their ports before they activate; JACK refuses connections between the
        // two steps.
        REQUIRE_JACK_SYSTEM(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation"));
        Peer late(uniqueName("late"));
        QVERIFY(late.start(false));
        const std::optional<EndpointRef> source = findByName(*system, system->sources(), late.outName());
        QVERIFY(source);
        QCOMPARE(system->connectSource(layer.input, *source), StatusCode::noError);

        // Once it is active, the connection is made without anyone asking again.
        QVERIFY(late.command("activate", "active"));
        QVERIFY(late.command("wait-connected", "connected"));
        QVERIFY(late.command("send B0 07 40"));
        QVERIFY(waitUntil([&] { return layer.inbox.count() >= 1; }));
        QCOMPARE(layer.inbox.takeWords(), (std::vector<std::uint32_t>{0x20B00740}));
    }

    void sendsBytesUnchangedToAClientThatIsNotOurs()
    {
        REQUIRE_JACK_SYSTEM(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation Output"));
        Peer peer(uniqueName("recorder"));
        SendScenarios::bytesReachAPeerUnchanged(*system, layer.output, peer);
    }

    // A first message to a destination never waits for its connection: what is sent meanwhile
    // waits in the output, and arrives whole and in order once the connection stands.
    void theFirstSendToADestinationDoesNotWaitForItsConnection()
    {
        REQUIRE_JACK_SYSTEM(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation Output"));
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (int attempt = 0; attempt < 3; ++attempt) {
            Peer peer(uniqueName("first-send"));
            QVERIFY(peer.start());
            const std::optional<EndpointRef> destination = findByName(*system, system->destinations(), peer.inName());
            QVERIFY(destination);
            QStringList expected;
            QElapsedTimer first;
            for (int i = 0; i < 300; ++i) {
                EventList events;
                events.appendWord(0x20B00000u | (std::uint32_t(7 + i / 128) << 8) | std::uint32_t(i % 128));
                expected << QString::asprintf("in B0 %02X %02X", 7 + i / 128, i % 128);
                if (i == 0)
                    first.start();
                QCOMPARE(system->send(layer.output, *destination, events), StatusCode::noError);
                if (i == 0)
                    fastest = std::min(fastest, first.nsecsElapsed());
            }
            QVERIFY(waitUntil([&] { return peer.lines("in ").size() >= expected.size(); }));
            QCOMPARE(peer.lines("in "), expected);
        }
        // Making the connection and letting two cycles pass took at least one period (5.3 ms).
        QVERIFY2(fastest < 3'000'000, qPrintable(QString("first send took %1 ns").arg(fastest)));
    }

    // Messages that wait, for the connection to a new destination and then to leave at their
    // pace, are a backlog: a message sent meanwhile leaves after them, never straight past them.
    void aNewMessageNeverOvertakesTheBacklog()
    {
        REQUIRE_JACK_SYSTEM(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation Output"));
        Peer peer(uniqueName("backlog"));
        QVERIFY(peer.start());
        const std::optional<EndpointRef> destination = findByName(*system, system->destinations(), peer.inName());
        QVERIFY(destination);
        JackTestSupport::XRunWatch xruns;
        const std::uint64_t skippedBefore = system->skippedCycles();
        // One message every 200 microseconds for 100 ms; the connection takes longer than the first.
        constexpr int count = 500;
        QStringList expected;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < count; ++i) {
            while (clock.nsecsElapsed() < qint64(i) * 200'000)
                QThread::usleep(50);
            EventList events;
            events.appendWord(0x20B00000u | (std::uint32_t(i / 128) << 8) | std::uint32_t(i % 128));
            expected << QString::asprintf("in B0 %02X %02X", i / 128, i % 128);
            QCOMPARE(system->send(layer.output, *destination, events), StatusCode::noError);
        }
        const bool all = waitUntil([&] { return peer.lines("in ").size() >= expected.size(); });
        const QStringList received = peer.lines("in ");
        // In the order sent, each once. A server that misses cycles (a non-realtime one on a busy
        // machine) drops what they carried: about 27 messages at 256 frames, twice that for margin.
        qsizetype next = 0;
        for (const QString& line : received) {
            const qsizetype at = expected.indexOf(line, next);
            QVERIFY2(at >= 0, qPrintable(line + " out of order after " + expected.value(next - 1)));
            next = at + 1;
        }
        if (!all) {
            const long missed = xruns.xruns.load() + long(system->skippedCycles() - skippedBefore);
            QVERIFY2(
                missed > 0 && count - received.size() <= missed * 60,
                qPrintable(
                    QString("%1 of %2 came; the server missed %3 cycles").arg(received.size()).arg(count).arg(missed)));
        }
    }

    void aNewDestinationTakesThePlaceOfTheOldOne()
    {
        REQUIRE_JACK_SYSTEM(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation Output"));
        Peer before(uniqueName("before")), after(uniqueName("after"));
        QVERIFY(before.start() && after.start());
        const std::optional<EndpointRef> first = findByName(*system, system->destinations(), before.inName());
        const std::optional<EndpointRef> second = findByName(*system, system->destinations(), after.inName());
        QVERIFY(first && second);
        const auto send = [&](EndpointRef to, std::uint32_t word) {
            EventList events;
            events.appendWord(word);
            return system->send(layer.output, to, events);
        };
        QCOMPARE(send(*first, 0x20B00701), StatusCode::noError);
        QCOMPARE(send(*second, 0x20B00702), StatusCode::noError);
        QCOMPARE(send(*second, 0x20B00703), StatusCode::noError);
        QVERIFY(waitUntil([&] { return after.lines("in ").size() >= 2; }));
        QCOMPARE(after.lines("in "), (QStringList{"in B0 07 02", "in B0 07 03"}));
        // What the old destination would have received went out in the cycles already run.
        QTest::qWait(50);
        QCOMPARE(before.lines("in "), QStringList{"in B0 07 01"});
    }

    // More than some servers carry in one cycle (they drop such a cycle whole): spread over
    // cycles, nothing lost, nothing reordered.
    void aLargeSendIsSpreadOverCycles()
    {
        REQUIRE_JACK_SYSTEM(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation Output"));
        Peer peer(uniqueName("large"));
        SendScenarios::aLargeSendArrivesWholeAndInOrder(*system, layer.output, peer, 4000, 5000);
    }

    // A server may drop a cycle's MIDI whole past 32 KiB of events, each counted with 24 bytes of
    // bookkeeping (PipeWire's does, and tells no one): no cycle carries that much, also on a
    // server whose port buffer would take more.
    void noCycleCarriesWhatAServerDropsWhole()
    {
        REQUIRE_JACK_SYSTEM(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation Output"));
        Peer peer(uniqueName("budget"));
        QVERIFY(peer.start());
        QVERIFY(peer.command("stamp-input", "stamping"));
        const std::optional<EndpointRef> destination = findByName(*system, system->destinations(), peer.inName());
        QVERIFY(destination);
        const std::optional<JackTestSupport::ServerFigures> server = JackTestSupport::serverFigures();
        QVERIFY(server);
        const auto period = jack_nframes_t(server->periodFrames);

        constexpr int count = 4000;
        EventList events;
        for (int i = 0; i < count; ++i)
            events.appendWord(0x20B00000u | (std::uint32_t(i / 128 % 128) << 8) | std::uint32_t(i % 128));
        QCOMPARE(system->send(layer.output, *destination, events), StatusCode::noError);
        QVERIFY(waitUntil([&] { return peer.lines("at ").size() >= count; }, 10000));
        const QStringList lines = peer.lines("at ");
        QCOMPARE(lines.size(), count);
        std::map<std::uint32_t, int> perCycle;
        const auto first = std::uint32_t(lines[0].split(' ')[1].toLongLong());
        for (int i = 0; i < count; ++i) {
            const QStringList fields = lines[i].split(' ');
            QCOMPARE(fields.mid(2), QString::asprintf("B0 %02X %02X", i / 128 % 128, i % 128).split(' '));
            ++perCycle[(std::uint32_t(fields[1].toLongLong()) - first) / period];
        }
        int most = 0;
        for (const auto& [cycle, events] : perCycle)
            most = std::max(most, events);
        qInfo("%d messages in %zu cycles, at most %d in one", count, perCycle.size(), most);
        QVERIFY2(most * (3 + 24) <= 32 * 1024, qPrintable(QString("%1 messages in one cycle").arg(most)));
    }

    void aPeerThatComesBackIsANewEndpointWithTheSameID()
    {
        REQUIRE_JACK_SYSTEM(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation"));
        const QString name = uniqueName("replug");
        auto peer = std::make_unique<Peer>(name);
        QVERIFY(peer->start());
        const std::optional<EndpointRef> before = findByName(*system, system->sources(), peer->outName());
        QVERIFY(before);
        std::int32_t idBefore = 0;
        system->uniqueID(*before, &idBefore);
        QCOMPARE(system->connectSource(layer.input, *before), StatusCode::noError);

        const int changesBefore = layer.setupChanges->load();
        peer.reset();
        QVERIFY(waitUntil([&] { return layer.setupChanges->load() > changesBefore; }));
        QVERIFY(waitUntil([&] { return !findByName(*system, system->sources(), name + ":out"); }));

        peer = std::make_unique<Peer>(name);
        QVERIFY(peer->start());
        std::optional<EndpointRef> after;
        QVERIFY(waitUntil([&] { return (after = findByName(*system, system->sources(), name + ":out")).has_value(); }));
        QVERIFY(*after != *before);
        std::int32_t idAfter = 0;
        system->uniqueID(*after, &idAfter);
        QCOMPARE(idAfter, idBefore);

        // The old connection ended with the endpoint: the old handle cannot be used, the new can.
        QCOMPARE(system->connectSource(layer.input, *before), StatusCode::invalidEndpoint);
        QCOMPARE(system->connectSource(layer.input, *after), StatusCode::noError);
        QVERIFY(peer->command("wait-connected", "connected"));
        QVERIFY(peer->command("send B0 07 40"));
        QVERIFY(waitUntil([&] { return layer.inbox.count() >= 1; }));
        QCOMPARE(layer.inbox.takeWords(), (std::vector<std::uint32_t>{0x20B00740}));
    }

    void theServerStoppingEmptiesTheListsAndFailsTheCalls()
    {
        JackTestSupport::PrivateServer server;
        REQUIRE_PRIVATE_SERVER(server);
        std::shared_ptr<JackSystem> system = JackSystem::open(server.name().toStdString());
        QVERIFY(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation"));
        Peer peer(uniqueName("peer"), server.name());
        QVERIFY(peer.start());
        const std::optional<EndpointRef> source = findByName(*system, system->sources(), peer.outName());
        const std::optional<EndpointRef> destination = findByName(*system, system->destinations(), peer.inName());
        QVERIFY(source && destination);
        QCOMPARE(system->connectSource(layer.input, *source), StatusCode::noError);
        QVERIFY(peer.command("wait-connected", "connected"));
        // The private server's short periods are easily missed on a busy machine, and a missed
        // cycle's MIDI is lost: the message goes again until one arrives.
        QVERIFY(waitUntil([&] { return layer.inbox.count() >= 1; }, 10000,
                          [&] {
                              if (layer.inbox.count() == 0)
                                  peer.command("send B0 07 40");
                          }));

        server.stop();
        QVERIFY(waitUntil([&] { return system->sources().empty() && system->destinations().empty(); }, 10000));
        EventList events;
        events.appendWord(0x20B00740);
        QVERIFY(system->send(layer.output, *destination, events) < 0);
        QVERIFY(system->connectSource(layer.input, *source) < 0);
        // Taking the client apart after the server has gone neither hangs nor crashes.
        QCOMPARE(system->disposePort(layer.input), StatusCode::noError);
        QCOMPARE(system->disposeClient(layer.client), StatusCode::noError);
    }

    // Messages sent while the connection to a new destination is being made wait for it, and
    // then leave as far apart as they were sent (the console output paces them for a DIN cable).
    void messagesHeldForTheConnectionLeaveAtTheirPace()
    {
        REQUIRE_JACK_SYSTEM(system);
        // A non-realtime server on a busy machine misses cycles, and its frame clock, on which
        // the peer stamps, then falls behind the real time the messages were sent by: such a
        // round tells nothing of the pacing and is made again.
        constexpr int attempts = 4;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            JackTestSupport::XRunWatch xruns;
            const std::uint64_t skipped = system->skippedCycles();
            const QString failure = heldMessagesRound(*system, attempt);
            const long missed = xruns.xruns.load() + long(system->skippedCycles() - skipped);
            QVERIFY2(failure.isEmpty() || missed > 0, qPrintable(failure));
            if (failure.isEmpty())
                return;
            qInfo("the server missed %ld cycles (%s): once more", missed, qPrintable(failure));
        }
        QSKIP("the server missed cycles in every round: this machine is too busy to time the pacing on");
    }

    // Cycles the whole graph skips while one client holds it up carry no MIDI: they are counted,
    // but no loss is claimed, and nothing is lost indeed (jackd reports them as xruns).
    void aCycleTheWholeGraphSkipsLosesNothing()
    {
        REQUIRE_JACK_SYSTEM(system);
        // A client that holds up PipeWire's graph makes only the clients that follow it late.
        if (JackTestSupport::onPipeWire())
            QSKIP("no cycle that PipeWire's whole graph skips can be made on purpose");
        LayerClient layer;
        LayerClient other;
        QVERIFY(layer.open(*system, "VeskerAutomation"));
        QVERIFY(other.open(*system, "VeskerAutomation Output"));
        Peer peer(uniqueName("late"));
        QVERIFY(peer.start());
        const std::optional<EndpointRef> source = findByName(*system, system->sources(), peer.outName());
        QVERIFY(source);
        QCOMPARE(system->connectSource(layer.input, *source), StatusCode::noError);
        QVERIFY(peer.command("wait-connected", "connected"));
        const std::uint64_t skippedBefore = system->skippedCycles();
        const std::uint64_t lostBefore = system->lostCycles();
        const QByteArray text = ourLines(standardErrorOf([&] {
            for (int i = 0; i < 5; ++i) {
                peer.command("stall 60", "stalled");
                peer.command(QString::asprintf("send B0 07 %02X", i));
            }
            waitUntil([&] { return layer.inbox.count() >= 5; });
            // Reports of the server come a moment after the cycles they are about.
            QTest::qWait(1000);
        }));
        const std::uint64_t skipped = system->skippedCycles() - skippedBefore;
        qInfo("%llu cycles skipped, %llu judged lost", (unsigned long long)skipped,
              (unsigned long long)(system->lostCycles() - lostBefore));
        QVERIFY2(skipped >= 5, qPrintable(QString("%1 cycles skipped").arg(skipped)));
        QCOMPARE(layer.inbox.takeWords(),
                 (std::vector<std::uint32_t>{0x20B00700, 0x20B00701, 0x20B00702, 0x20B00703, 0x20B00704}));
        QVERIFY2(!text.contains("MIDI they carried is lost"), text.constData());
        QCOMPARE(system->lostCycles(), lostBefore);
    }

    // A server that is killed and started again: the system says the MIDI system is gone, looks
    // for a server again, and opens the same clients and ports on the new one by itself.
    void skippedCyclesAreCountedExactly_data()
    {
        QTest::addColumn<int>("cycles");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
    }

    // A source that stalls for some periods and a half leaves the clients that read it out of
    // that many cycles: the count says as many as another client beside ours saw left out, and
    // a cycle that the server runs twice after it leaves none out.
    void skippedCyclesAreCountedExactly()
    {
        QFETCH(int, cycles);
        if (JackTestSupport::onPipeWire())
            QSKIP("a client that holds up PipeWire's graph makes only the clients that follow it late");
        // Long periods, so that a busy machine's own delays leave out no cycle besides.
        constexpr int periodFrames = 2048;
        JackTestSupport::PrivateServer server(periodFrames);
        REQUIRE_PRIVATE_SERVER(server);
        std::shared_ptr<JackSystem> system = JackSystem::open(server.name().toStdString());
        QVERIFY(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation"));
        Peer peer(uniqueName("late"), server.name());
        QVERIFY(peer.start());
        const std::optional<EndpointRef> source = findByName(*system, system->sources(), peer.outName());
        QVERIFY(source);
        QCOMPARE(system->connectSource(layer.input, *source), StatusCode::noError);
        QVERIFY(peer.command("wait-connected", "connected"));
        SkipWitness witness(uniqueName("witness"), server.name());
        QVERIFY(witness.isOpen());
        QVERIFY(witness.listenTo(peer.outName()));

        const double periodMs = periodFrames / 48.0;
        int counted = 0;
        for (int stall = 0; stall < 6 && counted < 3; ++stall) {
            const std::uint64_t ours = system->skippedCycles();
            const std::uint64_t theirs = witness.skipped();
            QVERIFY(peer.command(QString("stall %1").arg(int((cycles + 0.5) * periodMs)), "stalled"));
            const std::uint64_t after = witness.cycles();
            QVERIFY(waitUntil([&] { return witness.cycles() >= after + 3; }));
            const std::uint64_t seen = witness.skipped() - theirs;
            // Ours reads its count a moment later than the witness, never more.
            waitUntil([&] { return system->skippedCycles() - ours >= seen; }, 2000);
            QCOMPARE(system->skippedCycles() - ours, seen);
            // A busy machine may run the stalled cycle late enough that none is left out.
            if (seen > 0)
                ++counted;
        }
        QVERIFY2(counted >= 2, "the stalls left no cycle out");
    }

    void aServerThatComesBackIsFoundAgain()
    {
        JackTestSupport::PrivateServer server;
        REQUIRE_PRIVATE_SERVER(server);
        std::shared_ptr<JackSystem> system = JackSystem::open(server.name().toStdString());
        QVERIFY(system);
        LayerClient layer;
        QVERIFY(layer.open(*system, "VeskerAutomation"));
        const QString peerName = uniqueName("back");
        auto peer = std::make_unique<Peer>(peerName, server.name());
        QVERIFY(peer->start());
        const std::optional<EndpointRef> before = findByName(*system, system->sources(), peer->outName());
        QVERIFY(before);
        std::int32_t idBefore = 0;
        QCOMPARE(system->uniqueID(*before, &idBefore), StatusCode::noError);
        QCOMPARE(system->absenceReason(), std::string());

        server.kill();
        peer.reset();
        QVERIFY(waitUntil([&] { return !system->absenceReason().empty(); }, 10000));
        QCOMPARE(system->absenceReason(), std::string("the JACK server has stopped"));
        QVERIFY(system->sources().empty());

        REQUIRE_PRIVATE_SERVER(server);
        QElapsedTimer back;
        back.start();
        peer = std::make_unique<Peer>(peerName, server.name());
        QVERIFY(peer->start());
        std::optional<EndpointRef> source;
        std::optional<EndpointRef> destination;
        QVERIFY(waitUntil(
            [&] {
                source = findByName(*system, system->sources(), peer->outName());
                destination = findByName(*system, system->destinations(), peer->inName());
                return source && destination;
            },
            10000));
        qInfo("listed again %lld ms after the server was back", (long long)back.elapsed());
        QVERIFY(system->absenceReason().empty());
        std::int32_t idAfter = 0;
        QCOMPARE(system->uniqueID(*source, &idAfter), StatusCode::noError);
        QCOMPARE(idAfter, idBefore);
        // Our own ports are there again under their names, and carry MIDI both ways.
        QVERIFY(!findByName(*system, system->sources(),
                            QString::fromStdString(system->jackClientName(layer.client))
                                + ":VeskerAutomation Output Port"));
        QCOMPARE(system->connectSource(layer.input, *source), StatusCode::noError);
        QVERIFY(peer->command("wait-connected", "connected"));
        QVERIFY(peer->command("send B0 07 40"));
        QVERIFY(waitUntil([&] { return layer.inbox.count() >= 1; }));
        QCOMPARE(layer.inbox.takeWords(), (std::vector<std::uint32_t>{0x20B00740}));
        EventList events;
        events.appendWord(0x20B00841);
        QCOMPARE(system->send(layer.output, *destination, events), StatusCode::noError);
        QVERIFY(waitUntil([&] { return !peer->lines("in ").isEmpty(); }));
        QCOMPARE(peer->lines("in "), QStringList{"in B0 08 41"});
        qInfo("MIDI both ways %lld ms after the server was back", (long long)back.elapsed());
        QVERIFY2(back.elapsed() < 5000, qPrintable(QString::number(back.elapsed())));
    }

    void startUpChoosesJackWhenAServerRunsAndNothingWithout()
    {
        if (QFile::exists("/dev/snd/seq"))
            QSKIP("This machine has the ALSA sequencer, which start-up prefers");
        {
            REQUIRE_JACK_SYSTEM(probe);
        }
        std::shared_ptr<System> chosen;
        QCOMPARE(ourLines(standardErrorOf([&] { chosen = openDefaultSystem(); })),
                 QByteArray("[PlatformMIDI] Using the JACK MIDI system\n"));
        QCOMPARE(chosen->backendName(), std::string("JACK"));

        // Never starts a server of its own.
        const QByteArray server = qgetenv("JACK_DEFAULT_SERVER");
        qputenv("JACK_DEFAULT_SERVER", uniqueName("absent").toUtf8());
        QCOMPARE(ourLines(standardErrorOf([&] { chosen = openDefaultSystem(); })),
                 QByteArray(
                     "[PlatformMIDI] No MIDI: the ALSA sequencer cannot be opened and no JACK server is running\n"));
        qputenv("JACK_DEFAULT_SERVER", server);
        ClientRef client = 0;
        QCOMPARE(chosen->createClient("VeskerAutomation", {}, &client), StatusCode::noMIDISystem);
        QVERIFY(chosen->sources().empty());
    }

    // What the status texts and the log give as the reason is JACK's own account of it.
    void aClientWithoutAServerSaysWhatJackReported()
    {
        const std::string name = uniqueName("absent").toStdString();
        JackSystem system(name);
        ClientRef client = 0;
        QCOMPARE(system.createClient("VeskerAutomation", {}, &client), StatusCode::noMIDISystem);
        const QString reason = QString::fromStdString(system.failureReason(StatusCode::noMIDISystem));
        const QRegularExpression expected(QStringLiteral("^JACK: .+ \\(server \"%1\", status 0x[0-9a-f]+\\)$")
                                              .arg(QRegularExpression::escape(QString::fromStdString(name))));
        QVERIFY2(expected.match(reason).hasMatch(), qPrintable(reason));
        if (!qEnvironmentVariableIsSet("VESKER_TEST_PIPEWIRE"))
            QVERIFY2(reason.startsWith(QStringLiteral("JACK: unable to connect to the JACK server (")),
                     qPrintable(reason));
        // A later failure of another kind has its own reason.
        QCOMPARE(system.failureReason(StatusCode::invalidPort), std::string("no such port"));
    }
};

QTEST_GUILESS_MAIN(TestJackSystem)
#include "tst_JackSystem.moc"
