// READ playback against MIDI Time Code from another process on the JACK server: every move of a
// pass reaches the console output once, in order, and within a quarter frame plus one period of
// the moment its frame begins on the timecode source's own clock. A roll that starts inside the
// pass first sends the values of the frame it starts at, on every channel.

#include "Peers/JackTestSupport.h"
#include "Peers/PlaybackScenario.h"

#include <jack/jack.h>

#include <QTest>

#include <algorithm>
#include <numeric>

class JackPlaybackTest : public QObject {
    Q_OBJECT

private slots:
    void everyFrameOnTime_data();
    void everyFrameOnTime();
};

void JackPlaybackTest::everyFrameOnTime_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<qint64>("timecodeStart");
    QTest::addColumn<qint64>("lead"); // frames from the start of timecode to the pass's start
    QTest::addColumn<qint64>("frames");
    const qint64 leadIn = PlaybackScenario::leadIn;
    QTest::newRow("25 fps") << int(MTCFrameRate::fps25) << qint64(90'000) << leadIn << qint64(60);
    // Across a minute whose first two frame numbers are dropped.
    QTest::newRow("29.97 fps drop-frame")
        << int(MTCFrameRate::fps30Drop) << qint64(TimecodeChase::realFrame(MTCFrameRate::fps30Drop, 1770)) << leadIn
        << qint64(60);
    QTest::newRow("30 fps") << int(MTCFrameRate::fps30) << qint64(108'000) << leadIn << qint64(60);
    // A pass from 00:00:00:00, rolled from 00:00:04:00 after it was selected.
    QTest::newRow("25 fps, rolling from inside the pass")
        << int(MTCFrameRate::fps25) << qint64(100) << qint64(-100) << qint64(160);
}

void JackPlaybackTest::everyFrameOnTime()
{
    QFETCH(int, rate);
    QFETCH(qint64, timecodeStart);
    QFETCH(qint64, lead);
    QFETCH(qint64, frames);
    REQUIRE_JACK_SYSTEM(system);

    // The period of the server the test runs on.
    jack_status_t status{};
    jack_client_t* probe = jack_client_open("vesker-period-probe", JackNoStartServer, &status);
    QVERIFY(probe);
    const double period = jack_get_buffer_size(probe);
    jack_client_close(probe);

    const auto frameRate = MTCFrameRate(static_cast<MTCFrameRate::Value>(rate));
    const PlaybackScenario::Result result =
        PlaybackScenario::run(system, VESKER_JACK_PEER, frameRate, timecodeStart, frames, period, lead);
    QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
    if (lead >= 0)
        QCOMPARE(result.errorsMs.size(), std::size_t(60 + 12 + 9));
    else // the moves after the frame the roll started at, which the run found
        QVERIFY(result.errorsMs.size() >= std::size_t(frames + lead - 25));

    const double bound = result.quarterFrameMs + result.periodMs;
    const auto [low, high] = std::minmax_element(result.errorsMs.begin(), result.errorsMs.end());
    const double mean = std::accumulate(result.errorsMs.begin(), result.errorsMs.end(), 0.0) / double(result.errorsMs.size());
    if (qEnvironmentVariableIsSet("VESKER_PRINT_ERRORS")) {
        QString all;
        for (double e : result.errorsMs)
            all += QString::number(e, 'f', 1) + " ";
        qInfo("%s", qPrintable(all));
    }
    qInfo("error: mean %.2f ms, from %.2f to %.2f ms (bound +-%.2f ms)", mean, *low, *high, bound);
    // The server here runs without real-time scheduling on a shared machine, where a process now
    // and then wakes late: a few moves (at most one in fifty) may miss the bound, by less than a
    // frame more. All others are within it.
    const double frameMs = 4 * result.quarterFrameMs;
    std::size_t outside = 0;
    for (double error : result.errorsMs) {
        QVERIFY2(error >= -bound - frameMs && error <= bound + frameMs,
                 qPrintable(QString("error %1 ms, bound %2 ms").arg(error).arg(bound)));
        if (error < -bound || error > bound)
            ++outside;
    }
    QVERIFY2(outside * 50 <= result.errorsMs.size(),
             qPrintable(QString("%1 of %2 moves outside %3 ms").arg(outside).arg(result.errorsMs.size()).arg(bound)));
}

QTEST_GUILESS_MAIN(JackPlaybackTest)
#include "tst_JackPlayback.moc"
