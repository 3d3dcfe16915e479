#include "VeskerKit/MIDI/TimecodeChase.h"

#include <QTest>

namespace {

constexpr std::uint64_t t0 = 5'000'000'000;

std::uint64_t frameNs(MTCFrameRate rate)
{
    return std::uint64_t(1e9 / TimecodeChase::realFramesPerSecond(rate));
}

// What the decoder gives for the cycle that began at `frame`: two frames on, counted.
TimecodePosition completed(MTCFrameRate rate, std::int64_t frame)
{
    return TimecodePosition(rate, frame + 2);
}

std::int64_t frameAt(TimecodeChase& chase, std::uint64_t ns)
{
    return chase.at(ns)->position.totalFrames();
}

} // namespace

class TimecodeChaseTest : public QObject {
    Q_OBJECT

private slots:
    void runsBetweenUpdates_data();
    void runsBetweenUpdates();
    void neverBackwardsButOnAStepBack();
    void readingAhead();
    void fullFrames();
    void aStopFrameAheadHoldsOnlyWithinAFrame_data();
    void aStopFrameAheadHoldsOnlyWithinAFrame();
    void dropFrameCounting();
};

void TimecodeChaseTest::runsBetweenUpdates_data()
{
    QTest::addColumn<int>("rate");
    QTest::newRow("24") << int(MTCFrameRate::fps24);
    QTest::newRow("25") << int(MTCFrameRate::fps25);
    QTest::newRow("29.97 drop") << int(MTCFrameRate::fps30Drop);
    QTest::newRow("30") << int(MTCFrameRate::fps30);
}

void TimecodeChaseTest::runsBetweenUpdates()
{
    QFETCH(int, rate);
    const MTCFrameRate r(static_cast<MTCFrameRate::Value>(rate));
    const std::uint64_t frame = frameNs(r);
    TimecodeChase chase;
    QVERIFY(!chase.at(t0));

    // Piece 7 of the cycle of frame 100 marks 101 3/4.
    chase.received(completed(r, 100), t0);
    auto reading = chase.at(t0);
    QVERIFY(reading);
    QCOMPARE(reading->position.totalFrames(), 101);
    QCOMPARE(reading->position.frameRate, r);
    QVERIFY(qAbs(reading->fraction - 0.75) < 1e-6);
    QVERIFY(reading->nsToNextFrame);
    QVERIFY(qAbs(double(*reading->nsToNextFrame) - double(frame) / 4) < 2);
    QCOMPARE(frameAt(chase, t0 + frame / 4 + 1), 102);
    QCOMPARE(frameAt(chase, t0 + frame + frame / 4 + 1), 103);
    // A stalled recorder: held two frames past the last completed position.
    QCOMPARE(frameAt(chase, t0 + 10 * frame), 104);
    QVERIFY(!chase.at(t0 + 11 * frame)->nsToNextFrame);

    // The next cycle continues from where it marks.
    TimecodeChase next;
    next.received(completed(r, 100), t0);
    next.received(completed(r, 102), t0 + 2 * frame);
    QCOMPARE(frameAt(next, t0 + 2 * frame + frame / 4 + 1), 104);
}

void TimecodeChaseTest::neverBackwardsButOnAStepBack()
{
    const MTCFrameRate r = MTCFrameRate::fps25;
    const std::uint64_t frame = frameNs(r);
    TimecodeChase chase;
    chase.received(completed(r, 100), t0);
    QCOMPARE(frameAt(chase, t0 + 2 * frame), 103); // 103.75
    // The next cycle is stamped a little after the moment it is read (as JACK stamps): its mark
    // lies behind what was read already, and the position holds.
    chase.received(completed(r, 102), t0 + 2 * frame + frame / 2);
    auto held = chase.at(t0 + 2 * frame);
    QCOMPARE(held->position.totalFrames(), 103);
    QVERIFY(held->fraction >= 0.75 - 1e-6);
    QCOMPARE(frameAt(chase, t0 + 2 * frame + frame / 2 + frame / 4 + 1), 104);

    // A real step back goes back.
    chase.received(completed(r, 50), t0 + 3 * frame);
    QCOMPARE(frameAt(chase, t0 + 3 * frame), 51);

    // So does a change of rate.
    chase.received(completed(MTCFrameRate::fps24, 40), t0 + 4 * frame);
    QCOMPARE(chase.at(t0 + 4 * frame)->position.frameRate, MTCFrameRate(MTCFrameRate::fps24));
    QCOMPARE(frameAt(chase, t0 + 4 * frame), 41);
}

void TimecodeChaseTest::readingAhead()
{
    const MTCFrameRate r = MTCFrameRate::fps25;
    const std::uint64_t frame = frameNs(r);
    TimecodeChase chase;
    chase.received(completed(r, 100), t0); // 101.75 at t0
    // Ahead: where it will stand, with the time to its next frame, and when each frame begins.
    const auto ahead = chase.at(t0, 2 * frame); // 103.75
    QCOMPARE(ahead->position.totalFrames(), 103);
    QVERIFY(ahead->nsToNextFrame && *ahead->nsToNextFrame <= frame / 4 + 1);
    QCOMPARE(chase.startOf(102).value(), t0 + frame / 4);
    // Reading ahead holds back no reading of now (102.25), which still never goes back.
    QCOMPARE(frameAt(chase, t0 + frame / 2), 102);
    QCOMPARE(frameAt(chase, t0), 102);
    // Ahead, the two frames it may run past the last update count from now.
    QCOMPARE(chase.at(t0 + 10 * frame, frame)->position.totalFrames(), 105);
    // A held position has no frame starts.
    chase.located(TimecodePosition(r, 300), t0 + 11 * frame);
    QVERIFY(!chase.startOf(301));
    QCOMPARE(chase.at(t0 + 11 * frame, frame)->position.totalFrames(), 300);
}

void TimecodeChaseTest::fullFrames()
{
    const MTCFrameRate r = MTCFrameRate::fps25;
    const std::uint64_t frame = frameNs(r);

    // Parked: a full frame is where it stands, and it does not run.
    TimecodeChase parked;
    parked.located(TimecodePosition(r, 0, 0, 4, 0), t0);
    QCOMPARE(frameAt(parked, t0), 100);
    QCOMPARE(frameAt(parked, t0 + 10 * frame), 100);
    QVERIFY(!parked.at(t0)->nsToNextFrame);

    // Rolling: the stop's full frame a frame back holds the position where it is.
    TimecodeChase stopping;
    stopping.received(completed(r, 100), t0);
    QCOMPARE(frameAt(stopping, t0 + frame), 102);
    stopping.located(TimecodePosition(r, 101), t0 + frame);
    QCOMPARE(frameAt(stopping, t0 + frame), 102);
    QCOMPARE(frameAt(stopping, t0 + 5 * frame), 102);
    // A second one of the same spot changes nothing either.
    stopping.located(TimecodePosition(r, 101), t0 + 6 * frame);
    QCOMPARE(frameAt(stopping, t0 + 6 * frame), 102);

    // A locate elsewhere, back or ahead, goes there.
    TimecodeChase locating;
    locating.received(completed(r, 100), t0);
    locating.located(TimecodePosition(r, 20), t0 + frame);
    QCOMPARE(frameAt(locating, t0 + frame), 20);
    locating.located(TimecodePosition(r, 5000), t0 + 2 * frame);
    QCOMPARE(frameAt(locating, t0 + 2 * frame), 5000);
    // Rolling again from there.
    locating.received(completed(r, 5000), t0 + 4 * frame);
    QCOMPARE(frameAt(locating, t0 + 4 * frame + frame / 4 + 1), 5002);
}

void TimecodeChaseTest::aStopFrameAheadHoldsOnlyWithinAFrame_data()
{
    QTest::addColumn<int>("ahead");   // whole frames past the running position's frame
    QTest::addColumn<double>("into"); // how far into its frame the running position is
    QTest::addColumn<bool>("held");
    for (const double into : {0.25, 0.75}) {
        const QString at = QStringLiteral(", %1 into the frame").arg(into);
        QTest::newRow(qPrintable("the same frame" + at)) << 0 << into << true;
        QTest::newRow(qPrintable("1 frame ahead" + at)) << 1 << into << true;
        QTest::newRow(qPrintable("2 frames ahead" + at)) << 2 << into << false;
        QTest::newRow(qPrintable("3 frames ahead" + at)) << 3 << into << false;
    }
}

// A recorder's stop sends the frame where it stopped, which may run a little ahead of the chase;
// one further ahead is a locate.
void TimecodeChaseTest::aStopFrameAheadHoldsOnlyWithinAFrame()
{
    QFETCH(int, ahead);
    QFETCH(double, into);
    QFETCH(bool, held);
    const MTCFrameRate r = MTCFrameRate::fps25;
    const std::uint64_t frame = frameNs(r);

    TimecodeChase chase;
    chase.received(completed(r, 100), t0);
    // The cycle's last piece marks 101 3/4: frame 102 begins a quarter frame later.
    const std::uint64_t now = t0 + frame / 4 + std::uint64_t(into * double(frame));
    QCOMPARE(frameAt(chase, now), 102);
    chase.located(TimecodePosition(r, 102 + ahead), now);
    QCOMPARE(frameAt(chase, now), held ? 102 : 102 + ahead);
    // Held, it stays; located, it waits there for timecode.
    QCOMPARE(frameAt(chase, now + 5 * frame), held ? 102 : 102 + ahead);
}

void TimecodeChaseTest::dropFrameCounting()
{
    const MTCFrameRate df = MTCFrameRate::fps30Drop;
    // 00:00:59:29 is followed by 00:01:00:02; every tenth minute keeps its 00 and 01.
    QCOMPARE(TimecodeChase::realFrame(df, 1799), 1799);
    QCOMPARE(TimecodeChase::realFrame(df, 1802), 1800);
    QCOMPARE(TimecodeChase::totalFramesOfReal(df, 1800), 1802);
    QCOMPARE(TimecodeChase::totalFramesOfReal(df, 17982), 18000);
    for (std::int64_t real = 0; real < 40'000; ++real)
        QCOMPARE(TimecodeChase::realFrame(df, TimecodeChase::totalFramesOfReal(df, real)), real);
    QCOMPARE(TimecodeChase::totalFramesOfReal(MTCFrameRate::fps25, 1800), 1800);

    // Running over the minute: from the cycle of 00:00:59:28 straight into 00:01:00:02.
    const std::uint64_t frame = frameNs(df);
    TimecodeChase chase;
    chase.received(TimecodePosition(df, 0, 0, 59, 28).totalFrames() + 2 == 1800 ? TimecodePosition(df, 0, 1, 0, 0)
                                                                                : TimecodePosition(),
                   t0);
    QCOMPARE(chase.at(t0)->position, TimecodePosition(df, 0, 0, 59, 29));
    QCOMPARE(chase.at(t0 + frame / 4 + 1)->position, TimecodePosition(df, 0, 1, 0, 2));
    QCOMPARE(chase.at(t0 + frame + frame / 4 + 1)->position, TimecodePosition(df, 0, 1, 0, 3));
}

QTEST_GUILESS_MAIN(TimecodeChaseTest)
#include "tst_TimecodeChase.moc"
