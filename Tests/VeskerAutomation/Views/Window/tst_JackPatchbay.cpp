// The whole application on a JACK server, as a patchbay sees it (jack_lsp, jack_connect): one
// client with four named ports, a source connected to an input from outside becomes its source,
// and a destination picked in Settings is connected at once.

#include "VeskerAutomation/Views/Window/PatchbayScenarios.h"

#include "PlatformMIDI/JackSystem.h"
#include "Support/JackNames.h"
#include "VeskerAutomation/MIDI/ApplicationPorts.h"

#include <QProcess>
#include <QTest>

namespace {

QStringList serverOption()
{
    const QString server = qEnvironmentVariable("JACK_DEFAULT_SERVER");
    return server.isEmpty() ? QStringList{} : QStringList{"-s", server};
}

// jack_lsp -c: each port on a line, the ports connected to it below it, indented.
QString listing()
{
    QProcess lsp;
    lsp.start("jack_lsp", serverOption() << "-c");
    lsp.waitForFinished(10000);
    return QString::fromUtf8(lsp.readAllStandardOutput());
}

struct ProgramOnJack {
    PlatformMIDI::PatchbayNames names = ApplicationPorts::patchbayNames();
    QString client;
    std::shared_ptr<PlatformMIDI::JackSystem> system;

    ProgramOnJack()
    {
        // A name of its own on a shared server.
        names.clientName = JackNames::unique("program").toStdString();
        client = QString::fromStdString(names.clientName);
        system = PlatformMIDI::JackSystem::open({}, names);
    }

    QStringList ports() const
    {
        QStringList ours;
        for (const QString& line : listing().split('\n'))
            if (line.startsWith(client + ":"))
                ours << line.mid(client.size() + 1);
        ours.sort();
        return ours;
    }

    PatchbayScenarios::Patchbay patchbay() const
    {
        return {
            [this](const QString& source, const QString& ourPort) {
                return QProcess::execute("jack_connect", serverOption() << source << client + ":" + ourPort) == 0;
            },
            [this](const QString& ourPort) {
                QStringList connected;
                bool under = false;
                for (const QString& line : listing().split('\n')) {
                    if (!line.startsWith(' '))
                        under = line == client + ":" + ourPort;
                    else if (under)
                        connected << line.trimmed();
                }
                return connected;
            },
        };
    }
};

} // namespace

class TestJackPatchbay : public QObject {
    Q_OBJECT

private slots:
    void theProgramIsOneClientWithFourPorts()
    {
        REQUIRE_JACK_SYSTEM(probe);
        ProgramOnJack program;
        QVERIFY(program.system);
        FloodTestSupport::RealSystemApp rig(program.system);
        QVERIFY(rig.shown());
        QCOMPARE(program.ports(), (QStringList{"console in", "console out", "timecode in", "transport out"}));
        // Its own ports are never offered as endpoints.
        for (const MIDISourceInfo& source : rig.app->midiManager->connection()->availableSources())
            QVERIFY2(!source.name.startsWith(program.client + ":"), qPrintable(source.name));
        for (const MIDIDestinationInfo& destination : rig.app->midiOutputManager->availableDestinations())
            QVERIFY2(!destination.name.startsWith(program.client + ":"), qPrintable(destination.name));
    }

    void anOutsideConnectionBecomesTheSource_data() { PatchbayScenarios::anOutsideConnectionBecomesTheSource_data(); }
    void anOutsideConnectionBecomesTheSource()
    {
        REQUIRE_JACK_SYSTEM(probe);
        ProgramOnJack program;
        QVERIFY(program.system);
        FloodTestSupport::RealSystemApp rig(program.system);
        JackTestSupport::Peer first(JackNames::unique("first"));
        JackTestSupport::Peer second(JackNames::unique("second"));
        PatchbayScenarios::anOutsideConnectionBecomesTheSource(rig, first, second, program.patchbay());
    }
};

VESKER_WINDOW_TEST_MAIN(TestJackPatchbay)
#include "tst_JackPatchbay.moc"
