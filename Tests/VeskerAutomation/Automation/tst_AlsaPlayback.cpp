// READ playback against MIDI Time Code from another process on the ALSA sequencer: every move of
// a pass reaches the console output once, in order, and within a quarter frame plus what the
// sequencer's scheduling adds of the moment its frame begins on the timecode source's clock.
// The timecode peer schedules its quarter frames on a sequencer queue of its own; the recording
// peer has what reaches it stamped by the sequencer. Times are microseconds of the monotonic
// clock.

#include "Peers/AlsaTestSupport.h"
#include "Peers/PlaybackScenario.h"

#include <QTest>

#include <algorithm>

class AlsaPlaybackTest : public QObject {
    Q_OBJECT

private slots:
    void everyFrameOnTime_data();
    void everyFrameOnTime();
    void aRecallArrivesEvenlySpaced();
    void whatIsTakenBackNeverPlays();
};

void AlsaPlaybackTest::everyFrameOnTime_data()
{
    PlaybackScenario::addRuns();
}

void AlsaPlaybackTest::everyFrameOnTime()
{
    QFETCH(int, rate);
    QFETCH(qint64, timecodeStart);
    QFETCH(qint64, lead);
    QFETCH(qint64, frames);
    REQUIRE_ALSA_SEQUENCER(system);
    // What the sequencer's scheduling adds (a queue's timer, the threads its events wake, the
    // output's pacing), measured in the machine of scripts/test.sh --alsa: moves come 2.3 ms
    // after their frame in the median, 5.7 ms at the 90th percentile.
    const double schedulingMicroseconds = 5'000;
    const auto frameRate = MTCFrameRate(static_cast<MTCFrameRate::Value>(rate));
    const PlaybackScenario::Result result = PlaybackScenario::run(system, VESKER_ALSA_PEER, frameRate, timecodeStart,
                                                                  frames, schedulingMicroseconds, lead);
    const QString failure = PlaybackScenario::judge(result, frames, lead,
                                                    AlsaTestSupport::onEmulatedMachine() ? 20 : 50);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void AlsaPlaybackTest::aRecallArrivesEvenlySpaced()
{
    REQUIRE_ALSA_SEQUENCER(system);
    // The emulated machine stalls now and then for tens of milliseconds: what was due meanwhile
    // comes together. Its clock can also step back: a message received after another then bears
    // an earlier stamp, and such a run tells nothing of the pacing; it is made again.
    QString failure;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const PlaybackScenario::Spacing spacing = PlaybackScenario::runRecall(system, VESKER_ALSA_PEER, 1e6);
        failure = PlaybackScenario::judgeSpacing(spacing, AlsaTestSupport::onEmulatedMachine() ? 4 : 10);
        const bool clockSteppedBack = spacing.failure.isEmpty()
                                      && std::any_of(spacing.gapsMs.begin(), spacing.gapsMs.end(),
                                                     [](double gap) { return gap < 0; });
        if (failure.isEmpty() || !clockSteppedBack)
            break;
        qInfo("the recorder's clock stepped back during the run: once more");
    }
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void AlsaPlaybackTest::whatIsTakenBackNeverPlays()
{
    REQUIRE_ALSA_SEQUENCER(system);
    const QString failure = PlaybackScenario::runWithdrawal(system, VESKER_ALSA_PEER);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_GUILESS_MAIN(AlsaPlaybackTest)
#include "tst_AlsaPlayback.moc"
