/*
 * Exercises three event monitors that watch a whole window on behalf of one guarded control: one
 * for the wheel, one for clicks outside the control, one for Tab. Each is built on the control,
 * switched on with setActive and reports through a signal. The tests send input to the window and
 * compare two things, whether the signal came and whether the event still reached its normal
 * receiver. The wheel and Tab monitors consume what they handle, while the click monitor only
 * watches. A shared rig supplies the window, the control and the neighbours that show where an
 * event ended up.
 */
#include "ControlTestSupport.h"

#include "VeskerAutomation/Views/Controls/ClickOutsideDetector.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/ScrollWheelCapture.h"
#include "VeskerAutomation/Views/Strips/ScribbleTabHandler.h"

#include <QLineEdit>
#include <QTest>

namespace {

// A window with a guarded 40 x 20 widget at (10, 10), a line edit and a switch beside it.
struct MonitorRig {
    TestWindow window{QSize(200, 100)};
    QWidget* guarded;
    QLineEdit* first;
    QLineEdit* second;
    ConsoleToggle* toggle;
    bool on = false;

    // The switch's binding captures this, so a rig must stay where it was built and not be copied
    // or moved.
    MonitorRig()
    {
        guarded = new QWidget(&window);
        guarded->setGeometry(10, 10, 40, 20);
        first = new QLineEdit(&window);
        first->setGeometry(60, 10, 60, 20);
        second = new QLineEdit(&window);
        second->setGeometry(60, 40, 60, 20);
        toggle = new ConsoleToggle(QStringLiteral("ON"));
        toggle->setParent(&window);
        toggle->setGeometry(10, 70, 60, 13);
        // The empty third argument means there is no change notification; that is enough here, as
        // the flag is written only by the switch's own clicks.
        toggle->bindIsOn(ControlBinding<bool>([this] { return on; }, [this](bool v) { on = v; }, {}));
        window.showAndWait();
        // The focus takes effect once the window system activates the window, which is why the Tab
        // tests wait for it before sending keys.
        first->setFocus();
    }
};

} // namespace

class TestEventMonitors : public QObject {
    Q_OBJECT

private slots:
    void aMonitorIsInstalledOnlyWhileActive()
    {
        MonitorRig rig;
        ScrollWheelCapture capture(rig.guarded);
        int turns = 0;
        QObject::connect(&capture, &ScrollWheelCapture::scrolled, [&](double) { ++turns; });
        // The point (150, 80) is clear of the rig's child widgets, so an event that nobody
        // consumes is counted by the window itself.
        ControlInput::wheel(&rig.window, QPointF(150, 80), QPoint(0, 120));
        QCOMPARE(turns, 0);
        QCOMPARE(rig.window.wheelEventsSeen, 1);

        capture.setActive(true);
        // A second activation must not install the monitor twice: one wheel event still has to
        // give one turn.
        capture.setActive(true);
        ControlInput::wheel(&rig.window, QPointF(150, 80), QPoint(0, 120));
        QCOMPARE(turns, 1);
        // The count stays at 1 because the active monitor took the event before the window saw it.
        QCOMPARE(rig.window.wheelEventsSeen, 1);

        capture.setActive(false);
        // Switching off twice is harmless too, and the next wheel event reaches the window again.
        capture.setActive(false);
        ControlInput::wheel(&rig.window, QPointF(150, 80), QPoint(0, 120));
        QCOMPARE(turns, 1);
        QCOMPARE(rig.window.wheelEventsSeen, 2);
    }

    void theWheelIsConsumedWithoutACallbackButOnlyInTheMainWindow()
    {
        MonitorRig rig;
        TestWindow dialog(QSize(100, 100));
        dialog.showAndWait();
        ScrollWheelCapture capture(rig.guarded);
        capture.setActive(true);
        // No slot is connected yet, so this shows that consuming the event does not depend on
        // anybody listening.
        ControlInput::wheel(&rig.window, QPointF(150, 80), QPoint(0, 120));
        QCOMPARE(rig.window.wheelEventsSeen, 0);

        double delta = 0;
        QObject::connect(&capture, &ScrollWheelCapture::scrolled, [&](double d) { delta = d; });
        // Scrolling another window (a dialog over the main one) neither turns nor is taken.
        ControlInput::wheel(&dialog, QPointF(50, 50), QPoint(0, 120));
        QCOMPARE(delta, 0.0);
        QCOMPARE(dialog.wheelEventsSeen, 1);
        ControlInput::wheel(&rig.window, QPointF(150, 80), QPoint(0, -240), QPoint(0, -7));
        // The event carries an angle of -240 and a pixel distance of -7. The reported delta is the
        // pixel distance, so that one wins when both are present.
        QCOMPARE(delta, -7.0);
    }

    void aMonitorWhoseControlIsGonePassesEverythingThrough()
    {
        MonitorRig rig;
        auto* control = new QWidget(&rig.window);
        ScrollWheelCapture capture(control);
        ClickOutsideDetector clicks(control);
        int calls = 0;
        QObject::connect(&capture, &ScrollWheelCapture::scrolled, [&](double) { ++calls; });
        QObject::connect(&clicks, &ClickOutsideDetector::clickedOutside, [&] { ++calls; });
        capture.setActive(true);
        clicks.setActive(true);
        // Deleting the control by hand also removes it from its parent, so the window will not
        // delete it again. Both monitors outlive it and must notice that it is gone.
        delete control;
        QVERIFY(!capture.isActive());
        QVERIFY(!clicks.isActive());
        ControlInput::wheel(&rig.window, QPointF(150, 80), QPoint(0, 120));
        ControlInput::click(rig.toggle, QPointF(5, 6));
        QCOMPARE(calls, 0);
        QCOMPARE(rig.window.wheelEventsSeen, 1);
        // The flipped switch proves that the click got through to its target and was not merely
        // left unreported.
        QVERIFY(rig.on);
        // And it cannot be activated again.
        capture.setActive(true);
        QVERIFY(!capture.isActive());
    }

    void aDestroyedMonitorIsRemoved()
    {
        MonitorRig rig;
        {
            // The inner scope destroys the capture while it is still active, so the destructor
            // alone has to end the monitoring.
            ScrollWheelCapture capture(rig.guarded);
            capture.setActive(true);
        }
        ControlInput::wheel(&rig.window, QPointF(150, 80), QPoint(0, 120));
        QCOMPARE(rig.window.wheelEventsSeen, 1);
    }

    // Qt Test fills this table first and then runs the slot of the same name once per row. The
    // guarded control covers x from 10 to 49 and y from 10 to 29, so 10 + 40 = 50 and 10 + 20 = 30
    // are the first coordinates outside.
    void clicksOutsideTheGuardedFrame_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<int>("calls");
        QTest::newRow("inside") << QPoint(30, 20) << 0;
        QTest::newRow("top-left corner is inside") << QPoint(10, 10) << 0;
        QTest::newRow("right edge is outside") << QPoint(50, 20) << 1;
        QTest::newRow("bottom edge is outside") << QPoint(30, 30) << 1;
        QTest::newRow("elsewhere") << QPoint(150, 50) << 1;
    }

    void clicksOutsideTheGuardedFrame()
    {
        QFETCH(QPoint, where);
        QFETCH(int, calls);
        MonitorRig rig;
        ClickOutsideDetector detector(rig.guarded);
        int called = 0;
        QObject::connect(&detector, &ClickOutsideDetector::clickedOutside, [&] { ++called; });
        detector.setActive(true);
        ControlInput::click(&rig.window, where);
        QCOMPARE(called, calls);
    }

    // One counter runs through the whole test, so each expected number includes the clicks before
    // it.
    void onlyALeftPressInTheSameWindowCounts()
    {
        MonitorRig rig;
        TestWindow other(QSize(50, 50));
        other.showAndWait();
        ClickOutsideDetector detector(rig.guarded);
        int called = 0;
        QObject::connect(&detector, &ClickOutsideDetector::clickedOutside, [&] { ++called; });
        detector.setActive(true);
        ControlInput::click(&rig.window, QPoint(150, 50), Qt::RightButton);
        ControlInput::click(&rig.window, QPoint(150, 50), Qt::MiddleButton);
        ControlInput::click(&other, QPoint(25, 25));
        QCOMPARE(called, 0);
        ControlInput::press(&rig.window, QPoint(150, 50));
        // The signal comes with the press; the release below adds nothing.
        QCOMPARE(called, 1);
        ControlInput::release(&rig.window, QPoint(150, 50));
        QCOMPARE(called, 1);
        // The click still reaches what was clicked.
        ControlInput::click(rig.toggle, QPointF(5, 6));
        QCOMPARE(called, 2);
        QVERIFY(rig.on);
        // A guarded rectangle of the control's own.
        detector.setGuardedRect(QRectF(0, 0, 10, 10));
        ControlInput::click(rig.guarded, QPointF(20, 5));
        QCOMPARE(called, 3);
    }

    // Shift-Tab can arrive as Backtab or as Tab with Shift, and both mean backward. The keypad
    // flag is ignored, while Ctrl, Alt and Meta leave the key alone. In rows with 0 calls the
    // direction is only a filler.
    void tabMovesAndIsConsumed_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("forward");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << 1 << true;
        QTest::newRow("Shift-Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 1 << false;
        QTest::newRow("Shift with Tab") << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << 1 << false;
        QTest::newRow("keypad Tab") << int(Qt::Key_Tab) << int(Qt::KeypadModifier) << 1 << true;
        QTest::newRow("Ctrl-Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 0 << false;
        QTest::newRow("Alt-Tab") << int(Qt::Key_Tab) << int(Qt::AltModifier) << 0 << false;
        QTest::newRow("Meta-Tab") << int(Qt::Key_Tab) << int(Qt::MetaModifier) << 0 << false;
        QTest::newRow("A") << int(Qt::Key_A) << int(Qt::NoModifier) << 0 << false;
    }

    void tabMovesAndIsConsumed()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, calls);
        QFETCH(bool, forward);
        MonitorRig rig;
        QTRY_VERIFY(rig.first->hasFocus());
        ScribbleTabHandler handler(rig.guarded);
        int called = 0;
        bool direction = false;
        QObject::connect(&handler, &ScribbleTabHandler::tabPressed, [&](bool f) {
            ++called;
            direction = f;
        });
        handler.setActive(true);
        ControlInput::key(&rig.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(called, calls);
        // Direction and focus are checked only for handled keys, since an unhandled one may
        // rightly move the focus.
        if (calls) {
            QCOMPARE(direction, forward);
            // Consumed: the focus did not move along the chain.
            QVERIFY(rig.first->hasFocus());
        }
        handler.setActive(false);
        ControlInput::key(&rig.window, Qt::Key_A);
        QCOMPARE(called, calls);
    }

    void aTabWithoutCallbackIsStillConsumed()
    {
        MonitorRig rig;
        QTRY_VERIFY(rig.first->hasFocus());
        ScribbleTabHandler handler(rig.guarded);
        handler.setActive(true);
        ControlInput::key(&rig.window, Qt::Key_Tab);
        QVERIFY(rig.first->hasFocus());
        handler.setActive(false);
        ControlInput::key(&rig.window, Qt::Key_Tab);
        // With the handler off, the same key follows Qt's own focus chain from the first edit to
        // the second. This shows that the earlier Tab stayed put only because it was consumed.
        QVERIFY(rig.second->hasFocus());
    }
};

QTEST_MAIN(TestEventMonitors)
#include "tst_EventMonitors.moc"
