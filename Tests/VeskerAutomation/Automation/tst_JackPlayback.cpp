// READ playback against MIDI Time Code from another process on the JACK server: every move of a
// pass reaches the console output once, in order, and within a quarter frame plus one period of
// the moment its frame begins on the timecode source's own clock. A roll that starts inside the
// pass first sends the values of the frame it starts at, on every channel. A recall of the whole
// console arrives in order, a message at a time at a DIN cable's pace, not in bursts.

#include "Peers/JackTestSupport.h"
#include "Peers/PlaybackScenario.h"

#include <QTest>

#include <optional>

class JackPlaybackTest : public QObject {
    Q_OBJECT

private slots:
    void everyFrameOnTime_data();
    void everyFrameOnTime();
    void aRecallArrivesEvenlySpaced();
    void whatIsTakenBackNeverPlays();
    void leavingReadShowsWhatWasSent();
};

void JackPlaybackTest::everyFrameOnTime_data()
{
    PlaybackScenario::addRuns();
}

void JackPlaybackTest::everyFrameOnTime()
{
    QFETCH(int, rate);
    QFETCH(qint64, timecodeStart);
    QFETCH(qint64, lead);
    QFETCH(qint64, frames);
    REQUIRE_JACK_SYSTEM(system);

    // The period of the server the test runs on.
    const std::optional<JackTestSupport::ServerFigures> server = JackTestSupport::serverFigures();
    QVERIFY(server);
    const double period = server->periodFrames;

    const auto frameRate = MTCFrameRate(static_cast<MTCFrameRate::Value>(rate));
    // A non-realtime server on a busy machine misses cycles: what they carried is lost, and its
    // frame clock, on which the timecode runs and the recorder stamps, falls behind the real time
    // the program plays by until it catches up again. Such a run tells nothing of the program's
    // timing and is made again; a run the server kept up with is judged.
    constexpr int attempts = 4;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        JackTestSupport::XRunWatch xruns;
        const std::uint64_t skipped = system->skippedCycles();
        const PlaybackScenario::Result result = PlaybackScenario::run(system, VESKER_JACK_PEER, frameRate,
                                                                      timecodeStart, frames, period, lead);
        const QString failure = PlaybackScenario::judge(result, frames, lead);
        const long missed = xruns.xruns.load() + long(system->skippedCycles() - skipped);
        QVERIFY2(failure.isEmpty() || missed > 0, qPrintable(failure));
        if (failure.isEmpty())
            return;
        qInfo("the server missed %ld cycles (%s): once more", missed, qPrintable(failure));
    }
    QSKIP("the server missed cycles in every run: this machine is too busy to time the playback on");
}

void JackPlaybackTest::aRecallArrivesEvenlySpaced()
{
    REQUIRE_JACK_SYSTEM(system);
    const std::optional<JackTestSupport::ServerFigures> server = JackTestSupport::serverFigures();
    QVERIFY(server);
    const QString failure = PlaybackScenario::judgeSpacing(
        PlaybackScenario::runRecall(system, VESKER_JACK_PEER, server->sampleRate));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void JackPlaybackTest::whatIsTakenBackNeverPlays()
{
    REQUIRE_JACK_SYSTEM(system);
    const QString failure = PlaybackScenario::runWithdrawal(system, VESKER_JACK_PEER);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void JackPlaybackTest::leavingReadShowsWhatWasSent()
{
    REQUIRE_JACK_SYSTEM(system);
    // READ left 40 frames into a pass that moves input 1 every frame.
    const PlaybackScenario::Result result = PlaybackScenario::run(system, VESKER_JACK_PEER, MTCFrameRate::fps25, 0, 100,
                                                                  0, PlaybackScenario::leadIn, 40);
    QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
}

QTEST_GUILESS_MAIN(JackPlaybackTest)
#include "tst_JackPlayback.moc"
