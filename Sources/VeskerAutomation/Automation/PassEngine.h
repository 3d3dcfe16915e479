#pragma once

#include "VeskerAutomation/Automation/AutomationMode.h"
#include "VeskerAutomation/Automation/AutomationPass.h"
#include "VeskerAutomation/Automation/PassTimeline.h"
#include "VeskerAutomation/Snapshots/Snapshot.h"

#include "VeskerKit/MIDI/MTCFrameRate.h"
#include "VeskerKit/MIDI/TimecodePosition.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class ChannelState;
class ConsoleModel;
class MIDIOutputManager;
class MTCClock;
class PassStore;
class SnapshotStore;

// The automation engine: the mode (OFF, WRITE, UPDATE, READ), the NULL switch, the selected pass
// and the take being recorded. It asserts a pass's starting state on the console, plays the pass
// back against incoming timecode, records takes, and points the NULL arrows at the automation.
//
// While the mode is not OFF a timer ticks: every 10 ms while waiting for timecode, and while it
// rolls at least four times a frame and at the start of every frame of the clock's running
// playback position (MTCClock::playbackPosition()), which is what all modes play and record at.
// With timecode rolling:
// - WRITE records every change of a visible channel's fader or switches, at most one event per
//   channel and kind per frame, into a take that starts at the first rolling frame with the
//   console's state as its starting state;
// - READ asserts the starting state at the first rolling frame and sends the state the pass
//   calls for there (the starting state with the moves up to that frame, never a value already
//   passed), then each move as its frame is reached, frame by frame in order, none skipped; a locate, a backward step
//   or a jump of more than a second sends the whole state at the new time instead;
// - UPDATE plays like READ into a copy of the pass; a fader the user moves from the pass's first
//   frame on plays and records the automation plus the user's offset (its trim), the rest plays
//   through (so do moves before the first frame).
// When timecode stops, or steps backwards, during a take the take ends and the mode becomes READ.
// A take stays in recordingPass() until finishRecording() stores it or it is set to nothing.
//
// Main thread only.
class PassEngine : public QObject {
    Q_OBJECT

public:
    // While waiting for timecode.
    static constexpr int tickIntervalMs = 10;
    // While it rolls: at most a quarter of a frame at `rate`, in whole milliseconds.
    static int rollingTickIntervalMs(MTCFrameRate rate);

    PassEngine(ConsoleModel& consoleModel, MTCClock& mtcClock, MIDIOutputManager& midiOutputManager,
               SnapshotStore& snapshotStore, QObject* parent = nullptr);
    ~PassEngine() override;

    ConsoleModel& consoleModel() const { return consoleModel_; }
    MTCClock& mtcClock() const { return mtcClock_; }
    MIDIOutputManager& midiOutputManager() const { return midiOutputManager_; }
    SnapshotStore& snapshotStore() const { return snapshotStore_; }

    AutomationMode mode() const { return mode_; }
    // Leaving WRITE or UPDATE ends a take in progress before observers hear of the change, so
    // that they find it complete in recordingPass().
    void setMode(AutomationMode mode);

    // A mode button. A click on the active mode sets OFF; otherwise the clicked mode is set,
    // except that UPDATE and READ need a selected pass and WRITE and UPDATE wait while a take is
    // being recorded or an ended take has not been saved or discarded yet. Returns whether the
    // mode changed.
    bool clickModeButton(AutomationMode mode);
    // Why a click on a mode button would change nothing now; `none` when it would. Changes
    // only with the mode, the selected pass and the recording pass (and their signals).
    enum class ModeRefusal { none, needsPass, takeRecording, takeUnsaved };
    ModeRefusal modeButtonRefusal(AutomationMode mode) const;

    bool nullEnabled() const { return nullEnabled_; }
    // Every assignment, also of the current value, refreshes (true) or clears (false) the NULL
    // targets of the visible channels.
    void setNullEnabled(bool enabled);

    const std::optional<AutomationPass>& selectedPass() const { return selectedPass_; }

    const std::optional<AutomationPass>& recordingPass() const { return recordingPass_; }
    // Discarding a take: nothing. With no pass selected the mode then returns to OFF, since
    // there is nothing left to play.
    void setRecordingPass(std::optional<AutomationPass> pass);

    std::int64_t recordedEventCount() const { return recordedEventCount_; }
    void setRecordedEventCount(std::int64_t count);

    bool isRolling() const { return isRolling_; }
    void setIsRolling(bool rolling);

    // Visible channels never heard from nor set since start-up.
    std::int64_t unsyncedChannelCount() const { return unsyncedChannelCount_; }

    // Makes the pass (a copy) the selected one and asserts its starting state; with no pass only
    // the selection is cleared.
    void select(std::optional<AutomationPass> pass);

    // Names the take, orders its events by frame offset, stores it and selects it (without
    // asserting its starting state). Nothing when there is no take.
    std::optional<AutomationPass> finishRecording(const QString& name, PassStore& store);

    // Runtime state, for display and tests.
    bool hasAssertedInitialState() const { return hasAssertedInitialState_; }
    const QMap<QString, std::int64_t>& trims() const { return trims_; }
    const QMap<QString, std::int64_t>& expectedFaderValues() const { return expectedFaderValues_; }
    std::optional<std::int64_t> lastNullRefreshFrames() const { return lastNullRefreshFrames_; }
    std::int64_t playbackIndex() const { return playbackIndex_; }
    std::optional<std::int64_t> lastPlaybackFrameOffset() const { return lastPlaybackFrameOffset_; }
    // Also while it waits for the clock or the console: it steps as soon as either says anything.
    bool isTicking() const { return timer_.isActive() || waitingForSignal_; }
    int currentTickIntervalMs() const { return timer_.interval(); }

    // The selected pass's fader value per channel id at the current timecode: its starting
    // state, overridden by the fader events at or before the current offset. Hidden inputs are
    // included; without a selected pass the map is empty.
    QMap<QString, std::int64_t> automationFaderValues() const;
    // With NULL on in UPDATE or READ: each visible channel's NULL target becomes its automation
    // value plus its trim, held to 0-127.
    void refreshNullTargets();

    // One step of the runtime; the timer calls it, tests call it directly.
    void tick();

signals:
    void modeChanged();
    void nullEnabledChanged();
    void selectedPassChanged();
    void recordingPassChanged();
    void recordedEventCountChanged();
    void isRollingChanged();
    void hasAssertedInitialStateChanged();
    void lastNullRefreshFramesChanged();
    void trimsChanged();
    void expectedFaderValuesChanged();
    void unsyncedChannelCountChanged();

private:
    static constexpr int channelCount = PassTimeline::channelCount;
    static constexpr std::size_t trackCount = channelCount * 2;
    using Track = PassTimeline::Track;

    // What playback reads: a pass's per-channel index, where it starts, and its starting state.
    struct Source {
        std::shared_ptr<const PassTimeline> timeline;
        TimecodePosition start;
        MTCFrameRate rate = MTCFrameRate::fps30;
        std::optional<QList<ChannelSnapshot>> initialState;
    };
    // A channel's starting value per track, by slot.
    using BaselineTable = std::array<std::optional<std::int64_t>, trackCount>;

    // The take being recorded.
    struct Take {
        AutomationMode mode = AutomationMode::off;
        std::int64_t lastOffset = 0;
        // WRITE: the event last recorded per track, to replace it within its frame.
        std::array<std::optional<std::size_t>, trackCount> lastEvent{};
        // UPDATE: the pass it plays, and per channel where the user first touched the fader,
        // the automation value there, and the trimmed values recorded since.
        Source source;
        struct Touch {
            std::int64_t frame = 0;
            std::int64_t automationAtTouch = 0;
            std::int64_t trim = 0;
            std::vector<std::pair<std::int64_t, std::int64_t>> recorded; // (offset, value)
        };
        std::array<std::optional<Touch>, channelCount> touches{};
    };

    static std::size_t trackIndex(int slot, Track track)
    {
        return static_cast<std::size_t>(slot) * 2 + (track == Track::fader ? 0 : 1);
    }
    static Source makeSource(const AutomationPass& pass);

    void setHasAssertedInitialState(bool asserted);
    void setLastNullRefreshFrames(std::optional<std::int64_t> frames);
    void setTrim(int slot, std::optional<std::int64_t> trim);
    void clearTrims();
    void assignRecordingPass(std::optional<AutomationPass> pass);
    void assignSelectedPass(std::optional<AutomationPass> pass);
    void updateTimer();
    void armTick(int intervalMs);
    void wake();
    // Arms the timer for the next tick; `nsToNextFrame` while timecode rolls.
    void scheduleTick(std::optional<MTCFrameRate> rollingRate, std::optional<std::uint64_t> nsToNextFrame);
    void countUnsyncedChannels();

    // The starting state to assert: the pass's own, else the default snapshot's channels.
    std::optional<QList<ChannelSnapshot>> baselineState(const Source* source) const;
    BaselineTable baselineTable(const Source* source) const;
    // Asserts the starting state on the model; with `send`, also on the console.
    void applyBaselineToConsole(bool send = true);
    std::array<std::optional<std::int64_t>, channelCount> automationFaderSlots() const;
    std::optional<std::int64_t> currentOffset(const Source& source) const;
    std::vector<int> visibleSlots() const;

    // Runtime steps.
    void stopRolling();
    void resetPlaybackRun();
    void playbackStep(const Source& source, std::int64_t offset);
    void applyPlayback(int slot, Track track, std::int64_t value);
    // The model's part of a played value.
    void showPlayback(int slot, Track track, std::int64_t value);
    void sendFader(int slot, std::int64_t value);
    void sendSwitches(int slot, std::int64_t switchByte);
    void writeStep(const TimecodePosition& position);
    void startWriteTake(const TimecodePosition& position);
    void recordWriteEvent(int slot, Track track, std::int64_t value, std::int64_t offset);
    // Records at `position`, plays at `playPosition` (ahead of it, or the same).
    void updateStep(const TimecodePosition& position, const TimecodePosition& playPosition);
    void startUpdateTake(const TimecodePosition& position);
    std::int64_t automationValue(const Source& source, int slot, std::int64_t offset,
                                 const BaselineTable& baseline) const;
    // Ends the take in progress: an UPDATE take gets its trimmed events, and a take that holds
    // nothing new is dropped.
    void endTake();
    // Ends the take when timecode stops or steps back, and leaves the recording mode.
    void stopTake();
    void composeUpdateTake();
    bool hasUnsavedTake() const;

    ConsoleModel& consoleModel_;
    MTCClock& mtcClock_;
    MIDIOutputManager& midiOutputManager_;
    SnapshotStore& snapshotStore_;

    AutomationMode mode_ = AutomationMode::off;
    bool nullEnabled_ = false;
    std::optional<AutomationPass> selectedPass_;
    std::optional<AutomationPass> recordingPass_;
    std::int64_t recordedEventCount_ = 0;
    bool isRolling_ = false;
    QTimer timer_;
    // Stopped until the clock or the console signals: nothing the timer would find to do.
    bool waitingForSignal_ = false;
    // Per track, the value last sent to the console (playback) or last recorded (WRITE).
    std::array<std::optional<std::int64_t>, trackCount> lastValues_{};
    std::int64_t playbackIndex_ = 0;
    std::optional<std::int64_t> lastPlaybackFrameOffset_;
    QMap<QString, std::int64_t> trims_;
    QMap<QString, std::int64_t> expectedFaderValues_;
    bool hasAssertedInitialState_ = false;
    std::optional<std::int64_t> lastNullRefreshFrames_;
    std::int64_t unsyncedChannelCount_ = 0;

    std::array<ChannelState*, channelCount> channels_{};
    std::optional<Source> selectedSource_;
    // Playback's read position in each track of the pass being played.
    std::array<std::size_t, trackCount> cursors_{};
    // The fader value of each channel as the engine last saw or set it; a difference is a move
    // of the console's fader.
    std::array<std::int64_t, channelCount> knownFaders_{};
    std::optional<Take> take_;
    // The selection sent its starting state while rolling: the next step does not send it again.
    bool baselineSentThisRun_ = false;
    // One step's passed events, in frame order.
    struct StepEvent {
        std::int64_t offset;
        int slot;
        Track track;
        std::int64_t value;
    };
    std::vector<StepEvent> stepEvents_;

    // READ plays ahead of the running position by what the MIDI system needs to place each move
    // at the time its frame begins.
    std::uint64_t playbackLeadNs() const;
    std::uint64_t dueOf(const Source& source, std::int64_t offset) const;
    // Takes back what was handed over ahead and is not due yet: a stop, a locate, a mode change.
    void withdrawScheduled();
    std::optional<MTCFrameRate> aheadRate_; // while playing ahead, at that rate
    std::uint64_t playbackDue_ = 0;         // of the move being sent, 0 for at once
    bool scheduledSent_ = false;
    // The model shows a move when it is handed over. Per track, the moves handed over and not yet
    // due, and the value in force before them: a withdrawal takes the model back to what was due.
    struct AheadMove {
        std::uint64_t due;
        std::int64_t value;
    };
    std::array<std::vector<AheadMove>, trackCount> aheadMoves_{};
    std::array<std::optional<std::int64_t>, trackCount> dueValues_{};
    void noteHandedOver(std::size_t track, std::int64_t value);
    void showDueValues();
};
