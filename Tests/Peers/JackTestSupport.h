#pragma once

// What the tests on a running JACK server share: a peer client in another process, a private
// server for the tests that stop it, and the rule for when no server answers.

#include "Peers/BackendTestSupport.h"
#include "PlatformMIDI/JackSystem.h"
#include "Support/JackNames.h"

#include <jack/jack.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <atomic>
#include <memory>
#include <optional>

namespace JackTestSupport {

using BackendTestSupport::waitUntil;

// scripts/test.sh --pipewire runs the JACK tests a second time against PipeWire's JACK library,
// where a server of a test's own is a private PipeWire instance and clients find it by name.
inline bool onPipeWire()
{
    return qEnvironmentVariableIsSet("VESKER_TEST_PIPEWIRE");
}

// The environment of a client process on the server named `server` (empty: the tests' server).
inline QProcessEnvironment clientEnvironment(const QString& server)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!server.isEmpty()) {
        environment.insert("JACK_DEFAULT_SERVER", server);
        if (onPipeWire())
            environment.insert("PIPEWIRE_REMOTE", server);
    }
    return environment;
}

// Opens the system on the server the tests were given (JACK_DEFAULT_SERVER). scripts/test.sh
// starts one; in CI a missing server is a failure, on a developer's machine that runs the test
// by hand it is a skip.
#define REQUIRE_JACK_SYSTEM(variable)                                                                 \
    std::shared_ptr<PlatformMIDI::JackSystem> variable = PlatformMIDI::JackSystem::open();            \
    do {                                                                                              \
        if (!variable) {                                                                              \
            if (qEnvironmentVariableIsSet("CI"))                                                      \
                QFAIL("No JACK server answers (JACK_DEFAULT_SERVER=" + qgetenv("JACK_DEFAULT_SERVER") \
                      + "): scripts/test.sh starts one");                                             \
            QSKIP("No JACK server is running: scripts/test.sh starts one for these tests");           \
        }                                                                                             \
    } while (false)

// Starts a private server (see PrivateServer below): a failure fails in CI and skips elsewhere.
#define REQUIRE_PRIVATE_SERVER(server)                     \
    do {                                                   \
        if (!(server).start()) {                           \
            if (qEnvironmentVariableIsSet("CI"))           \
                QFAIL("could not start a private server"); \
            QSKIP("could not start a private server");     \
        }                                                  \
    } while (false)

// A JACK client in a process of its own (Tests/Peers/JackPeer.cpp).
class Peer {
public:
    // `program` speaks JackPeer's commands: AlsaPeer plays the same part on the ALSA sequencer.
    explicit Peer(QString clientName, QString serverName = {}, QString program = VESKER_JACK_PEER)
        : name_(std::move(clientName))
        , server_(std::move(serverName))
        , program_(std::move(program))
    {}
    ~Peer() { stop(); }

    QString clientName() const { return name_; }
    QString outName() const { return name_ + ":out"; }
    QString inName() const { return name_ + ":in"; }

    // With `active` false the peer registers its ports but waits for the "activate" command.
    bool start(bool active = true)
    {
        process_ = std::make_unique<QProcess>();
        process_->setProcessEnvironment(clientEnvironment(server_));
        process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{name_};
        if (!active)
            arguments << "--inactive";
        process_->start(program_, arguments);
        return process_->waitForStarted(5000) && waitForLine("ready");
    }

    // Sends one command and waits for its answer line.
    bool command(const QString& line, const QString& answer = "sent", int milliseconds = 10000)
    {
        process_->write((line + "\n").toUtf8());
        return waitForLine(answer, milliseconds);
    }

    // Sends one command without waiting for its answer (see waitForLine).
    void write(const QString& line) { process_->write((line + "\n").toUtf8()); }

    // Lines printed so far that start with `prefix`, in order (the answer lines are kept too).
    QStringList lines(const QString& prefix)
    {
        readAvailable();
        QStringList matching;
        for (const QString& line : lines_)
            if (line.startsWith(prefix))
                matching << line;
        return matching;
    }

    bool waitForLine(const QString& prefix, int milliseconds = 10000)
    {
        return waitUntil(
                   [&] {
                       readAvailable();
                       for (qsizetype i = consumed_; i < lines_.size(); ++i) {
                           if (lines_[i].startsWith(prefix)) {
                               consumed_ = i + 1;
                               return true;
                           }
                       }
                       return !process_ || process_->state() == QProcess::NotRunning;
                   },
                   milliseconds)
               && process_ && process_->state() == QProcess::Running;
    }

    void stop()
    {
        if (!process_)
            return;
        if (process_->state() == QProcess::Running) {
            process_->write("quit\n");
            process_->closeWriteChannel();
            if (!process_->waitForFinished(5000)) {
                process_->kill();
                process_->waitForFinished(5000);
            }
        }
        process_.reset();
    }

private:
    void readAvailable()
    {
        if (!process_)
            return;
        while (process_->canReadLine())
            lines_ << QString::fromUtf8(process_->readLine()).trimmed();
    }

    QString name_;
    QString server_;
    QString program_;
    std::unique_ptr<QProcess> process_;
    QStringList lines_;
    qsizetype consumed_ = 0;
};

// The period (frames) and sample rate of the running server, read through a client of its own;
// none when no server answers.
struct ServerFigures {
    double periodFrames = 0;
    double sampleRate = 0;
};
inline std::optional<ServerFigures> serverFigures()
{
    jack_status_t status{};
    jack_client_t* probe = jack_client_open(JackNames::unique("probe").toUtf8().constData(), JackNoStartServer,
                                            &status);
    if (!probe)
        return std::nullopt;
    const ServerFigures figures{double(jack_get_buffer_size(probe)), double(jack_get_sample_rate(probe))};
    jack_client_close(probe);
    return figures;
}

// Cycles the server reports as missed (a client not finished in time): a non-realtime server on
// a busy machine drops what they carried before any client sees it.
struct XRunWatch {
    jack_client_t* client = nullptr;
    std::atomic<int> xruns{0};

    XRunWatch()
    {
        jack_status_t status{};
        client = jack_client_open(JackNames::unique("xruns").toUtf8().constData(), JackNoStartServer, &status);
        if (!client)
            return;
        jack_set_xrun_callback(
            client,
            [](void* self) {
                static_cast<XRunWatch*>(self)->xruns.fetch_add(1);
                return 0;
            },
            this);
        jack_activate(client);
    }
    ~XRunWatch()
    {
        if (client)
            jack_client_close(client);
    }
    XRunWatch(const XRunWatch&) = delete;
    XRunWatch& operator=(const XRunWatch&) = delete;
};

// A JACK server of the test's own, for tests that stop it: the shared one must stay up.
class PrivateServer {
public:
    // One name for every private server of a test run: JACK reclaims a killed server's entry in
    // its registry (eight servers at most) only for a server of the same name.
    // `periodFrames` at 48 kHz on jackd (PipeWire's runs its stock configuration).
    explicit PrivateServer(int periodFrames = 64)
        : name_(
            qEnvironmentVariable("JACK_DEFAULT_SERVER", QString("vesker-%1").arg(QCoreApplication::applicationPid()))
            + "-private")
        , periodFrames_(periodFrames)
    {}
    ~PrivateServer() { stop(); }

    QString name() const { return name_; }

    bool start()
    {
        process_ = std::make_unique<QProcess>();
        process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_->setStandardOutputFile(QProcess::nullDevice());
        if (onPipeWire()) {
            // The stock configuration's dummy driver runs the graph without hardware.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("PIPEWIRE_CORE", name_);
            environment.remove("PIPEWIRE_REMOTE");
            process_->setProcessEnvironment(environment);
            process_->start("pipewire", {});
        } else {
            process_->start("jackd", {"-n", name_, "--no-realtime", "-d", "dummy", "-r", "48000", "-p",
                                      QString::number(periodFrames_)});
        }
        if (!process_->waitForStarted(5000))
            return false;
        return waitUntil([&] { return PlatformMIDI::JackSystem::open(name_.toStdString()) != nullptr; }, 10000);
    }

    // Kills it (SIGKILL): it has no time to tell its clients.
    void kill()
    {
        if (process_ && process_->state() != QProcess::NotRunning) {
            process_->kill();
            process_->waitForFinished(5000);
        }
        stop();
    }

    // Stops it by its process id and waits until it has gone.
    void stop()
    {
        if (!process_)
            return;
        if (process_->state() != QProcess::NotRunning) {
            process_->terminate();
            if (!process_->waitForFinished(10000)) {
                process_->kill();
                process_->waitForFinished(5000);
            }
        }
        process_.reset();
        // A server that stops under connected clients leaves their semaphores behind; one of the
        // same name would clear them at its start, but no server takes this name again.
        QDir shm("/dev/shm");
        for (const QString& file : shm.entryList({"jack_sem.*_" + name_ + "_*"}, QDir::Files))
            shm.remove(file);
    }

private:
    QString name_;
    int periodFrames_;
    std::unique_ptr<QProcess> process_;
};

} // namespace JackTestSupport
