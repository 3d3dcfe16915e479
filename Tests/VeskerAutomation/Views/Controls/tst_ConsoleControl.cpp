/*
 * Checks two cases where a gesture on a control is cut short: a drag whose release does not
 * arrive, and a click whose selection is still waiting when another press comes. A small Probe
 * records what the ConsoleControl base calls, so the first test can tell a drag that ended once
 * from one that ended twice or not at all. Input goes through the real window, and the waits for a
 * selection are measured in the platform's double-click interval.
 */
#include "ControlTestSupport.h"

#include "VeskerAutomation/Views/Controls/ClickOutsideDetector.h"
#include "VeskerAutomation/Views/Controls/ConsoleControl.h"
#include "VeskerAutomation/Views/Controls/RotaryKnob.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QStyleHints>
#include <QTest>

#include <algorithm>

namespace {

// A control that takes drags and clicks and keeps what the base reported.
class Probe final : public ConsoleControl {
public:
    explicit Probe(QWidget* parent = nullptr) : ConsoleControl(parent)
    {
        setGestures({.drag = true, .dragMinimumDistance = 1, .doubleClick = false});
        setFixedSize(40, 150);
    }

    double value = 0;
    int dragsEnded = 0;
    int clicks = 0;

protected:
    // 150 points up sweep 0 to 127.
    double dragStartValue() const override { return value; }
    void dragMoved(const DragStep& step) override
    {
        // The travel counts from the press, and y grows downwards, hence the minus: from 140 to 65
        // is -75, so a start value of 0 becomes 75 * 127 / 150 = 63.5.
        value = std::clamp(step.startValue - step.translation.y() * 127.0 / 150.0, 0.0, 127.0);
    }
    void dragEnded() override { ++dragsEnded; }
    void clicked(QPointF) override { ++clicks; }
};

struct ProbeRig {
    TestWindow window{QSize(200, 200)};
    // The window is the parent and deletes the probe; it is declared first because the probe needs
    // it.
    Probe* probe = new Probe(&window);

    ProbeRig()
    {
        probe->move(10, 20);
        window.showAndWait();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

int doubleClickInterval()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

} // namespace

class TestConsoleControl : public QObject {
    Q_OBJECT

private slots:
    void aGestureWhoseReleaseNeverComesEnds_data()
    {
        QTest::addColumn<QString>("cut");
        QTest::newRow("a window-modal dialog opens") << "dialog";
        QTest::newRow("hidden") << "hide";
        QTest::newRow("disabled") << "disable";
        QTest::newRow("the release goes elsewhere") << "lost";
    }

    void aGestureWhoseReleaseNeverComesEnds()
    {
        QFETCH(QString, cut);
        ProbeRig rig;
        Probe* probe = rig.probe;
        ControlInput::press(probe, QPointF(20, 140));
        ControlInput::move(probe, QPointF(20, 110));
        ControlInput::move(probe, QPointF(20, 65));
        QVERIFY(probe->isDragging());
        QCOMPARE(probe->value, 63.5);

        QDialog dialog(&rig.window);
        if (cut == "dialog") {
            dialog.setWindowModality(Qt::WindowModal);
            dialog.resize(120, 80);
            dialog.open();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            // The release goes to the blocked window: nobody sees it.
            ControlInput::release(probe, QPointF(20, 65));
            QVERIFY(!probe->isDragging());
            dialog.accept();
            rig.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        } else if (cut == "hide") {
            probe->hide();
            QVERIFY(!probe->isDragging());
            probe->show();
        } else if (cut == "disable") {
            probe->setEnabled(false);
            QVERIFY(!probe->isDragging());
            probe->setEnabled(true);
        }
        if (cut != "lost") {
            QVERIFY(!probe->isDragging());
            QCOMPARE(probe->dragsEnded, 1);
        }

        // The next press starts a new drag from where the last one left the value.
        ControlInput::press(probe, QPointF(20, 140));
        // In the lost row none of the branches above ran, so the drag was still open at this
        // press, which has to end it before starting anew. In the other rows it had ended already
        // and the press adds nothing. Either way the count is 1.
        QCOMPARE(probe->dragsEnded, 1);
        ControlInput::move(probe, QPointF(20, 100));
        ControlInput::move(probe, QPointF(20, 0));
        // 140 points up are worth about 118.5; added to the 63.5 left by the first drag this
        // passes the top and is held at 127.
        QCOMPARE(probe->value, 127.0);
        ControlInput::release(probe, QPointF(20, 0));
        QVERIFY(!probe->isDragging());
        QCOMPARE(probe->dragsEnded, 2);
        QCOMPARE(probe->clicks, 0);
    }

    // With the platform's own double-click interval: a click waits that long before it selects.
    void aPressElsewhereWithinTheDoubleClickIntervalSettlesTheSelection_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("another knob") << "knob";
        QTest::newRow("empty space") << "space";
    }

    void aPressElsewhereWithinTheDoubleClickIntervalSettlesTheSelection()
    {
        QFETCH(QString, second);
        TestWindow window(QSize(240, 120));
        auto* row = new QHBoxLayout(&window);
        auto* a = new RotaryKnob(QStringLiteral("A"), 0, 127);
        auto* b = new RotaryKnob(QStringLiteral("B"), 0, 127);
        row->addWidget(a);
        row->addWidget(b);
        row->addStretch();
        window.showAndWait();
        QVERIFY(doubleClickInterval() >= 100);

        ControlInput::click(a, a->faceRect().center());
        // A quarter of the interval leaves the first click still waiting to see whether a second
        // follows.
        QTest::qWait(doubleClickInterval() / 4);
        if (second == "knob")
            ControlInput::click(b, b->faceRect().center());
        else
            ControlInput::click(&window, QPointF(230, 110));
        // Twice the interval gives the second knob's own waiting click time to select it, and
        // would let a late selection of the first show up.
        QTest::qWait(doubleClickInterval() * 2);
        QVERIFY(!a->isSelected());
        QCOMPARE(b->isSelected(), second == "knob");
        QCOMPARE(a->clickOutsideDetector()->isActive(), false);

        // Once selected, the next press elsewhere clears it at once, as before.
        ControlInput::click(a, a->faceRect().center());
        // Selection comes only after the interval, so this polls until it is there.
        QTRY_VERIFY(a->isSelected());
        QVERIFY(!b->isSelected());
    }
};

// Widgets need a QApplication, which this main creates in a program that uses Qt Widgets.
QTEST_MAIN(TestConsoleControl)
#include "tst_ConsoleControl.moc"
