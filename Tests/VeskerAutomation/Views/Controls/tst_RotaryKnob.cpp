/*
 * Covers a rotary knob in two layers: the arithmetic of its travel and texts as data tables, then
 * the widget under real mouse and wheel input. A drag, a wheel turn or a double click becomes a
 * new value through the travel and is written through the binding, and the knob redraws from the
 * bound value. A single click selects the knob once the double click interval has passed, and only
 * a selected knob takes the wheel, anywhere in its window. Selection ends with a click outside the
 * face or when the knob is hidden. The tests therefore depend on a short interval set before the
 * first of them runs.
 */
#include "ControlTestSupport.h"
#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerAutomation/Appearance/ColorHex.h"
#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/Views/Controls/ClickOutsideDetector.h"
#include "VeskerAutomation/Views/Controls/ControlText.h"
#include "VeskerAutomation/Views/Controls/KnobTravel.h"
#include "VeskerAutomation/Views/Controls/RotaryKnob.h"
#include "VeskerAutomation/Views/Controls/ScrollWheelCapture.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// Stands for a damaged value; the travel has to turn it into a definite position.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The order is low end, high end, logarithmic, centre detent; the helper keeps the two flags from
// being confused in the tables.
KnobTravel linear(double lo, double hi, bool detent = false)
{
    return {lo, hi, false, detent};
}
KnobTravel logarithmic(double lo, double hi, bool detent = false)
{
    return {lo, hi, true, detent};
}

// A plain value with a change signal, for knobs bound outside any record.
class Level : public QObject {
    Q_OBJECT

public:
    double value() const { return value_; }
    void setValue(double value)
    {
        // Counted before the comparison, so a write of an unchanged value is still seen although
        // it emits no signal. The double click test relies on this.
        ++writes;
        if (value == value_)
            return;
        value_ = value;
        emit valueChanged();
    }
    int writes = 0;

signals:
    void valueChanged();

private:
    double value_ = 0;
};

ControlBinding<double> bindingTo(Level& level)
{
    return ControlBinding<double>::property(&level, &Level::value, &Level::setValue, &Level::valueChanged);
}

// Two knobs side by side in a shown window, each bound to its own level.
struct KnobRig {
    TestWindow window{QSize(200, 120)};
    Level first;
    Level second;
    RotaryKnob* a;
    RotaryKnob* b;

    explicit KnobRig(double lo = 0, double hi = 127)
    {
        auto* row = new QHBoxLayout(&window);
        a = new RotaryKnob(QStringLiteral("A"), lo, hi, {});
        b = new RotaryKnob(QStringLiteral("B"), lo, hi, {});
        row->addWidget(a);
        row->addWidget(b);
        // The stretch takes the spare width, which keeps the knobs to the left and leaves empty
        // window space around (190, 110) for the tests to click on.
        row->addStretch();
        a->bindValue(bindingTo(first));
        b->bindValue(bindingTo(second));
        window.showAndWait();
    }
};

// The result is in the knob's own coordinates, as the input helpers expect for events sent to that
// knob.
QPointF faceCentre(RotaryKnob* knob)
{
    return knob->faceRect().center();
}

} // namespace

// Lets the data tables store a travel in a QVariant. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(KnobTravel)

class TestRotaryKnob : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots. The waits of 200 ms further down are longer
    // than the 120 ms set here, so a selection still pending from a click would have happened by
    // their end.
    void initTestCase()
    {
        // Clicks are told from double clicks by this interval; keep the tests quick.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(120);
    }

    // A logarithmic position is log(value / lo) / log(hi / lo), so the square root of 400 * 13000,
    // about 2280, is the middle. Zero and negative values have no logarithm and must land at 0, as
    // NaN does on the linear scale. Anything out of range stops at the nearer end.
    void positionOfAValue_data()
    {
        QTest::addColumn<bool>("log");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("fraction");
        QTest::newRow("linear lo") << false << -15.0 << 15.0 << -15.0 << 0.0;
        QTest::newRow("linear centre") << false << -15.0 << 15.0 << 0.0 << 0.5;
        QTest::newRow("linear hi") << false << -15.0 << 15.0 << 15.0 << 1.0;
        QTest::newRow("below the range") << false << 0.0 << 127.0 << -400.0 << 0.0;
        QTest::newRow("far above") << false << 0.0 << 127.0 << 1e300 << 1.0;
        QTest::newRow("NaN") << false << 0.0 << 127.0 << notANumber << 0.0;
        QTest::newRow("log lo") << true << 400.0 << 13000.0 << 400.0 << 0.0;
        QTest::newRow("log hi") << true << 400.0 << 13000.0 << 13000.0 << 1.0;
        QTest::newRow("log below lo") << true << 400.0 << 13000.0 << 100.0 << 0.0;
        QTest::newRow("log zero") << true << 40.0 << 1300.0 << 0.0 << 0.0;
        QTest::newRow("log negative") << true << 40.0 << 1300.0 << -5.0 << 0.0;
        QTest::newRow("log above") << true << 40.0 << 1300.0 << 1e9 << 1.0;
        QTest::newRow("log geometric centre") << true << 400.0 << 13000.0 << std::sqrt(400.0 * 13000.0) << 0.5;
    }

    void positionOfAValue()
    {
        QFETCH(bool, log);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, value);
        QFETCH(double, fraction);
        const KnobTravel travel{lo, hi, log, false};
        QCOMPARE(travel.fraction(value), fraction);
        // The pointer sweeps 270 degrees with straight up in the middle: fraction 0 is -135, 0.5
        // is 0 and 1 is 135.
        QCOMPARE(travel.angle(value), -135 + 270 * fraction);
    }

    // 150 points of movement cover the whole range, and up is negative. On -15 to 15 one point is
    // 0.2, so 3.5 points give 0.7, which the detent pulls to 0, while 3.75 points give 0.75, which
    // stays.
    void dragSteps_data()
    {
        QTest::addColumn<KnobTravel>("travel");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("dy");
        QTest::addColumn<double>("written");
        QTest::newRow("150 up from lo reaches hi") << linear(0, 127) << 0.0 << -150.0 << 127.0;
        QTest::newRow("further up stays at hi") << linear(0, 127) << 0.0 << -400.0 << 127.0;
        QTest::newRow("75 down from hi is the centre") << linear(-1, 1) << 1.0 << 75.0 << 0.0;
        QTest::newRow("below lo stays at lo") << linear(0, 127) << 10.0 << 500.0 << 0.0;
        QTest::newRow("one point") << linear(0, 150) << 0.0 << -1.0 << 1.0;
        QTest::newRow("detent snaps 0.7 to 0") << linear(-15, 15, true) << 0.0 << -3.5 << 0.0;
        QTest::newRow("detent keeps 0.75") << linear(-15, 15, true) << 0.0 << -3.75 << 0.75;
        QTest::newRow("no detent keeps 0.7") << linear(-15, 15) << 0.0 << -3.5 << 0.7;
        // With dy = 0 nothing moves, yet the value is written inside the range: the start is
        // clamped before the distance is added.
        QTest::newRow("start above the range comes back") << linear(0, 127) << 900.0 << 0.0 << 127.0;
        QTest::newRow("start below the range comes back") << linear(0, 127) << -900.0 << 0.0 << 0.0;
        QTest::newRow("log from lo to hi") << logarithmic(400, 13000) << 400.0 << -150.0 << 13000.0;
        QTest::newRow("log halfway is the geometric centre")
            << logarithmic(400, 13000) << 400.0 << -75.0 << std::sqrt(400.0 * 13000.0);
        // The detent uses the middle of the values, (400 + 13000) / 2 = 6700, and not the middle
        // of the travel near 2280. 6600 is close enough to snap.
        QTest::newRow("log detent is the arithmetic centre")
            << logarithmic(400, 13000, true) << 6600.0 << 0.0 << 6700.0;
    }

    void dragSteps()
    {
        QFETCH(KnobTravel, travel);
        QFETCH(double, start);
        QFETCH(double, dy);
        QFETCH(double, written);
        const double value = travel.dragValue(start, dy);
        // The tolerance grows with the expected value, since a logarithmic result near 13000
        // carries a larger rounding error, and it never falls below 1e-9, so an expected 0 works
        // too.
        QVERIFY2(std::abs(value - written) < 1e-9 * std::max(1.0, std::abs(written)),
                 qPrintable(QString::number(value, 'g', 17)));
    }

    // 300 units sweep the range, so 3 units are 1 % of it. A value of 1e300 is first brought back
    // to 127 and then lowered, giving 125.73. In the detent row -0.06 + 0.02 = -0.04, which is
    // near enough to the centre to become 0.
    void wheelSteps_data()
    {
        QTest::addColumn<KnobTravel>("travel");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("written");
        QTest::newRow("3 units are 1 %") << linear(0, 100) << 50.0 << 3.0 << 51.0;
        QTest::newRow("negative lowers") << linear(0, 100) << 50.0 << -3.0 << 49.0;
        QTest::newRow("300 sweep the range") << linear(0, 127) << 0.0 << 300.0 << 127.0;
        QTest::newRow("held at hi") << linear(0, 127) << 127.0 << 30.0 << 127.0;
        QTest::newRow("out of range comes back") << linear(0, 127) << 1e300 << -3.0 << 127.0 * 0.99;
        QTest::newRow("detent") << linear(-1, 1, true) << -0.06 << 3.0 << 0.0;
        // A delta of 0 still goes through the logarithm and back, which must not shift the value.
        QTest::newRow("log near lo") << logarithmic(40, 1300) << 40.0 << 0.0 << 40.0;
    }

    void wheelSteps()
    {
        QFETCH(KnobTravel, travel);
        QFETCH(double, value);
        QFETCH(double, delta);
        QFETCH(double, written);
        QVERIFY(std::abs(travel.scrollValue(value, delta) - written) < 1e-9);
    }

    // A logarithmic knob returns to the geometric centre, the middle of its travel, and a linear
    // one to the plain average, such as (-67 - 25) / 2 = -46. A detent does not change the result.
    void doubleClickWritesTheCentre_data()
    {
        QTest::addColumn<KnobTravel>("travel");
        QTest::addColumn<double>("centre");
        QTest::newRow("HM FREQ") << logarithmic(400, 13000) << 2280.350850198276;
        QTest::newRow("LM FREQ") << logarithmic(40, 1300) << 228.03508501982759;
        QTest::newRow("pan") << linear(-1, 1) << 0.0;
        QTest::newRow("pan with detent") << linear(-1, 1, true) << 0.0;
        QTest::newRow("MIC") << linear(-67, -25) << -46.0;
        QTest::newRow("level") << linear(0, 127) << 63.5;
        QTest::newRow("oscillator") << linear(0, 5) << 2.5;
    }

    void doubleClickWritesTheCentre()
    {
        QFETCH(KnobTravel, travel);
        QFETCH(double, centre);
        QVERIFY(std::abs(travel.centreValue() - centre) < 1e-9);
    }

    // Two rules side by side. The position text clamps to the range and rounds halves up, so 2.5
    // becomes 3 and NaN becomes 0. The plain text follows C formatting: 2.5 becomes 2, -0.3 keeps
    // its sign as -0, and nothing is clamped.
    void texts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("plain");
        QTest::newRow("lo") << 0.0 << "0"
                            << "0";
        QTest::newRow("hi") << 127.0 << "127"
                            << "127";
        QTest::newRow("centre goes up") << 63.5 << "64"
                                        << "64";
        QTest::newRow("half rounds to even") << 2.5 << "3"
                                             << "2";
        QTest::newRow("minus zero") << -0.3 << "0"
                                    << "-0";
        QTest::newRow("far above") << 1e300 << "127" << ControlText::fixed(1e300, 0);
        QTest::newRow("far below") << -1e300 << "0" << ControlText::fixed(-1e300, 0);
        QTest::newRow("NaN") << notANumber << "0"
                             << "nan";
    }

    void texts()
    {
        QFETCH(double, value);
        QFETCH(QString, position);
        QFETCH(QString, plain);
        QCOMPARE(linear(0, 127).positionText(value), position);
        QCOMPARE(KnobTravel::defaultValueText(value), plain);
    }

    void cFormattingWhateverTheLocale()
    {
        QCOMPARE(ControlText::fixed(2200 / 1000.0, 1), QStringLiteral("2.2"));
        // 0.25 is stored exactly, so this is a true tie and goes to the even digit.
        QCOMPARE(ControlText::fixed(0.25, 1), QStringLiteral("0.2"));
        // The number is written out in full, 301 digits without an exponent, so callers must not
        // assume a short text.
        QCOMPARE(ControlText::fixed(1e300, 0).size(), 301);
        // Unlike fixed, this rounds a half away from zero.
        QCOMPARE(ControlText::rounded(-2.5), QStringLiteral("-3"));
    }

    // Below 0.03 on either side the text is C. Otherwise the value times 100 is cut off, not
    // rounded: 0.29 * 100 is a little under 29 as a double, so it reads R28. Values from outside
    // the range, infinities included, stop at 100, and NaN counts as centre.
    void panTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("centre") << 0.0 << "C";
        QTest::newRow("just inside the centre") << 0.0299 << "C";
        QTest::newRow("just inside the centre, left") << -0.0299 << "C";
        QTest::newRow("R3") << 0.03 << "R3";
        QTest::newRow("L3") << -0.03 << "L3";
        QTest::newRow("L50") << -0.5 << "L50";
        QTest::newRow("R100") << 1.0 << "R100";
        QTest::newRow("L100") << -1.0 << "L100";
        QTest::newRow("L99") << -0.999 << "L99";
        QTest::newRow("truncated in double precision") << 0.29 << "R28";
        QTest::newRow("far right from a file") << 1e300 << "R100";
        QTest::newRow("far left from a file") << -1e300 << "L100";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "R100";
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "L100";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "C";
    }

    void panTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ControlText::pan(value), text);
    }

    void elevenTicksEvery27Degrees()
    {
        QList<double> angles;
        for (int i = 0; i < KnobTravel::tickCount; ++i)
            angles << KnobTravel::tickAngle(i);
        // Eleven ticks leave ten gaps, and 10 * 27 = 270 fills the whole sweep from end to end.
        QCOMPARE(angles, (QList<double>{-135, -108, -81, -54, -27, 0, 27, 54, 81, 108, 135}));
    }

    void theKnobShowsItsBindingAndFormatter()
    {
        ManualChannelSettingsBox box;
        RotaryKnob freq(QStringLiteral("HM FREQ"), 400, 13000,
                        {.logarithmic = true, .valueFormatter = [](double v) {
                             // The unit is chosen from the unrounded value, so 999.6 would read
                             // 1000 and not 1.0K.
                             return v < 1000 ? ControlText::fixed(v, 0) : ControlText::fixed(v / 1000, 1) + u'K';
                         }});
        freq.bindValue(ControlBinding<double>::field(&box, &ManualChannelSettings::eqHiMidFreq));
        QCOMPARE(freq.valueText(), QStringLiteral("2.2K"));
        box.setEqHiMidFreq(999.4);
        QCOMPARE(freq.valueText(), QStringLiteral("999"));

        RotaryKnob mic(QStringLiteral("MIC"), -67, -25, {.showsPositionScale = true});
        mic.bindValue(ControlBinding<double>::field(&box, &ManualChannelSettings::micTrim));
        // No value between -67 and -25 prints as 0; the text is the place in the travel, not the
        // bound value.
        QCOMPARE(mic.valueText(), QStringLiteral("0"));
        RotaryKnob unbound(QStringLiteral("X"), 0, 127, {});
        // A knob without a binding still has to give a text, so it must not need a value source.
        QCOMPARE(unbound.valueText(), QStringLiteral("0"));
        QCOMPARE(unbound.focusPolicy(), Qt::NoFocus);
    }

    void aDragWritesEveryStepFromItsStart()
    {
        // With a range of 150 one point of drag is exactly one unit, which makes the numbers below
        // readable as distances.
        KnobRig rig(0, 150);
        const QPointF c = faceCentre(rig.a);
        ControlInput::press(rig.a, c);
        ControlInput::move(rig.a, c + QPointF(0, -30));
        QCOMPARE(rig.first.value(), 30.0);
        // Horizontal movement is ignored; a write from elsewhere is replaced by the next step.
        rig.first.setValue(100);
        ControlInput::move(rig.a, c + QPointF(40, -60));
        // The pointer is 60 points above the press, so the result is 60. Had the step been added
        // to the 100 written in between, it would be 130.
        QCOMPARE(rig.first.value(), 60.0);
        ControlInput::move(rig.a, c + QPointF(0, -400));
        QCOMPARE(rig.first.value(), 150.0);
        ControlInput::release(rig.a, c + QPointF(0, -400));
        // The next drag measures from the value it starts at.
        ControlInput::drag(rig.a, c, c + QPointF(0, 15));
        // The overshoot to 400 is forgotten: the new drag starts from the clamped 150 and goes
        // down 15.
        QCOMPARE(rig.first.value(), 135.0);
        // A drag selects nothing.
        QTest::qWait(200);
        QVERIFY(!rig.a->isSelected());
    }

    void aClickSelectsAndTheWheelTurnsOnlyTheSelectedKnob()
    {
        KnobRig rig(0, 100);
        rig.first.setValue(50);
        const QPointF c = faceCentre(rig.a);

        // Unselected: the wheel goes on to the window (it would scroll).
        ControlInput::wheel(rig.a, c, QPoint(0, 120));
        QCOMPARE(rig.window.wheelEventsSeen, 1);
        QCOMPARE(rig.first.value(), 50.0);
        QVERIFY(!rig.a->scrollWheelCapture()->isActive());

        ControlInput::click(rig.a, c);
        // Selection waits until a second click can no longer follow, so the test has to poll for
        // it.
        QTRY_VERIFY(rig.a->isSelected());
        QVERIFY(rig.a->scrollWheelCapture()->isActive());
        QVERIFY(rig.a->clickOutsideDetector()->isActive());

        // One notch is three wheel lines: 1 % of the travel. Anywhere in the window.
        ControlInput::wheel(rig.b, faceCentre(rig.b), QPoint(0, 120));
        QCOMPARE(rig.first.value(), 51.0);
        QCOMPARE(rig.second.value(), 0.0);
        QCOMPARE(rig.window.wheelEventsSeen, 1);
        // A precise device's points.
        ControlInput::wheel(&rig.window, QPointF(190, 110), QPoint(0, -120), QPoint(0, -30));
        // The pixel distance of -30 is used and not the angle: 30 of 300 units is 10 % of the
        // range, so 51 drops to 41.
        QCOMPARE(rig.first.value(), 41.0);

        // A click on the other knob moves the selection there.
        ControlInput::click(rig.b, faceCentre(rig.b));
        // Losing the selection happens at once with the press outside, so this is checked
        // directly, while the other knob's selection has to be waited for.
        QVERIFY(!rig.a->isSelected());
        QTRY_VERIFY(rig.b->isSelected());
        QVERIFY(!rig.a->scrollWheelCapture()->isActive());
        ControlInput::wheel(rig.a, c, QPoint(0, 120));
        QCOMPARE(rig.first.value(), 41.0);
        QCOMPARE(rig.second.value(), 1.0);

        // A click on empty window space clears it; the wheel scrolls again.
        ControlInput::click(&rig.window, QPointF(190, 110));
        QVERIFY(!rig.b->isSelected());
        ControlInput::wheel(rig.b, faceCentre(rig.b), QPoint(0, 120));
        QCOMPARE(rig.window.wheelEventsSeen, 2);
        QCOMPARE(rig.second.value(), 1.0);
    }

    void theCornersOfTheFaceTakeNoClick()
    {
        KnobRig rig;
        const QRectF face = rig.a->faceRect();
        // One point in from the corner is inside the face's rectangle but outside its round shape.
        const QPointF corner = face.topLeft() + QPointF(1, 1);
        ControlInput::click(rig.a, corner);
        QTest::qWait(200);
        QVERIFY(!rig.a->isSelected());

        ControlInput::click(rig.a, face.center());
        QTRY_VERIFY(rig.a->isSelected());
        ControlInput::click(rig.a, corner);
        QTest::qWait(200);
        // The corner is inert both ways: it does not select, and since it lies within the guarded
        // rectangle it does not count as a click outside either.
        QVERIFY(rig.a->isSelected());
        // The caption lies outside the face: a click there deselects.
        ControlInput::click(rig.a, QPointF(face.center().x(), face.bottom() + 4));
        QVERIFY(!rig.a->isSelected());
    }

    void aDoubleClickResetsWithoutSelecting()
    {
        KnobRig rig(-1, 1);
        rig.first.setValue(0.8);
        const QPointF c = faceCentre(rig.a);
        ControlInput::click(rig.a, c);
        ControlInput::click(rig.a, c);
        // The reset is there right after the second click, without waiting for the interval to run
        // out.
        QCOMPARE(rig.first.value(), 0.0);
        // Gives a selection wrongly left over from the first click time to appear. It also
        // separates the clicks below from this pair, so they form a double click of their own.
        QTest::qWait(200);
        QVERIFY(!rig.a->isSelected());

        // A double click on a knob that stands at its centre still writes once.
        const int writes = rig.first.writes;
        ControlInput::click(rig.a, c);
        ControlInput::click(rig.a, c);
        // Exactly one write: the first click of the pair must not write, and the second must do so
        // even though the value is already at the centre.
        QCOMPARE(rig.first.writes, writes + 1);
    }

    void aHiddenKnobLetsGoOfTheWheel()
    {
        KnobRig rig;
        ControlInput::click(rig.a, faceCentre(rig.a));
        QTRY_VERIFY(rig.a->isSelected());
        // If the capture stayed active, a knob nobody can see would go on taking the wheel from
        // the whole window.
        rig.a->hide();
        QVERIFY(!rig.a->isSelected());
        QVERIFY(!rig.a->scrollWheelCapture()->isActive());
        ControlInput::wheel(rig.b, faceCentre(rig.b), QPoint(0, 120));
        QCOMPARE(rig.window.wheelEventsSeen, 1);
        QCOMPARE(rig.first.value(), 0.0);
    }

    void aValueOutsideTheRangeStaysUntilMoved()
    {
        KnobRig rig;
        rig.first.setValue(500);
        // The pointer is drawn at the end of the scale while the bound value stays at 500; showing
        // a value never corrects it.
        QCOMPARE(rig.a->travel().angle(rig.a->value()), 135.0);
        QCOMPARE(rig.first.value(), 500.0);
        ControlInput::click(rig.a, faceCentre(rig.a));
        QTRY_VERIFY(rig.a->isSelected());
        QCOMPARE(rig.first.value(), 500.0);
        ControlInput::wheel(rig.a, faceCentre(rig.a), QPoint(0, -120));
        // The first real movement clamps 500 to 127 and then takes off 1 %, which is 1.27.
        QCOMPARE(rig.first.value(), 127.0 - 1.27);
    }

    void theBindingReportsEveryWriteAfterIt()
    {
        ManualChannelSettingsBox box;
        int reports = 0;
        double seenAtReport = 0;
        TestWindow window;
        RotaryKnob& pan = *new RotaryKnob(QStringLiteral("PAN"), -1, 1, {.hasCenterDetent = true}, &window);
        // The callback reads the box again, so it also proves that the value was stored before the
        // report.
        pan.bindValue(ControlBinding<double>::field(&box, &ManualChannelSettings::monitorPan).then([&] {
            ++reports;
            seenAtReport = box.monitorPan();
        }));
        QSignalSpy changed(&box, &ManualChannelSettingsBox::monitorPanChanged);
        window.showAndWait();
        const QPointF c = pan.faceRect().center();
        ControlInput::drag(&pan, c, c + QPointF(0, -30), 3);
        // 30 of 150 points on a range of 2 is 0.4. The three steps pass about 0.13 and 0.27, too
        // far from the centre for the detent to catch them.
        QCOMPARE(box.monitorPan(), 0.4);
        QCOMPARE(seenAtReport, 0.4);
        QCOMPARE(reports, 3);
        QCOMPARE(changed.count(), 3);
        // A write of the same value still reports; the box stays quiet.
        ControlInput::drag(&pan, c, c + QPointF(0, 200), 1);
        ControlInput::drag(&pan, c, c + QPointF(0, 200), 1);
        QCOMPARE(box.monitorPan(), -1.0);
        // The first drag goes down to -1 and the second writes -1 again. Each makes a report, 3 +
        // 2 = 5, but only the first changes the box, 3 + 1 = 4.
        QCOMPARE(reports, 5);
        QCOMPARE(changed.count(), 4);
    }

    void theValueRedrawsOverTheCachedFace()
    {
        RotaryKnob knob(QStringLiteral("AUX"), 0, 127, {});
        Level level;
        knob.bindValue(bindingTo(level));
        // There is no layout here, so the knob needs a size of its own before it can be drawn.
        knob.resize(knob.sizeHint());
        const QImage before = renderWidget(&knob);
        level.setValue(127);
        const QImage after = renderWidget(&knob);
        QVERIFY(before != after);
        // Drawing the same value again must give the same picture, so nothing of an earlier value
        // may have been left in the cached face.
        QCOMPARE(renderWidget(&knob), after);
    }

    void renders()
    {
        VESKER_RENDER_STEP_ONLY();
        // Declared before the panel, so the levels outlive the knobs bound to them.
        Level values[6];
        QWidget panel;
        panel.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&panel);
        column->setContentsMargins(6, 8, 6, 10);
        column->setSpacing(4);
        auto* row = new QHBoxLayout;
        column->addLayout(row);
        struct Sample {
            const char* label;
            double lo, hi, value;
            RotaryKnob::Options options;
        };
        // The pan value of 1e300 and the first aux value of -20 are out of range on purpose, to
        // show the pointer resting at either end.
        const Sample samples[] = {
            {"MIC", -67, -25, -46, {.tint = colorFromHex("ED0707"), .showsPositionScale = true}},
            {"10K", -15, 15, 6, {.polarized = true, .tint = colorFromHex("D59E4C")}},
            {"HM FREQ", 400, 13000, 2280.35, {.tint = colorFromHex("67775D"), .logarithmic = true}},
            {"PAN", -1, 1, 1e300, {.tint = colorFromHex("3D71A8"), .hasCenterDetent = true}},
            {"AUX 1", 0, 127, -20, {.tint = colorFromHex("ACA18E")}},
            {"PHONES CUE LEVEL", 0, 127, 127, {.tint = QColor::fromRgbF(0.5f, 0.5f, 0.5f)}},
        };
        RotaryKnob* first = nullptr;
        for (int i = 0; i < 6; ++i) {
            auto* knob = new RotaryKnob(QString::fromLatin1(samples[i].label), samples[i].lo, samples[i].hi,
                                        samples[i].options);
            values[i].setValue(samples[i].value);
            knob->bindValue(bindingTo(values[i]));
            // The last knob gets 37 points instead of 66, so its long caption has to cope with
            // very little room.
            knob->setFixedWidth(i == 5 ? 37 : 66);
            row->addWidget(knob);
            if (!first)
                first = knob;
        }
        // Sets the selection directly, so the picture contains the selected look without a click
        // and its delay.
        first->setSelected(true);
        panel.resize(panel.sizeHint());
        QCOMPARE(renderScreenshots(&panel, QStringLiteral("rotary-knobs")).size(), 4);
    }
};

// Both the test class and the Level helper use Q_OBJECT inside this source, so the moc output has
// to be included after them.
QTEST_MAIN(TestRotaryKnob)
#include "tst_RotaryKnob.moc"
