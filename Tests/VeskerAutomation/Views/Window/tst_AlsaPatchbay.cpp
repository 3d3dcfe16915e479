// The whole application on the ALSA sequencer, as a patchbay sees it (aconnect, aconnect -l):
// one client with four named ports, a source connected to an input from outside becomes its
// source, and a destination picked in Settings is connected at once.

#include "VeskerAutomation/Views/Window/PatchbayScenarios.h"

#include "Peers/AlsaTestSupport.h"
#include "VeskerAutomation/MIDI/ApplicationPorts.h"

#include <alsa/asoundlib.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <optional>

namespace {

// A patchbay of its own: a sequencer client that connects others' ports, as aconnect does.
class Patchbay {
public:
    Patchbay() { snd_seq_open(&seq_, "default", SND_SEQ_OPEN_DUPLEX, 0); }
    ~Patchbay()
    {
        if (seq_)
            snd_seq_close(seq_);
    }
    // A copy would close the same sequencer handle a second time.
    Patchbay(const Patchbay&) = delete;
    Patchbay& operator=(const Patchbay&) = delete;

    // The address of the port of that name (of that client, when one is named).
    std::optional<snd_seq_addr_t> find(const QString& portName, const QString& clientName = {}) const
    {
        snd_seq_client_info_t* clientInfo;
        snd_seq_port_info_t* portInfo;
        snd_seq_client_info_alloca(&clientInfo);
        snd_seq_port_info_alloca(&portInfo);
        // The query looks for the next client above the number held here, so -1 starts before the
        // first one. The port query below works the same way and is set back to -1 for each
        // client.
        snd_seq_client_info_set_client(clientInfo, -1);
        while (snd_seq_query_next_client(seq_, clientInfo) >= 0) {
            if (!clientName.isEmpty() && clientName != QString::fromUtf8(snd_seq_client_info_get_name(clientInfo)))
                continue;
            snd_seq_port_info_set_client(portInfo, snd_seq_client_info_get_client(clientInfo));
            snd_seq_port_info_set_port(portInfo, -1);
            // Names are compared whole, and the first match in client and port order wins. A port
            // name that several clients may use, such as "console in", therefore needs the
            // client's name as well.
            while (snd_seq_query_next_port(seq_, portInfo) >= 0)
                if (portName == QString::fromUtf8(snd_seq_port_info_get_name(portInfo)))
                    return *snd_seq_port_info_get_addr(portInfo);
        }
        return std::nullopt;
    }

    // Subscribes one port to another on behalf of two other clients, neither of which takes part.
    // False when the sequencer refuses, as it does for a connection that already exists.
    bool connect(const snd_seq_addr_t& sender, const snd_seq_addr_t& dest)
    {
        snd_seq_port_subscribe_t* subscription;
        snd_seq_port_subscribe_alloca(&subscription);
        snd_seq_port_subscribe_set_sender(subscription, &sender);
        snd_seq_port_subscribe_set_dest(subscription, &dest);
        return snd_seq_subscribe_port(seq_, subscription) == 0;
    }

    // The names of the ports connected to the port: those that send to it, or those it sends to.
    QStringList connectedTo(const snd_seq_addr_t& port, bool senders) const
    {
        QStringList names;
        snd_seq_query_subscribe_t* query;
        snd_seq_query_subscribe_alloca(&query);
        snd_seq_query_subscribe_set_root(query, &port);
        // The type is seen from the root port: the WRITE list holds the ports that write to it,
        // its senders, and the READ list those that read from it.
        snd_seq_query_subscribe_set_type(query, senders ? SND_SEQ_QUERY_SUBS_WRITE : SND_SEQ_QUERY_SUBS_READ);
        snd_seq_query_subscribe_set_index(query, 0);
        snd_seq_port_info_t* info;
        snd_seq_port_info_alloca(&info);
        while (snd_seq_query_port_subscribers(seq_, query) >= 0) {
            const snd_seq_addr_t* other = snd_seq_query_subscribe_get_addr(query);
            // A port that vanished since the query is left out of the names.
            if (snd_seq_get_any_port_info(seq_, other->client, other->port, info) >= 0)
                names << QString::fromUtf8(snd_seq_port_info_get_name(info));
            // The index walks the list one subscriber at a time; asking beyond the last one fails,
            // which ends the loop.
            snd_seq_query_subscribe_set_index(query, snd_seq_query_subscribe_get_index(query) + 1);
        }
        return names;
    }

private:
    snd_seq_t* seq_ = nullptr;
};

// aconnect -l: the ports of the clients of that name, by client.
QMap<QString, QStringList> listedClients(const QString& prefix)
{
    // The output is read line by line. "client 128: 'program'" makes that client the current one
    // if its name starts with `prefix`, and a line such as "    0 'console in      '" then adds
    // "console in" to it, without the padding aconnect prints. A client with another name clears
    // `current`, so its ports are passed over. If aconnect cannot run, the map is empty.
    QProcess aconnect;
    aconnect.start("aconnect", {"-l"});
    aconnect.waitForFinished(10000);
    QMap<QString, QStringList> clients;
    QString current;
    static const QRegularExpression clientLine("^client \\d+: '([^']*)'");
    static const QRegularExpression portLine("^\\s+\\d+ '([^']*)'");
    for (const QString& line : QString::fromUtf8(aconnect.readAllStandardOutput()).split('\n')) {
        if (const auto client = clientLine.match(line); client.hasMatch())
            current = client.captured(1).startsWith(prefix) ? client.captured(1) : QString();
        else if (const auto port = portLine.match(line); port.hasMatch() && !current.isEmpty())
            clients[current] << port.captured(1).trimmed();
    }
    return clients;
}

// Opens the sequencer under a client name of this run's own and acts as the patchbay beside it,
// through a separate client. It must outlive the rig that uses its system and the functions
// patchbay() returns.
struct ProgramOnAlsa {
    PlatformMIDI::PatchbayNames names = ApplicationPorts::patchbayNames();
    QString client;
    std::shared_ptr<PlatformMIDI::AlsaSystem> system;
    Patchbay tool;

    explicit ProgramOnAlsa(std::shared_ptr<PlatformMIDI::AlsaSystem> probe)
    {
        // The port names stay the application's own; the unique client name tells them from those
        // of another copy running on the same sequencer.
        names.clientName = AlsaTestSupport::uniqueName("program").toStdString();
        client = QString::fromStdString(names.clientName);
        // The probe shows that there is a sequencer; without one `system` stays null.
        if (probe)
            system = PlatformMIDI::AlsaSystem::open(names);
    }

    // Both functions hold `this` and look the ports up anew at each call, so they follow ports
    // that come and go.
    PatchbayScenarios::Patchbay patchbay()
    {
        return {
            [this](const QString& source, const QString& ourPort) {
                // The source is sought among all clients by its port name alone, the destination
                // within the program's client.
                const auto sender = tool.find(source);
                const auto dest = tool.find(ourPort, client);
                return sender && dest && tool.connect(*sender, *dest);
            },
            [this](const QString& ourPort) {
                const auto port = tool.find(ourPort, client);
                // "console in" ends in " in", so its senders are listed; "console out" does not,
                // so its receivers are. A missing port gives a placeholder instead of an empty
                // list, which a test would take for a port with no connections.
                return port ? tool.connectedTo(*port, ourPort.endsWith(" in")) : QStringList{"(no such port)"};
            },
        };
    }
};

} // namespace

class TestAlsaPatchbay : public QObject {
    Q_OBJECT

private slots:
    void theProgramIsOneClientWithFourPorts()
    {
        REQUIRE_ALSA_SEQUENCER(probe);
        ProgramOnAlsa program(probe);
        FloodTestSupport::RealSystemApp rig(program.system);
        QVERIFY(rig.shown());
        QMap<QString, QStringList> listed;
        // Runs aconnect anew at each try, until the program's four ports are listed.
        QVERIFY(BackendTestSupport::waitUntil([&] {
            listed = listedClients(program.client);
            return listed.value(program.client).size() == 4;
        }));
        // The listing matches by prefix, so a second client whose name merely begins with this one
        // would show up here as another key.
        QCOMPARE(listed.keys(), QStringList{program.client});
        QStringList ports = listed.value(program.client);
        // aconnect lists ports by number; sorting makes the comparison independent of the order
        // they were created in.
        ports.sort();
        QCOMPARE(ports, (QStringList{"console in", "console out", "timecode in", "transport out"}));
        // Its own ports are never offered as endpoints.
        const QStringList outputs = {"console out", "transport out"};
        // Crossed on purpose: an output sends, so it would turn up among the sources, and an input
        // among the destinations.
        const QStringList inputs = {"console in", "timecode in"};
        for (const MIDISourceInfo& source : rig.app->midiManager->connection()->availableSources())
            QVERIFY2(!outputs.contains(source.name), qPrintable(source.name));
        for (const MIDIDestinationInfo& destination : rig.app->midiOutputManager->availableDestinations())
            QVERIFY2(!inputs.contains(destination.name), qPrintable(destination.name));
    }

    void anOutsideConnectionBecomesTheSource_data() { PatchbayScenarios::anOutsideConnectionBecomesTheSource_data(); }
    void anOutsideConnectionBecomesTheSource()
    {
        REQUIRE_ALSA_SEQUENCER(probe);
        ProgramOnAlsa program(probe);
        FloodTestSupport::RealSystemApp rig(program.system);
        // The peers are declared after the rig and so go away first, while the application still
        // runs; `program` goes last.
        AlsaTestSupport::Peer first(AlsaTestSupport::uniqueName("first"));
        AlsaTestSupport::Peer second(AlsaTestSupport::uniqueName("second"));
        PatchbayScenarios::anOutsideConnectionBecomesTheSource(rig, first, second, program.patchbay());
    }
};

VESKER_WINDOW_TEST_MAIN(TestAlsaPatchbay)
#include "tst_AlsaPatchbay.moc"
