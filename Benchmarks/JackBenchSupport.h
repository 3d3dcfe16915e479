#pragma once

// What the JACK benchmarks share: a server of their own and the peer program.

#include "../Tests/Peers/PlaybackScenario.h"

#include "PlatformMIDI/JackSystem.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>

namespace JackBench {

// A jackd on the dummy driver at 48 kHz, stopped when this goes.
class DummyServer {
public:
    DummyServer() = default;
    DummyServer(const DummyServer&) = delete;
    DummyServer& operator=(const DummyServer&) = delete;

    bool start(const QString& name, int period)
    {
        name_ = name;
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start("jackd",
                       {"-n", name_, "--no-realtime", "-d", "dummy", "-r", "48000", "-p", QString::number(period)});
        if (!process_.waitForStarted(5000))
            return false;
        return PlaybackScenario::spin([&] { return PlatformMIDI::JackSystem::open(name_.toStdString()) != nullptr; },
                                      10000);
    }

    QString name() const { return name_; }

    ~DummyServer()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(10000))
            process_.kill();
        process_.waitForFinished(5000);
    }

private:
    QString name_;
    QProcess process_;
};

// Tests/Peers/JackPeer beside the build's tests, or where VESKER_JACK_PEER says.
inline QString peerProgram()
{
    const QString program = qEnvironmentVariable("VESKER_JACK_PEER");
    return program.isEmpty() ? QCoreApplication::applicationDirPath() + "/../Tests/JackPeer" : program;
}

} // namespace JackBench
