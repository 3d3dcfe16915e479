/*
 * Checks how MTCClock turns incoming timecode into a position and a running state. Quarter frames
 * or a full frame go through a virtual source, and the results reach the clock's properties when
 * MainQueue is drained. A complete quarter-frame cycle sets the position and starts the clock,
 * while a full frame sets the position alone. Uptime is injected, so the tests move time by hand
 * and decide when the watchdog sees silence.
 */
#include "MIDITestSupport.h"
#include "TimecodeTestSupport.h"

#include "PlatformMIDI/VirtualSystem.h"
#include "VeskerKit/MIDI/MTCClock.h"
#include "VeskerKit/MIDI/MainQueue.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using PlatformMIDI::EndpointRef;
using PlatformMIDI::VirtualSystem;
using Words = std::vector<std::uint32_t>;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Uptime is in nanoseconds, so this is 1000 s.
constexpr std::uint64_t startUptime = 1'000'000'000'000;

Words quarterFrameWords(std::initializer_list<std::uint8_t> dataBytes)
{
    Words words;
    // The data byte sits in bits 8 to 15, after the 0xF1 status: 0x72 becomes 0x10F17200.
    for (std::uint8_t b : dataBytes)
        words.push_back(0x10F10000u | std::uint32_t(b) << 8);
    return words;
}

// The high nibble numbers the piece, 0 to 7, and the low nibble is its value. All time fields are
// 0 here; the last value, 2, holds rate code 1 (25 fps) in bits 1 and 2 and the hour's top bit in
// bit 0.
const Words zeroAt25 = quarterFrameWords({0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x72});

// Takes the SysEx content from 0x7F on, without the 0xF0 and 0xF7 framing bytes.
Words fullFrame(const Bytes& bytes)
{
    return sysExWords(bytes);
}

// The clock reads uptime through a lambda that captures this, so a Rig must stay where it was
// built. As the clock is declared after uptime and system, it is destroyed before them.
struct Rig {
    std::shared_ptr<VirtualSystem> system = std::make_shared<VirtualSystem>();
    std::uint64_t uptime = startUptime;
    std::unique_ptr<MTCClock> clock;
    EndpointRef source = 0;

    Rig()
    {
        source = system->addSource(77, std::string("Recorder"));
        clock = std::make_unique<MTCClock>(QStringLiteral("VeskerAutomation Timecode"), system,
                                           [this] { return uptime; });
        clock->connection()->selectSource(77);
    }

    // Drains straight away, so a test can check the clock as soon as this returns. Tests that need
    // tasks left pending call inject() themselves.
    void send(const Words& words)
    {
        system->inject(source, eventList(words));
        MainQueue::drain();
    }
};

} // namespace

class TestMTCClock : public QObject {
    Q_OBJECT

private slots:
    // Leftover tasks from an earlier test would also upset the exact task count in
    // clockGoneBeforeTheQueueRuns().
    void init() { MainQueue::drain(); }

    void startsEmpty()
    {
        Rig rig;
        QVERIFY(!rig.clock->currentPosition());
        QVERIFY(!rig.clock->isRunning());
        QCOMPARE(rig.clock->connection()->statusText(), QStringLiteral("Connected: Recorder"));
        QVERIFY(inputPortNamed(*rig.system, "VeskerAutomation Timecode") != 0);
        QVERIFY(rig.clock->watchdogTimer()->isActive());
        QCOMPARE(rig.clock->watchdogTimer()->interval(), 250);
    }

    void quarterFrameCycles_data()
    {
        QTest::addColumn<Words>("words");
        QTest::addColumn<std::optional<TimecodePosition>>("expected");
        QTest::addColumn<bool>("running");
        // Typed as the optional itself because QFETCH needs the exact column type; the other rows
        // wrap tc() in std::optional for the same reason.
        const std::optional<TimecodePosition> none;
        QTest::newRow("zero at 25") << zeroAt25 << std::optional(tc(MTCFrameRate::fps25, 0, 0, 0, 2)) << true;
        // The pieces spell frame 4, but the expected frame is 6: a cycle takes two frames to send,
        // so the clock adds 2. The last value, 6, is rate code 3 with the hour's top bit clear.
        QTest::newRow("01:02:03:04 at 30") << quarterFrameWords({0x04, 0x10, 0x23, 0x30, 0x42, 0x50, 0x61, 0x76})
                                           << std::optional(tc(MTCFrameRate::fps30, 1, 2, 3, 6)) << true;
        QTest::newRow("incomplete cycle")
            << quarterFrameWords({0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60}) << none << false;
        // Piece 7 arrives while piece 0 is expected, and no later piece is in turn until the final
        // 0, which merely opens a cycle.
        QTest::newRow("reverse") << quarterFrameWords({0x72, 0x60, 0x50, 0x40, 0x30, 0x20, 0x10, 0x00}) << none
                                 << false;
        QTest::newRow("other messages change nothing")
            << Words{0x20B00740, 0x90403C7F, 0x10F80000, 0x10F20100} << none << false;
        QTest::newRow("quarter frames among other messages")
            << Words{0x20B00740, 0x10F10000, 0x10F11000, 0x90403C7F, 0x10F12000,
                     0x10F13000, 0x10F14000, 0x10F15000, 0x10F16000, 0x10F17200}
            << std::optional(tc(MTCFrameRate::fps25, 0, 0, 0, 2)) << true;
    }
    void quarterFrameCycles()
    {
        QFETCH(Words, words);
        QFETCH(std::optional<TimecodePosition>, expected);
        QFETCH(bool, running);
        Rig rig;
        rig.send(words);
        QCOMPARE(rig.clock->currentPosition(), expected);
        QCOMPARE(rig.clock->isRunning(), running);
    }

    void positionNotifiesOnlyOnChange()
    {
        Rig rig;
        QSignalSpy position(rig.clock.get(), &MTCClock::currentPositionChanged);
        QSignalSpy running(rig.clock.get(), &MTCClock::isRunningChanged);
        rig.send(zeroAt25);
        rig.send(zeroAt25);
        // The second cycle gives 00:00:00:02 again and leaves the clock running, so neither signal
        // fires twice.
        QCOMPARE(position.count(), 1);
        QCOMPARE(running.count(), 1);
        rig.send(quarterFrameWords({0x02, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x72}));
        QCOMPARE(position.count(), 2);
        QCOMPARE(rig.clock->currentPosition(), std::optional(tc(MTCFrameRate::fps25, 0, 0, 0, 4)));
    }

    void fullFrames_data()
    {
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<std::optional<TimecodePosition>>("expected");
        const std::optional<TimecodePosition> none;
        // The hour byte also carries the rate: 0x61 is rate 3 in bits 5 and 6 and hour 1 in the
        // low five bits. Unlike a quarter-frame cycle, a full frame gets no two-frame correction,
        // so frame 4 stays 4.
        QTest::newRow("rate 3, 01:02:03:04") << Bytes{0x7F, 0x7F, 0x01, 0x01, 0x61, 0x02, 0x03, 0x04}
                                             << std::optional(tc(MTCFrameRate::fps30, 1, 2, 3, 4));
        QTest::newRow("any device ID, extra bytes ignored")
            << Bytes{0x7F, 0x05, 0x01, 0x01, 0x20, 0x3B, 0x3B, 0x1D, 0x55}
            << std::optional(tc(MTCFrameRate::fps25, 0, 59, 59, 29));
        // 0x5F splits into rate 2 and hour 31. Nothing is range-checked, so 127 passes for
        // minutes, seconds and frames.
        QTest::newRow("fields taken as they come") << Bytes{0x7F, 0x7F, 0x01, 0x01, 0x5F, 0x7F, 0x7F, 0x7F}
                                                   << std::optional(tc(MTCFrameRate::fps30Drop, 31, 127, 127, 127));
        QTest::newRow("user bits ignored") << Bytes{0x7F, 0x7F, 0x01, 0x02, 0x61, 0x02, 0x03, 0x04} << none;
        // Seven bytes end before the frame field, so the message is ignored as a whole.
        QTest::newRow("short") << Bytes{0x7F, 0x7F, 0x01, 0x01, 0x61, 0x02, 0x03} << none;
        QTest::newRow("not real time") << Bytes{0x7E, 0x7F, 0x01, 0x01, 0x61, 0x02, 0x03, 0x04} << none;
        QTest::newRow("not timecode") << Bytes{0x7F, 0x7F, 0x06, 0x01, 0x61, 0x02, 0x03, 0x04} << none;
    }
    void fullFrames()
    {
        QFETCH(Bytes, bytes);
        QFETCH(std::optional<TimecodePosition>, expected);
        Rig rig;
        rig.send(fullFrame(bytes));
        QCOMPARE(rig.clock->currentPosition(), expected);
        QVERIFY(!rig.clock->isRunning());
    }

    void fullFrameRestartsTheCycle()
    {
        Rig rig;
        rig.send(zeroAt25);
        QVERIFY(rig.clock->isRunning());
        // Half a cycle, a locate, then the other half: no time from the broken cycle.
        rig.send(quarterFrameWords({0x08, 0x10, 0x20, 0x30}));
        rig.send(fullFrame({0x7F, 0x7F, 0x01, 0x01, 0x61, 0x02, 0x03, 0x04}));
        // Had the first half survived, its frame value 8 would complete here as 00:00:00:10 at 25
        // fps. After the reset piece 0 is expected, so these four are dropped.
        rig.send(quarterFrameWords({0x40, 0x50, 0x60, 0x72}));
        QCOMPARE(rig.clock->currentPosition(), std::optional(tc(MTCFrameRate::fps30, 1, 2, 3, 4)));
        QVERIFY(rig.clock->isRunning()); // untouched by the full frame
    }

    void watchdog_data()
    {
        QTest::addColumn<quint64>("elapsed");
        QTest::addColumn<bool>("running");
        QTest::newRow("0.25 s") << quint64(250'000'000) << true;
        // The limit itself still counts as running; one nanosecond more stops the clock.
        QTest::newRow("exactly 0.5 s") << quint64(500'000'000) << true;
        QTest::newRow("just over 0.5 s") << quint64(500'000'001) << false;
        QTest::newRow("0.75 s") << quint64(750'000'000) << false;
    }
    void watchdog()
    {
        QFETCH(quint64, elapsed);
        QFETCH(bool, running);
        Rig rig;
        // Separates the arrival time from the construction time. If silence were measured from
        // construction, the 0.5 s row would see 500'010'000 ns and stop the clock.
        rig.uptime += 10'000;
        rig.send(zeroAt25);
        rig.uptime += elapsed;
        // Called directly: no event loop runs here, so the real timer cannot fire.
        rig.clock->watchdogTick();
        QCOMPARE(rig.clock->isRunning(), running);
    }

    void fullFrameDoesNotKeepTheWatchdogQuiet()
    {
        Rig rig;
        rig.send(zeroAt25);
        rig.uptime += 400'000'000;
        rig.send(fullFrame({0x7F, 0x7F, 0x01, 0x01, 0x61, 0x02, 0x03, 0x04}));
        rig.clock->watchdogTick();
        QVERIFY(rig.clock->isRunning());
        // Now 500'000'001 ns since the quarter frames but only 100'000'001 since the full frame.
        // Stopping proves that the full frame did not restart the count.
        rig.uptime += 100'000'001;
        rig.clock->watchdogTick();
        QVERIFY(!rig.clock->isRunning());
        // The position stays; the next complete cycle rolls again.
        QCOMPARE(rig.clock->currentPosition(), std::optional(tc(MTCFrameRate::fps30, 1, 2, 3, 4)));
        rig.send(zeroAt25);
        QVERIFY(rig.clock->isRunning());
    }

    void watchdogRunsOnItsTimer()
    {
        Rig rig;
        rig.send(zeroAt25);
        rig.uptime += 600'000'000;
        // Created after the cycle has started the clock, so the change it waits for is the stop.
        QSignalSpy running(rig.clock.get(), &MTCClock::isRunningChanged);
        QVERIFY(running.wait(2000)); // the next timer tick, with the injected uptime
        QVERIFY(!rig.clock->isRunning());
    }

    void clockGoneBeforeTheQueueRuns()
    {
        Rig rig;
        // Uses inject() rather than send() so that the tasks are still queued when the clock is
        // destroyed.
        rig.system->inject(rig.source, eventList(zeroAt25));
        rig.system->inject(rig.source, eventList(fullFrame({0x7F, 0x7F, 0x01, 0x01, 0x61, 0x02, 0x03, 0x04})));
        rig.clock.reset();
        // The completed cycle, the full frame and the connection's counter tasks (a quiet one
        // after the quarter frames, one that wakes after the full frame): all harmless.
        QCOMPARE(MainQueue::drain(), std::size_t(4));
        // Destroying the clock also removes its input port from the system.
        QVERIFY(rig.system->ports().empty());
    }
};

QTEST_GUILESS_MAIN(TestMTCClock)
#include "tst_MTCClock.moc"
