/*
 * Tests two faders, a tall track and a small one, through their static geometry functions and
 * through real pointer input. The tall one works in two modes: as an editable control it puts the
 * cap under the pointer and writes at once, as a display it eases towards a read-only model value
 * and ignores the mouse. The small one moves relative to the value held when the drag began. Both
 * map a raw range of 0 to 127 onto a travel equal to the height less the cap, and both limit how
 * far a wild value may push the drawn cap. The model or store of a test is declared before the
 * widgets bound to it, so it outlives them.
 */
#include "ControlTestSupport.h"
#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/ManualSettings/MasterSectionStore.h"
#include "VeskerAutomation/Views/Controls/FaderTrackView.h"
#include "VeskerAutomation/Views/Controls/MiniFader.h"

#include "VeskerKit/Models/ChannelState.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Counts its paints.
class CountingFader : public FaderTrackView {
public:
    using FaderTrackView::FaderTrackView;
    // Starts at 0 and may be reset by a test once the first paints are over.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        FaderTrackView::paintEvent(event);
    }
};

// The binding keeps the channel's address, so the channel has to outlive any fader that uses it.
// It offers no way to write, and that makes the fader a display.
ControlBinding<double> faderOf(ChannelState& channel)
{
    return ControlBinding<double>::readOnly(&channel, &ChannelState::normalizedFader, &ChannelState::faderValueChanged);
}

// Binds one level inside the store's settings record. The three functions read it, write it and
// subscribe to changes; all hold a reference to the store, which must outlive the binding.
ControlBinding<double> levelOf(MasterSectionStore& store, int index)
{
    return ControlBinding<double>([&store, index] { return store.settings().effectsReturns.value(index).level; },
                                  [&store, index](double level) {
                                      // The store is replaced as a whole, so the write starts from
                                      // a copy of the current settings; otherwise the other
                                      // returns would lose their values.
                                      MasterSectionSettings settings = store.settings();
                                      settings.effectsReturns[index].level = level;
                                      store.setSettings(settings);
                                  },
                                  [&store](QObject* context, std::function<void()> changed) {
                                      // With context as the receiver, Qt drops the connection when
                                      // that object dies, so the callback cannot run for a
                                      // destroyed fader.
                                      return QObject::connect(&store, &MasterSectionStore::settingsChanged, context,
                                                              changed);
                                  });
}

} // namespace

class TestFaders : public QObject {
    Q_OBJECT

private slots:
    void theFaderScaleFollowsTheCalibration()
    {
        const QList<FaderTrackView::ScaleMark>& scale = FaderTrackView::scale();
        QStringList labels;
        for (const auto& mark : scale)
            labels << mark.label;
        // The marks rise from -60 to +10 and the infinity mark comes last, although it belongs at
        // the very bottom with fraction 0. Code that uses the list must not expect it to be sorted
        // by position.
        QCOMPARE(labels,
                 (QStringList{"-60", "-50", "-40", "-30", "-25", "-20", "-15", "-10", "-5", "+0", "+5", "+10", "-∞"}));
        QCOMPARE(scale.at(0).fraction, 1 / 127.0);
        // Fractions are raw values divided by 127: the 0 mark stands at raw 106, about 0.835 of
        // the travel. The small fader places its own 0 mark at the same fraction.
        QCOMPARE(scale.at(9).fraction, 106 / 127.0);
        QCOMPARE(scale.at(11).fraction, 1.0);
        QCOMPARE(scale.at(12).fraction, 0.0);

        QStringList mini;
        for (const auto& mark : MiniFader::scale())
            mini << mark.label;
        QCOMPARE(mini, (QStringList{"-30", "-20", "-10", "-5", "+0", "+5", "+10", "-∞"}));
        QCOMPARE(MiniFader::scale().at(4).fraction, 106 / 127.0);
    }

    void faderGeometry()
    {
        // The channel fader: 46 x 174, cap 16: ticks at 166, 126.5, 87, 47.5 and 8.
        QList<qreal> ticks;
        for (qreal f : FaderTrackView::Dimensions{}.tickFractions)
            ticks << FaderTrackView::lineY(f, 174, 16);
        // The cap's centre travels 174 - 16 = 158 points and starts half a cap above the bottom,
        // at 166. A quarter of the way up is 166 - 39.5 = 126.5.
        QCOMPARE(ticks, (QList<qreal>{166, 126.5, 87, 47.5, 8}));
        QCOMPARE(FaderTrackView::lineY(106 / 127.0, 174, 16), 166 - 158 * 106 / 127.0);
    }

    void pointerToRawValue_data()
    {
        QTest::addColumn<qreal>("y");
        QTest::addColumn<double>("raw");
        QTest::newRow("cap centre at the top") << qreal(8) << 127.0;
        QTest::newRow("cap centre at the bottom") << qreal(142) << 0.0;
        QTest::newRow("above the view") << qreal(-300) << 127.0;
        QTest::newRow("below the view") << qreal(900) << 0.0;
        // The travel here is 134, so raw 63.4 sits at y = 142 - 66.9, about 75.1. Getting 63.4
        // back shows that pointer positions are not rounded to whole raw steps.
        QTest::newRow("between steps") << qreal(150 - 8 - 134 * 63.4 / 127) << 63.4;
    }

    void pointerToRawValue()
    {
        QFETCH(qreal, y);
        QFETCH(double, raw);
        // The effects-return fader: 150 high, cap 16.
        QVERIFY(std::abs(FaderTrackView::rawValueAt(y, 150, 16) - raw) < 1e-9);
    }

    // The cap may be drawn up to a tenth of the travel past either end. A value slightly out of
    // range stays visible as such, a huge one cannot carry the cap far away, and NaN goes to the
    // bottom.
    void drawnFractionsStayNearTheTravel_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<qreal>("drawn");
        QTest::newRow("inside") << 0.5 << qreal(0.5);
        QTest::newRow("a little beyond") << 1.05 << qreal(1.05);
        QTest::newRow("far above") << 1e300 << qreal(1.1);
        QTest::newRow("far below") << -7.0 << qreal(-0.1);
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qreal(0);
    }

    void drawnFractionsStayNearTheTravel()
    {
        QFETCH(double, fraction);
        QFETCH(qreal, drawn);
        QCOMPARE(FaderTrackView::drawableFraction(fraction), drawn);
    }

    void anEditableFaderFollowsThePointer()
    {
        MasterSectionStore store;
        TestWindow window(QSize(80, 200));
        auto* fader = new FaderTrackView(&window);
        fader->setGeometry(10, 20, 46, 150);
        // Only the third return is bound; the check on the first one later proves that the writes
        // leave it alone.
        fader->bindEditableValue(levelOf(store, 2));
        window.showAndWait();
        QVERIFY(fader->isEditable());

        // A press anywhere (label column included) puts the cap's centre under the pointer.
        ControlInput::press(fader, QPointF(3, 8));
        QCOMPARE(store.settings().effectsReturns[2].level, 127.0);
        ControlInput::move(fader, QPointF(30, 142));
        QCOMPARE(store.settings().effectsReturns[2].level, 0.0);
        // The pointer has left the widget, but the pressed button keeps the drag going and the
        // result is held at the end of the range.
        ControlInput::move(fader, QPointF(30, -50));
        QCOMPARE(store.settings().effectsReturns[2].level, 127.0);
        ControlInput::move(fader, QPointF(30, 175));
        QCOMPARE(store.settings().effectsReturns[2].level, 0.0);
        ControlInput::move(fader, QPointF(30, 75));
        // The cap's centre runs from 8 to 142, so y = 75 is 67 points below the top of a travel of
        // 134: half of 127, or 63.5.
        QCOMPARE(store.settings().effectsReturns[2].level, (1 - 67.0 / 134) * 127);
        ControlInput::release(fader, QPointF(30, 75));
        QCOMPARE(store.settings().effectsReturns[0].level, 0.0);
        // Changing the bound value moves the cap at once.
        MasterSectionSettings settings = store.settings();
        settings.effectsReturns[2].level = 31.75;
        store.setSettings(settings);
        // 31.75 / 127 is 0.25, and it is read without any waiting: an editable fader does not
        // ease.
        QCOMPARE(fader->shownFraction(), 0.25);
    }

    void aDisplayEasesToTheModelAndIgnoresDrags()
    {
        ChannelState channel(ChannelKind::input(1), QStringLiteral("1"));
        TestWindow window(QSize(80, 200));
        auto* fader = new CountingFader(&window);
        fader->setGeometry(10, 10, 46, 174);
        fader->bindNormalizedValue(faderOf(channel));
        window.showAndWait();

        // A display has no write path, so neither the model nor the cap may react to the drag.
        ControlInput::drag(fader, QPointF(30, 100), QPointF(30, 10));
        QCOMPARE(channel.faderValue(), 0);
        QCOMPARE(fader->shownFraction(), 0.0);

        channel.setFaderValue(127);
        const double early = fader->shownFraction();
        // Straight after the change the cap must not have arrived yet; otherwise there would be no
        // easing. The lower bound rules out a jump below the travel.
        QVERIFY(early >= 0 && early < 1);
        // Keeps the event loop running until the animation has reached the target.
        QTRY_COMPARE(fader->shownFraction(), 1.0);
        QCOMPARE(fader->normalizedValue(), 1.0);
    }

    void aBurstOfMovesRepaintsOnlyTheFaderOncePerFrame()
    {
        ChannelState channel(ChannelKind::input(1), QStringLiteral("1"));
        TestWindow window(QSize(120, 200));
        auto* fader = new CountingFader(&window);
        auto* neighbour = new CountingFader(&window);
        fader->setGeometry(10, 10, 46, 174);
        neighbour->setGeometry(60, 10, 46, 174);
        fader->bindNormalizedValue(faderOf(channel));
        window.showAndWait();
        // Lets the paints caused by showing the window finish, so that the counters start from a
        // quiet state.
        QTest::qWait(50);
        fader->paints = neighbour->paints = 0;

        QElapsedTimer clock;
        clock.start();
        // The loop never returns to the event loop, so the 1000 changes pile up before any of them
        // can be painted. The last one is 999 % 128 = 103, so the fader has somewhere to move.
        for (int i = 0; i < 1000; ++i)
            channel.setFaderValue(i % 128);
        QTest::qWait(150);
        const qint64 elapsed = clock.elapsed();
        QVERIFY(fader->paints >= 1);
        // Allows one paint per 16 ms and two extra: 150 ms gives 9 + 2 = 11. The limit uses the
        // measured time, so a slow machine gets a larger allowance.
        QVERIFY2(fader->paints <= elapsed / 16 + 2, qPrintable(QString::number(fader->paints)));
        // The neighbour starts only 4 points to the right of the fader, so an update of the whole
        // window or of too wide an area would show up here.
        QCOMPARE(neighbour->paints, 0);
    }

    // The travel is 52 points, so one point is worth 127 / 52, about 2.44. Moving up is a negative
    // dy. Results are kept within 0 to 127, even when the start value was outside, and half a
    // point still counts.
    void aMiniFaderMovesByDrag_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<qreal>("dy");
        QTest::addColumn<double>("written");
        QTest::newRow("one point up") << 0.0 << qreal(-1) << 127 / 52.0;
        QTest::newRow("the whole travel") << 0.0 << qreal(-52) << 127.0;
        QTest::newRow("beyond the top") << 100.0 << qreal(-400) << 127.0;
        QTest::newRow("beyond the bottom") << 100.0 << qreal(400) << 0.0;
        QTest::newRow("from outside the range") << 300.0 << qreal(-1) << 127.0;
        QTest::newRow("from below the range") << -300.0 << qreal(10) << 0.0;
        QTest::newRow("unrounded") << 10.0 << qreal(-0.5) << 10 + 127 / 104.0;
    }

    void aMiniFaderMovesByDrag()
    {
        QFETCH(double, start);
        QFETCH(qreal, dy);
        QFETCH(double, written);
        QCOMPARE(MiniFader::dragValue(start, dy, 0, 127, {}), written);
    }

    void aMiniFaderCapStandsOnItsEnds()
    {
        const MiniFader::Dimensions d;
        // At the lowest value the cap's lower edge touches the bottom, and at the highest its
        // upper edge touches the top, so no part of it leaves the view within the range.
        QCOMPARE(MiniFader::capCentreY(0, 0, 127, d) + d.capHeight / 2, d.height);
        QCOMPARE(MiniFader::capCentreY(127, 0, 127, d) - d.capHeight / 2, 0.0);
        QCOMPARE(MiniFader::capCentreY(1e300, 0, 127, d), FaderTrackView::lineY(1.1, d.height, d.capHeight));
        // With a range of -10 to 10 the value -5 lies at 5 / 20 = 0.25, so the lower limit has to
        // be subtracted first.
        QCOMPARE(MiniFader::capCentreY(-5, -10, 10, d), FaderTrackView::lineY(0.25, d.height, d.capHeight));
    }

    void aDrivenMiniFader()
    {
        ManualChannelSettingsBox box;
        int reports = 0;
        TestWindow window(QSize(80, 120));
        auto* level = new MiniFader(QStringLiteral("LEVEL"), 0, 127, {}, &window);
        level->setGeometry(10, 10, 40, level->sizeHint().height());
        level->bindValue(
            ControlBinding<double>::field(&box, &ManualChannelSettings::monitorFaderLevel).then([&] { ++reports; }));
        window.showAndWait();
        // The fader's drawing is 27 wide and centred in a widget 40 wide, so it begins at 6.5.
        const qreal left = (40 - 27) / 2.0;

        // A click changes nothing; a drag from the scale column moves the cap.
        ControlInput::click(level, QPointF(left + 3, 50));
        QCOMPARE(reports, 0);
        ControlInput::drag(level, QPointF(left + 3, 50), QPointF(left + 3, 24), 2);
        // 26 points up is half of the 52 point travel, which takes the level from 0 to 63.5. Two
        // steps give two reports.
        QCOMPARE(box.monitorFaderLevel(), 63.5);
        QCOMPARE(reports, 2);
        // Past the top and back: the value leaves 127 only below where it reached it.
        ControlInput::press(level, QPointF(left + 20, 40));
        ControlInput::move(level, QPointF(left + 20, -20));
        QCOMPARE(box.monitorFaderLevel(), 127.0);
        // Moves are measured from the press at y = 40 with the level at 63.5. At y = 14 that is 26
        // points up, exactly 127, so the overshoot has not been stored. At y = 15 the level is one
        // point lower, about 124.6.
        ControlInput::move(level, QPointF(left + 20, 14));
        QCOMPARE(box.monitorFaderLevel(), 127.0);
        ControlInput::move(level, QPointF(left + 20, 15));
        QCOMPARE(box.monitorFaderLevel(), 127 - 127 / 52.0);
        ControlInput::release(level, QPointF(left + 20, 15));
        // The wheel is not the mini fader's.
        ControlInput::wheel(level, QPointF(left + 20, 30), QPoint(0, 120));
        // The fader leaves the event unhandled, so Qt passes it on to the parent window.
        QCOMPARE(window.wheelEventsSeen, 1);
    }

    void renders()
    {
        VESKER_RENDER_STEP_ONLY();
        ChannelState heard(ChannelKind::input(1), QStringLiteral("1"));
        ChannelState silent(ChannelKind::input(2), QStringLiteral("2"));
        heard.setFaderValue(106);
        MasterSectionStore store;
        MasterSectionSettings settings;
        settings.effectsReturns[0].level = 63.4;
        // This level and the -1000 below lie far outside the range, so the picture also shows the
        // caps at their drawing limits.
        settings.effectsReturns[1].level = 400;
        store.setSettings(settings);
        ManualChannelSettingsBox box;
        box.setMonitorFaderLevel(91);
        ManualChannelSettingsBox beyond;
        beyond.setMonitorFaderLevel(-1000);

        QWidget panel;
        panel.setAutoFillBackground(true);
        auto* row = new QHBoxLayout(&panel);
        row->setContentsMargins(6, 8, 6, 8);
        // Adding the fader to the row makes the panel its owner, so the returned pointer can be
        // used for binding without any cleanup.
        auto addFader = [&](const QColor& tint, int height) {
            auto* fader = new FaderTrackView;
            fader->setFixedSize(46, height);
            fader->setAccentTint(tint);
            row->addWidget(fader, 0, Qt::AlignTop);
            return fader;
        };
        addFader(QColor(230, 230, 230), 174)->bindNormalizedValue(faderOf(heard));
        FaderTrackView* faded = addFader(QColor(224, 85, 63), 174);
        faded->bindNormalizedValue(faderOf(silent));
        // Fades the whole second fader, so the picture shows a dimmed one next to a normal one.
        faded->setOpacity(0.35);
        addFader(QColor::fromRgbF(0.92f, 0.92f, 0.92f), 150)->bindEditableValue(levelOf(store, 0));
        addFader(QColor::fromRgbF(0.92f, 0.92f, 0.92f), 150)->bindEditableValue(levelOf(store, 1));
        for (ManualChannelSettingsBox* each : {&box, &beyond}) {
            auto* mini = new MiniFader(QStringLiteral("LEVEL"), 0, 127);
            mini->bindValue(ControlBinding<double>::field(each, &ManualChannelSettings::monitorFaderLevel));
            row->addWidget(mini, 0, Qt::AlignTop);
        }
        panel.resize(panel.sizeHint());
        QCOMPARE(renderScreenshots(&panel, QStringLiteral("faders")).size(), 4);
    }
};

QTEST_MAIN(TestFaders)
#include "tst_Faders.moc"
