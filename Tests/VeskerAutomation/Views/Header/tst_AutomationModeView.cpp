/*
 * Tests the automation mode panel against a real engine: which switches are lit and enabled, what
 * the status, warning and tooltips say, and what clicks do. A data table puts the engine into a
 * state through its own calls and compares everything the panel shows. The other tests click the
 * buttons, run a take from start to discard, check the sync warning and render images. Each test
 * builds its own rig. A rolling state needs timecode injected through the rig first and then a
 * tick of the engine.
 */
#include "HeaderRig.h"

#include "VeskerAutomation/Views/Header/AutomationModeView.h"
#include "VeskerAutomation/Views/Header/ModeButton.h"
#include "VeskerAutomation/Views/Header/SyncWarningView.h"

#include "VeskerAutomation/Views/ViewTestSupport.h"

#include <QTest>

namespace {

// A small pass with one fader event on input 1. The id is new on every call, so two results never
// count as the same pass by id.
AutomationPass somePass()
{
    AutomationPass pass;
    pass.id = QUuid::createUuid();
    pass.name = QStringLiteral("Take 1");
    pass.createdAt = QDateTime::currentDateTimeUtc();
    pass.frameRate = MTCFrameRate::fps25;
    pass.startTimecode = TimecodePosition(MTCFrameRate::fps25, 1, 0, 0, 0);
    pass.events = {TimedEvent{10, ChannelKind::input(1), PassEventValue::fader(90)}};
    return pass;
}

// The lit switches as letters: W, U, R, N.
QString litSwitches(const AutomationModeView& view)
{
    // Letters are appended in the fixed order W, U, R, N, so expected strings in the table must
    // keep it: "RN", not "NR".
    QString lit;
    if (view.modeButton(AutomationMode::write)->isLit())
        lit += 'W';
    if (view.modeButton(AutomationMode::update)->isLit())
        lit += 'U';
    if (view.modeButton(AutomationMode::read)->isLit())
        lit += 'R';
    if (view.nullButton()->isLit())
        lit += 'N';
    return lit;
}

// Same letters and order as litSwitches, but for availability. The two are independent: a mode can
// be lit while its switch is disabled, as after deselecting in UPDATE.
QString enabledSwitches(const AutomationModeView& view)
{
    QString enabled;
    if (view.modeButton(AutomationMode::write)->isEnabled())
        enabled += 'W';
    if (view.modeButton(AutomationMode::update)->isEnabled())
        enabled += 'U';
    if (view.modeButton(AutomationMode::read)->isEnabled())
        enabled += 'R';
    if (view.nullButton()->isEnabled())
        enabled += 'N';
    return enabled;
}

// The tooltips are compared word for word, so a change of wording in the panel has to be repeated
// here. This one serves both READ and UPDATE when no pass is selected.
const QString noPassHelp = QStringLiteral("Select a pass in the Passes list first");
const QString updateHelp = QStringLiteral("Play the selected pass and record fader moves as offsets from it");
const QString readHelp = QStringLiteral("Play the selected pass back to the console");
const QString nullHelp = QStringLiteral("Hold playback off the app's fader position so the channel arrows show which "
                                        "way to move the physical fader to match the automation");
const QString noNullHelp = QStringLiteral("NULL works with READ or UPDATE engaged");
const QString writeHelp = QStringLiteral("Record a new pass -- captures fader/switch moves as absolute positions");
const QString recordingHelp = QStringLiteral("A take is being recorded -- stop timecode to end it first");
const QString unsavedHelp = QStringLiteral("Save or discard the last take first");

// The panel shown on the engine of a header rig.
struct ShownPanel {
    // Member order matters: the engine reference needs the rig, the view needs the engine, and the
    // button pointers need the view. Destruction runs backwards, so the view goes before the
    // application it watches. The tests also unpack these members by position.
    HeaderRig rig;
    PassEngine& engine = *rig.app->passEngine;
    AutomationModeView view{engine};
    ModeButton* write = view.modeButton(AutomationMode::write);
    ModeButton* update = view.modeButton(AutomationMode::update);
    ModeButton* read = view.modeButton(AutomationMode::read);

    ShownPanel() { view.show(); }
};

} // namespace

class AutomationModeViewTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheEngine_data();
    void showsTheEngine();
    void buttonsDriveTheEngine();
    void whatTheEngineRefusesIsShownUnavailable();
    void syncWarningExplainsItself();
    void renders();
};

void AutomationModeViewTest::showsTheEngine_data()
{
    // Each row must give its values in this order and with these types. The first eight columns
    // set up the state; the rest are what the panel should show.
    QTest::addColumn<bool>("channels24");
    QTest::addColumn<bool>("selectPass");
    // The mode in which NULL is switched on before the row's final mode is set.
    QTest::addColumn<int>("nullInMode"); // -1: NULL stays off
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("rolling");
    // Used only when the row is rolling.
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("deselect");
    // How many channels, from the first on, count as having been heard from the console.
    QTest::addColumn<int>("heard");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QStringList>("status");
    // Empty means the warning must be hidden.
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("updateTip");
    QTest::addColumn<QString>("nullTip");
    QTest::addColumn<QString>("writeTip");

    // Plain ints, since a row value must have exactly the type of its column and the enumerators
    // would not match.
    const int off = AutomationMode::off, write = AutomationMode::write, update = AutomationMode::update,
              read = AutomationMode::read;
    const QStringList automationOff{"AUTOMATION OFF"};
    const QStringList armed{"ARMED", "waiting for timecode"};
    QTest::newRow("launch, 32 channels") << false << false << -1 << off << false << 0 << false << 0 << ""
                                         << "W" << automationOff << "41 channels not synced" << noPassHelp << noNullHelp
                                         << writeHelp;
    // The smaller model has eight fewer channels to hear from: 41 - 8 = 33.
    QTest::newRow("launch, 24 channels") << true << false << -1 << off << false << 0 << false << 0 << ""
                                         << "W" << automationOff << "33 channels not synced" << noPassHelp << noNullHelp
                                         << writeHelp;
    // Nothing has been heard here either, yet no warning is expected: READ records nothing, so no
    // wrong baseline can be stamped.
    QTest::newRow("read armed with NULL") << false << true << read << read << false << 0 << false << 0 << "RN"
                                          << "WURN" << armed << "" << updateHelp << nullHelp << writeHelp;
    QTest::newRow("write rolling") << false << false << -1 << write << true << 57 << false << 0 << "W"
                                   << "W" << QStringList{"ACTIVE", "57 events"} << "41 channels not synced"
                                   << noPassHelp << noNullHelp << writeHelp;
    // A take being recorded: the other recording mode is refused, and shows it.
    QTest::newRow("update rolling") << false << true << -1 << update << true << 3 << false << 0 << "U"
                                    << "URN" << QStringList{"ACTIVE", "3 events"} << "41 channels not synced"
                                    << updateHelp << nullHelp << recordingHelp;
    // The mirror of the row above: now UPDATE is refused although a pass is selected, and its
    // tooltip names the take, not the pass. NULL is off limits because WRITE is engaged.
    QTest::newRow("write rolling, a pass selected")
        << false << true << -1 << write << true << 5 << false << 0 << "W"
        << "WR" << QStringList{"ACTIVE", "5 events"} << "41 channels not synced" << recordingHelp << noNullHelp
        << writeHelp;
    // Rolling alone blocks nothing. With no take being recorded, all four switches stay available.
    QTest::newRow("read rolling") << false << true << -1 << read << true << 0 << false << 0 << "R"
                                  << "WURN" << QStringList{"ACTIVE"} << "" << updateHelp << nullHelp << writeHelp;
    // NULL stays on in the engine but is neither lit nor available in WRITE. All 41 channels are
    // heard, so the warning is gone.
    QTest::newRow("NULL from READ, now WRITE") << false << true << read << write << false << 0 << false << 41 << "W"
                                               << "WUR" << armed << "" << updateHelp << noNullHelp << writeHelp;
    // The same NULL setting shows as lit in a mode that can use it.
    QTest::newRow("NULL from READ, back in UPDATE")
        << false << true << read << update << false << 0 << false << 41 << "UN"
        << "WURN" << armed << "" << updateHelp << nullHelp << writeHelp;
    // Dropping the pass leaves the mode at UPDATE: its switch stays lit while disabled, and NULL
    // stays available because it follows the mode.
    QTest::newRow("deselected in UPDATE") << false << true << -1 << update << false << 0 << true << 41 << "U"
                                          << "WN" << armed << "" << noPassHelp << nullHelp << writeHelp;
    // 41 channels less 40 heard leaves 1.
    QTest::newRow("one channel unsynced")
        << false << false << -1 << off << false << 0 << false << 40 << ""
        << "W" << automationOff << "1 channels not synced" << noPassHelp << noNullHelp << writeHelp;
}

void AutomationModeViewTest::showsTheEngine()
{
    QFETCH(bool, channels24);
    QFETCH(bool, selectPass);
    QFETCH(int, nullInMode);
    QFETCH(int, mode);
    QFETCH(bool, rolling);
    QFETCH(int, events);
    QFETCH(bool, deselect);
    QFETCH(int, heard);
    QFETCH(QString, lit);
    QFETCH(QString, enabled);
    QFETCH(QStringList, status);
    QFETCH(QString, warning);
    QFETCH(QString, updateTip);
    QFETCH(QString, nullTip);
    QFETCH(QString, writeTip);

    HeaderRig rig;
    PassEngine& engine = *rig.app->passEngine;
    ConsoleModel& console = *rig.app->consoleModel;
    if (channels24)
        console.setModelSize(ConsoleModel::ModelSize::ch24);
    // Fetched after the model size is set, because the size decides which channels are visible. A
    // row's heard count must not exceed this list's length.
    const auto channels = console.allVisibleChannels();
    for (int i = 0; i < heard; ++i)
        channels[i]->setLastUpdate(QDateTime::currentDateTimeUtc());
    // Built before the pass, mode and NULL are set, so the checks below also prove that the panel
    // follows later changes of the engine.
    AutomationModeView view(engine);

    if (selectPass)
        engine.select(somePass());
    // NULL is engaged in its own mode first, then the final mode is set. With -1 neither call is
    // made.
    if (nullInMode >= 0) {
        engine.setMode(AutomationMode::Value(nullInMode));
        engine.setNullEnabled(true);
    }
    engine.setMode(AutomationMode::Value(mode));
    if (rolling) {
        // The clock is already running when this returns, so the next tick sees it. The event
        // count is then set directly instead of recording that many moves.
        rig.showPosition(TimecodePosition(MTCFrameRate::fps25, 1, 0, 0, 5));
        engine.tick();
        engine.setRecordedEventCount(events);
    }
    if (deselect)
        engine.select(std::nullopt);

    QCOMPARE(litSwitches(view), lit);
    QCOMPARE(enabledSwitches(view), enabled);
    QCOMPARE(view.statusLines(), status);
    // The view is never shown in this test, so isVisible() would be false throughout; isHidden()
    // tells whether the warning itself was hidden.
    QCOMPARE(!view.syncWarning()->isHidden(), !warning.isEmpty());
    if (!warning.isEmpty())
        QCOMPARE(view.syncWarning()->text(), warning);
    QCOMPARE(view.modeButton(AutomationMode::update)->toolTip(), updateTip);
    // Needs no column: the READ tooltip depends only on whether a pass is still selected.
    QCOMPARE(view.modeButton(AutomationMode::read)->toolTip(), selectPass && !deselect ? readHelp : noPassHelp);
    QCOMPARE(view.modeButton(AutomationMode::write)->toolTip(), writeTip);
    QCOMPARE(view.nullButton()->toolTip(), nullTip);
    // The panel never changes the mode or NULL by itself.
    QCOMPARE(engine.mode(), AutomationMode::Value(mode));
    QCOMPARE(engine.nullEnabled(), nullInMode >= 0);
}

void AutomationModeViewTest::buttonsDriveTheEngine()
{
    ShownPanel panel;
    // Names bind by position in ShownPanel. Swapping update and read would still compile, as both
    // are ModeButton pointers.
    auto& [rig, engine, view, write, update, read] = panel;

    QTest::mouseClick(write, Qt::LeftButton);
    QCOMPARE(engine.mode(), AutomationMode::write);
    QVERIFY(write->isLit());
    QTest::mouseClick(write, Qt::LeftButton); // the lit mode again: off
    QCOMPARE(engine.mode(), AutomationMode::off);

    // Without a pass READ and UPDATE do nothing; NULL neither.
    QTest::mouseClick(read, Qt::LeftButton);
    QTest::mouseClick(update, Qt::LeftButton);
    QTest::mouseClick(view.nullButton(), Qt::LeftButton);
    QCOMPARE(engine.mode(), AutomationMode::off);
    QVERIFY(!engine.nullEnabled());

    // With a pass selected, the same clicks that did nothing above now take effect.
    engine.select(somePass());
    QTest::mouseClick(read, Qt::LeftButton);
    QCOMPARE(engine.mode(), AutomationMode::read);
    QTest::mouseClick(view.nullButton(), Qt::LeftButton);
    QVERIFY(engine.nullEnabled());
    QVERIFY(view.nullButton()->isLit());
    // A lit NULL has dark text, while a lit READ keeps white.
    QCOMPARE(view.nullButton()->textColor(), QColor(Qt::black));
    QCOMPARE(read->textColor(), QColor(Qt::white));
    QTest::mouseClick(view.nullButton(), Qt::LeftButton);
    QVERIFY(!engine.nullEnabled());
    // Goes straight from READ to UPDATE, without switching off in between.
    QTest::mouseClick(update, Qt::LeftButton);
    QCOMPARE(engine.mode(), AutomationMode::update);

    // The buttons never take the keyboard: Space and Return belong to the window.
    for (QWidget* button : {static_cast<QWidget*>(write), static_cast<QWidget*>(read), static_cast<QWidget*>(update),
                            static_cast<QWidget*>(view.nullButton())})
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

void AutomationModeViewTest::whatTheEngineRefusesIsShownUnavailable()
{
    ShownPanel panel;
    auto& [rig, engine, view, write, update, read] = panel;
    engine.select(somePass());
    QTest::mouseClick(write, Qt::LeftButton);
    rig.showPosition(TimecodePosition(MTCFrameRate::fps25, 1, 0, 0, 5));
    engine.tick();
    QVERIFY(engine.isRolling());
    // A fader move within the take, picked up by the next tick, so that there is something to save
    // when timecode ends.
    rig.app->consoleModel->allVisibleChannels().first()->setFaderValue(100);
    engine.tick();

    // While the WRITE take rolls, UPDATE would be refused: it says so and takes no click.
    QVERIFY(!update->isEnabled());
    QCOMPARE(update->toolTip(), recordingHelp);
    QTest::mouseClick(update, Qt::LeftButton);
    QCOMPARE(engine.mode(), AutomationMode::write);

    // Timecode stops: the take waits to be saved, and neither recording mode may start.
    QTRY_VERIFY_WITH_TIMEOUT(!engine.isRolling(), 5000);
    // The engine drops to READ by itself and keeps the take as the recording pass; that pending
    // take is what blocks WRITE and UPDATE.
    QCOMPARE(engine.mode(), AutomationMode::read);
    QVERIFY(engine.recordingPass());
    QVERIFY(!write->isEnabled());
    QVERIFY(!update->isEnabled());
    QCOMPARE(write->toolTip(), unsavedHelp);
    QCOMPARE(update->toolTip(), unsavedHelp);

    // Discarded: both are available again.
    engine.setRecordingPass(std::nullopt);
    // The panel follows at once, with no tick. The pass selected at the start is still selected,
    // so UPDATE gets its normal tooltip back.
    QVERIFY(write->isEnabled());
    QVERIFY(update->isEnabled());
    QCOMPARE(write->toolTip(), writeHelp);
    QCOMPARE(update->toolTip(), updateHelp);
}

void AutomationModeViewTest::syncWarningExplainsItself()
{
    HeaderRig rig;
    AutomationModeView view(*rig.app->passEngine);
    // The count matches the launch row for 32 channels: nothing has been heard, so all 41 are
    // named.
    QCOMPARE(view.syncWarning()->toolTip(),
             QStringLiteral("The app has never received data from 41 channel(s), so it doesn't know their real "
                            "positions. Recording now stamps a wrong baseline and playback won't match. Sync first: "
                            "recall a scene on the console, or Zero Console \u2192 Send to Console."));
    // Zero Console stamps every channel it sets: the warning goes.
    rig.app->midiOutputManager->resetChannels(*rig.app->consoleModel, false);
    QVERIFY(view.syncWarning()->isHidden());
    // Measured with the warning hidden, so the limit holds for the panel without that text.
    QVERIFY(view.sizeHint().width() < 400);
}

void AutomationModeViewTest::renders()
{
    VESKER_RENDER_STEP_ONLY();
    HeaderRig rig;
    PassEngine& engine = *rig.app->passEngine;
    AutomationModeView view(engine);
    // Repeated before each picture, since the contents and with them the preferred size change
    // with the state.
    view.resize(view.sizeHint());
    // Four images are expected per state; the test itself asserts only their number.
    QCOMPARE(renderScreenshots(&view, QStringLiteral("automation-mode-off")).size(), 4);

    engine.select(somePass());
    engine.setMode(AutomationMode::read);
    engine.setNullEnabled(true);
    view.resize(view.sizeHint());
    QCOMPARE(renderScreenshots(&view, QStringLiteral("automation-mode-read-null")).size(), 4);

    engine.setNullEnabled(false);
    engine.select(std::nullopt);
    engine.setMode(AutomationMode::update);
    view.resize(view.sizeHint());
    QCOMPARE(renderScreenshots(&view, QStringLiteral("automation-mode-update-deselected")).size(), 4);

    engine.setMode(AutomationMode::write);
    // Same sequence as a rolling row in the table: timecode, tick, then a count set by hand.
    rig.showPosition(TimecodePosition(MTCFrameRate::fps25, 1, 0, 0, 5));
    engine.tick();
    engine.setRecordedEventCount(57);
    view.resize(view.sizeHint());
    QCOMPARE(renderScreenshots(&view, QStringLiteral("automation-mode-write-active")).size(), 4);
}

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in a
// source file, not a header.
QTEST_MAIN(AutomationModeViewTest)
#include "tst_AutomationModeView.moc"
