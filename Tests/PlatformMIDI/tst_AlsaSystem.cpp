#include "PlatformMIDI/AlsaSystem.h"
#include "Peers/BackendTestSupport.h"

#include <alsa/asoundlib.h>

#include <QFile>
#include <QTest>

#include <atomic>

using namespace PlatformMIDI;
using BackendTestSupport::findByName;
using BackendTestSupport::Inbox;
using BackendTestSupport::waitUntil;

namespace {

// A sequencer client of the test's own, opened with alsa-lib directly: to the system under test
// it is someone else's.
struct RawClient {
    snd_seq_t* seq = nullptr;
    int out = -1;
    int in = -1;

    explicit RawClient(const char* name)
    {
        if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) {
            seq = nullptr;
            return;
        }
        snd_seq_set_client_name(seq, name);
        out = snd_seq_create_simple_port(seq, "peer out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                         SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        in = snd_seq_create_simple_port(seq, "peer in", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    }
    ~RawClient()
    {
        if (seq)
            snd_seq_close(seq);
    }

    // To the port's subscribers, or straight to one address when `client` is given.
    void sendControlChange(int controller, int value, int client = -1, int port = -1)
    {
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        snd_seq_ev_set_controller(&event, 0, controller, value);
        snd_seq_ev_set_source(&event, out);
        if (client < 0)
            snd_seq_ev_set_subs(&event);
        else
            snd_seq_ev_set_dest(&event, client, port);
        snd_seq_ev_set_direct(&event);
        snd_seq_event_output_direct(seq, &event);
    }

    std::optional<std::pair<int, int>> find(const char* clientName, const char* portName)
    {
        snd_seq_client_info_t* clientInfo;
        snd_seq_port_info_t* portInfo;
        snd_seq_client_info_alloca(&clientInfo);
        snd_seq_port_info_alloca(&portInfo);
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

} // namespace

class TestAlsaSystem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QFile::exists("/dev/snd/seq"))
            QSKIP("/dev/snd/seq does not exist: this kernel has no ALSA sequencer for the backend to run on");
    }

    void listsOthersAndReceivesOnlyFromTheConnectedSource()
    {
        std::shared_ptr<AlsaSystem> system = AlsaSystem::open();
        QVERIFY(system);
        std::atomic<int> setupChanges{0};
        Inbox inbox;
        ClientRef client = 0;
        PortRef input = 0;
        QCOMPARE(system->createClient("VeskerAutomation", [&] { ++setupChanges; }, &client), StatusCode::noError);
        QCOMPARE(system->createInputPort(client, "VeskerAutomation Input", inbox.callback(), &input), StatusCode::noError);
        RawClient peer("vesker-test-peer");
        RawClient stranger("vesker-test-stranger");
        QVERIFY(peer.seq && stranger.seq);

        std::optional<EndpointRef> source;
        QVERIFY(waitUntil([&] { return (source = findByName(*system, system->sources(), "peer out")).has_value(); }));
        QVERIFY(!findByName(*system, system->destinations(), "VeskerAutomation Input"));
        std::int32_t id = 0;
        QCOMPARE(system->uniqueID(*source, &id), StatusCode::noError);
        QVERIFY(id != 0);

        QCOMPARE(system->connectSource(input, *source), StatusCode::noError);
        peer.sendControlChange(7, 64);
        QVERIFY(waitUntil([&] { return inbox.count() >= 1; }));

        // Written straight to the port by a client it never connected: dropped.
        const auto ourPort = stranger.find("VeskerAutomation", "VeskerAutomation Input");
        QVERIFY(ourPort);
        stranger.sendControlChange(2, 2, ourPort->first, ourPort->second);
        peer.sendControlChange(7, 65);
        QVERIFY(waitUntil([&] { return inbox.count() >= 2; }));
        {
            std::lock_guard lock(inbox.mutex);
            QCOMPARE(inbox.words, (std::vector<std::uint32_t>{0x20B00740, 0x20B00741}));
            QCOMPARE(inbox.sources, (std::vector<EndpointRef>{*source, *source}));
        }

        // The peer's port goes and comes back: a notification, then a new endpoint.
        const int changesBefore = setupChanges.load();
        snd_seq_delete_simple_port(peer.seq, peer.out);
        QVERIFY(waitUntil([&] { return setupChanges.load() > changesBefore; }));
        QVERIFY(!findByName(*system, system->sources(), "peer out"));
        peer.out = snd_seq_create_simple_port(peer.seq, "peer out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                              SND_SEQ_PORT_TYPE_MIDI_GENERIC);
        std::optional<EndpointRef> again;
        QVERIFY(waitUntil([&] { return (again = findByName(*system, system->sources(), "peer out")).has_value(); }));
        QVERIFY(*again != *source);
        QCOMPARE(system->disposeClient(client), StatusCode::noError);
    }

    void sendsToADestination()
    {
        std::shared_ptr<AlsaSystem> system = AlsaSystem::open();
        QVERIFY(system);
        ClientRef client = 0;
        PortRef output = 0;
        QCOMPARE(system->createClient("VeskerAutomation Output", {}, &client), StatusCode::noError);
        QCOMPARE(system->createOutputPort(client, "VeskerAutomation Output Port", &output), StatusCode::noError);
        RawClient peer("vesker-test-peer");
        std::optional<EndpointRef> destination;
        QVERIFY(waitUntil([&] { return (destination = findByName(*system, system->destinations(), "peer in")).has_value(); }));

        EventList events;
        events.appendWord(0x20B00740);
        QCOMPARE(system->send(output, *destination, events), StatusCode::noError);
        snd_seq_event_t* event = nullptr;
        QVERIFY(waitUntil([&] { return snd_seq_event_input(peer.seq, &event) >= 0 && event; }));
        QCOMPARE(int(event->type), int(SND_SEQ_EVENT_CONTROLLER));
        QCOMPARE(int(event->data.control.param), 7);
        QCOMPARE(int(event->data.control.value), 64);
    }
};

QTEST_GUILESS_MAIN(TestAlsaSystem)
#include "tst_AlsaSystem.moc"
