// The whole application on a real ALSA sequencer, its window offscreen: Settings lists the
// kernel's virtual raw MIDI ports by their names, a Control Change written into one moves its
// strip, and a switch clicked in the window sends its byte out of another (read with amidi).

#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "Peers/AlsaTestSupport.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/ControlTestSupport.h"
#include "VeskerAutomation/Views/Controls/FaderTrackView.h"
#include "VeskerAutomation/Views/Settings/EndpointPicker.h"
#include "VeskerAutomation/Views/Settings/SettingsView.h"
#include "VeskerAutomation/Views/Strips/ChannelStripFader.h"
#include "VeskerAutomation/Views/Strips/ChannelStripUpper.h"
#include "VeskerAutomation/Views/Window/ChannelAreaView.h"
#include "VeskerAutomation/Views/Window/ContentView.h"
#include "VeskerAutomation/Views/Window/FloodTestSupport.h"
#include "VeskerAutomation/Views/Window/VerticalOnlyScrollView.h"

#include <QTest>

using AlsaTestSupport::virtualPortName;
using BackendTestSupport::waitUntil;

// Takes one path in each direction through the kernel's raw MIDI ports, with the pickers in
// Settings as the user's way to choose them.
class TestAlsaWindow : public QObject {
    Q_OBJECT

private slots:
    void theConsoleThroughKernelPorts()
    {
        REQUIRE_ALSA_SEQUENCER(system);
        FloodTestSupport::RealSystemApp rig(system);
        QVERIFY(rig.shown());
        VeskerAutomationApp* app = rig.app.get();

        {
            SettingsView sheet(*app);
            sheet.show();
            // All four pickers are checked, since inputs and outputs are listed separately.
            for (EndpointPicker* picker : {sheet.sourcePicker(), sheet.destinationPicker(),
                                           sheet.timecodeSourcePicker(), sheet.transportDestinationPicker()}) {
                const QStringList listed = pickerTitles(picker);
                for (int device = 0; device < 4; ++device)
                    QVERIFY2(listed.contains(virtualPortName(device)), qPrintable(listed.join(", ")));
                QVERIFY2(listed.contains("Midi Through Port-0"), qPrintable(listed.join(", ")));
                // Never the program's own ports.
                for (const QString& entry : listed)
                    QVERIFY2(!entry.startsWith("VeskerAutomation"), qPrintable(entry));
            }
            // Different devices for the two directions keep what the program sends apart from what
            // the test writes to it.
            pickAsTheUser(sheet.sourcePicker(), virtualPortName(0));
            pickAsTheUser(sheet.destinationPicker(), virtualPortName(1));
            // A failed check inside pickAsTheUser() leaves only that function, so the test has to
            // stop itself here.
            if (QTest::currentTestFailed())
                return;
        }

        ChannelAreaView* area = rig.window->content()->channelArea();
        // Index 8 is the strip that controller 8 moves. The message "B0 08 46" carries the value
        // 0x46, which is 70, so the fader must stand at 70 / 127, about 0.551.
        auto* strip = qobject_cast<ChannelStripFader*>(area->inputFaders().at(8));
        QVERIFY(strip);
        QVERIFY(AlsaTestSupport::amidiSend(0, "B0 08 46"));
        QVERIFY(waitUntil([&] { return strip->readoutText() == QStringLiteral("-12.2"); }));
        QCOMPARE(strip->fader()->normalizedValue(), 70.0 / 127.0);

        AlsaTestSupport::AmidiDump dump;
        // amidi has to be listening before the click, or the message would pass unread.
        QVERIFY(dump.start(1));
        auto* upper = qobject_cast<ChannelStripUpper*>(area->upperStrips().at(1));
        // The upper sections scroll, so the switch may lie outside the visible part, where a click
        // would not reach it.
        area->upperScroller()->ensureWidgetVisible(upper->eqSwitch());
        ControlInput::click(upper->eqSwitch(), QPointF(6, 6));
        QVERIFY(waitUntil([&] { return app->midiOutputManager->pendingMessageCount() == 0; }));
        // An empty queue says that the messages have left the program, not that amidi has read
        // them; the pause gives it time before it is stopped.
        QTest::qWait(200);
        // Input 2's switches (controller 65): EQ on.
        QCOMPARE(dump.stop(), QString("B0 41 3B"));
    }
};

VESKER_WINDOW_TEST_MAIN(TestAlsaWindow)
#include "tst_AlsaWindow.moc"
