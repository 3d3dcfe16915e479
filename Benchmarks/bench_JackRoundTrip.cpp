// The console input on a real MIDI system: a JACK client in another process (Tests/Peers/JackPeer)
// writes Control Changes, the JACK backend and MIDIManager hand them to ConsoleModel on the main
// thread. Measures the latency from the peer's write to the model update, and the messages lost
// in a burst.
//
// Uses the JACK server JACK_DEFAULT_SERVER names when one answers, else starts a private one
// (dummy driver, 48 kHz, 256 frames a period) and stops it at the end. The peer is looked for
// beside the build's tests, or where VESKER_JACK_PEER says.
#include "JackBenchSupport.h"

#include "PlatformMIDI/JackSystem.h"
#include "VeskerKit/MIDI/MIDIManager.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <jack/jack.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

using PlaybackScenario::spin;

constexpr int latencyMessages = 10000;
constexpr int latencyGapMicroseconds = 700; // spread over many cycles, a few messages each
constexpr int burstMessages = 10000;

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A private server when none answers.
class Server {
public:
    bool ensure()
    {
        if (PlatformMIDI::JackSystem::open())
            return true;
        const QString name = QString("vesker-bench-%1").arg(QCoreApplication::applicationPid());
        qputenv("JACK_DEFAULT_SERVER", name.toUtf8());
        return server_.start(name, 256);
    }

private:
    JackBench::DummyServer server_;
};

class Peer {
public:
    bool start(const QString& name)
    {
        name_ = name;
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(JackBench::peerProgram(), {name});
        return process_.waitForStarted(5000) && waitForLine("ready", 10000);
    }
    ~Peer()
    {
        process_.write("quit\n");
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000))
            process_.kill();
    }
    QString outName() const { return name_ + ":out"; }
    void command(const QString& line) { process_.write((line + "\n").toUtf8()); }

    bool waitForLine(const QString& prefix, int milliseconds)
    {
        return spin([&] { return takeLine(prefix).has_value(); }, milliseconds);
    }
    std::optional<QString> takeLine(const QString& prefix)
    {
        while (process_.canReadLine()) {
            const QString line = QString::fromUtf8(process_.readLine()).trimmed();
            if (line.startsWith(prefix))
                return line;
        }
        return std::nullopt;
    }

private:
    QString name_;
    QProcess process_;
};

// Passes everything to the JACK system and notes when each word reaches the layer (on the
// backend's worker thread), to split the latency into the backend's part and the main queue's.
class TimedSystem final : public PlatformMIDI::System {
public:
    explicit TimedSystem(std::shared_ptr<PlatformMIDI::System> inner) : inner_(std::move(inner)) {}

    std::vector<std::int64_t> takeArrivals()
    {
        std::lock_guard lock(mutex_);
        return std::exchange(arrivals_, {});
    }

    std::string backendName() const override { return inner_->backendName(); }
    PlatformMIDI::Status createClient(const std::string& name, SetupChangedCallback onSetupChanged,
                                      PlatformMIDI::ClientRef* outClient) override
    {
        return inner_->createClient(name, std::move(onSetupChanged), outClient);
    }
    PlatformMIDI::Status disposeClient(PlatformMIDI::ClientRef client) override
    {
        return inner_->disposeClient(client);
    }
    PlatformMIDI::Status createInputPort(PlatformMIDI::ClientRef client, const std::string& name,
                                         ReceiveCallback onReceive, PlatformMIDI::PortRef* outPort) override
    {
        return inner_->createInputPort(
            client, name,
            [this, onReceive](const PlatformMIDI::EventList& events, PlatformMIDI::EndpointRef source) {
                const std::int64_t at = nowNs();
                {
                    std::lock_guard lock(mutex_);
                    for (const PlatformMIDI::EventPacket& packet : events.packets)
                        arrivals_.insert(arrivals_.end(), packet.readableWordCount(), at);
                }
                onReceive(events, source);
            },
            outPort);
    }
    PlatformMIDI::Status createOutputPort(PlatformMIDI::ClientRef client, const std::string& name,
                                          PlatformMIDI::PortRef* outPort) override
    {
        return inner_->createOutputPort(client, name, outPort);
    }
    PlatformMIDI::Status disposePort(PlatformMIDI::PortRef port) override { return inner_->disposePort(port); }
    std::vector<PlatformMIDI::EndpointRef> sources() override { return inner_->sources(); }
    std::vector<PlatformMIDI::EndpointRef> destinations() override { return inner_->destinations(); }
    PlatformMIDI::Status uniqueID(PlatformMIDI::EndpointRef endpoint, std::int32_t* outID) override
    {
        return inner_->uniqueID(endpoint, outID);
    }
    PlatformMIDI::Status displayName(PlatformMIDI::EndpointRef endpoint, std::string* outName) override
    {
        return inner_->displayName(endpoint, outName);
    }
    PlatformMIDI::Status connectSource(PlatformMIDI::PortRef port, PlatformMIDI::EndpointRef source) override
    {
        return inner_->connectSource(port, source);
    }
    PlatformMIDI::Status disconnectSource(PlatformMIDI::PortRef port, PlatformMIDI::EndpointRef source) override
    {
        return inner_->disconnectSource(port, source);
    }
    std::vector<PlatformMIDI::EndpointRef> connectedSources(PlatformMIDI::PortRef port) override
    {
        return inner_->connectedSources(port);
    }
    PlatformMIDI::Status connectDestination(PlatformMIDI::PortRef port, PlatformMIDI::EndpointRef destination) override
    {
        return inner_->connectDestination(port, destination);
    }
    PlatformMIDI::Status send(PlatformMIDI::PortRef port, PlatformMIDI::EndpointRef destination,
                              const PlatformMIDI::EventList& events) override
    {
        return inner_->send(port, destination, events);
    }

private:
    std::shared_ptr<PlatformMIDI::System> inner_;
    std::mutex mutex_;
    std::vector<std::int64_t> arrivals_;
};

struct Setup {
    Server server;
    std::shared_ptr<TimedSystem> system;
    std::unique_ptr<ConsoleModel> model;
    std::unique_ptr<MIDIManager> manager;
    Peer peer;

    // Empty when ready, else what failed.
    std::string open()
    {
        if (!server.ensure())
            return "no JACK server, and jackd could not start one";
        system = std::make_shared<TimedSystem>(PlatformMIDI::JackSystem::open());
        model = std::make_unique<ConsoleModel>();
        manager = std::make_unique<MIDIManager>(model.get(), "VeskerAutomation", system);
        if (!peer.start(QString("vesker-bench-peer-%1").arg(QCoreApplication::applicationPid())))
            return "the JACK peer did not start";
        MIDIInputConnection& connection = *manager->connection();
        const bool listed = spin(
            [&] {
                for (const MIDISourceInfo& source : connection.availableSources())
                    if (source.name == peer.outName()) {
                        connection.selectSource(source.uniqueID);
                        return true;
                    }
                return false;
            },
            10000);
        peer.command("wait-connected");
        if (!listed || !peer.waitForLine("connected", 10000))
            return "the peer could not be connected";
        return {};
    }
};

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(fraction * double(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// The period of the server: frames a cycle and the sample rate.
std::pair<double, double> serverPeriod()
{
    jack_client_t* client = jack_client_open("vesker-bench-period", JackNoStartServer, nullptr);
    if (!client)
        return {0, 0};
    const double frames = jack_get_buffer_size(client);
    const double rate = jack_get_sample_rate(client);
    jack_client_close(client);
    return {frames, rate};
}

// From the peer's write in its process callback to ConsoleModel::handle on the main thread, one
// message every 0.7 ms (write_*), and the part of it up to the backend's receive callback
// (backend_*). Also from the moment the peer's sender queued the message (queued_*): that adds
// the wait for the next cycle, which is what the period contributes.
void BM_JackControlChangeLatency(benchmark::State& state)
{
    Setup setup;
    if (const std::string failure = setup.open(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    std::vector<std::int64_t> handledAt;
    handledAt.reserve(latencyMessages);
    QObject::connect(setup.model.get(), &ConsoleModel::messageCountChanged, [&] { handledAt.push_back(nowNs()); });

    std::vector<double> fromWrite;
    std::vector<double> fromQueue;
    std::vector<double> toBackend;
    for (auto _ : state) {
        handledAt.clear();
        setup.system->takeArrivals();
        setup.peer.command(QString("timed %1 0 %2").arg(latencyMessages).arg(latencyGapMicroseconds));
        const bool arrived = spin([&] { return handledAt.size() >= std::size_t(latencyMessages); }, 60000);
        std::vector<std::pair<std::int64_t, std::int64_t>> sent; // queued, written
        spin(
            [&] {
                while (auto line = setup.peer.takeLine("t ")) {
                    const QStringList parts = line->split(' ');
                    sent.emplace_back(parts.value(1).toLongLong(), parts.value(2).toLongLong());
                }
                return sent.size() >= std::size_t(latencyMessages);
            },
            30000);
        if (!arrived || sent.size() != std::size_t(latencyMessages)) {
            state.SkipWithError("messages were lost on the way");
            return;
        }
        const std::vector<std::int64_t> arrivals = setup.system->takeArrivals();
        for (std::size_t i = 0; i < sent.size(); ++i) {
            fromWrite.push_back(double(handledAt[i] - sent[i].second) / 1000.0);
            fromQueue.push_back(double(handledAt[i] - sent[i].first) / 1000.0);
            if (i < arrivals.size())
                toBackend.push_back(double(arrivals[i] - sent[i].second) / 1000.0);
        }
    }
    const auto [frames, rate] = serverPeriod();
    state.counters["messages"] = double(fromWrite.size());
    state.counters["write_p50_us"] = percentile(fromWrite, 0.50);
    state.counters["write_p99_us"] = percentile(fromWrite, 0.99);
    state.counters["write_max_us"] = percentile(fromWrite, 1.0);
    state.counters["backend_p50_us"] = percentile(toBackend, 0.50);
    state.counters["backend_p99_us"] = percentile(toBackend, 0.99);
    state.counters["queued_p50_us"] = percentile(fromQueue, 0.50);
    state.counters["queued_p99_us"] = percentile(fromQueue, 0.99);
    state.counters["period_us"] = rate > 0 ? frames / rate * 1e6 : 0;
}
BENCHMARK(BM_JackControlChangeLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

// A burst of Control Changes as fast as the peer's port takes them (about 2,700 a cycle): how
// many never reach the model.
void BM_JackControlChangeBurst(benchmark::State& state)
{
    Setup setup;
    if (const std::string failure = setup.open(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    std::int64_t lost = 0;
    for (auto _ : state) {
        const std::int64_t before = setup.model->messageCount();
        const std::int64_t expected = before + burstMessages;
        setup.peer.command(QString("burst %1 0").arg(burstMessages));
        setup.peer.waitForLine("sent", 60000);
        spin([&] { return setup.model->messageCount() >= expected; }, 2000);
        lost += expected - setup.model->messageCount();
    }
    state.counters["sent"] = double(burstMessages * state.iterations());
    state.counters["lost"] = double(lost);
}
BENCHMARK(BM_JackControlChangeBurst)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
