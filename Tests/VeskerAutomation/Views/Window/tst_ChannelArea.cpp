/*
 * Checks the channel area's layout, scrolling and painting at three levels: the layout figures as
 * plain numbers, a sideways scroller on a bare document, and the whole window on the virtual MIDI
 * system. Wheel events are sent the way the platform sends them, so that they pass from a strip to
 * the scrollers around it. Animated moves are waited for, while immediate ones are compared at
 * once. Tests that change the shared palette put the dark one back for those that follow.
 */
#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerAutomation/Appearance/Palette.h"
#include "VeskerAutomation/Views/Controls/CachedScrollBar.h"
#include "VeskerAutomation/Views/Strips/ScribbleFocusCoordinator.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"
#include "VeskerAutomation/Views/Window/ChannelAreaView.h"
#include "VeskerAutomation/Views/Window/ContentView.h"
#include "VeskerAutomation/Views/Window/HorizontalOnlyScrollView.h"
#include "VeskerAutomation/Views/Window/HorizontalScrollController.h"
#include "VeskerAutomation/Views/Window/VerticalOnlyScrollView.h"

#include <QHash>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

// A sideways scroller over a document of a given width, seen `visible` wide.
struct Scroller {
    // The area is built on the controller's address, so `controller` is declared first and
    // destroyed last.
    Scroller(int documentWidth, int visible) : area(&controller)
    {
        auto* document = new QWidget;
        document->resize(documentWidth, 100);
        area.setWidget(document);
        // Without a bar the viewport keeps the full size, and the furthest position is the
        // document's width less `visible`: 3000 - 700 = 2300.
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.resize(visible, 100);
        area.show();
        QApplication::processEvents();
    }
    int x() const { return area.horizontalScrollBar()->value(); }

    HorizontalScrollController controller;
    HorizontalOnlyScrollView area;
};

// Over the middle of `target`, spontaneous as the platform's are: only those travel on to the
// parents that did not take them.
void wheel(QWidget* target, QPoint pixels, QPoint angle)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false, Qt::MouseEventNotSynthesized);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event); // sendEvent would clear the flag
}

// How often each widget under a top-level one was painted.
class PaintCounter final : public QObject {
public:
    // Watches the widgets that exist now, at any depth, but not `top` itself nor children made
    // later.
    explicit PaintCounter(QWidget* top)
    {
        for (QWidget* widget : top->findChildren<QWidget*>())
            widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        // The event goes on to the widget, which paints as usual.
        return false;
    }
    QHash<QObject*, int> paints;
};

} // namespace

class TestChannelArea : public QObject {
    Q_OBJECT

private slots:
    // A theme change or a new size updates every widget at once. Qt paints an opaque widget of
    // those apart from the rest, and its children then once more with the rest.
    void aFullRepaintPaintsEachWidgetOnce_data()
    {
        QTest::addColumn<bool>("light");
        QTest::newRow("dark") << false;
        QTest::newRow("light") << true;
    }
    void aFullRepaintPaintsEachWidgetOnce()
    {
        // update() merely marks a widget, so the marks set on the whole tree are served together
        // in the next paint. The counter then names the classes of widgets that were painted more
        // than once.
        QFETCH(bool, light);
        ViewPalette::apply(light ? Palette::light() : Palette::dark());
        WindowRig rig;
        ChannelAreaView view(*rig.app, rig.window->content()->allInputsScrollController(),
                             rig.window->content()->scribbleFocus());
        view.resize(1500, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Lets the first paints of the new window pass before counting starts.
        QApplication::processEvents();

        PaintCounter counter(&view);
        for (QWidget* widget : view.findChildren<QWidget*>())
            widget->update();
        view.update();
        QTRY_VERIFY(counter.paints.value(view.upperStrips().first()) > 0);
        // The wait above ends at the first paint of one strip; this pass lets a second paint of
        // any widget arrive and be counted.
        QApplication::processEvents();
        // Put back before the last checks, since one that fails returns from the test and would
        // leave the light palette to the next.
        ViewPalette::apply(Palette::dark());
        QStringList twice;
        for (auto it = counter.paints.cbegin(); it != counter.paints.cend(); ++it)
            if (it.value() > 1)
                twice << QString::fromLatin1(it.key()->metaObject()->className());
        twice.removeDuplicates();
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QStringLiteral(", "))));
        // An exact count, because a fader that was not painted at all would pass the check above.
        QCOMPARE(counter.paints.value(view.inputFaders().first()), 1);
    }

    // The expected figures follow from the area's size. Of the width, 3 go to the separator and
    // 684 to the master column: 1200 - 687 = 513 for the scroller. Of the height, 314 go to what
    // lies below the upper sections: 700 - 314 = 386. The master section is 20 lower than those,
    // 366, and a row is 78 for each input: 32 * 78 = 2496.
    void theAreasFiguresFollowItsSize_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("scroller");
        QTest::addColumn<int>("master");
        QTest::newRow("1200 x 700") << QSize(1200, 700) << 32 << 386 << 2496 << 513 << 366;
        QTest::newRow("H 394") << QSize(1200, 394) << 32 << 80 << 2496 << 513 << 60;
        // 350 - 314 would leave 36, but the upper sections do not go below 80.
        QTest::newRow("H 350") << QSize(1200, 350) << 32 << 80 << 2496 << 513 << 60;
        QTest::newRow("W 900") << QSize(900, 700) << 32 << 386 << 2496 << 213 << 366;
        // 880 - 687 would leave 193; the scroller keeps at least 200.
        QTest::newRow("W 880") << QSize(880, 700) << 32 << 386 << 2496 << 200 << 366;
        QTest::newRow("24 inputs") << QSize(1200, 700) << 24 << 386 << 1872 << 513 << 366;
        QTest::newRow("U 55 gives 40") << QSize(1200, 369) << 32 << 80 << 2496 << 513 << 60;
        // Tall enough for the whole upper sections: no scroll bar.
        QTest::newRow("H 1700") << QSize(1200, 1700) << 32 << 1386 << 2496 << 513 << 1366;
    }

    // Checks the figures as numbers first, then builds a view of the same size and compares the
    // geometry of its parts with them.
    void theAreasFiguresFollowItsSize()
    {
        QFETCH(QSize, area);
        QFETCH(int, inputs);
        QFETCH(int, upper);
        QFETCH(int, row);
        QFETCH(int, scroller);
        QFETCH(int, master);
        const ChannelAreaView::Metrics m = ChannelAreaView::metrics(area, inputs);
        QCOMPARE(m.upperHeight, upper);
        QCOMPARE(m.inputRowWidth, row);
        QCOMPARE(m.scrollerWidth, scroller);
        QCOMPARE(m.masterSectionHeight, master);

        // The views stand where the figures say.
        WindowRig rig;
        // The model's size is set before the view is made, so the view is built with 24 inputs.
        if (inputs == 24)
            rig.app->consoleModel->setModelSize(ConsoleModel::ModelSize::ch24);
        // A view apart from the window's own, so that it can take any size; it borrows the
        // window's scroll controller and focus coordinator, and the rig must outlive it.
        ChannelAreaView view(*rig.app, rig.window->content()->allInputsScrollController(),
                             rig.window->content()->scribbleFocus());
        view.resize(area);
        view.show();
        QApplication::processEvents();
        // The upper sections' bar, where they do not fit, stands between the strips and the
        // separator.
        const int bar = view.upperScrollBar()->isVisibleTo(&view) ? view.upperScrollBar()->width() : 0;
        // The bar must show exactly when a strip is higher than the room for the upper sections.
        QCOMPARE(bar > 0, view.upperStrips().first()->height() > upper);
        // The bar's width is taken from the input scroller, not from the master column, which
        // stays where it is.
        QCOMPARE(view.inputScroller()->geometry(), QRect(0, 0, scroller - bar, area.height()));
        QCOMPARE(view.inputScroller()->widget()->size(), QSize(row, upper + 52 + 244));
        QCOMPARE(view.upperScroller()->geometry(), QRect(0, 0, row, upper));
        QCOMPARE(view.masterColumn()->geometry(), QRect(scroller + 3, 0, 684, master + 20 + 52 + 244));
        QCOMPARE(view.masterSectionFrame()->size(), QSize(684, master));
        // Bottom-aligned in its frame.
        QCOMPARE(view.masterSection()->geometry().bottom(), master - 1);
        int shown = 0;
        // There are 32 strips whatever the model's size. With 24 inputs the last eight are hidden
        // but still keep their places, so the geometry is checked for them too.
        for (int i = 0; i < 32; ++i) {
            shown += view.upperStrips().at(i)->isVisibleTo(&view);
            QCOMPARE(view.upperStrips().at(i)->geometry(), QRect(78 * i, 0, 78, view.upperStrips().at(i)->height()));
            QCOMPARE(view.inputScribbleBars().at(i)->geometry(), QRect(78 * i, upper, 78, 52));
            QCOMPARE(view.inputFaders().at(i)->geometry(), QRect(78 * i, upper + 52, 78, 244));
        }
        QCOMPARE(shown, inputs);
        // Nine master strips of 76 fill the column's 684. A bypass cell of 64 leaves 6 on either
        // side of its strip, and the faders start at master + 72, below the gap of 20 and the bars
        // of 52.
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(view.masterScribbleBars().at(i)->geometry(), QRect(76 * i, master + 20, 76, 52));
            QCOMPARE(view.masterFaders().at(i)->geometry(), QRect(76 * i, master + 72, 76, 244));
            QCOMPARE(view.bypassCells().at(i)->geometry().left(), 76 * i + 6);
            QCOMPARE(view.bypassCells().at(i)->width(), 64);
        }
    }

    void scrollingIsHeldToTheDocument_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("expected");
        QTest::newRow("below 0") << 100 << -50 << 0;
        QTest::newRow("inside") << 0 << 500 << 500;
        QTest::newRow("beyond the end") << 0 << 5000 << 2300;
    }

    void scrollingIsHeldToTheDocument()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, expected);
        Scroller s(3000, 700);
        // The same move is made twice from the same start, at once and then animated; the animated
        // one reaches its end later, so it is waited for.
        s.controller.scroll(from, false);
        s.controller.scroll(to, false);
        QCOMPARE(s.x(), expected);
        s.controller.scroll(from, false);
        s.controller.scroll(to, true);
        QTRY_COMPARE(s.x(), expected);
    }

    // The document is narrower than the view, so the range is 0 to 0 and neither the controller
    // nor the wheel can move it.
    void aNarrowDocumentStaysAtZero()
    {
        Scroller s(500, 700);
        s.controller.scroll(300, false);
        QCOMPARE(s.x(), 0);
        wheel(s.area.viewport(), QPoint(0, -30), QPoint(0, -120));
        QCOMPARE(s.x(), 0);
    }

    // The span runs from 780 to 858 and the view is 700 wide. From 0 its right edge is brought in:
    // 858 - 700 = 158. At 780 the view reaches 1480 and the span fits, so nothing moves. At 800
    // its left edge is cut off, and the view goes back to 780.
    void revealScrollsOnlyAsFarAsNeeded_data()
    {
        QTest::addColumn<int>("visibleX");
        QTest::addColumn<int>("expected");
        QTest::newRow("span right of the view") << 0 << 158;
        QTest::newRow("span in view") << 780 << 780;
        QTest::newRow("span left of the view") << 800 << 780;
    }

    void revealScrollsOnlyAsFarAsNeeded()
    {
        QFETCH(int, visibleX);
        QFETCH(int, expected);
        Scroller s(3000, 700);
        s.controller.scroll(visibleX, false);
        s.controller.reveal(780, 78, false);
        QCOMPARE(s.x(), expected);
    }

    // The controller may outlive its scroll area: it then reports no view and position 0, and
    // calls to scroll do nothing.
    void aGoneScrollAreaIsLeftAlone()
    {
        HorizontalScrollController controller;
        {
            HorizontalOnlyScrollView area(&controller);
            QCOMPARE(controller.scrollView(), &area);
        }
        QVERIFY(!controller.scrollView());
        controller.scroll(100, true);
        controller.reveal(10, 78, true);
        QCOMPARE(controller.visibleX(), 0);
    }

    void everyWheelMovesTheStripsSideways_data()
    {
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("expected");
        // A negative delta moves towards the end: -3 takes the strips from 0 to 3. Where there are
        // pixels they count, not the angle.
        QTest::newRow("vertical towards the end") << QPoint(0, -3) << QPoint(0, -24) << 0 << 3;
        QTest::newRow("vertical towards the start at 0") << QPoint(0, 3) << QPoint(0, 24) << 0 << 0;
        // With both directions present x decides: 100 - 5 = 95, and the 40 downwards are dropped.
        QTest::newRow("diagonal uses x") << QPoint(5, -40) << QPoint(40, -320) << 100 << 95;
        // No pixels, as from a plain mouse wheel: an angle of 120 is one notch, and the distance
        // comes from the notches.
        QTest::newRow("a wheel notch") << QPoint() << QPoint(0, -120) << 0 << HorizontalOnlyScrollView::pixelsPerNotch;
        QTest::newRow("two notches back")
            << QPoint() << QPoint(0, 240) << 500 << 500 - 2 * HorizontalOnlyScrollView::pixelsPerNotch;
    }

    void everyWheelMovesTheStripsSideways()
    {
        QFETCH(QPoint, pixels);
        QFETCH(QPoint, angle);
        QFETCH(int, from);
        QFETCH(int, expected);
        Scroller s(3000, 700);
        s.controller.scroll(from, false);
        wheel(s.area.viewport(), pixels, angle);
        QCOMPARE(s.x(), expected);
        QCOMPARE(s.area.verticalScrollBar()->value(), 0);
    }

    void theUpperSectionsKeepVerticalGestures_data()
    {
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<int>("upperY");
        QTest::addColumn<int>("stripsX");
        // The larger of the two distances picks the scroller: 5 beats 2, so the sections move by 5
        // and the strips stay at 100. With the values swapped the strips go to 105 instead.
        QTest::newRow("mostly vertical") << QPoint(2, -5) << 5 << 100;
        QTest::newRow("mostly sideways") << QPoint(-5, 2) << 0 << 105;
        QTest::newRow("a tie is vertical") << QPoint(3, -3) << 3 << 100;
        // At the top a vertical gesture upwards still stays here.
        QTest::newRow("vertical at the top") << QPoint(0, 10) << 0 << 100;
    }

    void theUpperSectionsKeepVerticalGestures()
    {
        QFETCH(QPoint, pixels);
        QFETCH(int, upperY);
        QFETCH(int, stripsX);
        WindowRig rig;
        QVERIFY(rig.showWindow());
        ChannelAreaView* area = rig.window->content()->channelArea();
        HorizontalScrollController& controller = rig.window->content()->allInputsScrollController();
        // Starts away from 0, so that a sideways move in either direction would show.
        controller.scroll(100, false);
        QWidget* strip = area->upperStrips().at(3);
        // Sent to a strip, so the event has to climb through the upper scroller, which takes it or
        // lets it pass on to the strips' scroller.
        wheel(strip, pixels, pixels * 8);
        QCOMPARE(area->upperScroller()->verticalScrollBar()->value(), upperY);
        QCOMPARE(controller.visibleX(), stripsX);
    }

    // The first frames on a 1366 x 768 and a 1920 x 1080 screen.
    void theUpperSectionsShowTheirScrollBarWhenTheyDoNotFit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1206 x 608") << QSize(1206, 608);
        QTest::newRow("1760 x 920") << QSize(1760, 920);
    }

    void theUpperSectionsShowTheirScrollBarWhenTheyDoNotFit()
    {
        QFETCH(QSize, size);
        WindowRig rig;
        QVERIFY(rig.showWindow());
        rig.window->resize(size);
        QTRY_COMPARE(rig.window->size(), size);
        QApplication::processEvents();
        ChannelAreaView* area = rig.window->content()->channelArea();
        // Two bars are involved: the visible one beside the strips, and the scroller's own, which
        // holds the position. They have to agree in range and value, whichever of them is moved.
        QScrollBar* bar = area->upperScrollBar();
        QScrollBar* inner = area->upperScroller()->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY(inner->maximum() > 0);

        // Beside the visible strips, left of the master column, as high as the upper sections.
        const QRect inArea(bar->mapTo(area, QPoint(0, 0)), bar->size());
        QVERIFY(bar->width() > 0);
        QCOMPARE(inArea.top(), 0);
        QCOMPARE(inArea.height(), area->upperScroller()->height());
        // The input scroller gives up the bar's width, so the bar begins where the scroller ends.
        QCOMPARE(inArea.left(), area->inputScroller()->width());
        QVERIFY(inArea.right() < area->masterColumn()->x() - ChannelAreaView::separatorWidth);
        QCOMPARE(bar->maximum(), inner->maximum());
        QCOMPARE(bar->maximum(), area->upperStrips().first()->height() - area->upperScroller()->height());

        // The wheel over a strip still scrolls the sections, and the bar follows; the bar moves them.
        wheel(area->upperStrips().at(2), QPoint(0, -30), QPoint(0, -240));
        QCOMPARE(inner->value(), 30);
        QCOMPARE(bar->value(), 30);
        bar->setValue(bar->maximum());
        QCOMPARE(inner->value(), inner->maximum());
        const QString name = QStringLiteral("upper-sections-scrolled-%1").arg(size.width());
        QCOMPARE(renderScreenshots(rig.window.get(), name).size(), 4);
    }

    // A plain QScrollArea scrolls to the widget that Tab moves to. Here the focus must reach the
    // field at 2500, far outside the 700 in view, while the position stays at 0.
    void tabDoesNotScrollTheStrips()
    {
        HorizontalScrollController controller;
        HorizontalOnlyScrollView area(&controller);
        auto* document = new QWidget;
        document->resize(3000, 60);
        auto* first = new QLineEdit(document);
        first->setGeometry(10, 10, 60, 20);
        auto* far = new QLineEdit(document);
        far->setGeometry(2500, 10, 60, 20);
        area.setWidget(document);
        area.resize(700, 80);
        area.show();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QTRY_VERIFY(far->hasFocus());
        QCOMPARE(area.horizontalScrollBar()->value(), 0);
    }

    void tabIntoAnInputRevealsItsStrip()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        ContentView* content = rig.window->content();
        HorizontalScrollController& controller = content->allInputsScrollController();
        const int visible = content->channelArea()->inputScroller()->viewport()->width();
        content->scribbleFocus().advance(QStringLiteral("input-16"), true);
        QCOMPARE(content->scribbleFocus().editingID(), std::optional<QString>(QStringLiteral("input-17")));
        // Input 17 is the strip at index 16: it starts at 16 * 78 = 1248 and ends at 1326. It lies
        // right of the view, so it is revealed by its right edge.
        QTRY_COMPARE(controller.visibleX(), 1326 - visible);
        // From the last input to the stereo channel: no scrolling.
        controller.scroll(0, false);
        content->scribbleFocus().advance(QStringLiteral("input-32"), true);
        QCOMPARE(content->scribbleFocus().editingID(), std::optional<QString>(QStringLiteral("stereo")));
        // Waits longer than an animation lasts, so a scroll that was wrongly started would have
        // moved the strips by now.
        QTest::qWait(HorizontalScrollController::animationMs + 50);
        QCOMPARE(controller.visibleX(), 0);
    }

    void theArrowsPageByAStripAndItsSpacing()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        ContentView* content = rig.window->content();
        HorizontalScrollController& controller = content->allInputsScrollController();
        // The key goes to the window's handle and not to a chosen widget, so it is handled as a
        // key typed into the window is.
        QTest::keyClick(rig.window->windowHandle(), Qt::Key_Right);
        // A page is 84, the 78 of a strip and 6 more.
        QTRY_COMPARE(controller.visibleX(), 84);
        controller.scroll(0, false);
        QTest::keyClick(rig.window->windowHandle(), Qt::Key_Left);
        // Nothing should happen at the start of the row, so there is no change to wait for, just a
        // short time in which a wrong one would show.
        QTest::qWait(50);
        QCOMPARE(controller.visibleX(), 0);
        QScrollBar* bar = content->channelArea()->inputScroller()->horizontalScrollBar();
        // Only 10 are left here, less than a page, so the step ends at the maximum.
        controller.scroll(bar->maximum() - 10, false);
        QTest::keyClick(rig.window->windowHandle(), Qt::Key_Right);
        QTRY_COMPARE(controller.visibleX(), bar->maximum());
        QCOMPARE(bar->maximum(), 2496 - content->channelArea()->inputScroller()->viewport()->width());
    }

    // The kept drawing of the upper sections' bar is the style's own and follows what it shows.
    void theScrollBarsKeptDrawingIsTheStylesOwn_data()
    {
        QTest::addColumn<bool>("light");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("dark 1x") << false << 1.0;
        QTest::newRow("dark 2x") << false << 2.0;
        QTest::newRow("light 1x") << true << 1.0;
        QTest::newRow("light 2x") << true << 2.0;
    }

    // Compares the kept drawing with a plain QScrollBar in the same state, pixel for pixel, and
    // counts how often it was built.
    void theScrollBarsKeptDrawingIsTheStylesOwn()
    {
        QFETCH(bool, light);
        QFETCH(qreal, ratio);
        ViewPalette::apply(light ? Palette::light() : Palette::dark());
        CachedScrollBar kept(Qt::Vertical);
        QScrollBar plain(Qt::Vertical);
        // Both get the same range, page and size, so that a difference in the pictures can come
        // only from the way they are drawn.
        for (QScrollBar* bar : {static_cast<QScrollBar*>(&kept), &plain}) {
            bar->setRange(0, 400);
            bar->setPageStep(200);
            bar->resize(14, 600);
        }
        QCOMPARE(renderWidget(&kept, ratio), renderWidget(&plain, ratio));
        // The second picture must come from the kept drawing: the count stays at 1.
        QCOMPARE(renderWidget(&kept, ratio), renderWidget(&plain, ratio));
        QCOMPARE(kept.builds(), 1);
        // A new value moves the handle, so the kept drawing is out of date and is built once more;
        // the change of palette below does the same.
        kept.setValue(300);
        plain.setValue(300);
        QCOMPARE(renderWidget(&kept, ratio), renderWidget(&plain, ratio));
        QCOMPARE(kept.builds(), 2);
        ViewPalette::apply(light ? Palette::dark() : Palette::light());
        QCOMPARE(renderWidget(&kept, ratio), renderWidget(&plain, ratio));
        QCOMPARE(kept.builds(), 3);
        ViewPalette::apply(Palette::dark());
    }
};

VESKER_WINDOW_TEST_MAIN(TestChannelArea)
#include "tst_ChannelArea.moc"
