#include "VeskerKit/MIDI/MTCClock.h"

#include "VeskerKit/MIDI/MainQueue.h"

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <mutex>

namespace {

std::uint64_t steadyUptimeNs()
{
    return std::uint64_t(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// The full-frame message as delivered (no F0/F7): 7F <device> 01 01 0rrhhhhh mm ss ff.
std::optional<TimecodePosition> parseFullFrame(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 8 || bytes[0] != 0x7F || bytes[2] != 0x01 || bytes[3] != 0x01)
        return std::nullopt;
    const auto rate = static_cast<MTCFrameRate::Value>((bytes[4] >> 5) & 3);
    return TimecodePosition(rate, bytes[4] & 0x1F, bytes[5] & 0x7F, bytes[6] & 0x7F, bytes[7] & 0x7F);
}

} // namespace

MTCClock::MTCClock(const QString& clientName, std::shared_ptr<PlatformMIDI::System> system, UptimeSource uptime,
                   QObject* parent)
    : QObject(parent)
    , uptime_(uptime ? std::move(uptime) : UptimeSource(steadyUptimeNs))
    , lastUpdateHostTime_(uptime_())
{
    connection_ = std::make_unique<MIDIInputConnection>(
        clientName, [](std::uint8_t, std::uint8_t, std::int64_t, std::int64_t) {}, std::move(system));

    // Installed before any source can be connected. The cycle is assembled on the receive
    // thread: only a completed cycle or a full frame is handed to the main queue, not every
    // quarter frame (a quarter of the main thread's wake-ups at 30 fps).
    const QPointer<MTCClock> self(this);
    auto receiving = std::make_shared<Receiving>();
    connection_->setTimedHandler([self, receiving](std::uint8_t messageType, std::uint8_t status, std::int64_t data1,
                                                   std::int64_t, std::uint64_t arrivalNs) {
        if (messageType != 1 || status != 0xF1)
            return false;
        std::optional<TimecodePosition> position;
        {
            std::lock_guard lock(receiving->mutex);
            position = receiving->decoder.handleQuarterFrame(data1);
        }
        // Taken either way: the cycle it belongs to reaches the main queue when complete.
        if (position)
            MainQueue::post(self, [position = *position, arrivalNs](MTCClock& clock) {
                clock.handleCycle(position, arrivalNs);
            });
        return true;
    });
    connection_->setSysExHandler([self, receiving](const std::vector<std::uint8_t>& bytes) {
        const std::optional<TimecodePosition> position = parseFullFrame(bytes);
        if (!position)
            return;
        // A locate: the next cycle must start afresh.
        {
            std::lock_guard lock(receiving->mutex);
            receiving->decoder = MTCDecoder();
        }
        MainQueue::post(self, [position = *position](MTCClock& clock) { clock.handleFullFrame(position); });
    });

    startWatchdog();
}

// The connection goes first: its port stops delivering before the clock is taken down.
MTCClock::~MTCClock()
{
    connection_.reset();
}

void MTCClock::handleCycle(const TimecodePosition& position, std::uint64_t arrivalNs)
{
    const std::uint64_t now = uptime_();
    // The chase is placed before observers hear of the new position, so that they read both
    // alike.
    chase_.received(position, arrivalNs != 0 ? arrivalNs : now);
    setCurrentPosition(position);
    setIsRunning(true);
    lastUpdateHostTime_ = now;
}

// A locate: the position jumps (the receive thread has started the next cycle afresh); rolling
// state and watchdog stay as they are.
void MTCClock::handleFullFrame(const TimecodePosition& position)
{
    chase_.located(position, uptime_());
    setCurrentPosition(position);
}

void MTCClock::startWatchdog()
{
    watchdogTimer_ = new QTimer(this);
    watchdogTimer_->setInterval(watchdogIntervalMs);
    watchdogTimer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(watchdogTimer_, &QTimer::timeout, this, &MTCClock::watchdogTick);
    watchdogTimer_->start();
}

void MTCClock::watchdogTick()
{
    // Unsigned difference: wraps rather than going negative.
    const std::uint64_t elapsed = uptime_() - lastUpdateHostTime_;
    if (isRunning_ && elapsed > stoppedAfterNs)
        setIsRunning(false);
}

void MTCClock::setCurrentPosition(const TimecodePosition& position)
{
    if (currentPosition_ == position)
        return;
    currentPosition_ = position;
    emit currentPositionChanged();
}

void MTCClock::setIsRunning(bool running)
{
    if (running == isRunning_)
        return;
    isRunning_ = running;
    emit isRunningChanged();
}
