/*
 * Drives the header's buttons, popovers and dialogs with simulated clicks and keys, then checks
 * what reached the stores, the pass engine, the console model and the MIDI output. MenusRig puts
 * the three menus on one main window over one app object, so a click travels from a row or dialog
 * through the app into its stores and back into button texts and rows. Sending is paced: messages
 * may still be queued after a click, and the tests read them through sentToConsole(), calling
 * clearSent() first where earlier traffic must not count. Rows and dialogs are fetched again from
 * their menu after most changes instead of being held across them.
 */
#include "HeaderRig.h"

#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/Session/DefaultItemName.h"
#include "VeskerAutomation/Snapshots/SnapshotRecall.h"
#include "VeskerAutomation/Views/Header/DialogFrame.h"
#include "VeskerAutomation/Views/Header/NamingDialog.h"
#include "VeskerAutomation/Views/Header/PaintedText.h"
#include "VeskerAutomation/Views/Header/PassRowView.h"
#include "VeskerAutomation/Views/Header/PassesMenu.h"
#include "VeskerAutomation/Views/Header/PopoverPanel.h"
#include "VeskerAutomation/Views/Header/SettingsButton.h"
#include "VeskerAutomation/Views/Header/SnapshotRowView.h"
#include "VeskerAutomation/Views/Header/SnapshotsMenu.h"
#include "VeskerAutomation/Views/Header/SymbolButton.h"
#include "VeskerAutomation/Views/Header/ZeroConsoleMenu.h"

#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <set>

// QTest keeps table values by metatype, so the zeroConsole table can only have a ResetTier column
// with this declaration. It has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(ResetTier)

namespace {

// Builds a pass at 25 frames per second that starts at 01:00:00:00. Offsets are frames from that
// start, so 25 is one second in. With no offsets the pass has no events.
AutomationPass passNamed(const QString& name, int minutesAgo, QList<std::int64_t> offsets = {})
{
    AutomationPass pass;
    pass.id = QUuid::createUuid();
    pass.name = name;
    // A larger minutesAgo makes an older pass: 5 gives a time 300 seconds back. Tests that look at
    // row order depend on this difference.
    pass.createdAt = QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo);
    pass.frameRate = MTCFrameRate::fps25;
    pass.startTimecode = TimecodePosition(MTCFrameRate::fps25, 1, 0, 0, 0);
    // The events differ only in their offset; channel and value are the same for each, so these
    // passes suit counts and durations, not playback checks.
    for (std::int64_t offset : offsets)
        pass.events.append(TimedEvent{offset, ChannelKind::input(2), PassEventValue::fader(70)});
    return pass;
}

// The header's three menus on one window, as the window lays them out.
struct MenusRig : HeaderRig {
    // These members use app and mainWindow from the base, which is built before them and destroyed
    // after them. The menus are children of the window but not on the heap, so they must go first:
    // a Qt parent deletes the children it still has.
    ZeroConsoleMenu zero{*app, mainWindow.get(), mainWindow.get()};
    SnapshotsMenu snapshots{*app, mainWindow.get(), mainWindow.get()};
    PassesMenu passes{*app, mainWindow.get(), mainWindow.get()};
    // One counter for the five stores hooked up in the constructor. A test reads it as the sum of
    // the changes an action reported, and sets it back to 0 when its own preparation has already
    // counted.
    int sessionChanges = 0;

    // Gives the buttons separate places and shows them, so that simulated clicks land on visible
    // widgets and popovers have a visible button to open from.
    MenusRig()
    {
        zero.move(10, 10);
        snapshots.move(160, 10);
        passes.move(300, 10);
        zero.show();
        snapshots.show();
        passes.show();
        // The callbacks hold a pointer to this rig and feed the same counter. A change to the
        // loaded item or the console model is not counted here, because only these five stores are
        // hooked up.
        for (SessionStore* store :
             std::initializer_list<SessionStore*>{app->snapshotStore.get(), app->passStore.get(),
                                                  app->manualSettingsStore.get(), app->channelLabelStore.get(),
                                                  app->masterSectionStore.get()})
            store->setOnChange([this] { ++sessionChanges; });
        // Drops anything sent while the rig was being set up, so the tests count messages from
        // zero.
        clearSent();
    }

    // Channel numbers start at 1 and the list at 0: input(3) is inputs()[2]. The number must lie
    // within the list, which keeps inputs beyond the chosen model size, such as input 30 on a
    // 24-input console.
    ChannelState& input(int number) { return *app->consoleModel->inputs()[number - 1]; }
};

// A small dialog that the window manager may not maximise: no such button asked for, and a
// size that cannot change.
bool offersNoMaximise(const QWidget* dialog)
{
    // The absence of the maximise flag only means something together with CustomizeWindowHint,
    // since without that hint Qt chooses the title bar buttons itself.
    const Qt::WindowFlags flags = dialog->windowFlags();
    return (flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowMaximizeButtonHint)
           && dialog->minimumSize() == dialog->maximumSize();
}

// Widened to int so that it can be compared with the controller of a sent message and passed to
// the console model's handle().
int faderCC(int input)
{
    return int(MIDIChannelMapping::faderCC(ChannelKind::input(input)));
}

} // namespace

// QTest runs the private slots in the order they are declared. A slot ending in _data is not a
// test: it fills the table for the slot of the same name, which then runs once per row. Tests that
// need the app build their own rig, so none depends on what another left behind.
class HeaderMenusTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsCountTheirItems();
    void savingASnapshot();
    void proposedNamesCountTheMinute();
    void snapshotRows();
    void rowTimesHaveNoSecondsInAnyLocale_data();
    void rowTimesHaveNoSecondsInAnyLocale();
    void recallTwiceWhilePacedKeepsOneMessagePerController();
    void passRows();
    void zeroConsole_data();
    void zeroConsole();
    void zeroConsoleCancelled();
    void takeIsNamedAndPlayedBack();
    void discardingATake_data();
    void discardingATake();
    void renders();
};

// Checks the buttons in their empty state, then that a count follows its store without the popover
// being opened.
void HeaderMenusTest::buttonsCountTheirItems()
{
    MenusRig rig;
    QCOMPARE(rig.snapshots.text(), QStringLiteral("Snapshots (0)"));
    QCOMPARE(rig.passes.text(), QStringLiteral("Passes (0)"));
    QCOMPARE(rig.zero.text(), QStringLiteral("Zero Console"));
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{&rig.zero, &rig.snapshots, &rig.passes}) {
        QCOMPARE(button->toolTip(), QString());
        // Without a focus policy, a click on a header button does not take the keyboard focus from
        // the widget that has it.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    // Needs no rig: the button only reports its click, and what opens is decided by whoever
    // listens.
    SettingsButton settings;
    QCOMPARE(settings.toolTip(), QStringLiteral("Rig setup -- MIDI ports, console model, transport, appearance"));
    QSignalSpy clicked(&settings, &QAbstractButton::clicked);
    settings.show();
    QTest::mouseClick(&settings, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);

    QTest::mouseClick(&rig.snapshots, Qt::LeftButton);
    QVERIFY(rig.snapshots.popover()->isVisible());
    QCOMPARE(rig.snapshots.popover()->width(), 260);
    QCOMPARE(rig.snapshots.popover()->title()->text(), QStringLiteral("SNAPSHOTS"));
    QVERIFY(rig.snapshots.popover()->emptyText()->isVisible());
    QCOMPARE(rig.snapshots.popover()->emptyText()->text(), QStringLiteral("No snapshots yet"));
    rig.snapshots.popover()->hide();

    QTest::mouseClick(&rig.passes, Qt::LeftButton);
    QVERIFY(rig.passes.popover()->isVisible());
    QCOMPARE(rig.passes.popover()->title()->text(), QStringLiteral("PASSES"));
    QCOMPARE(rig.passes.popover()->emptyText()->text(), QStringLiteral("No passes yet"));
    rig.passes.popover()->hide();

    // Loads the store directly, past the menu, so the new text shows that the button listens to
    // the store and not only to its own actions.
    rig.app->passStore->load({passNamed("A", 2), passNamed("B", 1)});
    QCOMPARE(rig.passes.text(), QStringLiteral("Passes (2)"));
}

// Follows a snapshot from the add button through the naming dialog into the store, then takes the
// ways out that store nothing, and ends with an empty name.
void HeaderMenusTest::savingASnapshot()
{
    MenusRig rig;
    // Fixes the number of captured channels, which the size and index checks below rely on.
    rig.app->consoleModel->setModelSize(ConsoleModel::ModelSize::ch24);
    rig.input(3).setFaderValue(99);
    // Input 3 gets a fader value and a trim that differ from the defaults, so channels[2] of the
    // stored snapshot shows that both were captured.
    rig.app->manualSettingsStore->box(rig.input(3).id())->setMicTrim(-12.0);
    rig.snapshots.showPopover();
    QTest::mouseClick(rig.snapshots.addButton(), Qt::LeftButton);

    // The dialog is on the main window; the list it came from is closed meanwhile.
    NamingDialog* dialog = rig.snapshots.namingDialog();
    // A failed QVERIFY returns from the test, so the lines below can use the pointer.
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), rig.mainWindow.get());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Save Snapshot"));
    QCOMPARE(dialog->nameField()->placeholderText(), QStringLiteral("Name"));
    // No snapshot exists yet, so the proposal is the plain date and minute, without a number.
    QCOMPARE(dialog->name(), DefaultItemName::make({}));
    QCOMPARE(dialog->otherButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(!rig.snapshots.popover()->isVisible());
    QVERIFY(offersNoMaximise(dialog));
    QVERIFY(dialog->width() >= 280);

    dialog->nameField()->setText(QStringLiteral("Verse"));
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    // The menu gives null once the dialog has been answered. The local pointer is not used after
    // this point.
    QVERIFY(!rig.snapshots.namingDialog());
    const QList<Snapshot>& stored = rig.app->snapshotStore->snapshots();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].name, QStringLiteral("Verse"));
    QCOMPARE(stored[0].channels.size(), 33); // 24 inputs, 8 groups, stereo
    QCOMPARE(stored[0].channels[2].faderValue, 99);
    QCOMPARE(stored[0].channels[2].manualSettings->micTrim, -12.0);
    QVERIFY(stored[0].channels[0].manualSettings.has_value());   // never edited: the defaults
    QVERIFY(!stored[0].channels[24].manualSettings.has_value()); // a group
    // The count has run since the rig was built, so this single change covers the fader move, the
    // trim edit and the save together.
    QCOMPARE(rig.sessionChanges, 1);
    // Saving is not loading: the title still names no item.
    QVERIFY(!rig.app->loadedItem->name());
    // The list is back, with the new row.
    QVERIFY(rig.snapshots.popover()->isVisible());
    QCOMPARE(rig.snapshots.rows().size(), 1);
    QCOMPARE(rig.snapshots.rows()[0]->nameText(), QStringLiteral("Verse"));
    QCOMPARE(rig.snapshots.text(), QStringLiteral("Snapshots (1)"));

    // Cancel and Escape store nothing and bring the list back too.
    QTest::mouseClick(rig.snapshots.addButton(), Qt::LeftButton);
    // The dialog is asked for again after each click on the add button, as the previous one ended
    // with its answer.
    QTest::mouseClick(rig.snapshots.namingDialog()->otherButton(), Qt::LeftButton);
    QTest::mouseClick(rig.snapshots.addButton(), Qt::LeftButton);
    QTest::keyClick(rig.snapshots.namingDialog(), Qt::Key_Escape);
    QVERIFY(!rig.snapshots.namingDialog());
    QCOMPARE(rig.app->snapshotStore->snapshots().size(), 1);
    QVERIFY(rig.snapshots.popover()->isVisible());

    // An empty name is taken as it is.
    QTest::mouseClick(rig.snapshots.addButton(), Qt::LeftButton);
    rig.snapshots.namingDialog()->nameField()->clear();
    QVERIFY(rig.snapshots.namingDialog()->saveButton()->isEnabled());
    QTest::mouseClick(rig.snapshots.namingDialog()->saveButton(), Qt::LeftButton);
    QCOMPARE(rig.app->snapshotStore->snapshots().size(), 2);
    // Searches the whole list, so the check does not depend on where the unnamed snapshot was
    // placed.
    QVERIFY(std::any_of(rig.app->snapshotStore->snapshots().begin(), rig.app->snapshotStore->snapshots().end(),
                        [](const Snapshot& each) { return each.name.isEmpty(); }));
}

// Passes a fixed time and locale, so the expected texts depend neither on the clock nor on the
// machine's settings.
void HeaderMenusTest::proposedNamesCountTheMinute()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The 30 seconds must not show up in the name: 16:05:30 becomes 4:05 PM.
    const QDateTime at(QDate(2024, 3, 3), QTime(16, 5, 30), Qt::LocalTime);
    const QString base = QStringLiteral("Mar 3, 4:05 PM");
    QCOMPARE(DefaultItemName::base(at, english), base);
    QCOMPARE(DefaultItemName::make({}, at, english), base);
    // The number is one more than the count of names already taken for this minute: one gives (2),
    // two give (3). It is a count and not a search for a free number, so a lone "(2)" also counts
    // as one and leads to "(2)" again.
    QCOMPARE(DefaultItemName::make({base}, at, english), base + " (2)");
    QCOMPARE(DefaultItemName::make({base, base + " (2)"}, at, english), base + " (3)");
    QCOMPARE(DefaultItemName::make({base + " (2)"}, at, english), base + " (2)"); // counted, may repeat
    // None of these counts: one goes on with a letter, one lacks the space before its bracket, and
    // one is another name altogether.
    QCOMPARE(DefaultItemName::make({base + "x", base + "(2)", "Verse"}, at, english), base);
    // The hour after midnight is written as 12 AM, so 00:07 gives 12:07 AM.
    QCOMPARE(DefaultItemName::make({}, QDateTime(QDate(2024, 12, 25), QTime(0, 7), Qt::LocalTime), english),
             QStringLiteral("Dec 25, 12:07 AM"));
}

// Takes one snapshot row through recall, star and delete, with a second, newer snapshot beside it
// to show order and that the star moves.
void HeaderMenusTest::snapshotRows()
{
    MenusRig rig;
    rig.input(1).setFaderValue(10);
    // Dated one minute back, so that it sorts below the one captured afterwards.
    Snapshot verse = SnapshotRecall::capture(*rig.app->consoleModel, *rig.app->manualSettingsStore, "Verse",
                                             QDateTime::currentDateTimeUtc().addSecs(-60));
    // Changes the captured copy, not the console. The live fader stays at 10 while the snapshot
    // says 88, so the recall has something visible to do.
    verse.channels[0].faderValue = 88;
    verse.channels[0].chanMuted = true;
    verse.channels[0].manualSettings->micTrim = -30.0;
    rig.app->snapshotStore->save(verse);
    rig.app->snapshotStore->save(
        SnapshotRecall::capture(*rig.app->consoleModel, *rig.app->manualSettingsStore, "Chorus"));
    // The two saves above were counted as session changes; from here on only the recall should
    // count.
    rig.sessionChanges = 0;
    rig.clearSent();
    rig.snapshots.showPopover();

    QList<SnapshotRowView*> rows = rig.snapshots.rows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0]->nameText(), QStringLiteral("Chorus")); // newest first
    SnapshotRowView* row = rows[1];
    // Uses the view's own formatter, so this checks which time the row shows. The format itself is
    // checked in rowTimesHaveNoSecondsInAnyLocale().
    QCOMPARE(row->timeText(), SnapshotRowView::timeOfDay(verse.createdAt, QLocale()));
    QCOMPARE(row->recallButton()->toolTip(), QStringLiteral("Recall"));
    QCOMPARE(row->recallButton()->symbol(), Symbol::arrowDownCircleFill);
    QCOMPARE(row->starButton()->toolTip(),
             QStringLiteral("Use as this session's starting console state -- recalled automatically when the session "
                            "opens"));
    QCOMPARE(row->starButton()->symbol(), Symbol::star);
    QCOMPARE(row->deleteButton()->toolTip(), QString());

    // Recall: console, NULL target, manual record, title, and the console output.
    QTest::mouseClick(row->recallButton(), Qt::LeftButton);
    QCOMPARE(rig.input(1).faderValue(), 88);
    // The recall moves the NULL target along with the fader, so the two agree afterwards.
    QCOMPARE(rig.input(1).nullTarget(), 88);
    QVERIFY(rig.input(1).chanMuted());
    QCOMPARE(rig.app->manualSettingsStore->settings(rig.input(1).id()).micTrim, -30.0);
    QCOMPARE(rig.app->loadedItem->name(), QStringLiteral("Verse"));
    QCOMPARE(rig.app->loadedItem->type(), LoadedItem::Type::snapshot);
    QCOMPARE(rig.sessionChanges, 32); // once per manual record: the inputs
    const auto sent = rig.sentToConsole();
    // 82 is twice 41, which is 32 inputs, 8 groups and the stereo channel.
    QCOMPARE(sent.size(), std::size_t(82));
    // 0xB0 is the status byte for Control Change on the first MIDI channel. The input 1 fader
    // leads the stream.
    QCOMPARE(sent[0], (HeaderRig::ControlChange{0xB0, faderCC(1), 88}));

    // Without a MIDI Out the help says what still happens.
    rig.app->midiOutputManager->selectDestination(std::nullopt);
    // The popover has stayed open, so its rows must follow a change of destination while they are
    // visible.
    QCOMPARE(rig.snapshots.rows()[1]->recallButton()->toolTip(),
             QStringLiteral("No MIDI Out selected -- will still update saved manual settings, but nothing will be "
                            "sent to the console"));

    // The star toggles the default; another star moves it.
    QTest::mouseClick(rig.snapshots.rows()[1]->starButton(), Qt::LeftButton);
    QCOMPARE(rig.app->snapshotStore->defaultSnapshotID(), verse.id);
    QCOMPARE(rig.snapshots.rows()[1]->starButton()->symbol(), Symbol::starFill);
    QCOMPARE(rig.snapshots.rows()[1]->starButton()->symbolColor(), SystemColors::yellow());
    QTest::mouseClick(rig.snapshots.rows()[0]->starButton(), Qt::LeftButton);
    // Row 0 and the store's first snapshot are the same item, which is why the index can be used
    // on both sides.
    QCOMPARE(rig.app->snapshotStore->defaultSnapshotID(), rig.app->snapshotStore->snapshots()[0].id);
    QTest::mouseClick(rig.snapshots.rows()[0]->starButton(), Qt::LeftButton);
    // A click on the star of the current default clears it, so the session then has no starting
    // snapshot.
    QVERIFY(!rig.app->snapshotStore->defaultSnapshotID());

    // Delete at once; the title keeps the deleted snapshot's name.
    QTest::mouseClick(rig.snapshots.rows()[1]->deleteButton(), Qt::LeftButton);
    // Carries out pending deleteLater() calls now, as no event loop runs between these lines to do
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(rig.app->snapshotStore->snapshots().size(), 1);
    QCOMPARE(rig.snapshots.rows().size(), 1);
    QCOMPARE(rig.app->loadedItem->name(), QStringLiteral("Verse"));
}

void HeaderMenusTest::rowTimesHaveNoSecondsInAnyLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    const QTime time(14, 40);
    QTest::newRow("C") << QLocale::c() << QStringLiteral("14:40");
    // The expected text comes from Qt itself, because the space before PM depends on the locale
    // data Qt was built with. The other rows can be written out in full.
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << QLocale(QLocale::English, QLocale::UnitedStates).toString(time, QLocale::ShortFormat);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("14:40");
    // Finnish separates hours and minutes with a dot, so a fixed colon in the row would fail here.
    QTest::newRow("fi_FI") << QLocale(QLocale::Finnish, QLocale::Finland) << QStringLiteral("14.40");
}

void HeaderMenusTest::rowTimesHaveNoSecondsInAnyLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    // Holds the default locale found on entry and puts it back in its destructor, which also runs
    // when a failed check returns early. It must be created before setDefault(), or it would save
    // the locale under test.
    struct Restore {
        QLocale before;
        ~Restore() { QLocale::setDefault(before); }
    } restore;
    QLocale::setDefault(locale);
    MenusRig rig;
    // The 10 seconds are there to be left out: a format that kept them would give a longer text
    // than the expected one.
    const QDateTime at(QDate::currentDate(), QTime(14, 40, 10), Qt::LocalTime);
    rig.app->snapshotStore->save(SnapshotRecall::capture(*rig.app->consoleModel, *rig.app->manualSettingsStore,
                                                         DefaultItemName::make({}, at, locale), at));
    rig.snapshots.showPopover();
    const QList<SnapshotRowView*> rows = rig.snapshots.rows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0]->timeText(), expected);
}

// Recalls the same snapshot again while most of the first recall is still queued, and checks that
// the queue does not grow to hold both.
void HeaderMenusTest::recallTwiceWhilePacedKeepsOneMessagePerController()
{
    MenusRig rig;
    const Snapshot snapshot = SnapshotRecall::capture(*rig.app->consoleModel, *rig.app->manualSettingsStore,
                                                      QStringLiteral("Verse"));
    rig.app->snapshotStore->save(snapshot);
    rig.snapshots.showPopover();
    SymbolButton* recall = rig.snapshots.rows()[0]->recallButton();
    QTest::mouseClick(recall, Qt::LeftButton);
    // The first message leaves at once, the rest wait for the pacing.
    const std::size_t waiting = rig.app->midiOutputManager->pendingMessageCount();
    // Both bounds matter: something must still be queued for the second recall to meet, and
    // something must already be gone to show that sending has begun.
    QVERIFY(waiting > 0 && waiting < 82);
    // Taken between the two clicks, so that the messages of the first recall can be told apart
    // from those still to come.
    const std::size_t alreadySent = rig.system->sentWordsTo(rig.consoleDestination).size();
    QTest::mouseClick(recall, Qt::LeftButton);
    // A newer message replaces the waiting one for its controller. If 81 were waiting, the second
    // recall would replace those 81 and add the one already sent, giving 82 and not 163.
    QCOMPARE(rig.app->midiOutputManager->pendingMessageCount(), std::size_t(82));
    // What waits, once paced out, holds every controller once.
    const auto sent = rig.sentToConsole();
    QCOMPARE(sent.size(), alreadySent + 82);
    std::set<int> controllers;
    // Starts behind the messages sent before the second click, as their controllers rightly appear
    // again. A set drops repeats, so 82 distinct controllers among 82 messages means that none
    // came twice.
    for (std::size_t i = alreadySent; i < sent.size(); ++i)
        controllers.insert(sent[i].controller);
    QCOMPARE(controllers.size(), std::size_t(82));
}

// Checks what a pass row displays, how a tap selects it, and what deleting does to the selection.
void HeaderMenusTest::passRows()
{
    MenusRig rig;
    const AutomationPass older = passNamed("Take 1", 5, {25, 1625});
    const AutomationPass newer = passNamed("Take 2", 1);
    rig.app->passStore->load({older, newer});
    rig.passes.showPopover();
    QList<PassRowView*> rows = rig.passes.rows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0]->nameText(), QStringLiteral("Take 2"));
    QCOMPARE(rows[0]->detailText(), QStringLiteral("0:00 \u00B7 0 events"));
    // The length runs from the start of the pass to its last event: 1625 frames at 25 per second
    // are 65 seconds, or 1:05. Measured from the first event, at frame 25, it would be 1:04.
    QCOMPARE(rows[1]->detailText(), QStringLiteral("1:05 \u00B7 2 events"));
    QVERIFY(!rows[0]->isSelected());
    QCOMPARE(rows[0]->deleteButton()->toolTip(), QString());

    // A tap anywhere but on delete selects, and names it in the title.
    QTest::mouseClick(rows[1], Qt::LeftButton, {}, QPoint(40, rows[1]->height() / 2));
    QCOMPARE(rig.app->passEngine->selectedPass()->id, older.id);
    QCOMPARE(rig.app->loadedItem->name(), QStringLiteral("Take 1"));
    QCOMPARE(rig.app->loadedItem->type(), LoadedItem::Type::pass);
    QVERIFY(rig.passes.rows()[1]->isSelected());
    QVERIFY(!rig.passes.rows()[0]->isSelected());

    // Tapping it again selects it again.
    QSignalSpy reselected(rig.app->passEngine.get(), &PassEngine::selectedPassChanged);
    QTest::mouseClick(rig.passes.rows()[1], Qt::LeftButton, {}, QPoint(40, 10));
    // The signal comes although the same pass was already selected, so listeners hear about each
    // tap.
    QCOMPARE(reselected.size(), 1);

    // Deleting another pass keeps the selection; deleting the selected one clears it.
    QTest::mouseClick(rig.passes.rows()[0]->deleteButton(), Qt::LeftButton);
    QCOMPARE(rig.app->passStore->passes().size(), 1);
    QCOMPARE(rig.app->passEngine->selectedPass()->id, older.id);
    // Take 2 is gone, so row 0 is now the selected Take 1.
    QTest::mouseClick(rig.passes.rows()[0]->deleteButton(), Qt::LeftButton);
    QVERIFY(rig.app->passStore->passes().isEmpty());
    QVERIFY(!rig.app->passEngine->selectedPass());
    // The title keeps the name of the deleted pass, as it does for a deleted snapshot.
    QCOMPARE(rig.app->loadedItem->name(), QStringLiteral("Take 1"));
    QCOMPARE(rig.passes.text(), QStringLiteral("Passes (0)"));
}

void HeaderMenusTest::zeroConsole_data()
{
    // Each tier does what the one before it does and adds a step: first the channels, then the
    // master section, then sending. The item column is the position of the tier in the menu.
    QTest::addColumn<ResetTier>("tier");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("resetsMaster");
    QTest::addColumn<bool>("sends");
    QTest::newRow("channels") << ResetTier::channelsOnly << 0 << false << false;
    QTest::newRow("channels and master") << ResetTier::channelsAndMaster << 1 << true << false;
    QTest::newRow("and send to console") << ResetTier::channelsAndMasterSendToConsole << 2 << true << true;
}

// Runs one tier from menu to result. Everything that could be reset is first given a value other
// than its default, so a reset can be told from no change.
void HeaderMenusTest::zeroConsole()
{
    QFETCH(ResetTier, tier);
    QFETCH(int, item);
    QFETCH(bool, resetsMaster);
    QFETCH(bool, sends);
    MenusRig rig;
    // With 24 inputs shown, input 30 is a hidden one. It stands for the channels that the reset
    // treats differently.
    rig.app->consoleModel->setModelSize(ConsoleModel::ModelSize::ch24);
    MasterSectionSettings master;
    master.aux1Level = 5;
    rig.app->masterSectionStore->setSettings(master);
    rig.app->channelLabelStore->update(ChannelLabel{"Kick", "FF0000"}, rig.input(1).id());
    rig.app->manualSettingsStore->box(rig.input(30).id())->setMicTrim(-5.0);
    rig.input(1).setFaderValue(100);
    rig.input(30).setFaderValue(77);
    // Zeroing must leave saved snapshots alone; this one is there to be counted afterwards.
    rig.app->snapshotStore->save(
        SnapshotRecall::capture(*rig.app->consoleModel, *rig.app->manualSettingsStore, QStringLiteral("Keep")));
    rig.clearSent();

    QTest::mouseClick(&rig.zero, Qt::LeftButton);
    QVERIFY(rig.zero.menu()->isVisible());
    const QList<QAction*> items = rig.zero.menu()->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[item]->text(), ZeroConsoleMenu::itemText(tier));
    items[item]->trigger();
    // Nothing is reset before it is confirmed.
    QCOMPARE(rig.zero.pendingReset(), tier);
    // Choosing an item only records the tier as pending. The fader moves once the dialog has been
    // confirmed.
    QCOMPARE(rig.input(1).faderValue(), 100);
    QMessageBox* dialog = rig.zero.confirmation();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), rig.mainWindow.get());
    QCOMPARE(dialog->text(), ZeroConsoleMenu::dialogTitle(tier));
    QCOMPARE(dialog->informativeText(), ZeroConsoleMenu::dialogMessage(tier));
    QVERIFY(offersNoMaximise(dialog));
    // A title bar has room for the whole title beside its own controls.
    const int roomBesideTitle = dialog->width()
                                - QFontMetrics(DialogFrame::titleBarFont()).horizontalAdvance(dialog->windowTitle());
    // Compares the width left over with what the title bar's own controls need. On failure the
    // message gives the leftover pixels.
    QVERIFY2(roomBesideTitle >= DialogFrame::titleBarControlsWidth, qPrintable(QString::number(roomBesideTitle)));
    // Each level's message stands alone and names all that its level resets.
    const QString message = dialog->informativeText();
    QVERIFY2(!message.contains(QStringLiteral("above")), qPrintable(message));
    QVERIFY(message.startsWith(QStringLiteral("Resets every channel's manual controls (trims, EQ, aux, routing, pan, "
                                              "solo, bypass), automated fader/mute/EQ display, and scribble strips "
                                              "back to defaults")));
    // Comparing with the flag checks both directions: the text must be there for tiers that reset
    // the master section and missing for the one that does not.
    QCOMPARE(message.contains(QStringLiteral("the Master Section (Aux Master, Control Room, Meter Select, Studio, "
                                             "Talk Back, Oscillator) and the 4 Effects Returns")),
             resetsMaster);
    QCOMPARE(message.contains(QStringLiteral("Local only -- nothing is sent over MIDI.")), !sends);
    QCOMPARE(message.contains(QStringLiteral("ALSO sends fader/mute/EQ resets out over MIDI")), sends);
    QCOMPARE(rig.zero.zeroItButton()->text(), QStringLiteral("Zero It"));
    QCOMPARE(rig.zero.cancelButton()->text(), QStringLiteral("Cancel"));

    QTest::mouseClick(rig.zero.zeroItButton(), Qt::LeftButton);
    QVERIFY(!rig.zero.pendingReset());
    QCOMPARE(rig.input(1).faderValue(), 0);
    QVERIFY(rig.app->channelLabelStore->labelsByChannelID().isEmpty());
    // Hidden inputs: the manual record is reset, the channel state is not.
    QCOMPARE(rig.app->manualSettingsStore->settings(rig.input(30).id()), ManualChannelSettings());
    QCOMPARE(rig.input(30).faderValue(), 77);
    QCOMPARE(rig.app->masterSectionStore->settings() == MasterSectionSettings(), resetsMaster);
    QCOMPARE(rig.app->snapshotStore->snapshots().size(), 1);
    const auto sent = rig.sentToConsole();
    // 66 is twice the 33 channels of a 24-input console: 24 inputs, 8 groups and stereo. The local
    // tiers must send nothing at all.
    QCOMPARE(sent.size(), sends ? std::size_t(66) : std::size_t(0));
    if (sends) {
        QCOMPARE(sent[0], (HeaderRig::ControlChange{0xB0, faderCC(1), 0}));
        QCOMPARE(sent[1].value, 0x3F);
    }
}

void HeaderMenusTest::zeroConsoleCancelled()
{
    MenusRig rig;
    rig.input(1).setFaderValue(100);
    // Both ways out run on the same rig, so the second round also shows that the dialog can be
    // opened again after a cancel.
    for (bool escape : {false, true}) {
        // Uses the tier that would send, so the empty output below shows that cancelling stops the
        // sending as well as the reset.
        rig.zero.choose(ResetTier::channelsAndMasterSendToConsole);
        QCOMPARE(rig.zero.confirmation()->text(), QStringLiteral("Zero the console?"));
        if (escape)
            QTest::keyClick(rig.zero.confirmation(), Qt::Key_Escape);
        else
            QTest::mouseClick(rig.zero.cancelButton(), Qt::LeftButton);
        QVERIFY(!rig.zero.pendingReset());
        QVERIFY(!rig.zero.confirmation());
        QCOMPARE(rig.input(1).faderValue(), 100);
        QVERIFY(rig.sentToConsole().empty());
    }
}

// Records a take from timecode and fader moves, names it in the dialog, then plays it back and
// compares the fader values sent with the recorded ones.
void HeaderMenusTest::takeIsNamedAndPlayedBack()
{
    MenusRig rig;
    PassEngine& engine = *rig.app->passEngine;
    const TimecodePosition start(MTCFrameRate::fps25, 1, 0, 0, 0);
    // Works on a copy of start, so the calls do not add up: at(5) and then at(10) are 5 and 10
    // frames after the start, not 15.
    auto at = [&](int frames) {
        TimecodePosition p = start;
        p.addFrames(frames);
        return p;
    };

    QVERIFY(engine.clickModeButton(AutomationMode::write));
    // The engine works from the position shown when it ticks, so each step shows a position,
    // ticks, and only then moves the fader. The value 100 falls between the ticks at frames 0 and
    // 5, and 50 between those at 5 and 10.
    rig.showPosition(at(0));
    engine.tick();
    rig.app->consoleModel->handle(faderCC(1), 100);
    rig.showPosition(at(5));
    engine.tick();
    rig.app->consoleModel->handle(faderCC(1), 50);
    rig.showPosition(at(10));
    engine.tick();
    QVERIFY(engine.recordedEventCount() >= 2);

    // The recorder stops: timecode stops, the take ends, and its name is asked for at once.
    QVERIFY(QTest::qWaitFor([&] { return rig.passes.savePassDialog() != nullptr; }, 3000));
    // No button was pressed: the engine fell back to read by itself after the timecode stood
    // still, and the dialog came up within the three seconds allowed.
    QCOMPARE(engine.mode(), AutomationMode::read);
    NamingDialog* dialog = rig.passes.savePassDialog();
    QCOMPARE(dialog->parentWidget(), rig.mainWindow.get());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Save Pass"));
    QCOMPARE(dialog->name(), DefaultItemName::make({}));
    // This dialog offers Discard where the snapshot dialog offers Cancel, because the take already
    // exists and has to be either kept or dropped.
    QCOMPARE(dialog->otherButton()->text(), QStringLiteral("Discard"));

    // Neither Escape nor closing its window ends it, and no new take starts while it waits.
    QTest::keyClick(dialog, Qt::Key_Escape);
    // close() returns false when the dialog refuses the close event, which keeps the question open
    // until one of its buttons answers it.
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());
    QVERIFY(!engine.clickModeButton(AutomationMode::write));
    QCOMPARE(engine.mode(), AutomationMode::read);

    dialog->nameField()->setText(QStringLiteral("Verse take"));
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    QVERIFY(!rig.passes.savePassDialog());
    QCOMPARE(rig.app->passStore->passes().size(), 1);
    const AutomationPass stored = rig.app->passStore->passes()[0];
    QCOMPARE(stored.name, QStringLiteral("Verse take"));
    // Saving also selects the new pass, which is why the playback below needs no select() call.
    QCOMPARE(engine.selectedPass()->id, stored.id);
    QVERIFY(!engine.recordingPass());
    QCOMPARE(rig.passes.text(), QStringLiteral("Passes (1)"));

    // READ plays it back as the recorded Control Change stream.
    rig.app->consoleModel->handle(faderCC(1), 0);
    // Reads the output only to drain it; the result is not needed. Without the drain, the fader
    // move above could still be queued and turn up among the played values.
    rig.sentToConsole();
    rig.clearSent();
    // The output is drained each frame, as its pacing would by then.
    std::vector<int> faderValues;
    // Runs two frames past the last recorded position, frame 10, so that both fader moves come up
    // for playback.
    for (int frame = 0; frame <= 12; ++frame) {
        rig.showPosition(at(frame));
        engine.tick();
        for (const auto& message : rig.sentToConsole()) {
            if (message.controller == faderCC(1))
                faderValues.push_back(message.value);
        }
        rig.clearSent();
    }
    // Also guards the index below: with fewer than two values, size() - 2 would wrap round to a
    // huge number. Only the last two values are compared, so others may come before them.
    QVERIFY(faderValues.size() >= 2);
    QCOMPARE(faderValues[faderValues.size() - 2], 100);
    QCOMPARE(faderValues.back(), 50);
}

void HeaderMenusTest::discardingATake_data()
{
    QTest::addColumn<bool>("passSelected");
    QTest::newRow("no pass selected") << false;
    QTest::newRow("a pass selected") << true;
}

// Drops a take and checks that the stored pass and the selection are as they were before
// recording, with and without a pass selected.
void HeaderMenusTest::discardingATake()
{
    QFETCH(bool, passSelected);
    MenusRig rig;
    PassEngine& engine = *rig.app->passEngine;
    const AutomationPass kept = passNamed("Kept", 3, {5});
    rig.app->passStore->load({kept});
    if (passSelected)
        engine.select(kept);

    QVERIFY(engine.clickModeButton(AutomationMode::write));
    // The take is recorded an hour after the start of the kept pass, so the two do not overlap in
    // timecode.
    rig.showPosition(TimecodePosition(MTCFrameRate::fps25, 2, 0, 0, 0));
    engine.tick();
    rig.app->consoleModel->handle(faderCC(4), 90);
    rig.showPosition(TimecodePosition(MTCFrameRate::fps25, 2, 0, 0, 3));
    engine.tick();
    // Stopped by its own button this time.
    QVERIFY(engine.clickModeButton(AutomationMode::write));
    NamingDialog* dialog = rig.passes.savePassDialog();
    QVERIFY(dialog && dialog->isVisible());
    // One pass exists under another name: the proposal is the plain date.
    QCOMPARE(dialog->name(), DefaultItemName::make({QStringLiteral("Kept")}));

    QTest::mouseClick(dialog->otherButton(), Qt::LeftButton);
    QVERIFY(!rig.passes.savePassDialog());
    QVERIFY(!engine.recordingPass());
    QCOMPARE(rig.app->passStore->passes().size(), 1);
    // Discarding neither clears a selection nor makes one: the outcome matches the table's flag.
    QCOMPARE(engine.selectedPass().has_value(), passSelected);
    // A new take may start again.
    QVERIFY(engine.clickModeButton(AutomationMode::write));
}

void HeaderMenusTest::renders()
{
    VESKER_RENDER_STEP_ONLY();
    MenusRig rig;
    // Declared after the rig, so it is destroyed first, together with the menus it owns, while the
    // app they refer to still exists.
    QWidget row;
    row.setAutoFillBackground(true);
    // A second set of menus on the same app: the window for dialogs is still the main window, but
    // the parent is the row that gets drawn.
    auto* zero = new ZeroConsoleMenu(*rig.app, rig.mainWindow.get(), &row);
    auto* snapshots = new SnapshotsMenu(*rig.app, rig.mainWindow.get(), &row);
    auto* passes = new PassesMenu(*rig.app, rig.mainWindow.get(), &row);
    auto* settings = new SettingsButton(&row);
    int x = 8;
    // Places the buttons from left to right at their preferred widths, 16 pixels apart. The final
    // x lies 16 pixels past the last button and becomes the width of the row.
    for (QWidget* button : std::initializer_list<QWidget*>{zero, snapshots, passes, settings}) {
        button->move(x, 8);
        button->resize(button->sizeHint());
        x += button->width() + 16;
    }
    row.resize(x, 36);
    QCOMPARE(renderScreenshots(&row, QStringLiteral("header-menus")).size(), 4);

    rig.input(1).setFaderValue(64);
    Snapshot verse = SnapshotRecall::capture(*rig.app->consoleModel, *rig.app->manualSettingsStore,
                                             QStringLiteral("Verse"), QDateTime::currentDateTimeUtc().addSecs(-3600));
    rig.app->snapshotStore->save(verse);
    // A name too long for the popover shows how a row deals with text that does not fit.
    rig.app->snapshotStore->save(
        SnapshotRecall::capture(*rig.app->consoleModel, *rig.app->manualSettingsStore,
                                QStringLiteral("A very long snapshot name that will not fit")));
    rig.app->snapshotStore->setDefault(&verse);
    rig.snapshots.showPopover();
    QCOMPARE(renderScreenshots(rig.snapshots.popover(), QStringLiteral("snapshots-popover")).size(), 4);
    rig.snapshots.popover()->hide();

    const AutomationPass take = passNamed("Take 2", 1, {25, 1625});
    // Take 1 is older and empty, Take 2 is newer, has events and is selected, so the picture holds
    // both kinds of row.
    rig.app->passStore->load({passNamed("Take 1", 5), take});
    rig.app->passEngine->select(take);
    rig.passes.showPopover();
    QCOMPARE(renderScreenshots(rig.passes.popover(), QStringLiteral("passes-popover")).size(), 4);
    rig.passes.popover()->hide();

    // Opens the naming dialog directly, without recording a take first.
    rig.passes.askForPassName();
    QCOMPARE(renderScreenshots(rig.passes.savePassDialog(), QStringLiteral("save-pass-dialog")).size(), 4);

    // The third item is the tier that resets the most and also sends.
    rig.zero.menu()->actions()[2]->trigger();
    QVERIFY(rig.zero.confirmation());
    QCOMPARE(renderScreenshots(rig.zero.confirmation(), QStringLiteral("zero-console-confirmation")).size(), 4);
    QTest::mouseClick(rig.zero.cancelButton(), Qt::LeftButton);
}

QTEST_MAIN(HeaderMenusTest)
#include "tst_HeaderMenus.moc"
