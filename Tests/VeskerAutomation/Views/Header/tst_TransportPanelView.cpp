/*
 * Puts a live TransportPanelView on a rig with clock, transport manager, locator store and pass
 * engine, then checks it from both ends. Input arrives as clock positions, stored locators,
 * selected passes or mouse clicks; output is read back as texts, enabled states, paint counts and
 * the exact MIDI bytes that reach the recorder. The _data functions hold the expected messages,
 * built by command() and locate(), and the test of the same name replays each row on a fresh
 * PanelRig. The palette outlives a rig, so the tests that switch it put the dark one back before
 * they end.
 */
#include "HeaderRig.h"

#include "VeskerAutomation/Views/Header/BorderedButton.h"
#include "VeskerAutomation/Views/Header/LocatorValueButton.h"
#include "VeskerAutomation/Views/Header/SymbolButton.h"
#include "VeskerAutomation/Views/Header/TimecodeCounterView.h"
#include "VeskerAutomation/Views/Header/TransportPanelView.h"

#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QApplication>
#include <QTest>

#include <functional>

using Bytes = std::vector<std::uint8_t>;
// Lets QTest columns carry a byte vector. The macro specialises a Qt template, so it has to stand
// at global scope and ahead of the first addColumn<Bytes>.
Q_DECLARE_METATYPE(Bytes)

namespace {

// PanelRig hands this ID to the transport manager and both message builders write it as the third
// byte, so expected and sent bytes can only match while the two share it.
constexpr std::uint8_t device = 5;

// A MIDI Machine Control command is a six-byte real-time SysEx. command(0x02), for example, gives
// F0 7F 05 06 02 F7.
Bytes command(std::uint8_t number)
{
    return {0xF0, 0x7F, device, 0x06, number, 0xF7};
}

// The MMC locate message. The second 0x06 counts the bytes after it up to F7: 01, hours, minutes,
// seconds, frames and a subframe of zero. The hours byte also carries the frame rate above its low
// five bits, so the same digits at another rate give another message. With the MIDI code 1 for 25
// fps, one hour becomes (1 << 5) | 1 = 0x21.
Bytes locate(const TimecodePosition& p)
{
    return {0xF0,
            0x7F,
            device,
            0x06,
            0x44,
            0x06,
            0x01,
            std::uint8_t((p.frameRate.rawValue() << 5) | p.hours),
            std::uint8_t(p.minutes),
            std::uint8_t(p.seconds),
            std::uint8_t(p.frames),
            0x00,
            0xF7};
}

// The rate comes last here and defaults to 25 fps, while the TimecodePosition constructor takes it
// first. A row that doesn't name a rate is therefore a 25 fps row.
TimecodePosition tc(int h, int m, int s, int f, MTCFrameRate rate = MTCFrameRate::fps25)
{
    return TimecodePosition(rate, h, m, s, f);
}

// Events go in exactly as the offsets are listed, unsorted, because goToEnd depends on list order.
// The pass takes its rate from the start position, so both count frames alike. An empty list gives
// a pass with a start but no events.
AutomationPass passFrom(const TimecodePosition& start, QList<std::int64_t> offsets)
{
    AutomationPass pass;
    pass.id = QUuid::createUuid();
    pass.name = QStringLiteral("Take");
    pass.createdAt = QDateTime::currentDateTimeUtc();
    pass.frameRate = start.frameRate;
    pass.startTimecode = start;
    for (std::int64_t offset : offsets)
        pass.events.append(TimedEvent{offset, ChannelKind::input(1), PassEventValue::fader(60)});
    return pass;
}

// The base class is constructed before the panel and destroyed after it, so the objects the panel
// holds by reference exist for its whole life.
struct PanelRig : HeaderRig {
    TransportPanelView panel{*app->mtcClock, *app->transportManager, *app->locatorStore, *app->passEngine};
    PanelRig()
    {
        app->transportManager->setDeviceID(device);
        panel.show();
        // Comes last, so that bytes sent while setting the device ID or showing the panel can't be
        // taken for the result of a test's click.
        clearSent();
    }
};

} // namespace

class TransportPanelViewTest : public QObject {
    Q_OBJECT

private slots:
    void counterFollowsTheClock();
    void commandButtonsSendMMC_data();
    void commandButtonsSendMMC();
    void goToStart_data();
    void goToStart();
    void goToEnd_data();
    void goToEnd();
    void locatorRows_data();
    void locatorRows();
    void captureAndClearEditTheLocators();
    void counterStaysDark();
    void aNewTimeRepaintsTheCounterAlone();
    void aButtonIsDrawnAgainWhenWhatItShowsChanges_data();
    void aButtonIsDrawnAgainWhenWhatItShowsChanges();
    void renders();
};

void TransportPanelViewTest::counterFollowsTheClock()
{
    PanelRig rig;
    TimecodeCounterView* counter = rig.panel.counter();
    QCOMPARE(counter->width(), 232);
    // Never any timecode.
    QCOMPARE(counter->statusText(), QStringLiteral("NO TIMECODE"));
    // With no position there is nothing to capture either, which is why both capture buttons are
    // off below.
    QCOMPARE(counter->timeText(), QStringLiteral("--:--:--:--"));
    QCOMPARE(counter->rateText(), QString());
    QVERIFY(!counter->isLit());
    QVERIFY(!rig.panel.startRow().capture->isEnabled());
    QVERIFY(!rig.panel.endRow().capture->isEnabled());

    // Running at 29.97 drop-frame.
    rig.showPosition(tc(1, 2, 3, 4, MTCFrameRate::fps30Drop));
    QCOMPARE(counter->statusText(), QStringLiteral("LOCKED"));
    QCOMPARE(counter->timeText(), QStringLiteral("01:02:03:04"));
    QCOMPARE(counter->rateText(), QStringLiteral("29.97 fps (drop)"));
    QVERIFY(counter->isLit());
    QVERIFY(rig.panel.startRow().capture->isEnabled());

    // Stopped: the last position stays, dimmed, and capture still takes it.
    QVERIFY(QTest::qWaitFor([&] { return !rig.app->mtcClock->isRunning(); }, 3000));
    // The status is the same as before any timecode came. What tells the two states apart is the
    // time and rate still shown here. Only one position was fed, so the clock comes to a stop by
    // itself within the wait.
    QCOMPARE(counter->statusText(), QStringLiteral("NO TIMECODE"));
    QCOMPARE(counter->timeText(), QStringLiteral("01:02:03:04"));
    QCOMPARE(counter->rateText(), QStringLiteral("29.97 fps (drop)"));
    QVERIFY(!counter->isLit());
    QTest::mouseClick(rig.panel.startRow().capture, Qt::LeftButton);
    // The comparison includes the frame rate, so the capture has to take 30 drop along with the
    // digits.
    QCOMPARE(rig.app->locatorStore->start(), tc(1, 2, 3, 4, MTCFrameRate::fps30Drop));
}

// The first column is an object name, not a label, and the tooltips are compared whole, down to
// the two spaces before a shortcut.
void TransportPanelViewTest::commandButtonsSendMMC_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("help");
    QTest::addColumn<Bytes>("sent");
    QTest::newRow("rewind") << "rewindButton"
                            << "Rewind" << command(0x05);
    QTest::newRow("fast forward") << "fastForwardButton"
                                  << "Fast Forward" << command(0x04);
    QTest::newRow("stop") << "stopButton"
                          << "Stop  (Space)" << command(0x01);
    QTest::newRow("play") << "playButton"
                          << "Play  (Space)" << command(0x02);
    QTest::newRow("record") << "recordButton"
                            << "Record" << command(0x06);
}

void TransportPanelViewTest::commandButtonsSendMMC()
{
    QFETCH(QString, button);
    QFETCH(QString, help);
    QFETCH(Bytes, sent);
    PanelRig rig;
    // Found by object name. If the panel renames the button this is null, and the next check ends
    // the test before the pointer is used.
    auto* widget = rig.panel.findChild<BorderedButton*>(button);
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), help);
    QVERIFY(widget->isEnabled());
    // A Qt button that holds focus takes Space as its own click, which would compete with the
    // Space shortcut named in the Stop and Play tooltips.
    QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(widget, Qt::LeftButton);
    // Equality over everything sent: a second message or a repeated one fails as much as a wrong
    // byte.
    QCOMPARE(rig.sentToRecorder(), sent);

    // No transport device: nothing goes out, the button still works without complaint.
    rig.clearSent();
    rig.app->transportManager->selectDestination(std::nullopt);
    QTest::mouseClick(widget, Qt::LeftButton);
    QVERIFY(rig.sentToRecorder().empty());
}

// START decides the target when it is set, even with the timecode at two hours. Without it the
// target is zero, and the running timecode only supplies the rate, 30 fps if there is none. Those
// two rows differ in the rate bits alone: with the MIDI codes 1 and 3 the hours byte is 0x20 or
// 0x60.
void TransportPanelViewTest::goToStart_data()
{
    QTest::addColumn<bool>("startSet");
    QTest::addColumn<bool>("timecode");
    QTest::addColumn<QString>("help");
    QTest::addColumn<Bytes>("sent");
    QTest::newRow("START set") << true << true << "Go to start  (Return)" << locate(tc(0, 1, 0, 12));
    QTest::newRow("no START, timecode at 25") << false << true << "Return to zero  (Return)" << locate(tc(0, 0, 0, 0));
    QTest::newRow("no START, no timecode")
        << false << false << "Return to zero  (Return)" << locate(tc(0, 0, 0, 0, MTCFrameRate::fps30));
}

void TransportPanelViewTest::goToStart()
{
    QFETCH(bool, startSet);
    QFETCH(bool, timecode);
    QFETCH(QString, help);
    QFETCH(Bytes, sent);
    PanelRig rig;
    if (startSet)
        rig.app->locatorStore->setStart(tc(0, 1, 0, 12));
    if (timecode)
        rig.showPosition(tc(2, 0, 0, 0));
    // Enabled in all three rows, since zero is a target even when nothing is set. The end button
    // has no such fallback.
    QVERIFY(rig.panel.goToStartButton()->isEnabled());
    QCOMPARE(rig.panel.goToStartButton()->toolTip(), help);
    QTest::mouseClick(rig.panel.goToStartButton(), Qt::LeftButton);
    QCOMPARE(rig.sentToRecorder(), sent);
}

// END wins over the selected pass, and the pass over nothing. The offsets {300, 250} count frames
// from 01:00:00:00 at 25 fps: the last one, 250, is 10 seconds and gives 01:00:10:00, while the
// largest would give 01:00:12:00.
void TransportPanelViewTest::goToEnd_data()
{
    QTest::addColumn<bool>("endSet");
    QTest::addColumn<int>("pass"); // 0 none, 1 with events, 2 without
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("help");
    QTest::addColumn<Bytes>("sent");
    QTest::newRow("END set, a pass selected") << true << 1 << true << "Go to end" << locate(tc(1, 30, 0, 0));
    // The last event in the list, not the largest offset.
    QTest::newRow("the selected pass's end")
        << false << 1 << true << "Go to end of selected pass" << locate(tc(1, 0, 10, 0));
    // With no last event to add, the pass ends where it starts.
    QTest::newRow("a pass without events")
        << false << 2 << true << "Go to end of selected pass" << locate(tc(1, 0, 0, 0));
    QTest::newRow("nothing to go to") << false << 0 << false << "Go to end of selected pass -- not set yet" << Bytes();
}

void TransportPanelViewTest::goToEnd()
{
    QFETCH(bool, endSet);
    QFETCH(int, pass);
    QFETCH(bool, enabled);
    QFETCH(QString, help);
    QFETCH(Bytes, sent);
    PanelRig rig;
    if (endSet)
        rig.app->locatorStore->setEnd(tc(1, 30, 0, 0));
    if (pass == 1)
        rig.app->passEngine->select(passFrom(tc(1, 0, 0, 0), {300, 250}));
    if (pass == 2)
        rig.app->passEngine->select(passFrom(tc(1, 0, 0, 0), {}));
    QCOMPARE(rig.panel.goToEndButton()->isEnabled(), enabled);
    QCOMPARE(rig.panel.goToEndButton()->toolTip(), help);
    // Clicked in the disabled row too. Qt doesn't deliver mouse clicks to a disabled widget, so
    // that row expects no bytes.
    QTest::mouseClick(rig.panel.goToEndButton(), Qt::LeftButton);
    QCOMPARE(rig.sentToRecorder(), sent);
}

// The three controls of a row follow different conditions. The field needs a value and a device,
// capture needs only a timecode, and clear needs only a value. When the field lacks both, its
// tooltip asks for the value first, as the second row shows.
void TransportPanelViewTest::locatorRows_data()
{
    QTest::addColumn<bool>("startSet");
    QTest::addColumn<bool>("destination");
    QTest::addColumn<bool>("timecode");
    QTest::addColumn<bool>("fieldEnabled");
    QTest::addColumn<QString>("fieldHelp");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("captureEnabled");
    QTest::addColumn<bool>("clearEnabled");
    QTest::newRow("absent") << false << true << false << false << "Set start first"
                            << "--:--:--:--" << false << false;
    QTest::newRow("absent, no device") << false << false << true << false << "Set start first"
                                       << "--:--:--:--" << true << false;
    QTest::newRow("set, no device") << true << false << true << false << "Select a transport device first"
                                    << "00:01:00:12" << true << true;
    QTest::newRow("set") << true << true << false << true << "Locate transport to start"
                         << "00:01:00:12" << false << true;
}

void TransportPanelViewTest::locatorRows()
{
    QFETCH(bool, startSet);
    QFETCH(bool, destination);
    QFETCH(bool, timecode);
    QFETCH(bool, fieldEnabled);
    QFETCH(QString, fieldHelp);
    QFETCH(QString, shown);
    QFETCH(bool, captureEnabled);
    QFETCH(bool, clearEnabled);
    PanelRig rig;
    if (!destination)
        rig.app->transportManager->selectDestination(std::nullopt);
    if (startSet)
        rig.app->locatorStore->setStart(tc(0, 1, 0, 12));
    if (timecode)
        rig.showPosition(tc(2, 0, 0, 0));
    const TransportPanelView::LocatorRow& row = rig.panel.startRow();
    QCOMPARE(row.field->label(), QStringLiteral("START"));
    QCOMPARE(row.field->width(), 132);
    QCOMPARE(row.field->valueText(), shown);
    QCOMPARE(row.field->isEnabled(), fieldEnabled);
    QCOMPARE(row.field->toolTip(), fieldHelp);
    QCOMPARE(row.capture->isEnabled(), captureEnabled);
    QCOMPARE(row.clear->isEnabled(), clearEnabled);
    QCOMPARE(row.clear->toolTip(), QStringLiteral("Clear start"));
    QVERIFY(
        row.capture->toolTip().startsWith(QStringLiteral("Set start to the current timecode (note: most machines")));
    // END is never set here, so its tooltip must stay the same whatever is done to START.
    QCOMPARE(rig.panel.endRow().field->toolTip(), QStringLiteral("Set end first"));

    QTest::mouseClick(row.field, Qt::LeftButton);
    QCOMPARE(rig.sentToRecorder(), fieldEnabled ? locate(tc(0, 1, 0, 12)) : Bytes());
}

// Follows one END locator through capture, locate and clear. The store reports twice, once for the
// capture and once for the clear, because clicking the field moves the transport without editing
// anything.
void TransportPanelViewTest::captureAndClearEditTheLocators()
{
    PanelRig rig;
    int changes = 0;
    rig.app->locatorStore->setOnChange([&] { ++changes; });
    rig.showPosition(tc(1, 0, 5, 0));
    const TransportPanelView::LocatorRow& end = rig.panel.endRow();
    QTest::mouseClick(end.capture, Qt::LeftButton);
    QCOMPARE(rig.app->locatorStore->end(), tc(1, 0, 5, 0));
    QCOMPARE(end.field->valueText(), QStringLiteral("01:00:05:00"));
    // Before the capture this tooltip spoke of the selected pass; setting END gives the button its
    // new target.
    QCOMPARE(rig.panel.goToEndButton()->toolTip(), QStringLiteral("Go to end"));
    QTest::mouseClick(end.field, Qt::LeftButton);
    QCOMPARE(rig.sentToRecorder(), locate(tc(1, 0, 5, 0)));
    QTest::mouseClick(end.clear, Qt::LeftButton);
    QVERIFY(!rig.app->locatorStore->end());
    QCOMPARE(changes, 2);
    QVERIFY(!end.clear->isEnabled());
}

// The counter keeps its dark face in the light theme as well, so one pixel of it is checked under
// both palettes.
void TransportPanelViewTest::counterStaysDark()
{
    PanelRig rig;
    rig.panel.resize(rig.panel.sizeHint());
    for (const Palette* palette : {&Palette::dark(), &Palette::light()}) {
        ViewPalette::apply(*palette);
        const QImage image = renderWidget(rig.panel.counter());
        // Taken well inside the edge, because the very corners have the window's colour.
        const QColor inside = image.pixelColor(image.width() - 20, image.height() - 8);
        // Lightness runs from 0 to 255, so below 30 is close to black. The message names the
        // colour found.
        QVERIFY2(inside.lightness() < 30, qPrintable(inside.name()));
    }
    ViewPalette::apply(Palette::dark());
}

void TransportPanelViewTest::aNewTimeRepaintsTheCounterAlone()
{
    PanelRig rig;
    rig.panel.resize(rig.panel.sizeHint());
    TimecodeCounterView* counter = rig.panel.counter();
    rig.showPosition(tc(1, 0, 0, 0));
    // The first position also lights the counter and enables the capture buttons, which can
    // repaint more than the counter. Those paints have to be over before the watches start
    // counting.
    QApplication::processEvents();
    PaintWatch counterPaints(counter);
    PaintWatch panelPaints(&rig.panel);
    rig.showPosition(tc(1, 0, 0, 2));
    QTRY_VERIFY(counterPaints.count > 0);
    // One more pass of the event loop gives a late paint of the panel the chance to be counted
    // before zero is required.
    QApplication::processEvents();
    QCOMPARE(panelPaints.count, 0);
    // What lies beneath shows nowhere: the corners are the window's colour.
    for (const Palette* palette : {&Palette::dark(), &Palette::light()}) {
        ViewPalette::apply(*palette);
        const QImage image = renderWidget(counter);
        QCOMPARE(image.pixel(0, 0), palette->appBackground.rgba());
        QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), palette->appBackground.rgba());
    }
    ViewPalette::apply(Palette::dark());
}

// Each row stores a function that changes something and whether a redraw must follow. The alias is
// local to both functions and has to name the same type in each, since QFETCH checks a column's
// type.
void TransportPanelViewTest::aButtonIsDrawnAgainWhenWhatItShowsChanges_data()
{
    // A change to the locator field or the Play button, and whether the button looks otherwise.
    using Change = std::function<void(PanelRig&, LocatorValueButton&, BorderedButton&)>;
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("drawnAgain");
    // The control case: rendering twice with no change between must reuse the drawing and give the
    // same image.
    QTest::newRow("nothing") << Change([](PanelRig&, LocatorValueButton&, BorderedButton&) {}) << false;
    QTest::newRow("a locator value") << Change([](PanelRig& rig, LocatorValueButton&, BorderedButton&) {
        rig.app->locatorStore->setEnd(tc(1, 0, 5, 0));
    }) << true;
    QTest::newRow("pressed") << Change([](PanelRig&, LocatorValueButton& field, BorderedButton& play) {
        field.setDown(true);
        play.setDown(true);
    }) << true;
    QTest::newRow("disabled") << Change([](PanelRig&, LocatorValueButton& field, BorderedButton& play) {
        field.setEnabled(false);
        play.setEnabled(false);
    }) << true;
    QTest::newRow("the other theme") << Change([](PanelRig&, LocatorValueButton&, BorderedButton&) {
        ViewPalette::apply(Palette::light());
    }) << true;
    QTest::newRow("another symbol") << Change([](PanelRig&, LocatorValueButton&, BorderedButton& play) {
        play.setSymbol(Symbol::pause);
    }) << true;
    QTest::newRow("another symbol colour")
        << Change([](PanelRig&, LocatorValueButton&, BorderedButton& play) { play.setSymbolColor(&SystemColors::red); })
        << true;
}

void TransportPanelViewTest::aButtonIsDrawnAgainWhenWhatItShowsChanges()
{
    using Change = std::function<void(PanelRig&, LocatorValueButton&, BorderedButton&)>;
    QFETCH(Change, change);
    QFETCH(bool, drawnAgain);
    PanelRig rig;
    rig.panel.resize(rig.panel.sizeHint());
    LocatorValueButton& field = *rig.panel.endRow().field;
    auto* play = rig.panel.findChild<BorderedButton*>(QStringLiteral("playButton"));
    QVERIFY(play);
    // The first render builds the drawings, so the build counts are read only after it. Otherwise
    // the row without a change would appear to have caused a build.
    const QImage fieldBefore = renderWidget(&field);
    const QImage playBefore = renderWidget(play);
    const int fieldBuilds = field.layerBuilds();
    const int playBuilds = play->layerBuilds();

    change(rig, field, *play);
    const QImage fieldAfter = renderWidget(&field);
    const QImage playAfter = renderWidget(play);
    // Restored before the comparisons because a failing QCOMPARE leaves the function at once, and
    // the light palette would carry over into later tests.
    ViewPalette::apply(Palette::dark());
    // Either button is enough: a locator value concerns only the field, and a symbol or its colour
    // only the Play button.
    QCOMPARE(field.layerBuilds() > fieldBuilds || play->layerBuilds() > playBuilds, drawnAgain);
    // A drawing kept past a change would show the button as it was.
    QCOMPARE(fieldAfter != fieldBefore || playAfter != playBefore, drawnAgain);
}

void TransportPanelViewTest::renders()
{
    VESKER_RENDER_STEP_ONLY();
    PanelRig rig;
    rig.panel.resize(rig.panel.sizeHint());
    // The empty state has to be captured before the locator and the position are set below.
    QCOMPARE(renderScreenshots(&rig.panel, QStringLiteral("transport-no-timecode")).size(), 4);
    rig.app->locatorStore->setStart(tc(0, 59, 58, 0));
    rig.showPosition(tc(1, 0, 12, 17, MTCFrameRate::fps30Drop));
    QCOMPARE(renderScreenshots(&rig.panel, QStringLiteral("transport-locked")).size(), 4);
}

// Q_OBJECT stands in a .cpp here, so the .moc file has to be included after the class for its
// meta-object code to be compiled.
QTEST_MAIN(TransportPanelViewTest)
#include "tst_TransportPanelView.moc"
