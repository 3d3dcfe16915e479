/*
 * Drives the application through its main window and checks what follows: the title, sheets,
 * alerts, saved files, MIDI connections and the header's layout. A test builds its own WindowRig,
 * whose callback seeds MIDI endpoints and saved settings before the application reads them, and
 * then calls showWindow, because saved endpoints are connected only when the window appears. File
 * panels are answered from lists filled beforehand, and message boxes by MessageBoxAnswerer
 * objects that must exist before the command that raises the box. After a command, the tests read
 * the stores, the session controller and the native window's title. Slots ending in _data supply
 * the rows for the slot of the same name without the ending.
 */
#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Session/DefaultItemName.h"
#include "VeskerAutomation/Session/SessionDocument.h"
#include "VeskerAutomation/Snapshots/SnapshotRecall.h"
#include "VeskerAutomation/Views/Header/BorderedButton.h"
#include "VeskerAutomation/Views/Header/DialogFrame.h"
#include "VeskerAutomation/Views/Header/HeaderView.h"
#include "VeskerAutomation/Views/Header/PassesMenu.h"
#include "VeskerAutomation/Views/Header/PopoverPanel.h"
#include "VeskerAutomation/Views/Header/SnapshotsMenu.h"
#include "VeskerAutomation/Views/Header/TimecodeCounterView.h"
#include "VeskerAutomation/Views/Header/TransportPanelView.h"
#include "VeskerAutomation/Views/Header/ZeroConsoleMenu.h"
#include "VeskerAutomation/Views/Settings/SettingsView.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"
#include "VeskerAutomation/Views/Window/AppAppearance.h"
#include "VeskerAutomation/Views/Window/ChannelAreaView.h"
#include "VeskerAutomation/Views/Window/ContentView.h"
#include "VeskerAutomation/Views/Window/DialogFilePanels.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using PlatformMIDI::VirtualSystem;

namespace {

// Gives inputs 1 to `inputs` the same fader value with EQ on. There is no entry for the stereo
// channel, and the recall test relies on that to show that channels absent from a snapshot stay
// untouched.
Snapshot snapshotOf(const QString& name, int inputs, std::int64_t fader)
{
    Snapshot snapshot;
    snapshot.id = QUuid::createUuid();
    snapshot.name = name;
    snapshot.createdAt = QDateTime(QDate(2024, 3, 3), QTime(16, 5), Qt::UTC);
    // Input channels are numbered from 1, so 32 inputs run from input(1) to input(32).
    for (int n = 1; n <= inputs; ++n) {
        ChannelSnapshot channel;
        channel.kind = ChannelKind::input(n);
        channel.faderValue = fader;
        channel.eqOn = true;
        snapshot.channels << channel;
    }
    return snapshot;
}

// Writes a session whose default snapshot is `snapshot` through a second controller-free route:
// the rig's own stores, saved and then emptied again.
void writeSessionWithDefault(WindowRig& rig, const QString& path, const Snapshot& snapshot)
{
    rig.app->snapshotStore->save(snapshot);
    // The default is set from the store's own list, not from the argument, so this expects the
    // snapshot just saved to come first. Callers use it on a rig whose snapshot store is still
    // empty.
    rig.app->snapshotStore->setDefault(&rig.app->snapshotStore->snapshots().constFirst());
    // A failed QVERIFY returns from this helper only. The session is then not emptied and the
    // calling test carries on, so a first failure reported here explains later ones.
    QVERIFY(rig.app->sessionController->saveAs(path));
    // Emptying the rig matters: a later open has to bring the snapshot back from the file, not
    // find it still in the store. Calling the controller directly raises no question about unsaved
    // work.
    rig.app->sessionController->newSession();
}

// Reads the title from the native window, where Qt has already turned the "[*]" placeholder into a
// star or removed it; QWidget::windowTitle() still holds the placeholder. Before the first show
// there may be no native window, and the result is an empty string.
QString shownTitle(const MainWindow& window)
{
    return window.windowHandle() ? window.windowHandle()->title() : QString();
}

// A click as the platform delivers it, at the centre of a widget of the main window.
void clickInWindow(MainWindow& window, QWidget* widget)
{
    // The events go to the window in window coordinates, so Qt itself picks the receiving widget
    // and an open popup gets its chance at the press. Sending them straight to the widget would
    // skip that routing.
    const QPoint at = widget->mapTo(&window, widget->rect().center());
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
}

// Lists the keys present in the settings store, so a test can tell a value that was stored from a
// default that was merely used.
QStringList savedKeys()
{
    return SavedSettings::defaults().allKeys();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. State that must not leak from one
// test to the next therefore belongs in the local WindowRig, which is destroyed when its slot
// returns.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startUpMakesTheMIDIClientsInOrderAndConnectsNothing()
    {
        // The source is listed but no id is saved for it, so a start that connected to whatever is
        // available would fail the connection check below.
        WindowRig rig([](VirtualSystem& midi) { midi.addSource(11, "Desk"); });
        QVERIFY(rig.showWindow());
        std::vector<std::string> names;
        for (const auto& client : rig.midi->clients())
            names.push_back(client.name);
        // The whole list is compared, order included. Adding, renaming or reordering a MIDI client
        // at start-up makes this fail.
        QCOMPARE(names, (std::vector<std::string>{"VeskerAutomation Output", "VeskerAutomation Timecode",
                                                  "VeskerAutomation Transport", "VeskerAutomation"}));
        QVERIFY(!rig.app->midiManager->connection()->connectedSourceID());
        QCOMPARE(rig.app->themeStore->theme(), AppTheme::dark);
        QCOMPARE(ViewPalette::current(), Palette::dark());
        QCOMPARE(rig.app->transportManager->deviceID(), std::uint8_t(127));
        // Starting and showing the window must write nothing: theme, device ID and the rest come
        // from defaults while their keys stay absent.
        QVERIFY(savedKeys().isEmpty());
        // The widget keeps the placeholder in its title, while the native title of an unedited
        // session has it removed.
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("Untitled[*]"));
        QCOMPARE(shownTitle(*rig.window), QStringLiteral("Untitled"));
        QCOMPARE(QApplication::font().family(), QStringLiteral("Inter"));
    }

    void theFirstFrameIsTheScreenLess80OnEachSide()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1080));
        // 80 is taken from both ends of each side: 1920 - 160 = 1760 and 1080 - 160 = 920, placed
        // at (80, 80).
        QCOMPARE(rig.window->geometry(), QRect(80, 80, 1760, 920));
        QVERIFY(rig.window->isActiveWindow());
        // A screen too small for the minimum keeps the minimum.
        QCOMPARE(VeskerAutomationApp::initialFrame(QRect(0, 0, 1000, 600), QSize(900, 500)), QRect(50, 50, 900, 500));
        // Above, 1000 - 160 = 840 is under 900 and 600 - 160 = 440 is under 500, so the minimum is
        // used and centred: (1000 - 900) / 2 = 50 and (600 - 500) / 2 = 50. Here the screen is
        // smaller than the minimum, so centring would give (-50, -50); the origin is held at the
        // screen's top left corner instead.
        QCOMPARE(VeskerAutomationApp::initialFrame(QRect(0, 0, 800, 400), QSize(900, 500)), QRect(0, 0, 900, 500));
    }

    // Covers three outcomes in one start: an id that is saved and listed is connected (11 and 33),
    // one that is saved but not listed is left alone (99), and a port with no saved id stays
    // unconnected even though a suitable source, 12, is listed.
    void restoresTheSavedEndpointsThatAreListedOnce()
    {
        WindowRig rig([](VirtualSystem& midi) {
            midi.addSource(11, "Desk");
            midi.addSource(12, "Recorder MTC");
            midi.addDestination(21, "Desk In");
            midi.addDestination(33, "Recorder");
            SavedSettings::setUniqueID(SavedSettings::Key::consoleSourceID, 11);
            SavedSettings::setUniqueID(SavedSettings::Key::midiOutDestinationID, 99);
            SavedSettings::setUniqueID(SavedSettings::Key::transportDestinationID, 33);
            SavedSettings::setMidiChannel(5);
        });
        // Nothing is connected before the window is shown.
        QVERIFY(!rig.app->midiManager->connection()->connectedSourceID());
        QVERIFY(rig.showWindow());
        QCOMPARE(rig.app->midiManager->connection()->connectedSourceID(), std::optional<std::int32_t>(11));
        QVERIFY(!rig.app->midiOutputManager->connectedDestinationID());
        QVERIFY(!rig.app->mtcClock->connection()->connectedSourceID());
        QCOMPARE(rig.app->transportManager->connectedDestinationID(), std::optional<std::int32_t>(33));
        QCOMPARE(rig.app->midiOutputManager->midiChannel(), std::int64_t(5));
        // Failing to find destination 99 must not erase the saved choice, or a device that is
        // switched off during one start would be forgotten.
        QCOMPARE(SavedSettings::uniqueID(SavedSettings::Key::midiOutDestinationID), std::optional<std::int32_t>(99));
        // The restore must not fill in an id for a port that had none saved.
        QVERIFY(!SavedSettings::uniqueID(SavedSettings::Key::timecodeSourceID));

        // Shown again: the restore does not run a second time.
        rig.app->midiManager->connection()->selectSource(std::nullopt);
        rig.window->hide();
        rig.window->show();
        QVERIFY(!rig.app->midiManager->connection()->connectedSourceID());
    }

    // The accepted range is 1 to 16. Values outside it fall back to 1 instead of being moved to
    // the nearest limit; the row for 17 shows this, since clamping would give 16.
    void aSavedMIDIChannelIsAppliedOnlyInItsRange_data()
    {
        QTest::addColumn<QVariant>("saved");
        QTest::addColumn<qint64>("channel");
        // An invalid QVariant stands for a key that is absent from the settings, which is a
        // different case from a stored 0.
        QTest::newRow("none") << QVariant() << qint64(1);
        QTest::newRow("5") << QVariant(5) << qint64(5);
        QTest::newRow("16") << QVariant(16) << qint64(16);
        QTest::newRow("0") << QVariant(0) << qint64(1);
        QTest::newRow("17") << QVariant(17) << qint64(1);
        QTest::newRow("-3") << QVariant(-3) << qint64(1);
    }

    void aSavedMIDIChannelIsAppliedOnlyInItsRange()
    {
        QFETCH(QVariant, saved);
        QFETCH(qint64, channel);
        // The value is written under its raw key instead of through setMidiChannel, so that
        // out-of-range numbers reach the settings whatever the setter does with them.
        WindowRig rig([&](VirtualSystem&) {
            if (saved.isValid())
                SavedSettings::defaults().setValue(QStringLiteral("midiChannel"), saved);
        });
        QVERIFY(rig.showWindow());
        QCOMPARE(rig.app->midiOutputManager->midiChannel(), channel);
    }

    // The accepted range is 0 to 127, and anything else gives 127. The larger rows guard against
    // narrowing before the check: 300 cut to eight bits would be 44, which looks valid, and -1
    // would be 255.
    void aSavedDeviceIDIsUsedOnlyInItsRange_data()
    {
        QTest::addColumn<QVariant>("saved");
        QTest::addColumn<int>("deviceID");
        QTest::newRow("none") << QVariant() << 127;
        QTest::newRow("0") << QVariant(0) << 0;
        QTest::newRow("20") << QVariant(20) << 20;
        QTest::newRow("127") << QVariant(127) << 127;
        QTest::newRow("128") << QVariant(128) << 127;
        QTest::newRow("300") << QVariant(300) << 127;
        QTest::newRow("-1") << QVariant(-1) << 127;
    }

    void aSavedDeviceIDIsUsedOnlyInItsRange()
    {
        QFETCH(QVariant, saved);
        QFETCH(int, deviceID);
        WindowRig rig([&](VirtualSystem&) {
            if (saved.isValid())
                SavedSettings::defaults().setValue(QStringLiteral("mmcDeviceID"), saved);
        });
        // Checked without showing the window: the device ID is applied while the application is
        // being built, unlike the MIDI connections, which wait for the first show. The cast is
        // there because QCOMPARE needs both sides to have the same type.
        QCOMPARE(int(rig.app->transportManager->deviceID()), deviceID);
    }

    void theTitleNamesTheSessionAndTheLoadedItem()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        writeSessionWithDefault(rig, rig.path("Song.vesker"), snapshotOf("Verse", 32, 90));
        // Queues the path that the replaced open panel will return. With the list empty the panel
        // acts as if it had been cancelled.
        rig.panels->openAnswers << rig.path("Song.vesker");
        rig.window->openSessionAction()->trigger();
        // The title is the file name without its extension, a dash, then the kind and name of the
        // loaded item. The item is there because opening the session recalled its default
        // snapshot, and that recall must not count as an edit.
        QCOMPARE(shownTitle(*rig.window), QStringLiteral("Song  \u2014  Snapshot: Verse"));
        QVERIFY(!rig.window->isWindowModified());

        // A user edit puts the edited mark on; New clears it and keeps the loaded item.
        rig.app->channelLabelStore->update(ChannelLabel{"Kick", "E0553F"}, "input-1");
        QVERIFY(rig.window->isWindowModified());
        QCOMPARE(shownTitle(*rig.window), QStringLiteral("Song  \u2014  Snapshot: Verse*"));
        // The loaded item can change while the session is edited; the star has to stay at the very
        // end, after the new name.
        rig.app->loadedItem->set(LoadedItem::Type::pass, QStringLiteral("Take 2"));
        QCOMPARE(shownTitle(*rig.window), QStringLiteral("Song  \u2014  Pass: Take 2*"));
        // Must be created before the trigger: the command does not return until its question has
        // been answered, as the check straight after it shows.
        MessageBoxAnswerer dontSave(QStringLiteral("Don't Save"));
        rig.window->newSessionAction()->trigger();
        QCOMPARE(dontSave.answered, 1);
        QVERIFY(!rig.window->isWindowModified());
        QCOMPARE(shownTitle(*rig.window), QStringLiteral("Untitled  \u2014  Pass: Take 2"));
    }

    // Qt reads "[*]" in a window title as the place for the edited mark, and a doubled "[*][*]" as
    // the literal text. Without that escaping this file name would show as "Mix  final" and the
    // star would appear in the middle of it.
    void aFileNameWithTheMarkPlaceholderShowsAsItIs()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        QVERIFY(rig.app->sessionController->saveAs(rig.path("Mix [*] final.vesker")));
        QCOMPARE(shownTitle(*rig.window), QStringLiteral("Mix [*] final"));
        rig.app->locatorStore->setStart(TimecodePosition(MTCFrameRate::fps25, 1, 0, 0, 0));
        QCOMPARE(shownTitle(*rig.window), QStringLiteral("Mix [*] final*"));
    }

    // The snapshot covers 32 inputs while the model is set to 24 channels, so the recall has to
    // follow the snapshot's list and not stop at what the window shows.
    void anOpenedSessionRecallsItsDefaultSnapshotOnHiddenInputsToo()
    {
        WindowRig rig([](VirtualSystem& midi) { midi.addDestination(21, "Desk In"); });
        QVERIFY(rig.showWindow());
        writeSessionWithDefault(rig, rig.path("Song.vesker"), snapshotOf("Verse", 32, 90));
        rig.app->consoleModel->setModelSize(ConsoleModel::ModelSize::ch24);
        // The destination is chosen before the open, so that the recall which runs inside open()
        // has an output to send to.
        rig.app->midiOutputManager->selectDestination(21);
        QVERIFY(rig.app->sessionController->open(rig.path("Song.vesker")));
        for (ChannelState* input : rig.app->consoleModel->inputs()) {
            QCOMPARE(input->faderValue(), 90);
            // A recall sets the null target along with the fader, both to the snapshot's 90, and
            // the channel no longer counts as never updated.
            QCOMPARE(input->nullTarget(), std::optional<std::int64_t>(90));
            QVERIFY(input->eqOn());
            QVERIFY(!input->neverUpdated());
        }
        // The snapshot has no stereo entry, so the recall must not mark that channel as updated.
        QVERIFY(rig.app->consoleModel->stereo()->neverUpdated());
        QVERIFY(!rig.app->sessionController->hasUnsavedChanges());
        // The recalled state goes to the console output.
        QVERIFY(rig.app->midiOutputManager->pendingMessageCount() > 0);
    }

    // The rows fail at different stages, and each stage has its own reason text: valid JSON of the
    // wrong shape, bytes that are not JSON at all, and a JSON object in which no session key is
    // usable.
    void aFailedOpenShowsAnAlertAndChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a JSON array") << "broken.vesker" << QByteArray("[1, 2]")
                                      << "The data isn't a session: its top level is not a JSON object.";
        QTest::newRow("a picture") << "picture.png"
                                   << QByteArray::fromHex(
                                          "89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489")
                                   << "The data isn't a session: it isn't JSON text, or it is damaged.";
        // The object does contain the session key "snapshots", but with a number as its value. A
        // key of the wrong type counts as unreadable, so this is refused instead of opening as an
        // empty session.
        QTest::newRow("another program's JSON")
            << "settings.json" << QByteArray(R"({"hello": "world", "snapshots": 5})")
            << "The data isn't a session: none of a session file's keys could be read from it.";
    }

    void aFailedOpenShowsAnAlertAndChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        WindowRig rig;
        QVERIFY(rig.showWindow());
        QFile broken(rig.path(name));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(contents);
        broken.close();
        // An edit gives the test something to lose, and it also makes the open command ask its
        // question first.
        rig.app->channelLabelStore->update(ChannelLabel{"Kick", "E0553F"}, "input-1");
        rig.panels->openAnswers << rig.path(name);
        // Two boxes appear one after the other inside a single trigger: first the question about
        // unsaved work, then the alert. Both answerers therefore wait at the same time, each for
        // its own button.
        MessageBoxAnswerer dontSave(QStringLiteral("Don't Save"));
        MessageBoxAnswerer ok(QStringLiteral("OK"));
        int roomBesideTitle = 0;
        // Measured while the alert is on screen, because it has already been closed by the time
        // trigger() returns. The result is stored and checked later.
        ok.onShown = [&](QMessageBox& box) {
            roomBesideTitle = box.width()
                              - QFontMetrics(DialogFrame::titleBarFont()).horizontalAdvance(box.windowTitle());
            // Only one row takes the screenshot, so the rows do not write the same image names
            // over each other.
            if (QTest::currentDataTag() == QByteArrayLiteral("a picture"))
                renderScreenshots(&box, QStringLiteral("open-failed-alert"));
        };
        rig.window->openSessionAction()->trigger();
        QCOMPARE(dontSave.answered, 1);
        QCOMPARE(ok.answered, 1);
        QCOMPARE(ok.text, QStringLiteral("Couldn't open session"));
        // The message gives the bare file name, not the full path.
        QCOMPARE(ok.informativeText,
                 QStringLiteral("The file \u201C%1\u201D couldn't be opened. %2").arg(name, reason));
        // A title bar shows the whole title: its icon and buttons have room beside it.
        QVERIFY2(roomBesideTitle >= DialogFrame::titleBarControlsWidth, qPrintable(QString::number(roomBesideTitle)));
        // The label survives although "Don't Save" was answered: that answer allows the work to be
        // replaced, and a file that cannot be read replaces nothing. The session also gains no
        // file and stays marked as edited.
        QCOMPARE(rig.app->channelLabelStore->labelsByChannelID().size(), 1);
        QVERIFY(!rig.app->sessionController->fileURL());
        QVERIFY(rig.window->isWindowModified());

        // The panel cancelled: nothing happens.
        MessageBoxAnswerer again(QStringLiteral("Don't Save"));
        rig.window->openSessionAction()->trigger();
        // The edit is still unsaved, so the question comes again before the panel. The only
        // prepared path was used by the first open, which is why the panel now cancels; openCalls
        // counts both visits.
        QCOMPARE(again.answered, 1);
        QCOMPARE(rig.panels->openCalls, 2);
        QCOMPARE(rig.app->channelLabelStore->labelsByChannelID().size(), 1);
    }

    void saveAsProposesTheNameAndAddsTheExtension()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        rig.app->channelLabelStore->update(ChannelLabel{"Kick", "E0553F"}, "input-1");
        // Save without a file is Save As.
        rig.panels->saveAnswers << rig.path("Mix 1.5");
        rig.window->saveSessionAction()->trigger();
        QCOMPARE(rig.panels->proposedNames, QStringList{"Untitled"});
        // The extension is added to the whole name. The ".5" must not be mistaken for an existing
        // extension, which would give "Mix 1.vesker" or leave the name as it is.
        QVERIFY(QFile::exists(rig.path("Mix 1.5.vesker")));
        QCOMPARE(shownTitle(*rig.window), QStringLiteral("Mix 1.5"));

        // Save writes to the file without asking.
        rig.app->channelLabelStore->update(ChannelLabel{"Snare", "E0553F"}, "input-2");
        rig.window->saveSessionAction()->trigger();
        // The list gains an entry each time the save panel is asked, so a size still at 1 proves
        // that this save went straight to the known file.
        QCOMPARE(rig.panels->proposedNames.size(), 1);
        QVERIFY(!rig.window->isWindowModified());
        rig.panels->saveAnswers << rig.path("Copy");
        rig.window->saveSessionAsAction()->trigger();
        // Once a session has a file, Save As proposes that file's name without the extension
        // instead of "Untitled".
        QCOMPARE(rig.panels->proposedNames.last(), QStringLiteral("Mix 1.5"));
        QCOMPARE(shownTitle(*rig.window), QStringLiteral("Copy"));
    }

    void aFailedSaveKeepsTheOldFileAndSaysWhy()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        QVERIFY(rig.app->sessionController->saveAs(rig.path("mix.vesker")));
        QFile file(rig.path("mix.vesker"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        // The same QFile object is opened again at the end of the test, and QFile refuses to open
        // while it is already open.
        file.close();
        rig.app->channelLabelStore->update(ChannelLabel{"Kick", "E0553F"}, "input-1");

        // The parent folders do not exist, so writing there fails even though the panel itself
        // gave a path.
        rig.panels->saveAnswers << rig.path("missing/folder/other");
        MessageBoxAnswerer ok(QStringLiteral("OK"));
        // Called directly instead of through its action, because the action would hide the
        // returned false. Callers need that result to stop a close or a replacement when the save
        // did not happen.
        QVERIFY(!rig.window->saveSessionAs());
        QCOMPARE(ok.answered, 1);
        QCOMPARE(ok.text, QStringLiteral("Couldn't save session"));
        QVERIFY(!ok.informativeText.isEmpty());
        // After the failure the session still belongs to the old file and still shows the edited
        // mark, so nothing suggests that the new path took over.
        QCOMPARE(shownTitle(*rig.window), QStringLiteral("mix*"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // The first column is a key into the map of actions built by the test below. A new row needs
    // an entry there too, since a missing key gives a null action that is then used.
    void menusHoldTheCommandsWithTheirShortcuts_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("keys");
        QTest::newRow("new") << "new"
                             << "New Session"
                             << "Ctrl+N";
        QTest::newRow("open") << "open"
                              << "Open Session\u2026"
                              << "Ctrl+O";
        QTest::newRow("save") << "save"
                              << "Save Session"
                              << "Ctrl+S";
        QTest::newRow("save as") << "saveAs"
                                 << "Save Session As\u2026"
                                 << "Ctrl+Shift+S";
        QTest::newRow("settings") << "settings"
                                  << "Settings\u2026"
                                  << "Ctrl+,";
        QTest::newRow("quit") << "quit"
                              << "Quit"
                              << "Ctrl+Q";
        QTest::newRow("manual") << "manual"
                                << "Vesker Automation Manual"
                                << "Ctrl+?";
    }

    // Checks the text and shortcut of an action, then sends the key sequence to the native window.
    // A shortcut that is set but never reaches its action, for example because two actions share
    // it, passes the first part and fails the second.
    void menusHoldTheCommandsWithTheirShortcuts()
    {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, keys);
        WindowRig rig;
        QVERIFY(rig.showWindow());
        MainWindow& w = *rig.window;
        const QMap<QString, QAction*> actions{{"new", w.newSessionAction()},    {"open", w.openSessionAction()},
                                              {"save", w.saveSessionAction()},  {"saveAs", w.saveSessionAsAction()},
                                              {"settings", w.settingsAction()}, {"quit", w.quitAction()},
                                              {"manual", w.manualAction()}};
        QAction* action = actions.value(command);
        QCOMPARE(action->text(), title);
        QCOMPARE(action->shortcut(), QKeySequence(keys));

        // The shortcut reaches the command.
        rig.app->channelLabelStore->update(ChannelLabel{"Kick", "E0553F"}, "input-1");
        // The spy has to be connected before the keys are sent, or the signal would be missed.
        QSignalSpy triggered(action, &QAction::triggered);
        // The edit above makes New, Open and Quit ask about unsaved work, and without this answer
        // their question would stay up. The other commands raise no such question and leave it
        // unused.
        MessageBoxAnswerer dontSave(QStringLiteral("Don't Save"));
        const QKeySequence sequence(keys);
        QTest::keySequence(w.windowHandle(), sequence);
        QTRY_COMPARE(triggered.count(), 1);
        if (command == "new")
            QVERIFY(rig.app->channelLabelStore->labelsByChannelID().isEmpty());
        if (command == "open")
            QCOMPARE(rig.panels->openCalls, 1);
        // No save path is prepared, so the panel cancels, yet it records the name proposed to it.
        // That is enough to show that both commands reach the panel for a session without a file.
        if (command == "save" || command == "saveAs")
            QCOMPARE(rig.panels->proposedNames, QStringList{"Untitled"});
        if (command == "settings") {
            QTRY_VERIFY(w.settingsSheet() && w.settingsSheet()->isVisible());
            QCOMPARE(w.settingsSheet()->size(), QSize(460, 520));
            QVERIFY(w.settingsSheet()->windowModality() == Qt::WindowModal);
            // Asked again while it is shown: the same sheet.
            QDialog* sheet = w.settingsSheet();
            w.showSettings();
            QCOMPARE(w.settingsSheet(), sheet);
        }
        if (command == "manual") {
            QTRY_VERIFY(w.helpSheet() && w.helpSheet()->isVisible());
            QDialog* sheet = w.helpSheet();
            w.showHelp();
            QCOMPARE(w.helpSheet(), sheet);
        }
        if (command == "quit") {
            // Quit goes through the same question as the other commands, and the window closes
            // only once it has been answered.
            QTRY_COMPARE(dontSave.answered, 1);
            QTRY_VERIFY(!w.isVisible());
        }
    }

    void theOpenPanelStartsInTheLastSessionsFolder()
    {
        QString sessions;
        // The rig has to exist before the folder name can be worked out, since the path lies
        // inside the rig's own folder.
        WindowRig rig([&](VirtualSystem&) {});
        sessions = rig.path(QStringLiteral("sessions"));
        QVERIFY(QDir().mkpath(sessions));
        const QString first = sessions + QStringLiteral("/first.vesker");
        QVERIFY(rig.app->sessionController->saveAs(first));
        // Leaves no session open, so that the saved path set next is the only thing the panel's
        // folder can come from.
        rig.app->sessionController->newSession();
        SavedSettings::setLastSessionPath(first);
        QVERIFY(rig.showWindow());

        // A new launch: nothing open, the saved path counts.
        QTest::keySequence(rig.window->windowHandle(), QKeySequence(QStringLiteral("Ctrl+O")));
        // The replaced panel records the folder it was given and then cancels, as no path is
        // prepared. The first session therefore stays closed.
        QTRY_COMPARE(rig.panels->openFolders, QStringList{sessions});

        // With a session open, its own folder.
        const QString other = rig.path(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(other));
        QVERIFY(rig.app->sessionController->saveAs(other + QStringLiteral("/second.vesker")));
        QTest::keySequence(rig.window->windowHandle(), QKeySequence(QStringLiteral("Ctrl+O")));
        QTRY_COMPARE(rig.panels->openFolders, (QStringList{sessions, other}));
    }

    void theOpenDialogShowsTheFolderItIsGiven_data()
    {
        QTest::addColumn<bool>("given");
        QTest::newRow("a folder") << true;
        QTest::newRow("none") << false;
    }

    // Uses the real DialogFilePanels and a real QFileDialog, where the other tests use prepared
    // answers.
    void theOpenDialogShowsTheFolderItIsGiven()
    {
        QFETCH(bool, given);
        QTemporaryDir dir;
        QWidget window;
        window.show();
        QString shown;
        // openSessionPath blocks in the dialog's own event loop, so the check is queued first and
        // runs inside that loop. Rejecting the dialog is also what lets the blocked call return.
        QTimer::singleShot(0, &window, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible()) {
                    shown = dialog->directory().absolutePath();
                    dialog->reject();
                }
            }
        });
        DialogFilePanels panels;
        QCOMPARE(panels.openSessionPath(&window, given ? dir.path() : QString()), QString());
        // An empty folder name means the home folder. Both sides are made absolute so that only
        // the folders are compared, not the way they are written.
        QCOMPARE(shown, given ? QDir(dir.path()).absolutePath() : QDir::home().absolutePath());
    }

    // The pairs mix the two popovers with the Zero Console menu in both directions, because a
    // QMenu and a popover panel are closed in different ways. The last row clicks the button of
    // the list that is already open.
    void aClickOnAnotherHeaderButtonClosesTheOpenListAndActs_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("passes, then snapshots") << "passes"
                                                << "snapshots";
        QTest::newRow("snapshots, then passes") << "snapshots"
                                                << "passes";
        QTest::newRow("passes, then settings") << "passes"
                                               << "settings";
        QTest::newRow("zero console, then passes") << "zero"
                                                   << "passes";
        QTest::newRow("snapshots, then zero console") << "snapshots"
                                                      << "zero";
        QTest::newRow("passes, then passes") << "passes"
                                             << "passes";
    }

    // One click must do two things: close the open list and carry out the button it landed on.
    // Needing a second click counts as a failure.
    void aClickOnAnotherHeaderButtonClosesTheOpenListAndActs()
    {
        QFETCH(QString, open);
        QFETCH(QString, clicked);
        WindowRig rig;
        QVERIFY(rig.showWindow());
        ContentView& content = *rig.window->content();
        auto* snapshots = static_cast<SnapshotsMenu*>(content.snapshotsMenu());
        auto* passes = static_cast<PassesMenu*>(content.passesMenu());
        auto* zero = static_cast<ZeroConsoleMenu*>(content.resetMenu());
        const QMap<QString, QWidget*> buttons{{"snapshots", snapshots},
                                              {"passes", passes},
                                              {"zero", zero},
                                              {"settings", content.settingsButton()}};
        // Settings has no entry here because its button opens a sheet, which is checked separately
        // below.
        const QMap<QString, QWidget*> lists{{"snapshots", snapshots->popover()},
                                            {"passes", passes->popover()},
                                            {"zero", zero->menu()}};

        clickInWindow(*rig.window, buttons.value(open));
        QTRY_VERIFY(lists.value(open)->isVisible());
        clickInWindow(*rig.window, buttons.value(clicked));
        QTRY_VERIFY(!lists.value(open)->isVisible());
        if (clicked == "settings")
            QTRY_VERIFY(rig.window->settingsSheet() && rig.window->settingsSheet()->isVisible());
        else if (clicked != open)
            QTRY_VERIFY(lists.value(clicked)->isVisible());
        // The list's own button only closes it.
        if (clicked == open) {
            // Gives a delayed reopening time to show itself. The closed state was already seen
            // above, so a list that closes on the press and opens again on the release would
            // otherwise pass.
            QTest::qWait(50);
            QVERIFY(!lists.value(open)->isVisible());
        }
    }

    void theSettingsButtonOpensTheSheet()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        QWidget* button = rig.window->content()->settingsButton();
        QCOMPARE(button->toolTip(), QStringLiteral("Rig setup -- MIDI ports, console model, transport, appearance"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(rig.window->settingsSheet() && rig.window->settingsSheet()->isVisible());
        QTest::keyClick(rig.window->settingsSheet(), Qt::Key_Return);
        // Once closed, the sheet is gone and the window returns null for it, so the next request
        // makes a new one instead of showing a hidden one.
        QTRY_VERIFY(!rig.window->settingsSheet());
    }

    // Closing the window, New Session and Open Session all ask the same question first.
    void unsavedWorkIsAskedAboutFirst_data()
    {
        // `edited` makes an unsaved change and `takeWaits` leaves a recorded pass in the engine.
        // `answer` is the button pressed, and an empty `saveTo` means the save panel is cancelled.
        // `asked` tells whether the question must appear, `acts` whether the command must go
        // through.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("takeWaits");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("saveTo");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("acts");
        // Eight situations for each of three commands give 24 rows. The telling one is a save
        // whose panel is cancelled: the user asked to keep the work and it was not kept, so the
        // command must stop just as it does for Cancel.
        for (const QString command : {"close", "new", "open"}) {
            const auto row = [&](const char* name) { return &QTest::newRow(qPrintable(command + ", " + name)); };
            *row("nothing to lose") << command << false << false << ""
                                    << "" << false << true;
            *row("cancel") << command << true << false << "Cancel"
                           << "" << true << false;
            *row("don't save") << command << true << false << "Don't Save"
                               << "" << true << true;
            *row("save") << command << true << false << "Save"
                         << "saved" << true << true;
            *row("save, panel cancelled") << command << true << false << "Save"
                                          << "" << true << false;
            *row("a take waits") << command << false << true << "Cancel"
                                 << "" << true << false;
            *row("a take waits, don't save") << command << false << true << "Don't Save"
                                             << "" << true << true;
            *row("a take waits, save") << command << false << true << "Save"
                                       << "saved" << true << true;
        }
    }

    void unsavedWorkIsAskedAboutFirst()
    {
        QFETCH(QString, command);
        QFETCH(bool, edited);
        QFETCH(bool, takeWaits);
        QFETCH(QString, answer);
        QFETCH(QString, saveTo);
        QFETCH(bool, asked);
        QFETCH(bool, acts);
        WindowRig rig;
        QVERIFY(rig.showWindow());
        const QString other = rig.path("other.vesker");
        QFile otherFile(other);
        QVERIFY(otherFile.open(QIODevice::WriteOnly));
        // This file labels input 2 while the edit below labels input 1, so the labels at the end
        // tell which session is loaded.
        otherFile.write(
            R"({"formatVersion": 1, "channelLabels": {"input-2": {"name": "Bass", "colorHex": "4EA8CB"}}})");
        otherFile.close();
        rig.panels->openAnswers << other;
        if (edited)
            rig.app->channelLabelStore->update(ChannelLabel{"Kick", "E0553F"}, "input-1");
        // A waiting take sits in the pass engine and not yet in the session, so
        // hasUnsavedChanges() stays false for it. The question must therefore look at the engine
        // as well, or the take would be lost silently.
        if (takeWaits) {
            AutomationPass take;
            take.id = QUuid::createUuid();
            take.events << TimedEvent{12, ChannelKind::input(1), PassEventValue::fader(64)};
            rig.app->passEngine->setRecordingPass(take);
        }
        if (!saveTo.isEmpty())
            rig.panels->saveAnswers << rig.path(saveTo);
        // Rows that expect no question use "-", which is not one of the answers offered in this
        // table, so the count stays at 0.
        MessageBoxAnswerer answerer(answer.isEmpty() ? QStringLiteral("-") : answer);
        // close() returns false when the window refuses the close, which is how a cancelled
        // question shows itself here.
        if (command == "close")
            QCOMPARE(rig.window->close(), acts);
        else if (command == "new")
            rig.window->newSessionAction()->trigger();
        else
            rig.window->openSessionAction()->trigger();
        QCOMPARE(answerer.answered, asked ? 1 : 0);
        if (asked)
            QVERIFY(answerer.text.contains(QStringLiteral("Untitled")));
        // Open asks before its panel, which does not come when the question ends in a cancel.
        if (command == "open")
            QCOMPARE(rig.panels->openCalls, acts ? 1 : 0);
        if (!saveTo.isEmpty()) {
            QVERIFY(QFile::exists(rig.path(saveTo + ".vesker")));
            QVERIFY(!rig.app->sessionController->hasUnsavedChanges());
        }
        // Saving has to move the waiting take into the session before the file is written. The
        // file is decoded again to prove that the pass is on disk, and the engine must then hold
        // no take.
        if (takeWaits && answer == "Save") {
            const QList<AutomationPass> saved = SessionDocument::decode([&] {
                                                    QFile file(rig.path(saveTo + ".vesker"));
                                                    return file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                                          : QByteArray();
                                                }())
                                                    .document->passes;
            QCOMPARE(saved.size(), 1);
            // Only the leading part is compared: when the store still holds the saved pass, a name
            // proposed now may carry a count such as " (2)" that the saved name lacks.
            QCOMPARE(saved.constFirst().name, rig.app->passStore->proposedName().left(saved.constFirst().name.size()));
            QVERIFY(!rig.app->passEngine->recordingPass());
        }
        const auto labels = rig.app->channelLabelStore->labelsByChannelID();
        const auto& file = rig.app->sessionController->fileURL();
        if (!acts) {
            // Everything stays as it was.
            QVERIFY(rig.window->isVisible());
            // Looking up a label that is not there gives an empty one, so rows without an edit
            // expect an empty name.
            QCOMPARE(labels.value("input-1").name, edited ? QStringLiteral("Kick") : QString());
            // Compared with `edited` alone: a waiting take leads to the question but does not mark
            // the session itself as changed.
            QCOMPARE(rig.app->sessionController->hasUnsavedChanges(), edited);
            QCOMPARE(rig.app->passEngine->recordingPass().has_value(), takeWaits);
            QVERIFY(!file);
            return;
        }
        // Closing has no need to empty the session, so the checks on its contents below apply only
        // to New and Open.
        if (command == "close") {
            QVERIFY(!rig.window->isVisible());
            return;
        }
        QVERIFY(rig.window->isVisible());
        QVERIFY(!labels.contains("input-1"));
        // Open must bring the label of the other file and its path; New must leave neither a label
        // nor a path.
        QCOMPARE(labels.contains("input-2"), command == "open");
        QCOMPARE(file.has_value(), command == "open");
        QVERIFY(!rig.app->sessionController->hasUnsavedChanges());
        // A take that was not saved is given up with the session it belonged to.
        QVERIFY(!rig.app->passEngine->recordingPass());
    }

    // The number added is the count of matching items plus one: one match gives " (2)", two give "
    // (3)". An item matches when it is the base itself or the base followed by a space and a
    // number in parentheses, so "x" or "(2)" straight after the base does not count.
    void defaultNamesCountTheItemsOfTheSameBase_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        const QString base = QStringLiteral("Mar 3, 4:05 PM");
        QTest::newRow("none") << QStringList{} << base;
        QTest::newRow("the base") << QStringList{base} << base + " (2)";
        QTest::newRow("base and (2)") << QStringList{base, base + " (2)"} << base + " (3)";
        QTest::newRow("only (2)") << QStringList{base + " (2)"} << base + " (2)";
        QTest::newRow("no parenthesis") << QStringList{base + "x", base + "(2)"} << base;
    }

    void defaultNamesCountTheItemsOfTheSameBase()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        // The locale is fixed, so the expected text does not depend on the machine's settings. The
        // year and the 30 seconds do not appear in the name.
        const QDateTime at(QDate(2025, 3, 3), QTime(16, 5, 30));
        QCOMPARE(DefaultItemName::make(existing, at, QLocale(QLocale::English, QLocale::UnitedStates)), name);
    }

    void bypassOfAGroupWritesItsRecordAndMarksTheSession()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        // Stereo first, then G1-G8: G3 is the fourth cell.
        QWidget* cell = rig.window->content()->channelArea()->bypassCells().at(3);
        QTest::mouseClick(cell, Qt::LeftButton);
        QVERIFY(rig.app->manualSettingsStore->box("group-3")->bypass());
        QVERIFY(rig.window->isWindowModified());
        // The cell is a toggle, and the record is fetched from the store again after the second
        // click instead of being kept from the first.
        QTest::mouseClick(cell, Qt::LeftButton);
        QVERIFY(!rig.app->manualSettingsStore->box("group-3")->bypass());
    }

    // ViewPalette::current() is shared by the whole process, so each theme change is checked there
    // as well as on the window's own appearance. The window does not have to be shown for a change
    // to take effect.
    void theSystemThemeFollowsThePlatformsWindowColour()
    {
        WindowRig rig;
        rig.app->themeStore->setTheme(AppTheme::light);
        QCOMPARE(ViewPalette::current(), Palette::light());
        QCOMPARE(rig.window->appearance().colorScheme(), ColorScheme::light);
        rig.app->themeStore->setTheme(AppTheme::system);
        // The offscreen platform's own palette is light.
        QCOMPARE(AppAppearance::systemColorScheme(), ColorScheme::light);
        // Applying again under the system theme has to give the same result, since this reads the
        // platform's colours afresh.
        rig.window->appearance().apply();
        QCOMPARE(ViewPalette::current(), Palette::light());
        rig.app->themeStore->setTheme(AppTheme::dark);
        QCOMPARE(ViewPalette::current(), Palette::dark());
    }

    // The first frame on a 1366 x 768 screen is 1206 x 608; 900 x 500 is the minimum.
    void theHeaderKeepsTheCounterAndTransportWholeAtEveryWidth_data()
    {
        // The sizes cover three arrangements. Only the narrowest turns the menus into symbols, and
        // the two middle widths must both stack, so a changed threshold shows up on one side or
        // the other.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("arrangement");
        QTest::newRow("900") << QSize(900, 500) << int(HeaderView::Arrangement::twoRowsSymbols);
        QTest::newRow("1206") << QSize(1206, 608) << int(HeaderView::Arrangement::stacked);
        QTest::newRow("1366") << QSize(1366, 700) << int(HeaderView::Arrangement::stacked);
        QTest::newRow("1920") << QSize(1920, 1000) << int(HeaderView::Arrangement::oneRow);
    }

    void theHeaderKeepsTheCounterAndTransportWholeAtEveryWidth()
    {
        QFETCH(QSize, size);
        QFETCH(int, arrangement);
        WindowRig rig;
        QVERIFY(rig.showWindow());
        rig.window->resize(size);
        QTRY_COMPARE(rig.window->size(), size);
        // Lets layout work that is still queued after the resize finish, so the geometry read
        // below is final.
        QApplication::processEvents();
        ContentView& content = *rig.window->content();
        HeaderView* header = content.header();
        QCOMPARE(int(header->arrangement()), arrangement);

        // Whole: at the size asked for and inside the window.
        const QRect window = rig.window->rect();
        // Being visible is not enough: a widget squeezed by the layout has a size other than its
        // hint, and one pushed past the edge has a rectangle outside the window. The position is
        // mapped to the window because the widgets have different parents.
        const auto whole = [&](QWidget* widget) {
            const QRect inWindow(widget->mapTo(rig.window.get(), QPoint(0, 0)), widget->size());
            return widget->isVisible() && widget->size() == widget->sizeHint() && window.contains(inWindow);
        };
        auto* transport = static_cast<TransportPanelView*>(content.transportPanel());
        // The counter keeps the same 232 pixels in every arrangement; the room has to come from
        // the other items.
        QCOMPARE(transport->counter()->width(), 232);
        QVERIFY(whole(transport));
        QVERIFY(whole(transport->counter()));
        for (QWidget* button : std::initializer_list<QWidget*>{transport->goToStartButton(), transport->rewindButton(),
                                                               transport->fastForwardButton(),
                                                               transport->goToEndButton(), transport->stopButton(),
                                                               transport->playButton(), transport->recordButton()})
            QVERIFY2(whole(button), qPrintable(button->objectName()));

        // Everything else is still there to click, and nothing overlaps.
        QList<QWidget*> items{transport,
                              content.automationModeView(),
                              content.resetMenu(),
                              content.snapshotsMenu(),
                              content.passesMenu(),
                              content.settingsButton()};
        // The rectangles are compared in the header's coordinates, each pair once, which makes 15
        // pairs for six items. Items may touch, since rectangles that only share a border do not
        // intersect.
        for (qsizetype i = 0; i < items.size(); ++i) {
            QVERIFY2(whole(items[i]), items[i]->metaObject()->className());
            const QRect a(items[i]->mapTo(header, QPoint(0, 0)), items[i]->size());
            QVERIFY(header->rect().contains(a));
            for (qsizetype j = i + 1; j < items.size(); ++j)
                QVERIFY(!a.intersects(QRect(items[j]->mapTo(header, QPoint(0, 0)), items[j]->size())));
        }
        for (QWidget* menu : {content.resetMenu(), content.snapshotsMenu(), content.passesMenu()}) {
            auto* button = static_cast<BorderedButton*>(menu);
            // A menu reduced to a symbol must explain itself through its help text, and one that
            // shows its label must have none.
            QCOMPARE(button->isSymbolOnly(), header->arrangement() == HeaderView::Arrangement::twoRowsSymbols);
            QCOMPARE(button->helpText().isEmpty(), !button->isSymbolOnly());
        }
        for (const QString& name : {QStringLiteral("startCaptureButton"), QStringLiteral("endClearButton")})
            QVERIFY(whole(transport->findChild<QWidget*>(name)));

        // The width is part of the name so that the rows keep separate images.
        const QString name = QStringLiteral("main-window-%1").arg(size.width());
        QCOMPARE(renderScreenshots(rig.window.get(), name).size(), 4);
    }

    // The sync warning going away, or a menu's count growing, arranges the header again.
    void theHeaderFollowsItsItemsWidths()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        HeaderView* header = rig.window->content()->header();
        // Measured while the sync warning is still shown, so this is the larger of the two widths
        // that the test depends on.
        const int oneRow = header->widthNeeded(HeaderView::Arrangement::oneRow);
        // 20 pixels less than one row needs, so the header has to stack.
        rig.window->resize(oneRow - 20, 700);
        QTRY_COMPARE(header->arrangement(), HeaderView::Arrangement::stacked);
        // Resetting the channels takes the sync warning away. The window is not resized after
        // this, so the new arrangement can only come from the items' own change of width.
        rig.app->midiOutputManager->resetChannels(*rig.app->consoleModel, false);
        // Guards the test itself: the warning has to free more than the 20 missing pixels, or the
        // header would rightly stay stacked and the next check would fail for the wrong reason.
        QVERIFY(header->widthNeeded(HeaderView::Arrangement::oneRow) < oneRow - 20);
        QTRY_COMPARE(header->arrangement(), HeaderView::Arrangement::oneRow);
    }

    // Checks only that images were produced for the window at its first size, at its minimum and
    // for the settings sheet; their looks are not compared.
    void renders()
    {
        VESKER_RENDER_STEP_ONLY();
        WindowRig rig;
        QVERIFY(rig.showWindow());
        rig.app->loadedItem->set(LoadedItem::Type::snapshot, QStringLiteral("Verse"));
        QVERIFY(!renderScreenshots(rig.window.get(), QStringLiteral("main-window")).isEmpty());
        rig.window->resize(900, 500);
        QVERIFY(!renderScreenshots(rig.window.get(), QStringLiteral("main-window-minimum")).isEmpty());
        rig.window->showSettings();
        QTRY_VERIFY(rig.window->settingsSheet());
        QVERIFY(!renderScreenshots(rig.window->settingsSheet(), QStringLiteral("settings-sheet")).isEmpty());
    }
};

// The .moc file must follow the class, because a Q_OBJECT class declared in a .cpp file has its
// generated code compiled only through this include. Without it the slots are not found and the
// link fails.
VESKER_WINDOW_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
