#pragma once

// Playback against real timecode over JACK or ALSA, shared by the tests and the benchmark: one
// peer (JackPeer, AlsaPeer) sends MIDI Time Code at the exact times of a rate on its clock (JACK
// frames, monotonic microseconds), the program plays a pass in READ, and a second peer records
// what the console output sends with times on the same clock.
// The pass moves input 1 every frame, input 2 every 5 frames and input 3's mute every 7 frames.
// Timecode starts before the pass, or inside it, where the first roll must chase.

#include "PlatformMIDI/System.h"
#include "VeskerAutomation/Automation/AutomationPass.h"
#include "VeskerAutomation/Automation/PassEngine.h"
#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerAutomation/Snapshots/SnapshotStore.h"
#include "VeskerKit/MIDI/MTCClock.h"
#include "VeskerKit/MIDI/MainQueue.h"
#include "VeskerKit/MIDI/TimecodeChase.h"
#include "VeskerKit/Models/ConsoleModel.h"
#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace PlaybackScenario {

// Runs the main loop as the application does (sleeping until something happens) until `done`.
inline bool spin(const std::function<bool()>& done, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    QTimer look;
    look.start(20);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

class PeerProcess {
public:
    PeerProcess(QString program, QString name) : program_(std::move(program)), name_(std::move(name)) {}
    ~PeerProcess()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.write("quit\n");
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(2000);
    }
    bool start()
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program_, {name_});
        return process_.waitForStarted(5000) && waitForLine("ready", 10000).has_value();
    }
    QString name() const { return name_; }
    void write(const QString& line) { process_.write((line + "\n").toUtf8()); }
    std::optional<QString> waitForLine(const QString& prefix, int milliseconds)
    {
        std::optional<QString> found;
        spin(
            [&] {
                read();
                for (; consumed_ < lines_.size(); ++consumed_) {
                    if (lines_[consumed_].startsWith(prefix)) {
                        found = lines_[consumed_++];
                        return true;
                    }
                }
                return process_.state() != QProcess::Running;
            },
            milliseconds);
        return found;
    }
    QStringList lines(const QString& prefix)
    {
        read();
        QStringList matching;
        for (const QString& line : lines_)
            if (line.startsWith(prefix))
                matching << line;
        return matching;
    }

private:
    void read()
    {
        while (process_.canReadLine())
            lines_ << QString::fromUtf8(process_.readLine()).trimmed();
    }

    QString program_;
    QString name_;
    QProcess process_;
    QStringList lines_;
    qsizetype consumed_ = 0;
};

struct Expected {
    int controller = 0;
    int value = 0;
    std::int64_t realFrame = -1; // frames after the pass's start; -1 for the starting state
};

// Frames of timecode before the pass starts: rolling is noticed and the starting state is out.
constexpr std::int64_t leadIn = 8;

inline int rateCode(MTCFrameRate rate)
{
    return rate.rawValue();
}

// The pass, starting `lead` frames after the real frame `timecodeStart` (a negative lead: before
// it), `frames` long.
inline AutomationPass makePass(MTCFrameRate rate, std::int64_t timecodeStart, std::int64_t frames,
                               std::int64_t lead = leadIn)
{
    AutomationPass pass;
    pass.id = QUuid::createUuid();
    pass.name = QStringLiteral("Every frame");
    pass.frameRate = rate;
    const std::int64_t startReal = timecodeStart + lead;
    const std::int64_t startLabel = TimecodeChase::totalFramesOfReal(rate, startReal);
    pass.startTimecode = TimecodePosition(rate, startLabel);
    QList<ChannelSnapshot> state;
    for (int input = 1; input <= 3; ++input) {
        ChannelSnapshot entry;
        entry.kind = ChannelKind::input(input);
        entry.faderValue = 0;
        state.append(entry);
    }
    pass.initialState = state;
    for (std::int64_t k = 0; k < frames; ++k) {
        const std::int64_t offset = TimecodeChase::totalFramesOfReal(rate, startReal + k) - startLabel;
        pass.events.append(TimedEvent{offset, ChannelKind::input(1), PassEventValue::fader(1 + k % 120)});
        if (k % 5 == 0)
            pass.events.append(TimedEvent{offset, ChannelKind::input(2), PassEventValue::fader(10 + (k / 5) % 100)});
        if (k % 7 == 0)
            pass.events.append(TimedEvent{offset, ChannelKind::input(3),
                                          PassEventValue::switches(false, false, false, (k / 7) % 2 == 0)});
    }
    return pass;
}

// Input 1's value at frame `k` of the pass.
inline int firstInputValue(std::int64_t k)
{
    return int(1 + k % 120);
}

// What the console output must send after timecode starts: the state at the first frame played
// (the starting state when that lies before the pass, else the pass's values at `chaseFrame`),
// then every move after it.
inline std::vector<Expected> expectedStream(std::int64_t frames, std::optional<std::int64_t> chaseFrame = std::nullopt)
{
    std::vector<Expected> stream;
    const auto switchByte = [](bool chanMuted) {
        return int(MIDIChannelMapping::encodeSwitchByte(false, false, false, chanMuted));
    };
    const std::int64_t c = chaseFrame.value_or(-1);
    const int faders[3] = {c < 0 ? 0 : firstInputValue(c), c < 0 ? 0 : int(10 + (c / 5) % 100), 0};
    const bool mutes[3] = {false, false, c >= 0 && (c / 7) % 2 == 0};
    for (int input = 1; input <= 3; ++input) {
        stream.push_back({int(MIDIChannelMapping::faderCC(ChannelKind::input(input))), faders[input - 1], -1});
        stream.push_back(
            {int(MIDIChannelMapping::switchCC(ChannelKind::input(input))), switchByte(mutes[input - 1]), -1});
    }
    for (std::int64_t k = c + 1; k < frames; ++k) {
        stream.push_back({int(MIDIChannelMapping::faderCC(ChannelKind::input(1))), int(1 + k % 120), k});
        if (k % 5 == 0)
            stream.push_back({int(MIDIChannelMapping::faderCC(ChannelKind::input(2))), int(10 + (k / 5) % 100), k});
        if (k % 7 == 0)
            stream.push_back({int(MIDIChannelMapping::switchCC(ChannelKind::input(3))),
                              int(MIDIChannelMapping::encodeSwitchByte(false, false, false, (k / 7) % 2 == 0)), k});
    }
    return stream;
}

struct Result {
    QString failure;              // empty when every event came once, in order
    std::vector<double> errorsMs; // per move: when it came minus when its frame began on the recorder
    double periodMs = 0;
    double quarterFrameMs = 0;
};

// Starts a peer that stamps what it receives and makes it the output's destination. Returns
// what went wrong.
inline QString chooseRecorder(PeerProcess& recorder, MIDIOutputManager& output)
{
    if (!recorder.start())
        return "the peer did not start";
    recorder.write("stamp-input");
    if (!recorder.waitForLine("stamping", 5000))
        return "the recorder does not stamp";
    const auto findDestination = [&]() -> std::optional<std::int32_t> {
        for (const MIDIDestinationInfo& destination : output.availableDestinations())
            if (destination.name == recorder.name() + ":in")
                return destination.uniqueID;
        return std::nullopt;
    };
    if (!spin(
            [&] {
                MainQueue::drain();
                output.refreshDestinations();
                return findDestination().has_value();
            },
            10000))
        return "the recorder's port is not listed";
    output.selectDestination(findDestination());
    return {};
}

// One run over the system at `rate`: `frames` frames of moves, the pass starting `lead` frames
// after timecode does.
inline Result run(const std::shared_ptr<PlatformMIDI::System>& system, const QString& peerProgram, MTCFrameRate rate,
                  std::int64_t timecodeStart, std::int64_t frames, double periodFrames, std::int64_t lead = leadIn,
                  std::optional<std::int64_t> stopAfter = std::nullopt)
{
    Result result;
    const QString suffix = QString::number(QCoreApplication::applicationPid()) + "-" + QString::number(rateCode(rate));
    PeerProcess recorder(peerProgram, "vesker-recorder-" + suffix);
    PeerProcess timecode(peerProgram, "vesker-mtc-" + suffix);

    ConsoleModel console;
    MTCClock clock(QStringLiteral("VeskerAutomation Timecode"), system);
    MIDIOutputManager output(system);
    SnapshotStore snapshots;
    PassEngine engine(console, clock, output, snapshots);

    // Both endpoints listed, chosen and connected.
    result.failure = chooseRecorder(recorder, output);
    if (!result.failure.isEmpty())
        return result;
    if (!timecode.start()) {
        result.failure = "the timecode peer did not start";
        return result;
    }
    const auto findSource = [&]() -> std::optional<std::int32_t> {
        for (const MIDISourceInfo& source : clock.connection()->availableSources())
            if (source.name == timecode.name() + ":out")
                return source.uniqueID;
        return std::nullopt;
    };
    if (!spin(
            [&] {
                MainQueue::drain();
                clock.connection()->refreshSources();
                return findSource().has_value();
            },
            10000)) {
        result.failure = "the timecode peer's port is not listed";
        return result;
    }
    clock.connection()->selectSource(findSource());
    timecode.write("wait-connected");
    if (!timecode.waitForLine("connected", 5000)) {
        result.failure = "the timecode input does not connect";
        return result;
    }

    // Selecting sends the starting state once, which also makes the output's connection.
    const AutomationPass pass = makePass(rate, timecodeStart, frames, lead);
    engine.select(pass);
    if (!spin([&] { return recorder.lines("at ").size() >= 6; }, 5000)) {
        result.failure = "the starting state did not reach the recorder";
        return result;
    }
    engine.setMode(AutomationMode::read);

    timecode.write(QString("mtc %1 %2 %3").arg(rateCode(rate)).arg(timecodeStart).arg(lead + frames + 6));
    const std::optional<QString> started = timecode.waitForLine("mtc ", 5000);
    if (!started) {
        result.failure = "the timecode did not start";
        return result;
    }
    const QStringList startFields = started->split(' ');
    const double t0 = startFields.value(1).toDouble();
    const double sampleRate = startFields.value(2).toDouble();
    const int input1 = int(MIDIChannelMapping::faderCC(ChannelKind::input(1)));
    if (stopAfter) {
        // READ left while rolling, as soon as frame `stopAfter`'s move is heard: the model shows
        // what the console was last sent, not a move handed over ahead and taken back.
        const QString heard = QString(" %1 %2")
                                  .arg(input1, 2, 16, QChar('0'))
                                  .arg(firstInputValue(*stopAfter), 2, 16, QChar('0'))
                                  .toUpper();
        spin([&] { return !recorder.lines("at ").filter(heard).isEmpty(); }, 10000);
        // Left the moment the next frame's move is handed over, before it is due.
        spin([&] { return console.inputs().at(0)->faderValue() == firstInputValue(*stopAfter + 1); }, 1000);
        engine.setMode(AutomationMode::off);
        timecode.waitForLine("mtc-done", 60000);
        spin([] { return false; }, 200);
        int lastSent = -1;
        for (const QString& line : recorder.lines("at "))
            if (line.section(' ', 3, 3).toInt(nullptr, 16) == input1)
                lastSent = line.section(' ', 4, 4).toInt(nullptr, 16);
        const std::int64_t shown = console.inputs().at(0)->faderValue();
        if (lastSent != shown)
            result.failure = QString("input 1 shows %1 after READ was left; the console was last sent %2")
                                 .arg(shown)
                                 .arg(lastSent);
        return result;
    }
    if (!timecode.waitForLine("mtc-done", 60000)) {
        result.failure = "the timecode did not end";
        return result;
    }
    // The last moves out, and timecode declared stopped.
    spin([&] { return !clock.isRunning(); }, 3000);
    spin([] { return false; }, 100);
    engine.setMode(AutomationMode::off);

    // What came after timecode started.
    struct Received {
        double frame;
        int controller;
        int value;
    };
    std::vector<Received> received;
    for (const QString& line : recorder.lines("at ")) {
        const QStringList fields = line.split(' ');
        if (fields.size() != 5 || fields[1].toDouble() < t0)
            continue;
        received.push_back({fields[1].toDouble(), fields[3].toInt(nullptr, 16), fields[4].toInt(nullptr, 16)});
    }
    // Rolling inside the pass, the first frame played is where the clock first saw timecode run:
    // input 1's first value tells which, and it must be a value of the pass past the roll's start.
    std::optional<std::int64_t> chaseFrame;
    if (lead < 0) {
        const std::int64_t rollStart = -lead;
        if (received.empty() || received[0].controller != int(MIDIChannelMapping::faderCC(ChannelKind::input(1)))
            || received[0].value == 0) {
            result.failure = received.empty() ? QString("nothing came")
                                              : QString("the roll sent cc %1 = %2 first, not input 1's chased value")
                                                    .arg(received[0].controller)
                                                    .arg(received[0].value);
            return result;
        }
        chaseFrame = rollStart + ((received[0].value - firstInputValue(rollStart)) % 120 + 120) % 120;
        if (*chaseFrame - rollStart > TimecodeChase::realFramesPerSecond(rate)) {
            result.failure = QString("the roll chased to frame %1 of a roll from frame %2")
                                 .arg(*chaseFrame)
                                 .arg(rollStart);
            return result;
        }
    }
    const std::vector<Expected> expected = expectedStream(frames, chaseFrame);
    const double framesPerTimecodeFrame = sampleRate / TimecodeChase::realFramesPerSecond(rate);
    result.periodMs = periodFrames / sampleRate * 1000.0;
    result.quarterFrameMs = framesPerTimecodeFrame / 4 / sampleRate * 1000.0;
    for (std::size_t i = 0; i < std::max(received.size(), expected.size()); ++i) {
        if (i >= received.size() || i >= expected.size() || received[i].controller != expected[i].controller
            || received[i].value != expected[i].value) {
            result.failure = QString("message %1 of %2: got %3, expected %4")
                                 .arg(i)
                                 .arg(expected.size())
                                 .arg(i < received.size()
                                          ? QString("cc %1 = %2").arg(received[i].controller).arg(received[i].value)
                                          : QString("nothing"))
                                 .arg(i < expected.size() ? QString("cc %1 = %2 (frame %3)")
                                                                .arg(expected[i].controller)
                                                                .arg(expected[i].value)
                                                                .arg(expected[i].realFrame)
                                                          : QString("nothing"));
            break;
        }
        if (expected[i].realFrame < 0)
            continue;
        const double due = t0 + double(lead + expected[i].realFrame) * framesPerTimecodeFrame;
        result.errorsMs.push_back((received[i].frame - due) / sampleRate * 1000.0);
    }
    return result;
}

// A recall of the whole console through the console output to a recording peer whose clock
// runs at `ticksPerSecond` (JACK frames, microseconds): every message once and in order, and
// the gaps between their arrivals.
struct Spacing {
    QString failure; // empty when each message came once, in order
    std::vector<double> gapsMs;
};

inline Spacing runRecall(const std::shared_ptr<PlatformMIDI::System>& system, const QString& peerProgram,
                         double ticksPerSecond)
{
    Spacing result;
    PeerProcess recorder(peerProgram, "vesker-recall-" + QString::number(QCoreApplication::applicationPid()));
    MIDIOutputManager output(system);
    result.failure = chooseRecorder(recorder, output);
    if (!result.failure.isEmpty())
        return result;
    // The first message makes the connection.
    output.sendFader(ChannelKind::input(1), 1);
    if (!spin([&] { return recorder.lines("at ").size() >= 1; }, 5000)) {
        result.failure = "the first message did not arrive";
        return result;
    }
    spin([] { return false; }, 100);

    ConsoleModel console;
    std::vector<ConsoleChannelValues> recall;
    std::vector<std::pair<int, int>> expected;
    for (ChannelState* state : console.allVisibleChannels()) {
        state->setFaderValue(state->kind().number() + 20);
        state->setEqOn(state->kind().number() % 2 == 1);
        recall.push_back(ConsoleChannelValues::of(*state));
        expected.emplace_back(int(MIDIChannelMapping::faderCC(state->kind())), int(state->faderValue()));
        expected.emplace_back(int(MIDIChannelMapping::switchCC(state->kind())),
                              int(MIDIChannelMapping::encodeSwitchByte(false, false, state->eqOn(), false)));
    }
    output.sendChannels(recall);
    const auto arrived = [&] { return recorder.lines("at ").mid(1); };
    spin([&] { return arrived().size() >= qsizetype(expected.size()); }, 5000);
    spin([] { return false; }, 100);
    const QStringList lines = arrived();
    std::optional<double> previous;
    for (qsizetype i = 0; i < std::max(lines.size(), qsizetype(expected.size())); ++i) {
        const QStringList fields = i < lines.size() ? lines[i].split(' ') : QStringList();
        const bool matches = fields.size() == 5 && std::size_t(i) < expected.size()
                             && fields[3].toInt(nullptr, 16) == expected[std::size_t(i)].first
                             && fields[4].toInt(nullptr, 16) == expected[std::size_t(i)].second;
        if (!matches) {
            result.failure = QString("message %1 of %2: got %3")
                                 .arg(i)
                                 .arg(expected.size())
                                 .arg(i < lines.size() ? lines[i] : QString("nothing"));
            return result;
        }
        const double at = fields[1].toDouble() / ticksPerSecond * 1000.0;
        if (previous)
            result.gapsMs.push_back(at - *previous);
        previous = at;
    }
    return result;
}

// Messages given to the console output for later and taken back before their time never reach
// the recording peer; a paced message sent after them still does. Returns what is wrong.
inline QString runWithdrawal(const std::shared_ptr<PlatformMIDI::System>& system, const QString& peerProgram)
{
    PeerProcess recorder(peerProgram, "vesker-withdraw-" + QString::number(QCoreApplication::applicationPid()));
    MIDIOutputManager output(system);
    if (const QString failure = chooseRecorder(recorder, output); !failure.isEmpty())
        return failure;
    output.sendFader(ChannelKind::input(1), 1); // makes the connection
    if (!spin([&] { return recorder.lines("at ").size() >= 1; }, 5000))
        return "the first message did not arrive";

    // One handed to the MIDI system for 300 ms from now, one still waiting in the output.
    const std::uint64_t now = PlatformMIDI::monotonicNowNs();
    output.sendFader(ChannelKind::input(2), 2, now + 300'000'000);
    output.sendNextPending();
    output.sendFader(ChannelKind::input(3), 3, now + 400'000'000);
    output.withdrawScheduled();
    output.sendFader(ChannelKind::input(4), 4);
    spin([] { return false; }, 700);
    QStringList values;
    for (const QString& line : recorder.lines("at ").mid(1))
        values << line.section(' ', 3);
    const QString expected = QString("%1 04")
                                 .arg(MIDIChannelMapping::faderCC(ChannelKind::input(4)), 2, 16, QChar('0'))
                                 .toUpper();
    return values == QStringList{expected} ? QString() : "after the withdrawal came: " + values.join(", ");
}

// What is wrong with a recall's spacing: each message must leave a DIN cable's message time after the
// one before it. A shared machine now and then wakes the output late, so some (one in `oneIn`)
// may come closer together.
inline QString judgeSpacing(const Spacing& spacing, qsizetype oneIn = 10)
{
    if (!spacing.failure.isEmpty())
        return spacing.failure;
    const double messageMs = double(MIDIOutputManager::messageIntervalNs) / 1e6;
    const auto close = std::count_if(spacing.gapsMs.begin(), spacing.gapsMs.end(),
                                     [&](double gap) { return gap < messageMs / 2; });
    const auto [low, high] = std::minmax_element(spacing.gapsMs.begin(), spacing.gapsMs.end());
    qInfo("gaps from %.2f to %.2f ms, %d of %d under %.2f ms", *low, *high, int(close), int(spacing.gapsMs.size()),
          messageMs / 2);
    if (close * oneIn > qsizetype(spacing.gapsMs.size()))
        return QString("%1 of %2 messages came less than %3 ms after the one before")
            .arg(close)
            .arg(spacing.gapsMs.size())
            .arg(messageMs / 2);
    return {};
}

// The runs the tests make (columns "rate", "timecodeStart", "lead": frames from the start of
// timecode to the pass's start, "frames"): 25 fps, 29.97 fps drop-frame across a minute whose
// first two frame numbers are dropped, 30 fps, and a roll from inside the pass.
inline void addRuns()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<qint64>("timecodeStart");
    QTest::addColumn<qint64>("lead");
    QTest::addColumn<qint64>("frames");
    QTest::newRow("25 fps") << int(MTCFrameRate::fps25) << qint64(90'000) << qint64(leadIn) << qint64(60);
    QTest::newRow("29.97 fps drop-frame")
        << int(MTCFrameRate::fps30Drop) << qint64(TimecodeChase::realFrame(MTCFrameRate::fps30Drop, 1770))
        << qint64(leadIn) << qint64(60);
    QTest::newRow("30 fps") << int(MTCFrameRate::fps30) << qint64(108'000) << qint64(leadIn) << qint64(60);
    // A pass from 00:00:00:00, rolled from 00:00:04:00 after it was selected.
    QTest::newRow("25 fps, rolling from inside the pass")
        << int(MTCFrameRate::fps25) << qint64(100) << qint64(-100) << qint64(160);
}

// Prints the figures of a run (of addRuns()'s `frames` and `lead`) and says what is wrong with it:
// empty when each move came once, in order, within a quarter frame plus a period of when it was
// due. A system without real-time scheduling on a shared machine now and then wakes a process
// late: a few moves (at most one in `oneIn`) may miss that bound, by less than a frame more.
inline QString judge(const Result& result, std::int64_t frames, std::int64_t lead, std::size_t oneIn = 50)
{
    if (!result.failure.isEmpty())
        return result.failure;
    // Every move of a pass that starts after timecode; of a roll from inside the pass, the moves
    // after the frame the roll started at, which the run found.
    const std::size_t moves = std::size_t(frames + (frames + 4) / 5 + (frames + 6) / 7);
    if (lead >= 0 ? result.errorsMs.size() != moves : result.errorsMs.size() < std::size_t(frames + lead - 25))
        return QString("%1 moves timed of %2").arg(result.errorsMs.size()).arg(moves);
    const double bound = result.quarterFrameMs + result.periodMs;
    const auto [low, high] = std::minmax_element(result.errorsMs.begin(), result.errorsMs.end());
    const double mean = std::accumulate(result.errorsMs.begin(), result.errorsMs.end(), 0.0)
                        / double(result.errorsMs.size());
    if (qEnvironmentVariableIsSet("VESKER_PRINT_ERRORS")) {
        QString all;
        for (double e : result.errorsMs)
            all += QString::number(e, 'f', 1) + " ";
        qInfo("%s", qPrintable(all));
    }
    qInfo("error: mean %.2f ms, from %.2f to %.2f ms (bound +-%.2f ms)", mean, *low, *high, bound);
    const double frameMs = 4 * result.quarterFrameMs;
    std::size_t outside = 0;
    for (double error : result.errorsMs) {
        if (error < -bound - frameMs || error > bound + frameMs)
            return QString("error %1 ms, bound %2 ms").arg(error).arg(bound);
        if (error < -bound || error > bound)
            ++outside;
    }
    if (outside * oneIn > result.errorsMs.size())
        return QString("%1 of %2 moves outside %3 ms").arg(outside).arg(result.errorsMs.size()).arg(bound);
    return {};
}

} // namespace PlaybackScenario
