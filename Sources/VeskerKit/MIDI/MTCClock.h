#pragma once

#include "VeskerKit/MIDI/MIDIInputConnection.h"
#include "VeskerKit/MIDI/MTCDecoder.h"
#include "VeskerKit/MIDI/TimecodeChase.h"
#include "VeskerKit/MIDI/TimecodePosition.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QTimer;

// Follows MIDI Time Code from its own input connection: quarter-frame cycles give a running
// position and the rolling state, a full-frame message (sent on locate) sets the position, and a
// 0.25 s watchdog declares timecode stopped once no complete cycle has come for over 500 ms.
class MTCClock final : public QObject {
    Q_OBJECT

public:
    // Monotonic uptime in nanoseconds; the default is std::chrono::steady_clock.
    using UptimeSource = std::function<std::uint64_t()>;

    static constexpr int watchdogIntervalMs = 250;
    static constexpr std::uint64_t stoppedAfterNs = 500'000'000;

    explicit MTCClock(const QString& clientName,
                      std::shared_ptr<PlatformMIDI::System> system = PlatformMIDI::currentSystemShared(),
                      UptimeSource uptime = {}, QObject* parent = nullptr);
    ~MTCClock() override;

    MIDIInputConnection* connection() const { return connection_.get(); }
    // Absent until the first complete cycle or full frame, never absent again.
    std::optional<TimecodePosition> currentPosition() const { return currentPosition_; }
    bool isRunning() const { return isRunning_; }

    // Where playback stands now: the position running between updates from the arrival time of
    // the quarter frame that completed the last one (see TimecodeChase). currentPosition() stays
    // what timecode last said. Nothing before the first complete cycle or full frame. `aheadNs`
    // reads where it will stand that much later if timecode goes on.
    std::optional<TimecodeChase::Reading> playbackPosition(std::uint64_t aheadNs = 0)
    {
        return chase_.at(uptime_(), aheadNs);
    }
    std::uint64_t uptimeNs() const { return uptime_(); }
    // When the frame `realFrame` (see TimecodeChase) begins on the uptime clock while timecode
    // runs on; nothing while the position is held.
    std::optional<std::uint64_t> frameStartNs(std::int64_t realFrame) const { return chase_.startOf(realFrame); }

    // What the watchdog timer runs on each tick; tests call it with their own uptime source.
    void watchdogTick();
    const QTimer* watchdogTimer() const { return watchdogTimer_; }

signals:
    void currentPositionChanged();
    void isRunningChanged();

private:
    // The receive thread's side: the cycle being assembled.
    struct Receiving {
        std::mutex mutex;
        MTCDecoder decoder;
    };

    // A completed cycle; `arrivalNs` is its last quarter frame's, 0 when the MIDI system did not
    // say when it came (now is taken instead).
    void handleCycle(const TimecodePosition& position, std::uint64_t arrivalNs);
    void handleFullFrame(const TimecodePosition& position);
    void startWatchdog();

    void setCurrentPosition(const TimecodePosition& position);
    void setIsRunning(bool running);

    UptimeSource uptime_;
    std::optional<TimecodePosition> currentPosition_;
    bool isRunning_ = false;
    TimecodeChase chase_;
    std::uint64_t lastUpdateHostTime_ = 0;
    QTimer* watchdogTimer_ = nullptr;
    std::unique_ptr<MIDIInputConnection> connection_;
};
