// The whole application on a real ALSA sequencer, its window offscreen: Settings lists the
// kernel's virtual raw MIDI ports by their names, a Control Change written into one moves its
// strip, and a switch clicked in the window sends its byte out of another (read with amidi).

#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "Peers/AlsaTestSupport.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/ControlTestSupport.h"
#include "VeskerAutomation/Views/Controls/FaderTrackView.h"
#include "VeskerAutomation/Views/Strips/ChannelStripFader.h"
#include "VeskerAutomation/Views/Strips/ChannelStripUpper.h"
#include "VeskerAutomation/Views/Window/ChannelAreaView.h"
#include "VeskerAutomation/Views/Window/ContentView.h"
#include "VeskerAutomation/Views/Window/EndpointPicker.h"
#include "VeskerAutomation/Views/Window/SettingsView.h"
#include "VeskerAutomation/Views/Window/VerticalOnlyScrollView.h"

#include <QTemporaryDir>
#include <QTest>

using AlsaTestSupport::virtualPortName;
using BackendTestSupport::waitUntil;

namespace {

QStringList titles(const QComboBox* picker)
{
    QStringList all;
    for (int i = 0; i < picker->count(); ++i)
        all << picker->itemText(i);
    return all;
}

// Picks the entry with that title as the user does.
bool pick(QComboBox* picker, const QString& title)
{
    const int index = picker->findText(title);
    if (index < 0)
        return false;
    picker->setCurrentIndex(index);
    emit picker->activated(index);
    return true;
}

} // namespace

class TestAlsaWindow : public QObject {
    Q_OBJECT

private slots:
    void theConsoleThroughKernelPorts()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        QTemporaryDir dir;
        SavedSettings::useFile(dir.filePath(QStringLiteral("preferences.ini")));
        PlatformMIDI::setCurrentSystem(system);
        auto app = std::make_unique<VeskerAutomationApp>();
        auto window = std::make_unique<MainWindow>(*app);
        VeskerAutomationApp::showFirstWindow(*window);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        {
            SettingsView sheet(*app);
            sheet.show();
            for (EndpointPicker* picker : {sheet.sourcePicker(), sheet.destinationPicker(), sheet.timecodeSourcePicker(),
                                           sheet.transportDestinationPicker()}) {
                const QStringList listed = titles(picker);
                for (int device = 0; device < 4; ++device)
                    QVERIFY2(listed.contains(virtualPortName(device)), qPrintable(listed.join(", ")));
                QVERIFY2(listed.contains("Midi Through Port-0"), qPrintable(listed.join(", ")));
                // Never the program's own ports.
                for (const QString& entry : listed)
                    QVERIFY2(!entry.startsWith("VeskerAutomation"), qPrintable(entry));
            }
            QVERIFY(pick(sheet.sourcePicker(), virtualPortName(0)));
            QVERIFY(pick(sheet.destinationPicker(), virtualPortName(1)));
        }

        ChannelAreaView* area = window->content()->channelArea();
        auto* strip = qobject_cast<ChannelStripFader*>(area->inputFaders().at(8));
        QVERIFY(strip);
        QVERIFY(AlsaTestSupport::amidiSend(0, "B0 08 46"));
        QVERIFY(waitUntil([&] { return strip->readoutText() == QStringLiteral("-12.2"); }));
        QCOMPARE(strip->fader()->normalizedValue(), 70.0 / 127.0);

        AlsaTestSupport::AmidiDump dump;
        QVERIFY(dump.start(1));
        auto* upper = qobject_cast<ChannelStripUpper*>(area->upperStrips().at(1));
        area->upperScroller()->ensureWidgetVisible(upper->eqSwitch());
        ControlInput::click(upper->eqSwitch(), QPointF(6, 6));
        QVERIFY(waitUntil([&] { return app->midiOutputManager->pendingMessageCount() == 0; }));
        QTest::qWait(200);
        // Input 2's switches (controller 65): EQ on.
        QCOMPARE(dump.stop(), QString("B0 41 3B"));

        window.reset();
        app.reset();
        PlatformMIDI::setCurrentSystem(nullptr);
    }
};

VESKER_WINDOW_TEST_MAIN(TestAlsaWindow)
#include "tst_AlsaWindow.moc"
