#pragma once

// What the tests on a real ALSA sequencer share: the rule for when there is none, a peer client
// in another process, and the kernel's virtual raw MIDI ports driven with amidi.
// scripts/test.sh --alsa runs these tests in a virtual machine that has a sequencer.

#include "Peers/JackTestSupport.h"
#include "PlatformMIDI/AlsaSystem.h"
#include "Support/JackNames.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// Opens the ALSA system. Without a sequencer the test skips, except under VESKER_TEST_ALSA
// (scripts/test.sh --alsa), where it fails.
#define REQUIRE_ALSA_SEQUENCER(variable)                                                             \
    std::shared_ptr<PlatformMIDI::AlsaSystem> variable = PlatformMIDI::AlsaSystem::open();           \
    do {                                                                                             \
        if (!variable) {                                                                             \
            if (qEnvironmentVariableIsSet("VESKER_TEST_ALSA"))                                       \
                QFAIL("The ALSA sequencer cannot be opened (/dev/snd/seq)");                         \
            QSKIP("No ALSA sequencer (/dev/snd/seq): scripts/test.sh --alsa runs this test on one"); \
        }                                                                                            \
    } while (false)

namespace AlsaTestSupport {

// A sequencer client in a process of its own (Tests/Peers/AlsaPeer.cpp), with JackPeer's
// commands and port names ("NAME:out", "NAME:in").
class Peer : public JackTestSupport::Peer {
public:
    explicit Peer(const QString& clientName) : JackTestSupport::Peer(clientName, {}, VESKER_ALSA_PEER) {}
};

// scripts/alsa-vm.sh runs the tests in a machine that qemu emulates instruction by instruction
// on a shared host: its threads wake late more often, and by more, than on hardware.
inline bool onEmulatedMachine()
{
    return qEnvironmentVariableIsSet("VESKER_EMULATED_MACHINE");
}

inline std::unique_ptr<JackTestSupport::Peer> makePeer(const QString& clientName)
{
    return std::make_unique<JackTestSupport::Peer>(clientName, QString(), VESKER_ALSA_PEER);
}

inline QString uniqueName(const char* what)
{
    return JackNames::unique(what);
}

// The sequencer port of the kernel's virtual raw MIDI device hw:0,N.
inline QString virtualPortName(int device)
{
    return QString("VirMIDI 0-%1").arg(device);
}

// Writes bytes ("B0 07 40") into hw:0,N: its sequencer port sends them.
inline bool amidiSend(int device, const QString& hex)
{
    return QProcess::execute("amidi", {"-p", QString("hw:0,%1").arg(device), "-S", hex}) == 0;
}

// What is sent to the sequencer port of hw:0,N, as amidi -d prints it.
class AmidiDump {
public:
    bool start(int device)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start("amidi", {"-p", QString("hw:0,%1").arg(device), "-d"});
        // It opens the device after reading ALSA's configuration, which takes a while in the
        // emulated machine.
        const bool started = process_.waitForStarted(5000);
        QTest::qWait(1000);
        return started && process_.state() == QProcess::Running;
    }
    ~AmidiDump() { stop(); }

    // Stops amidi and returns every byte it printed, as "B0 07 40 ...".
    QString stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(3000))
                process_.kill();
            process_.waitForFinished(2000);
        }
        text_ += QString::fromUtf8(process_.readAllStandardOutput());
        // It prints each read's bytes run together ("B00740"), a line a read.
        QString digits = text_;
        digits.remove(QRegularExpression("\\s"));
        QStringList bytes;
        for (qsizetype i = 0; i + 1 < digits.size(); i += 2)
            bytes << digits.mid(i, 2);
        return bytes.join(' ');
    }

private:
    QProcess process_;
    QString text_;
};

} // namespace AlsaTestSupport
