/*
 * Drives the settings sheet as a user would and checks each choice in three places: the control's
 * text, the running app object it steers and the SavedSettings store. Most tests build a
 * WindowRig, fill its VirtualSystem with endpoints, open a SettingsView on the rig's app and then
 * pick, step or click. Other tests change things behind the sheet's back, by unplugging an
 * endpoint or connecting a source from outside, and call WindowRig::settle before looking at the
 * result. The test for a missing MIDI system builds app and window by hand, because settings file
 * and MIDI system must be in place before the app is constructed.
 */
#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "Support/LogCapture.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Views/Settings/EndpointPicker.h"
#include "VeskerAutomation/Views/Settings/SettingsView.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"
#include "VeskerAutomation/Views/ViewTestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using PlatformMIDI::VirtualSystem;
using Key = SavedSettings::Key;

namespace {

// Reads the connected ID straight from the app object behind a picker, so a picker that merely
// shows the right text does not pass. The index is the one in the data rows and in the pickers
// arrays: 0 console input, 1 MIDI output, 2 timecode input, 3 transport output. An empty optional
// means that nothing is chosen.
std::optional<std::int32_t> connected(WindowRig& rig, int picker)
{
    switch (picker) {
    case 0:
        return rig.app->midiManager->connection()->connectedSourceID();
    case 1:
        return rig.app->midiOutputManager->connectedDestinationID();
    case 2:
        return rig.app->mtcClock->connection()->connectedSourceID();
    default:
        return rig.app->transportManager->connectedDestinationID();
    }
}

} // namespace

// Qt Test runs each private slot as a test and takes a slot named with the suffix _data as the
// table of rows for its namesake. The tests make their own app and sheet, so none relies on
// another having run first.
class TestSettingsView : public QObject {
    Q_OBJECT

private slots:
    void eachEndpointPickerConnectsAndSaves_data()
    {
        // The index selects both the picker and the case in connected, so a new row needs an entry
        // in each. The settings key travels as an int and is cast back with Key(key).
        QTest::addColumn<int>("picker");
        QTest::addColumn<int>("key");
        QTest::newRow("MIDI In") << 0 << int(Key::consoleSourceID);
        QTest::newRow("MIDI Out") << 1 << int(Key::midiOutDestinationID);
        QTest::newRow("MTC Source") << 2 << int(Key::timecodeSourceID);
        QTest::newRow("Send To") << 3 << int(Key::transportDestinationID);
    }

    void eachEndpointPickerConnectsAndSaves()
    {
        QFETCH(int, picker);
        QFETCH(int, key);
        WindowRig rig([](VirtualSystem& midi) {
            midi.addSource(11, "Desk");
            midi.addSource(12, "Recorder MTC");
            midi.addDestination(21, "Desk In");
            midi.addDestination(33, "Recorder");
        });
        SettingsView sheet(*rig.app);
        EndpointPicker* pickers[] = {sheet.sourcePicker(), sheet.destinationPicker(), sheet.timecodeSourcePicker(),
                                     sheet.transportDestinationPicker()};
        EndpointPicker* chosen = pickers[picker];
        // Even indexes are inputs and list sources, odd ones are outputs and list destinations.
        // The title check below therefore also shows that neither kind leaks into the other's
        // list.
        const bool sources = picker == 0 || picker == 2;
        QCOMPARE(pickerTitles(chosen), sources ? (QStringList{"None", "Desk", "Recorder MTC"})
                                               : (QStringList{"None", "Desk In", "Recorder"}));
        QCOMPARE(chosen->currentText(), QStringLiteral("None"));

        // The last entry is picked, not the first device, so a picker that took whatever comes
        // first would fail. Row 2 expects ID 12, row 3 expects ID 33.
        const QString name = sources ? QStringLiteral("Recorder MTC") : QStringLiteral("Recorder");
        const std::int32_t id = sources ? 12 : 33;
        pickAsTheUser(chosen, name);
        QCOMPARE(connected(rig, picker), std::optional<std::int32_t>(id));
        QCOMPARE(SavedSettings::uniqueID(Key(key)), std::optional<std::int32_t>(id));
        // Going back to None has to remove the key altogether; a stored zero or an empty value
        // would still count as contained.
        pickAsTheUser(chosen, QStringLiteral("None"));
        QVERIFY(!connected(rig, picker));
        QVERIFY(!SavedSettings::defaults().contains(SavedSettings::keyText(Key(key))));
        if (picker == 0)
            QCOMPARE(sheet.statusLabel()->text(), QStringLiteral("Not connected"));
    }

    // A source connected from outside (a patchbay) to the console or the timecode input is the
    // user's choice: the open sheet shows it, it is saved, and the previous one is let go.
    void aSourceConnectedFromOutsideIsShownAndSaved_data()
    {
        QTest::addColumn<int>("picker");
        QTest::addColumn<int>("key");
        QTest::newRow("MIDI In") << 0 << int(Key::consoleSourceID);
        QTest::newRow("MTC Source") << 2 << int(Key::timecodeSourceID);
    }
    void aSourceConnectedFromOutsideIsShownAndSaved()
    {
        QFETCH(int, picker);
        QFETCH(int, key);
        PlatformMIDI::EndpointRef desk = 0;
        PlatformMIDI::EndpointRef recorder = 0;
        WindowRig rig([&](VirtualSystem& midi) {
            desk = midi.addSource(11, "Desk");
            recorder = midi.addSource(12, "Recorder MTC");
        });
        SettingsView sheet(*rig.app);
        // The rows hold only 0 and 2, so picker == 0 tells the console input from the timecode
        // input. For the same reason 2 - picker names the other one at the end: 0 gives 2 and 2
        // gives 0.
        EndpointPicker* chosen = picker == 0 ? sheet.sourcePicker() : sheet.timecodeSourcePicker();
        MIDIInputConnection* connection = picker == 0 ? rig.app->midiManager->connection()
                                                      : rig.app->mtcClock->connection();
        // Desk is connected first, so that the outside connection has something to replace in the
        // picker, in the settings and on the port.
        pickAsTheUser(chosen, QStringLiteral("Desk"));
        QCOMPARE(SavedSettings::uniqueID(Key(key)), std::optional<std::int32_t>(11));

        // Each of the two inputs has a port of its own, told apart here by name. The outside
        // connection is made on that port in the MIDI system, bypassing both picker and manager.
        PlatformMIDI::PortRef port = 0;
        for (const auto& info : rig.midi->ports())
            if (info.isInput
                && info.name == (picker == 0 ? "VeskerAutomation Input" : "VeskerAutomation Timecode Input"))
                port = info.ref;
        QVERIFY(rig.midi->connectFromOutside(port, recorder));
        WindowRig::settle();
        QCOMPARE(connected(rig, picker), std::optional<std::int32_t>(12));
        QCOMPARE(chosen->currentText(), QStringLiteral("Recorder MTC"));
        QCOMPARE(SavedSettings::uniqueID(Key(key)), std::optional<std::int32_t>(12));
        // The whole list is compared: Recorder MTC alone on the port means that Desk was
        // disconnected, not just joined by a second source.
        QCOMPARE(rig.midi->connectedSources(port), std::vector<PlatformMIDI::EndpointRef>{recorder});
        QCOMPARE(connection->statusText(), QStringLiteral("Connected: Recorder MTC"));
        if (picker == 0)
            QCOMPARE(sheet.statusLabel()->text(), QStringLiteral("Connected: Recorder MTC"));
        // The other input keeps its own choice.
        QVERIFY(!connected(rig, 2 - picker));
    }

    // The same four rows serve here; the key column is filled but not fetched.
    void anUnpluggedEndpointKeepsItsName_data() { eachEndpointPickerConnectsAndSaves_data(); }

    void anUnpluggedEndpointKeepsItsName()
    {
        QFETCH(int, picker);
        const bool sources = picker == 0 || picker == 2;
        const QString name = sources ? QStringLiteral("console:out") : QStringLiteral("console:in");
        PlatformMIDI::EndpointRef endpoint = 0;
        WindowRig rig([&](VirtualSystem& midi) {
            endpoint = sources ? midi.addSource(-1535331734, name.toStdString())
                               : midi.addDestination(-1535331734, name.toStdString());
        });
        {
            // This sheet lives only in the inner block. It is gone before the endpoint is
            // unplugged, so the second sheet cannot get the name from a picker that had listed the
            // device.
            SettingsView sheet(*rig.app);
            EndpointPicker* pickers[] = {sheet.sourcePicker(), sheet.destinationPicker(), sheet.timecodeSourcePicker(),
                                         sheet.transportDestinationPicker()};
            pickAsTheUser(pickers[picker], name);
        }
        rig.midi->removeEndpoint(endpoint);
        WindowRig::settle();
        // Unplugging does not clear the choice: the manager still reports the ID, which is
        // negative here and must keep its sign.
        QCOMPARE(connected(rig, picker), std::optional<std::int32_t>(-1535331734));

        SettingsView sheet(*rig.app);
        EndpointPicker* pickers[] = {sheet.sourcePicker(), sheet.destinationPicker(), sheet.timecodeSourcePicker(),
                                     sheet.transportDestinationPicker()};
        QCOMPARE(pickers[picker]->currentText(), name + QStringLiteral(" (not available)"));
    }

    void openingTheSheetChangesNothing()
    {
        PlatformMIDI::EndpointRef desk = 0;
        WindowRig rig([&](VirtualSystem& midi) {
            desk = midi.addSource(11, "Desk");
            // The ID is stored during the rig's setup and no picker is touched, so the Desk
            // connection checked below comes from the saved setting.
            SavedSettings::setUniqueID(Key::consoleSourceID, 11);
            midi.addDestination(21, "Desk In");
        });
        QVERIFY(rig.showWindow());
        // Selecting through the manager connects the destination without saving it. That leaves a
        // difference between app and settings which a sheet writing its shown values back would
        // wipe out.
        rig.app->midiOutputManager->selectDestination(21);
        // The chosen source is unplugged.
        rig.midi->removeEndpoint(desk);
        WindowRig::settle();
        QCOMPARE(rig.app->midiManager->connection()->connectedSourceID(), std::optional<std::int32_t>(11));
        // Cleared after the unplugging has settled and just before the sheet is built, so the call
        // list checked below holds only what opening the sheet caused.
        rig.midi->clearCalls();

        SettingsView sheet(*rig.app);
        // The first comparison ties the picker to the shared title function, the second pins the
        // actual wording.
        QCOMPARE(sheet.sourcePicker()->currentText(), EndpointPicker::unlistedTitle(11, QStringLiteral("Desk")));
        QCOMPARE(sheet.sourcePicker()->currentText(), QStringLiteral("Desk (not available)"));
        QCOMPARE(sheet.destinationPicker()->currentText(), QStringLiteral("Desk In"));
        QCOMPARE(rig.app->midiManager->connection()->connectedSourceID(), std::optional<std::int32_t>(11));
        QCOMPARE(SavedSettings::uniqueID(Key::consoleSourceID), std::optional<std::int32_t>(11));
        QVERIFY(rig.midi->calls().empty());
        QVERIFY(!SavedSettings::defaults().contains(QStringLiteral("midiOutDestinationID")));

        // The device comes back while the sheet is open: the list follows, the choice stays.
        rig.midi->addSource(11, "Desk");
        WindowRig::settle();
        // The device returns under the same ID, 11, and takes over the entry of the missing one.
        // Exactly two titles means that the "(not available)" entry is gone.
        QCOMPARE(pickerTitles(sheet.sourcePicker()), (QStringList{"None", "Desk"}));
        QCOMPARE(sheet.sourcePicker()->currentText(), QStringLiteral("Desk"));
    }

    void withNoDevicesEachPickerOffersOnlyNone()
    {
        WindowRig rig;
        SettingsView sheet(*rig.app);
        for (QComboBox* picker :
             std::initializer_list<QComboBox*>{sheet.sourcePicker(), sheet.destinationPicker(),
                                               sheet.timecodeSourcePicker(), sheet.transportDestinationPicker()})
            QCOMPARE(pickerTitles(picker), QStringList{"None"});
    }

    void theChannelStepperStaysIn1To16AndSavesEachStep()
    {
        WindowRig rig;
        SettingsView sheet(*rig.app);
        QSpinBox* stepper = sheet.midiChannelStepper();
        QCOMPARE(stepper->text(), QStringLiteral("MIDI Channel: 1"));
        // At the lower limit a step down changes nothing, so nothing is saved either and the
        // setting stays absent. The first real step, from 1 to 2, writes it.
        stepper->stepDown();
        QCOMPARE(rig.app->midiOutputManager->midiChannel(), std::int64_t(1));
        QVERIFY(!SavedSettings::midiChannel());
        stepper->stepUp();
        QCOMPARE(rig.app->midiOutputManager->midiChannel(), std::int64_t(2));
        QCOMPARE(SavedSettings::midiChannel(), std::optional<std::int64_t>(2));
        // Jumping to 16 spares the steps between; the step up after it must stay at 16, neither
        // wrapping to 1 nor reaching 17.
        stepper->setValue(16);
        stepper->stepUp();
        QCOMPARE(rig.app->midiOutputManager->midiChannel(), std::int64_t(16));
        QCOMPARE(SavedSettings::midiChannel(), std::optional<std::int64_t>(16));
    }

    void theModelIsChosenAndNotSaved()
    {
        WindowRig rig;
        SettingsView sheet(*rig.app);
        QCOMPARE(pickerTitles(sheet.modelPicker()), (QStringList{"24-Channel", "32-Channel"}));
        QCOMPARE(sheet.modelPicker()->currentText(), QStringLiteral("32-Channel"));
        pickAsTheUser(sheet.modelPicker(), QStringLiteral("24-Channel"));
        QCOMPARE(rig.app->consoleModel->visibleInputs().size(), 24);
        // Not a single key may exist, so this covers the model and also anything the sheet might
        // write while opening.
        QVERIFY(SavedSettings::defaults().allKeys().isEmpty());
    }

    void theDeviceIDPicker()
    {
        WindowRig rig;
        {
            SettingsView sheet(*rig.app);
            QCOMPARE(pickerTitles(sheet.deviceIDPicker()),
                     (QStringList{"All (broadcast)", "0", "1", "2", "3", "4", "5", "6", "7"}));
            QCOMPARE(sheet.deviceIDPicker()->currentText(), QStringLiteral("All (broadcast)"));
            // Zero is a real device ID and must not be mistaken for "nothing stored" or for the
            // broadcast entry; the optional holding 0 differs from an empty one.
            pickAsTheUser(sheet.deviceIDPicker(), QStringLiteral("0"));
            QCOMPARE(rig.app->transportManager->deviceID(), std::uint8_t(0));
            QCOMPARE(SavedSettings::storedMmcDeviceID(), std::optional<std::int64_t>(0));
        }
        // Another ID shows as an entry of its own.
        rig.app->transportManager->setDeviceID(20);
        SettingsView sheet(*rig.app);
        QCOMPARE(sheet.deviceIDPicker()->currentText(), QStringLiteral("20"));
        // The list has nine fixed entries, broadcast and 0 to 7. ID 20 is outside them and adds
        // one, which makes ten.
        QCOMPARE(sheet.deviceIDPicker()->count(), 10);
    }

    void theThemeSegmentsSwitchTheWindowAtOnce()
    {
        WindowRig rig;
        SettingsView sheet(*rig.app);
        QStringList segments;
        for (QAbstractButton* segment : sheet.themePicker()->buttons())
            segments << segment->text();
        QCOMPARE(segments, (QStringList{"System", "Dark", "Light"}));
        // The buttons' IDs in the group are the AppTheme values cast to int, so the lookup does
        // not depend on the order of the segments.
        QVERIFY(sheet.themePicker()->button(int(AppTheme::dark))->isChecked());
        sheet.themePicker()->button(int(AppTheme::light))->click();
        QCOMPARE(rig.app->themeStore->theme(), AppTheme::light);
        // The palette is read through a static function, not from the sheet or the window, and
        // must have changed by the time click returns: nothing waits in between.
        QCOMPARE(ViewPalette::current(), Palette::light());
        QCOMPARE(SavedSettings::appTheme(), std::optional<AppTheme>(AppTheme::light));
        sheet.themePicker()->button(int(AppTheme::dark))->click();
        QCOMPARE(ViewPalette::current(), Palette::dark());
    }

    // With neither the ALSA sequencer nor a JACK server, start-up leaves the program on the system
    // whose every call fails: the Status row and standard error say that there is no MIDI.
    void withNoMIDISystemTheStatusSaysSo()
    {
        const QString noMIDISystem = QStringLiteral(
            "no MIDI system: the ALSA sequencer cannot be opened and no JACK server is running");
        // The order matters: the directory is declared first and so outlives the app that uses the
        // settings file in it, and the log capture starts before the app, whose construction
        // already reports failures.
        QTemporaryDir dir;
        SavedSettings::useFile(dir.filePath(QStringLiteral("preferences.ini")));
        PlatformMIDI::setCurrentSystem(PlatformMIDI::makeUnavailableSystem());
        LogCapture log;
        {
            VeskerAutomationApp app;
            MainWindow window(app);
            VeskerAutomationApp::showFirstWindow(window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
            window.showSettings();
            auto* sheet = qobject_cast<SettingsView*>(window.settingsSheet());
            QVERIFY(sheet);
            QVERIFY(QTest::qWaitForWindowExposed(sheet));
            QLabel* status = sheet->statusLabel();
            // The label shows the console input's port failure, not the client failure logged
            // before it. It says "failed" where the log lines say "FAILED".
            QCOMPARE(status->text(), "Creating the input port failed: " + noMIDISystem);
            // All of it shows: on one line, or wrapped within its row.
            const int wrapped = status->heightForWidth(status->width());
            // The text passes if it fits on one line or if the height it needs at the label's
            // present width is there. A 600-pixel text in a 300-pixel label that needs 34 pixels
            // passes at height 34 and fails at 33. The sheet must be exposed first so that the
            // sizes are the laid-out ones.
            QVERIFY2(QFontMetrics(status->font()).horizontalAdvance(status->text()) <= status->width()
                         || (wrapped > 0 && wrapped <= status->height()),
                     qPrintable(
                         QStringLiteral("%1 x %2, %3 needed").arg(status->width()).arg(status->height()).arg(wrapped)));
            QCOMPARE(renderScreenshots(sheet, QStringLiteral("settings-no-midi-system")).size(), 4);
        }
        // Window and app are destroyed by now, so a line logged while they close would also appear
        // in the exact comparison below.
        WindowRig::settle();
        // In the order the objects are made.
        QCOMPARE(log.lines(), (QStringList{
                                  "[VeskerAutomation Timecode] Creating the MIDI client FAILED: " + noMIDISystem,
                                  "[VeskerAutomation Timecode] Creating the input port FAILED: " + noMIDISystem,
                                  "[TransportManager] Creating the output port FAILED: " + noMIDISystem,
                                  "[VeskerAutomation] Creating the MIDI client FAILED: " + noMIDISystem,
                                  "[VeskerAutomation] Creating the input port FAILED: " + noMIDISystem,
                              }));
    }

    void returnClosesTheSheet()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        rig.window->showSettings();
        auto* sheet = qobject_cast<SettingsView*>(rig.window->settingsSheet());
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        // The key goes to a combo box holding the focus, a control that could take Return for
        // itself. The sheet has to close all the same, with the model still at 32 channels.
        sheet->modelPicker()->setFocus();
        QTest::keyClick(sheet->modelPicker(), Qt::Key_Return);
        // Retried for a while, since closing may need the event loop. The sheet pointer is not
        // used after this; the last check goes through the app.
        QTRY_VERIFY(!rig.window->settingsSheet());
        QCOMPARE(rig.app->consoleModel->modelSize(), ConsoleModel::ModelSize::ch32);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its generated moc code is included here, after
// the full class definition.
VESKER_WINDOW_TEST_MAIN(TestSettingsView)
#include "tst_SettingsView.moc"
