/*
 * Plays and records console automation against running timecode. A single-shot timer calls tick(),
 * which reads the clock, runs the step of the current mode, then arms the timer again or waits for
 * wake(), which clock and channel signals call. Playback moves cursors along a timeline and passes
 * values to the channel models and the MIDI output, while lastValues_ holds back repeats. WRITE
 * builds a new pass from console changes; UPDATE lays trimmed faders over the selected pass. A
 * finished take stays in recordingPass_ and blocks another until it is saved or discarded.
 */
#include "VeskerAutomation/Automation/PassEngine.h"

#include "VeskerAutomation/Automation/FrameOffset.h"
#include "VeskerAutomation/Automation/PassStore.h"
#include "VeskerAutomation/MIDI/ConsoleChannelValues.h"
#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerAutomation/Snapshots/SnapshotStore.h"

#include "PlatformMIDI/EventList.h"

#include "VeskerKit/MIDI/MTCClock.h"
#include "VeskerKit/MIDI/TimecodeChase.h"
#include "VeskerKit/Models/ChannelState.h"
#include "VeskerKit/Models/ConsoleModel.h"
#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Packs the four switches into one number, so that a switch state can be compared and stored in
// the same tables as a fader value.
std::int64_t switchByteOf(bool monMuted, bool auxMuted, bool eqOn, bool chanMuted)
{
    return MIDIChannelMapping::encodeSwitchByte(monMuted, auxMuted, eqOn, chanMuted);
}

std::int64_t switchByteOf(const ChannelState& channel)
{
    return switchByteOf(channel.monMuted(), channel.auxMuted(), channel.eqOn(), channel.chanMuted());
}

QDateTime now()
{
    return QDateTime::currentDateTimeUtc();
}

// Stable: events at one offset keep their recorded order.
void sortByFrameOffset(QList<TimedEvent>& events)
{
    const auto byOffset = [](const TimedEvent& a, const TimedEvent& b) { return a.frameOffset < b.frameOffset; };
    // A WRITE take is in order already; checking does not copy a list that is shared.
    if (std::is_sorted(events.cbegin(), events.cend(), byOffset))
        return;
    // Sorting small keys and moving each event once is much faster than sorting the events.
    std::vector<std::pair<std::int64_t, qsizetype>> keys;
    keys.reserve(static_cast<std::size_t>(events.size()));
    for (qsizetype i = 0; i < events.size(); ++i)
        keys.emplace_back(events.at(i).frameOffset, i);
    // The index in each key breaks ties, so this plain sort still keeps recorded order: (5,0),
    // (3,1), (5,2) become (3,1), (5,0), (5,2).
    std::sort(keys.begin(), keys.end());
    QList<TimedEvent> sorted;
    sorted.reserve(events.size());
    for (const auto& key : keys)
        sorted.append(events.at(key.second));
    events = std::move(sorted);
}

} // namespace

PassEngine::PassEngine(ConsoleModel& consoleModel, MTCClock& mtcClock, MIDIOutputManager& midiOutputManager,
                       SnapshotStore& snapshotStore, QObject* parent)
    : QObject(parent)
    , consoleModel_(consoleModel)
    , mtcClock_(mtcClock)
    , midiOutputManager_(midiOutputManager)
    , snapshotStore_(snapshotStore)
{
    // All slots are wired, also those the current console size hides, so a change of size needs no
    // new connections. The channel pointers are kept for the engine's lifetime, so the model has
    // to keep the same channel objects.
    for (int slot = 0; slot < channelCount; ++slot) {
        ChannelState* channel = consoleModel_.channelState(PassTimeline::kindOfSlot(slot));
        channels_[static_cast<std::size_t>(slot)] = channel;
        // Every message sets a last-update time, and none goes back to "never": once all are
        // heard from, only a change of the console's size can add unsynced channels.
        connect(channel, &ChannelState::lastUpdateChanged, this, [this] {
            if (unsyncedChannelCount_ > 0)
                countUnsyncedChannels();
        });
        // A take that waits records a move as it comes.
        for (auto changed :
             {&ChannelState::faderValueChanged, &ChannelState::monMutedChanged, &ChannelState::auxMutedChanged,
              &ChannelState::eqOnChanged, &ChannelState::chanMutedChanged})
            connect(channel, changed, this, &PassEngine::wake);
    }
    connect(&consoleModel_, &ConsoleModel::modelSizeChanged, this, &PassEngine::countUnsyncedChannels);
    connect(&consoleModel_, &ConsoleModel::modelSizeChanged, this, &PassEngine::wake);
    countUnsyncedChannels();
    timer_.setInterval(tickIntervalMs);
    // Single shot, because each step chooses the delay to the next one or decides to wait for a
    // signal instead.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PassEngine::tick);
    connect(&mtcClock_, &MTCClock::currentPositionChanged, this, &PassEngine::wake);
    connect(&mtcClock_, &MTCClock::isRunningChanged, this, &PassEngine::wake);
}

PassEngine::~PassEngine() = default;

// ---- Observable fields ----

void PassEngine::setMode(AutomationMode mode)
{
    if (mode == mode_)
        return;
    // The take ends while mode_ still names the mode that recorded it. endTake() is called rather
    // than stopTake(), because stopTake() itself calls setMode().
    if (take_ && mode_.records())
        endTake();
    withdrawScheduled();
    mode_ = mode;
    // No step runs in OFF, so nothing later would clear the rolling state.
    if (mode_ == AutomationMode::off)
        stopRolling();
    // A new mode plays or records from its own first rolling frame.
    resetPlaybackRun();
    updateTimer();
    emit modeChanged();
    // NULL left on through another mode points at the automation again.
    refreshNullTargets();
}

// Gives the first reason that applies. The current mode is not refused, because clicking its
// button switches to OFF and that needs neither a pass nor a free recording slot.
PassEngine::ModeRefusal PassEngine::modeButtonRefusal(AutomationMode mode) const
{
    if (mode == mode_)
        return ModeRefusal::none;
    if (mode.needsPass() && !selectedPass_)
        return ModeRefusal::needsPass;
    // Starting another take now would replace the one not yet saved or discarded.
    if (mode.records() && take_)
        return ModeRefusal::takeRecording;
    if (mode.records() && hasUnsavedTake())
        return ModeRefusal::takeUnsaved;
    return ModeRefusal::none;
}

// Returns whether the click changed the mode. The button of the active mode works as a toggle back
// to OFF; passing OFF itself does nothing.
bool PassEngine::clickModeButton(AutomationMode mode)
{
    if (mode == AutomationMode::off)
        return false;
    if (mode == mode_) {
        setMode(AutomationMode::off);
        return true;
    }
    if (modeButtonRefusal(mode) != ModeRefusal::none)
        return false;
    setMode(mode);
    return true;
}

// The signal goes out only on a change, but the targets are refreshed or cleared on every call, so
// enabling NULL again recomputes them.
void PassEngine::setNullEnabled(bool enabled)
{
    const bool changed = enabled != nullEnabled_;
    nullEnabled_ = enabled;
    if (changed)
        emit nullEnabledChanged();
    if (enabled) {
        refreshNullTargets();
    } else {
        for (ChannelState* channel : consoleModel_.allVisibleChannels())
            channel->setNullTarget(std::nullopt);
    }
}

void PassEngine::setRecordingPass(std::optional<AutomationPass> pass)
{
    const bool discarded = !pass.has_value();
    // Whatever was being recorded is given up; the next rolling frame starts a new take if the
    // mode records and nothing waits to be saved.
    take_.reset();
    assignRecordingPass(std::move(pass));
    // With the recording discarded and no pass selected, a mode that needs a pass would have
    // nothing to play. With a selection the mode stays as it is.
    if (discarded && !selectedPass_ && mode_.needsPass())
        setMode(AutomationMode::off);
}

// Unlike setRecordingPass(), this leaves take_ and the mode alone, so the code that starts or ends
// a take can use it without cancelling its own work.
void PassEngine::assignRecordingPass(std::optional<AutomationPass> pass)
{
    recordingPass_ = std::move(pass);
    emit recordingPassChanged();
}

// Keeps selectedPass_ and selectedSource_ in step: both are set or both are empty, and
// startUpdateTake() reads both after a check of the source alone. Resetting the run matters too,
// because the cursors belong to the old timeline; the next playback step then seeks them afresh
// instead of advancing them in the new one.
void PassEngine::assignSelectedPass(std::optional<AutomationPass> pass)
{
    selectedPass_ = std::move(pass);
    if (selectedPass_)
        selectedSource_ = makeSource(*selectedPass_);
    else
        selectedSource_.reset();
    resetPlaybackRun();
    updateTimer();
    emit selectedPassChanged();
}

void PassEngine::setRecordedEventCount(std::int64_t count)
{
    if (count == recordedEventCount_)
        return;
    recordedEventCount_ = count;
    emit recordedEventCountChanged();
}

void PassEngine::setIsRolling(bool rolling)
{
    if (rolling == isRolling_)
        return;
    isRolling_ = rolling;
    emit isRollingChanged();
}

void PassEngine::setHasAssertedInitialState(bool asserted)
{
    if (asserted == hasAssertedInitialState_)
        return;
    hasAssertedInitialState_ = asserted;
    emit hasAssertedInitialStateChanged();
}

void PassEngine::setLastNullRefreshFrames(std::optional<std::int64_t> frames)
{
    if (frames == lastNullRefreshFrames_)
        return;
    lastNullRefreshFrames_ = frames;
    emit lastNullRefreshFramesChanged();
}

// Trims are stored under the channel's id. Passing nullopt removes the entry, and readers take a
// missing entry as 0. A call that changes nothing emits nothing.
void PassEngine::setTrim(int slot, std::optional<std::int64_t> trim)
{
    const QString& id = channels_[static_cast<std::size_t>(slot)]->id();
    const auto found = trims_.constFind(id);
    if (trim) {
        if (found != trims_.constEnd() && *found == *trim)
            return;
        trims_.insert(id, *trim);
    } else {
        if (found == trims_.constEnd())
            return;
        trims_.remove(id);
    }
    emit trimsChanged();
}

void PassEngine::clearTrims()
{
    if (trims_.isEmpty())
        return;
    trims_.clear();
    emit trimsChanged();
}

// Counts visible channels only, which is why a change of console size has to trigger a recount
// even when no message has arrived.
void PassEngine::countUnsyncedChannels()
{
    std::int64_t count = 0;
    for (const ChannelState* channel : consoleModel_.allVisibleChannels()) {
        if (channel->neverUpdated())
            ++count;
    }
    if (count == unsyncedChannelCount_)
        return;
    unsyncedChannelCount_ = count;
    emit unsyncedChannelCountChanged();
}

// Lowering the flag here makes a burst of signals cost one step: the first wake() arms the timer,
// and the others find the flag down and do not push the timer back.
void PassEngine::armTick(int intervalMs)
{
    waitingForSignal_ = false;
    timer_.start(intervalMs);
}

// Has an effect only after tick() has stopped the timer to wait. The step then runs from the event
// loop about 1 ms later, not inside the signal that called this.
void PassEngine::wake()
{
    // Signals are sent once the clock or the console has taken in what changed; the step reads it
    // after.
    if (waitingForSignal_)
        armTick(1);
}

// A timer already running is left alone, so its pending step is not delayed. An engine waiting for
// a signal has a stopped timer, so a new mode or selection also ends that wait.
void PassEngine::updateTimer()
{
    if (mode_ == AutomationMode::off) {
        waitingForSignal_ = false;
        timer_.stop();
    } else if (!timer_.isActive()) {
        armTick(tickIntervalMs);
    }
}

// About four steps to a frame, so a frame is noticed soon after it begins. At 25 real frames per
// second a frame lasts 40 ms and the interval is 10 ms. Fractions are dropped, and the result is
// at least 1 ms.
int PassEngine::rollingTickIntervalMs(MTCFrameRate rate)
{
    const double frameMs = 1000.0 / TimecodeChase::realFramesPerSecond(rate);
    return std::max(1, static_cast<int>(frameMs / 4));
}

void PassEngine::scheduleTick(std::optional<MTCFrameRate> rollingRate, std::optional<std::uint64_t> nsToNextFrame)
{
    if (mode_ == AutomationMode::off) {
        waitingForSignal_ = false;
        timer_.stop();
        return;
    }
    // Without a rolling rate the timer falls back to its fixed interval and polls for the clock to
    // start.
    if (!rollingRate) {
        armTick(tickIntervalMs);
        return;
    }
    int interval = rollingTickIntervalMs(*rollingRate);
    if (nsToNextFrame) {
        // Wake when the next frame has begun, not before: its moves go out then.
        const auto untilFrame = static_cast<std::int64_t>((*nsToNextFrame + 999'999) / 1'000'000);
        // The quarter-frame interval is the upper limit. With a limit of 10 ms, 2,300,000 ns to
        // the next frame is rounded up to 3 ms, 25 ms is cut to 10, and 0 still waits 1 ms.
        interval = static_cast<int>(std::clamp<std::int64_t>(untilFrame, 1, interval));
    }
    armTick(interval);
}

// ---- Selection, baseline, automation values, NULL ----

PassEngine::Source PassEngine::makeSource(const AutomationPass& pass)
{
    Source source;
    // The timeline is shared and constant, so copies of a Source do not copy its events. An UPDATE
    // take holds such a copy and goes on playing it even if another pass is selected meanwhile.
    source.timeline = std::make_shared<const PassTimeline>(pass.events);
    source.start = pass.startTimecode;
    source.rate = pass.frameRate;
    source.initialState = pass.initialState;
    return source;
}

// Selecting a pass also puts its starting state on the console at once, before any timecode runs.
// Selecting none leaves the console as it is.
void PassEngine::select(std::optional<AutomationPass> pass)
{
    const bool hasPass = pass.has_value();
    assignSelectedPass(std::move(pass));
    setHasAssertedInitialState(false);
    if (!hasPass)
        return;
    applyBaselineToConsole();
    if (isRolling_ && mode_.needsPass()) {
        // Playing already: what was just sent is this run's starting state, not to be sent again
        // at the next step.
        setHasAssertedInitialState(true);
        // The selection has just reset the run, so playbackStep() would take the next step for a
        // fresh start, clear lastValues_ and send these values a second time. The flag prevents
        // that.
        baselineSentThisRun_ = true;
    }
    refreshNullTargets();
}

// The pass's own starting state comes first, then the default snapshot. An initial state that is
// present but empty still counts as the pass's own, so the snapshot is not consulted for it.
std::optional<QList<ChannelSnapshot>> PassEngine::baselineState(const Source* source) const
{
    if (source && source->initialState)
        return source->initialState;
    if (std::optional<Snapshot> snapshot = snapshotStore_.defaultSnapshot())
        return std::move(snapshot->channels);
    return std::nullopt;
}

// Spreads the starting state over the track table. A channel the state does not mention stays
// empty, which callers must tell apart from 0. Entries whose kind has no slot are skipped, and of
// two entries for one channel the later one wins.
PassEngine::BaselineTable PassEngine::baselineTable(const Source* source) const
{
    BaselineTable table{};
    if (const std::optional<QList<ChannelSnapshot>> baseline = baselineState(source)) {
        for (const ChannelSnapshot& entry : *baseline) {
            const std::optional<int> slot = PassTimeline::slot(entry.kind);
            if (!slot)
                continue;
            table[trackIndex(*slot, Track::fader)] = entry.faderValue;
            table[trackIndex(*slot, Track::switches)] = switchByteOf(entry.monMuted, entry.auxMuted, entry.eqOn,
                                                                     entry.chanMuted);
        }
    }
    return table;
}

// Writes the starting state to the channel models and, when `send` is set, to the output in a
// single call. lastValues_ is filled only when sending: during playback it stands for what the
// console was told, and a value noted there but not sent would be held back later as a repeat.
void PassEngine::applyBaselineToConsole(bool send)
{
    const std::optional<QList<ChannelSnapshot>> baseline = baselineState(selectedSource_ ? &*selectedSource_ : nullptr);
    if (!baseline || baseline->empty())
        return;
    std::vector<ConsoleChannelValues> toSend;
    toSend.reserve(baseline->size());
    for (const ChannelSnapshot& entry : *baseline) {
        const std::optional<int> slot = PassTimeline::slot(entry.kind);
        if (!slot)
            continue;
        const auto index = static_cast<std::size_t>(*slot);
        ChannelState* channel = channels_[index];
        channel->setMonMuted(entry.monMuted);
        channel->setAuxMuted(entry.auxMuted);
        channel->setEqOn(entry.eqOn);
        channel->setChanMuted(entry.chanMuted);
        channel->setLastUpdate(now());
        expectedFaderValues_.insert(channel->id(), entry.faderValue);
        emit expectedFaderValuesChanged();
        // With NULL on, the value becomes the target to move the fader to, and the model's own
        // fader value stays where it was.
        if (nullEnabled_) {
            channel->setNullTarget(entry.faderValue);
        } else {
            channel->setFaderValue(entry.faderValue);
            knownFaders_[index] = entry.faderValue;
        }
        if (!send)
            continue;
        toSend.push_back({entry.kind, entry.faderValue, entry.monMuted, entry.auxMuted, entry.eqOn, entry.chanMuted});
        lastValues_[trackIndex(*slot, Track::fader)] = entry.faderValue;
        lastValues_[trackIndex(*slot, Track::switches)] = switchByteOf(entry.monMuted, entry.auxMuted, entry.eqOn,
                                                                       entry.chanMuted);
    }
    if (send)
        midiOutputManager_.sendChannels(toSend);
}

// The offset is negative while the clock stands before the pass's start. It is empty when the
// clock has no position at all.
std::optional<std::int64_t> PassEngine::currentOffset(const Source& source) const
{
    const std::optional<TimecodePosition> position = mtcClock_.currentPosition();
    if (!position)
        return std::nullopt;
    return FrameOffset::between(source.start, *position, source.rate);
}

// The fader value the automation calls for now, per slot: the timeline's value at the current
// offset, else the starting state's. With no clock position it is taken at offset 0, the start of
// the pass. A slot stays empty when neither has a value.
std::array<std::optional<std::int64_t>, PassEngine::channelCount> PassEngine::automationFaderSlots() const
{
    std::array<std::optional<std::int64_t>, channelCount> values{};
    if (!selectedSource_)
        return values;
    const Source& source = *selectedSource_;
    const BaselineTable baseline = baselineTable(&source);
    const std::int64_t offset = currentOffset(source).value_or(0);
    for (int slot = 0; slot < channelCount; ++slot) {
        std::optional<std::int64_t> value = source.timeline->valueAt(slot, Track::fader, offset);
        values[static_cast<std::size_t>(slot)] = value ? value : baseline[trackIndex(slot, Track::fader)];
    }
    return values;
}

QMap<QString, std::int64_t> PassEngine::automationFaderValues() const
{
    QMap<QString, std::int64_t> map;
    const auto values = automationFaderSlots();
    for (int slot = 0; slot < channelCount; ++slot) {
        if (const auto& value = values[static_cast<std::size_t>(slot)])
            map.insert(channels_[static_cast<std::size_t>(slot)]->id(), *value);
    }
    return map;
}

// Slot numbers do not depend on the console's size. The inputs in use count from 0 and the
// remaining channels start at slot 32, so a size with 16 inputs gives 0 to 15 and then 32 onwards,
// leaving out 16 to 31.
std::vector<int> PassEngine::visibleSlots() const
{
    std::vector<int> visible;
    const int inputs = ConsoleModel::inputCount(consoleModel_.modelSize());
    visible.reserve(static_cast<std::size_t>(inputs) + 9);
    for (int slot = 0; slot < inputs; ++slot)
        visible.push_back(slot);
    for (int slot = 32; slot < channelCount; ++slot)
        visible.push_back(slot);
    return visible;
}

void PassEngine::refreshNullTargets()
{
    if (!nullEnabled_ || !mode_.needsPass())
        return;
    const auto values = automationFaderSlots();
    const std::optional<TimecodePosition> position = mtcClock_.currentPosition();
    // Remembered so that tick(), which runs several times a frame, refreshes the targets only once
    // the clock shows another frame.
    setLastNullRefreshFrames(position ? std::optional<std::int64_t>(position->totalFrames()) : std::nullopt);
    for (int slot : visibleSlots()) {
        const auto& value = values[static_cast<std::size_t>(slot)];
        if (!value)
            continue;
        ChannelState* channel = channels_[static_cast<std::size_t>(slot)];
        const std::int64_t trim = trims_.value(channel->id(), 0);
        // The sum is held to the fader's range: an automation value of 100 with a trim of 40 gives
        // 127, not 140.
        channel->setNullTarget(FrameOffset::clampFader(FrameOffset::saturatingAdd(*value, trim)));
    }
}

// ---- Finishing a take ----

bool PassEngine::hasUnsavedTake() const
{
    // While a take runs, recordingPass_ holds work in progress, so the take has to be over first.
    // A recording without events does not count and does not block the next take.
    return !take_ && recordingPass_ && !recordingPass_->events.empty();
}

std::optional<AutomationPass> PassEngine::finishRecording(const QString& name, PassStore& store)
{
    if (!recordingPass_)
        return std::nullopt;
    if (take_)
        endTake();
    // Checked again because endTake() drops a recording that holds nothing new: a WRITE take
    // without events or an UPDATE take in which no fader was touched.
    if (!recordingPass_)
        return std::nullopt;
    AutomationPass pass = std::move(*recordingPass_);
    pass.name = name;
    sortByFrameOffset(pass.events);
    store.save(pass);
    assignRecordingPass(std::nullopt);
    // Not select(), which would send the pass's starting state to the console. Saving a take
    // leaves the faders where they are.
    assignSelectedPass(pass);
    return pass;
}

// ---- Runtime ----

void PassEngine::stopRolling()
{
    withdrawScheduled();
    setIsRolling(false);
    resetPlaybackRun();
    // With the flag down and no last offset, the next run begins by clearing lastValues_, so the
    // full state is sent even if nothing in the pass changed.
    baselineSentThisRun_ = false;
}

// An empty last offset is the mark of a new run. playbackStep() then seeks all tracks by position
// instead of advancing the cursors from where they stood.
void PassEngine::resetPlaybackRun()
{
    lastPlaybackFrameOffset_.reset();
}

// One step of the engine: read the clock, run the current mode's step, refresh the NULL targets if
// the frame changed, and decide how the next step gets started.
void PassEngine::tick()
{
    const bool rolling = mode_ != AutomationMode::off && mtcClock_.isRunning()
                         && mtcClock_.currentPosition().has_value();
    // Every mode plays and records at the running position, which moves on between updates;
    // READ and UPDATE play it ahead, and UPDATE records where it stands now.
    const std::uint64_t lead = rolling && (mode_ == AutomationMode::read || mode_ == AutomationMode::update)
                                   ? playbackLeadNs()
                                   : 0;
    // This reading can be empty although the clock is rolling; `position` below then falls back to
    // the clock's current position, which rolling guarantees.
    const std::optional<TimecodeChase::Reading> reading = rolling ? mtcClock_.playbackPosition(lead)
                                                                  : std::optional<TimecodeChase::Reading>();
    const std::optional<TimecodeChase::Reading> present = lead > 0 ? mtcClock_.playbackPosition() : reading;
    // Set only while playing ahead. When it is empty, dueOf() gives 0 and moves go out at once.
    aheadRate_ = reading && lead > 0 ? std::optional<MTCFrameRate>(reading->position.frameRate) : std::nullopt;
    const std::optional<TimecodePosition> position = reading ? std::optional<TimecodePosition>(reading->position)
                                                             : mtcClock_.currentPosition();

    if (!rolling) {
        // The guard keeps repeated idle steps from resetting a run that has already been closed.
        if (isRolling_)
            stopRolling();
        if (take_)
            stopTake(); // timecode stopped
    } else {
        setIsRolling(true);
        switch (mode_) {
        case AutomationMode::write:
            writeStep(*position);
            break;
        case AutomationMode::update:
            updateStep(present->position, *position);
            break;
        case AutomationMode::read:
            if (selectedSource_)
                playbackStep(*selectedSource_,
                             FrameOffset::between(selectedSource_->start, *position, selectedSource_->rate));
            break;
        case AutomationMode::off:
            break;
        }
    }

    if (nullEnabled_ && mode_.needsPass()) {
        const std::optional<TimecodePosition> latest = mtcClock_.currentPosition();
        const std::optional<std::int64_t> frames = latest ? std::optional<std::int64_t>(latest->totalFrames())
                                                          : std::nullopt;
        // This also runs while timecode stands still, so moving the stopped clock to another frame
        // brings new targets. The clock's current position is used here, not the one played ahead.
        if (frames != lastNullRefreshFrames_)
            refreshNullTargets();
    }

    // A step may have changed the mode (a take ended).
    const bool stillRolling = rolling && mode_ != AutomationMode::off && isRolling_;
    // playbackIndex_ is the sum of all cursors, so when it reaches the timeline's event count no
    // track has an event left ahead.
    const bool nothingToPlay = mode_ == AutomationMode::read
                               && (!selectedSource_
                                   || playbackIndex_
                                          >= static_cast<std::int64_t>(selectedSource_->timeline->eventCount()));
    const bool recordingWrite = mode_ == AutomationMode::write && take_;
    // UPDATE is not among the waiting cases: its trimmed faders follow the automation from frame
    // to frame, so it needs steps even when no signal comes.
    if (stillRolling && (nothingToPlay || recordingWrite)) {
        // Only a locate, a stop, a new frame (for NULL) or a console move can give a step
        // something to do, and the clock and the console say each of them.
        timer_.stop();
        waitingForSignal_ = true;
        return;
    }
    scheduleTick(stillRolling ? std::optional<MTCFrameRate>(position->frameRate) : std::nullopt,
                 stillRolling && reading ? reading->nsToNextFrame : std::nullopt);
}

std::uint64_t PassEngine::playbackLeadNs() const
{
    // A system that sends at once is not played ahead. Else: what it needs, what the output adds,
    // and a little for this timer's own lateness.
    constexpr std::uint64_t tickMarginNs = 2'000'000;
    const std::uint64_t lead = midiOutputManager_.sendLeadNs();
    // A result of 0 turns playing ahead off as a whole: tick() then takes a single reading of the
    // clock and sends without due times.
    return lead == 0 ? 0 : lead + MIDIOutputManager::handOverSlackNs + tickMarginNs;
}

// The time at which the frame at `offset` begins, or 0 for sending at once. A due time needs the
// clock to run at the pass's own rate, since otherwise the pass's frames are not the clock's
// frames. If the clock cannot give a start time for the frame, 0 is used as well.
std::uint64_t PassEngine::dueOf(const Source& source, std::int64_t offset) const
{
    if (!aheadRate_ || *aheadRate_ != source.rate)
        return 0;
    const std::int64_t frame = TimecodeChase::realFrame(source.rate,
                                                        FrameOffset::saturatingAdd(source.start.totalFrames(), offset));
    return mtcClock_.frameStartNs(frame).value_or(0);
}

void PassEngine::withdrawScheduled()
{
    if (!scheduledSent_)
        return;
    scheduledSent_ = false;
    midiOutputManager_.withdrawScheduled();
    // What was taken back may be what these say went out.
    lastValues_.fill(std::nullopt);
    // The models were already showing values sent ahead of time. This puts them back to the values
    // whose time has come.
    showDueValues();
}

// Tracks which value of a track is in force now, apart from those handed over for later. Moves
// already due are folded into dueValues_ and dropped: with moves due at 100 and 200 and the time
// at 150, the first becomes the due value and the second stays pending. The search relies on
// ascending due times, which playbackStep() provides by sorting its events. playbackDue_ must be
// the one used for the send.
void PassEngine::noteHandedOver(std::size_t track, std::int64_t value)
{
    const std::uint64_t now = PlatformMIDI::monotonicNowNs();
    std::vector<AheadMove>& moves = aheadMoves_[track];
    const auto pending = std::find_if(moves.begin(), moves.end(), [&](const AheadMove& m) { return m.due > now; });
    if (pending != moves.begin())
        dueValues_[track] = std::prev(pending)->value;
    moves.erase(moves.begin(), pending);
    if (playbackDue_ > now)
        moves.push_back({playbackDue_, value});
    else {
        // A value without a future due time applies immediately and takes the place of whatever
        // was still pending for the track.
        moves.clear();
        dueValues_[track] = value;
    }
}

void PassEngine::showDueValues()
{
    const std::uint64_t now = PlatformMIDI::monotonicNowNs();
    for (std::size_t t = 0; t < trackCount; ++t) {
        std::vector<AheadMove>& moves = aheadMoves_[t];
        const auto pending = std::find_if(moves.begin(), moves.end(), [&](const AheadMove& m) { return m.due > now; });
        if (pending != moves.begin())
            dueValues_[t] = std::prev(pending)->value;
        // Evaluated before clear(), which invalidates the iterator. A track with nothing pending
        // already shows its value in force and needs no correction.
        const bool withdrawn = pending != moves.end();
        moves.clear();
        if (!withdrawn || !dueValues_[t])
            continue;
        // Undoes the track numbering: two tracks to a slot, the fader on the even one. Track 7 is
        // the switches of slot 3.
        const int slot = static_cast<int>(t / 2);
        const Track track = t % 2 == 0 ? Track::fader : Track::switches;
        if (track == Track::fader && take_ && take_->touches[t / 2].has_value())
            continue; // shows the trimmed value
        showPlayback(slot, track, *dueValues_[t]);
    }
}

// Sends a fader value unless it is the last one noted for this track. playbackDue_ is nonzero only
// while playbackStep() works through its frame events, so a call from elsewhere goes out at once.
// scheduledSent_ stays up until withdrawScheduled() takes the scheduled output back.
void PassEngine::sendFader(int slot, std::int64_t value)
{
    auto& last = lastValues_[trackIndex(slot, Track::fader)];
    if (last == value)
        return;
    last = value;
    scheduledSent_ = scheduledSent_ || playbackDue_ != 0;
    midiOutputManager_.sendFader(channels_[static_cast<std::size_t>(slot)]->kind(), value, playbackDue_);
}

// The four switches travel as one value, so a change of one of them sends all four.
void PassEngine::sendSwitches(int slot, std::int64_t switchByte)
{
    auto& last = lastValues_[trackIndex(slot, Track::switches)];
    if (last == switchByte)
        return;
    last = switchByte;
    scheduledSent_ = scheduledSent_ || playbackDue_ != 0;
    const MIDIChannelMapping::SwitchFlags flags = MIDIChannelMapping::decodeSwitchByte(switchByte);
    midiOutputManager_.sendSwitches(channels_[static_cast<std::size_t>(slot)]->kind(), flags.monMuted, flags.auxMuted,
                                    flags.eqOn, flags.chanMuted, playbackDue_);
}

// The model and the record of due values are updated even when the send below is dropped as a
// repeat.
void PassEngine::applyPlayback(int slot, Track track, std::int64_t value)
{
    showPlayback(slot, track, value);
    noteHandedOver(trackIndex(slot, track), value);
    if (track == Track::fader)
        sendFader(slot, value);
    else
        sendSwitches(slot, value);
}

void PassEngine::showPlayback(int slot, Track track, std::int64_t value)
{
    const auto index = static_cast<std::size_t>(slot);
    ChannelState* channel = channels_[index];
    if (track == Track::fader) {
        if (nullEnabled_) {
            const std::int64_t trim = trims_.value(channel->id(), 0);
            channel->setNullTarget(FrameOffset::clampFader(FrameOffset::saturatingAdd(value, trim)));
        } else {
            channel->setFaderValue(value);
            // Marks the value as the engine's own. updateStep() compares the faders with
            // knownFaders_ and would otherwise take this write for a move by hand and start a
            // trim.
            knownFaders_[index] = value;
        }
        channel->setLastUpdate(now());
    } else {
        const MIDIChannelMapping::SwitchFlags flags = MIDIChannelMapping::decodeSwitchByte(value);
        channel->setMonMuted(flags.monMuted);
        channel->setAuxMuted(flags.auxMuted);
        channel->setEqOn(flags.eqOn);
        channel->setChanMuted(flags.chanMuted);
        channel->setLastUpdate(now());
    }
}

// Brings the output to `offset` in one of two ways. A chase seeks each track and applies the value
// in force there; an ordinary step advances the cursors and plays the events in between, frame by
// frame. A chase follows a new run, a step back, a jump too far ahead or a starting state not yet
// asserted.
void PassEngine::playbackStep(const Source& source, std::int64_t offset)
{
    // Beyond a second ahead it is a locate, not frames to play one by one.
    const std::int64_t catchUpLimit = source.rate.framesPerSecond();
    // At 25 frames per second, going from offset 100 to 125 is still played frame by frame, while
    // 126 makes a chase.
    bool chase = !lastPlaybackFrameOffset_ || offset < *lastPlaybackFrameOffset_
                 || FrameOffset::saturatingSub(offset, *lastPlaybackFrameOffset_) > catchUpLimit;
    if (!lastPlaybackFrameOffset_ && !baselineSentThisRun_) {
        // A new run: the console may have been changed meanwhile, so the whole state goes out.
        lastValues_.fill(std::nullopt);
    }
    // The flag covers just the first step after a selection; later runs send their state in full
    // again.
    baselineSentThisRun_ = false;
    if (!hasAssertedInitialState_) {
        // The starting state is asserted on the model only: the console hears what the chase
        // below finds at this position, so no value the position has passed goes out first.
        applyBaselineToConsole(false);
        // Forgetting the sent values makes the chase below send what it finds, even where a value
        // equals the last one sent.
        lastValues_.fill(std::nullopt);
        setHasAssertedInitialState(true);
        chase = true;
    }
    const PassTimeline& timeline = *source.timeline;
    std::int64_t passed = 0;
    if (chase && lastPlaybackFrameOffset_)
        withdrawScheduled(); // a locate or a step back: what was handed over for later is void
    if (chase) {
        const BaselineTable baseline = baselineTable(&source);
        for (int slot = 0; slot < channelCount; ++slot) {
            const bool touched = take_ && take_->touches[static_cast<std::size_t>(slot)].has_value();
            for (Track track : {Track::fader, Track::switches}) {
                const std::size_t t = trackIndex(slot, track);
                // A position counts the entries that lie behind it, so the value set by entry i is
                // read at position i + 1. The cursor of a touched fader is moved as well, because
                // the sum in playbackIndex_ covers all tracks.
                const std::size_t after = timeline.positionAfter(slot, track, offset);
                cursors_[t] = after;
                passed += static_cast<std::int64_t>(after);
                if (touched && track == Track::fader)
                    continue; // plays its trimmed value instead
                std::optional<std::int64_t> value = timeline.valueAtPosition(slot, track, after);
                if (!value)
                    value = baseline[t];
                // playbackDue_ is 0 during a chase, so these values go out at once. A track with
                // neither an event nor a starting value is left untouched.
                if (value)
                    applyPlayback(slot, track, *value);
            }
        }
    } else {
        // Every frame passed since the last step, in frame order: each frame's moves go out, also
        // when a step comes late and passes more than one.
        stepEvents_.clear();
        for (int slot = 0; slot < channelCount; ++slot) {
            const bool touched = take_ && take_->touches[static_cast<std::size_t>(slot)].has_value();
            for (Track track : {Track::fader, Track::switches}) {
                const std::size_t t = trackIndex(slot, track);
                const std::size_t before = cursors_[t];
                const std::size_t after = timeline.advance(slot, track, before, offset);
                cursors_[t] = after;
                passed += static_cast<std::int64_t>(after);
                if (after == before || (touched && track == Track::fader))
                    continue;
                // A cursor moving from 4 to 7 plays entries 4, 5 and 6. If their offsets are 10,
                // 10 and 12, the first is skipped, and the second and third go out.
                for (std::size_t i = before; i < after; ++i) {
                    const std::int64_t at = timeline.offsetOfEntry(slot, track, i);
                    // Of several entries at one frame, the one in force after the last counts.
                    if (i + 1 < after && timeline.offsetOfEntry(slot, track, i + 1) == at)
                        continue;
                    stepEvents_.push_back({at, slot, track, *timeline.valueAtPosition(slot, track, i + 1)});
                }
            }
        }
        // The events were gathered track by track and have to go out by frame. The stable sort
        // keeps slot order within a frame, with a channel's fader before its switches.
        std::stable_sort(stepEvents_.begin(), stepEvents_.end(),
                         [](const StepEvent& a, const StepEvent& b) { return a.offset < b.offset; });
        for (const StepEvent& event : stepEvents_) {
            playbackDue_ = dueOf(source, event.offset);
            applyPlayback(event.slot, event.track, event.value);
        }
        // Cleared so that later sends, such as the trimmed faders of updateStep(), do not inherit
        // the last event's due time.
        playbackDue_ = 0;
    }
    playbackIndex_ = passed;
    lastPlaybackFrameOffset_ = offset;
}

// WRITE

void PassEngine::startWriteTake(const TimecodePosition& position)
{
    AutomationPass pass;
    pass.id = QUuid::createUuid();
    pass.createdAt = now();
    pass.frameRate = position.frameRate;
    pass.startTimecode = position;
    QList<ChannelSnapshot> state;
    // In WRITE this table holds the last recorded values instead of the last sent ones. Filling it
    // with the console's present state means the first step records nothing for channels that have
    // not moved; that state is kept in initialState instead.
    lastValues_.fill(std::nullopt);
    for (int slot : visibleSlots()) {
        const ChannelState& channel = *channels_[static_cast<std::size_t>(slot)];
        ChannelSnapshot entry;
        entry.kind = channel.kind();
        entry.faderValue = channel.faderValue();
        entry.monMuted = channel.monMuted();
        entry.auxMuted = channel.auxMuted();
        entry.eqOn = channel.eqOn();
        entry.chanMuted = channel.chanMuted();
        state.push_back(entry);
        lastValues_[trackIndex(slot, Track::fader)] = channel.faderValue();
        lastValues_[trackIndex(slot, Track::switches)] = switchByteOf(channel);
    }
    pass.initialState = std::move(state);
    // The take exists before the pass is announced, so a listener to recordingPassChanged() sees a
    // recording in progress.
    take_ = Take{};
    take_->mode = AutomationMode::write;
    take_->lastOffset = 0;
    setRecordedEventCount(0);
    assignRecordingPass(std::move(pass));
}

void PassEngine::recordWriteEvent(int slot, Track track, std::int64_t value, std::int64_t offset)
{
    QList<TimedEvent>& events = recordingPass_->events;
    const std::size_t t = trackIndex(slot, track);
    const ChannelKind kind = channels_[static_cast<std::size_t>(slot)]->kind();
    PassEventValue eventValue = track == Track::fader ? PassEventValue::fader(value) : [&] {
        const MIDIChannelMapping::SwitchFlags f = MIDIChannelMapping::decodeSwitchByte(value);
        return PassEventValue::switches(f.monMuted, f.auxMuted, f.eqOn, f.chanMuted);
    }();
    lastValues_[t] = value;
    // The index of the track's latest event in the list. It stays valid because a WRITE take only
    // appends to the list or changes a value in place. A fader at 60 and then 64 within frame 10
    // leaves one event with 64, and the count does not rise.
    std::optional<std::size_t>& last = take_->lastEvent[t];
    if (last && events[static_cast<qsizetype>(*last)].frameOffset == offset) {
        // Within one frame the latest value wins.
        events[static_cast<qsizetype>(*last)].value = eventValue;
        return;
    }
    last = static_cast<std::size_t>(events.size());
    events.push_back(TimedEvent{offset, kind, eventValue});
    setRecordedEventCount(recordedEventCount_ + 1);
}

// Records what changed on the console since the last step. The first step opens the take at the
// current position, which becomes offset 0. While an earlier take waits to be saved or discarded,
// nothing is recorded.
void PassEngine::writeStep(const TimecodePosition& position)
{
    if (!take_) {
        if (hasUnsavedTake())
            return;
        startWriteTake(position);
    }
    const AutomationPass& pass = *recordingPass_;
    const std::int64_t offset = FrameOffset::between(pass.startTimecode, position, pass.frameRate);
    // With the last step at offset 50, a position at 49 ends the take, while staying at 50 or
    // jumping forward goes on. stopTake() destroys take_, so the step must return here.
    if (offset < take_->lastOffset) {
        // A step back would lay new moves over recorded ones: the take ends where it was.
        stopTake();
        return;
    }
    take_->lastOffset = offset;
    // The values are compared, not the signals counted, so several moves of one fader between two
    // steps are recorded as its latest value.
    for (int slot : visibleSlots()) {
        const ChannelState& channel = *channels_[static_cast<std::size_t>(slot)];
        const std::int64_t fader = channel.faderValue();
        if (lastValues_[trackIndex(slot, Track::fader)] != fader)
            recordWriteEvent(slot, Track::fader, fader, offset);
        const std::int64_t switches = switchByteOf(channel);
        if (lastValues_[trackIndex(slot, Track::switches)] != switches)
            recordWriteEvent(slot, Track::switches, switches, offset);
    }
}

// UPDATE

void PassEngine::startUpdateTake(const TimecodePosition& position)
{
    const AutomationPass& selected = *selectedPass_;
    AutomationPass pass;
    pass.id = QUuid::createUuid();
    pass.createdAt = now();
    pass.frameRate = selected.frameRate;
    pass.startTimecode = selected.startTimecode;
    // The take begins as a full copy of the selected pass. Trimmed values are collected apart in
    // the touches while it runs, and composeUpdateTake() works them into this list at the end.
    pass.events = selected.events;
    pass.initialState = selected.initialState;
    // The take has to exist before the pass is assigned: the copied events would otherwise make
    // hasUnsavedTake() true for listeners.
    take_ = Take{};
    take_->mode = AutomationMode::update;
    take_->source = *selectedSource_;
    take_->lastOffset = FrameOffset::between(take_->source.start, position, take_->source.rate);
    // Present fader values are taken as known, so that only moves made after the start count as
    // touches.
    for (int slot = 0; slot < channelCount; ++slot)
        knownFaders_[static_cast<std::size_t>(slot)] = channels_[static_cast<std::size_t>(slot)]->faderValue();
    clearTrims();
    setRecordedEventCount(0);
    assignRecordingPass(std::move(pass));
}

// The untrimmed fader value at an offset, from the timeline or else from the starting state. Trims
// are measured against it and added to it.
std::int64_t PassEngine::automationValue(const Source& source, int slot, std::int64_t offset,
                                         const BaselineTable& baseline) const
{
    if (const auto value = source.timeline->valueAt(slot, Track::fader, offset))
        return *value;
    // A channel the pass has no value for counts from 0.
    return baseline[trackIndex(slot, Track::fader)].value_or(0);
}

// Records at `position`, where timecode stands now, and plays at `playPosition`, which may lie
// ahead. The order matters: moves by hand are read first, because playback then writes the same
// models, and the trimmed faders follow last, since playback leaves touched faders out.
void PassEngine::updateStep(const TimecodePosition& position, const TimecodePosition& playPosition)
{
    if (!take_) {
        if (!selectedSource_ || hasUnsavedTake())
            return;
        startUpdateTake(position);
    }
    const Source source = take_->source;
    const std::int64_t offset = FrameOffset::between(source.start, position, source.rate);
    if (offset < take_->lastOffset) {
        stopTake();
        return;
    }
    take_->lastOffset = offset;
    const BaselineTable baseline = baselineTable(&source);

    // Moves of the console's faders since the last tick, before playback writes the model.
    for (int slot : visibleSlots()) {
        const auto index = static_cast<std::size_t>(slot);
        const std::int64_t fader = channels_[index]->faderValue();
        if (fader == knownFaders_[index])
            continue;
        knownFaders_[index] = fader;
        // Before the pass's first frame there is nothing to trim: the move plays through.
        if (offset < 0)
            continue;
        std::optional<Take::Touch>& touch = take_->touches[index];
        if (!touch) {
            touch = Take::Touch{};
            touch->frame = offset;
            touch->automationAtTouch = automationValue(source, slot, offset, baseline);
        }
        // With automation at 80 when the fader is first moved to 90, the trim is 10; where the
        // automation later falls to 60, the output below becomes 70.
        touch->trim = FrameOffset::saturatingSub(fader, touch->automationAtTouch);
        setTrim(slot, touch->trim);
    }

    // Playback does not fall behind the recording position, even if the reading ahead gives an
    // earlier offset.
    playbackStep(source, std::max(offset, FrameOffset::between(source.start, playPosition, source.rate)));

    for (int slot = 0; slot < channelCount; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        std::optional<Take::Touch>& touch = take_->touches[index];
        if (!touch)
            continue;
        // Computed at the present offset, not the one played ahead, and sent without a due time.
        const std::int64_t out = FrameOffset::clampFader(
            FrameOffset::saturatingAdd(automationValue(source, slot, offset, baseline), touch->trim));
        ChannelState* channel = channels_[index];
        if (nullEnabled_) {
            channel->setNullTarget(out);
        } else if (channel->faderValue() != out) {
            channel->setFaderValue(out);
            channel->setLastUpdate(now());
            knownFaders_[index] = out;
        }
        sendFader(slot, out);
        auto& recorded = touch->recorded;
        // Only changes are kept, at one value per frame. Outputs of 70 and 72 in frame 10, 72 in
        // frame 11 and 75 in frame 12 leave two entries: 72 at 10 and 75 at 12.
        if (!recorded.empty() && recorded.back().second == out)
            continue;
        if (!recorded.empty() && recorded.back().first == offset) {
            recorded.back().second = out;
            continue;
        }
        recorded.emplace_back(offset, out);
        setRecordedEventCount(recordedEventCount_ + 1);
    }
}

// Rebuilds the event list from the copied pass and the recorded trims. For a fader touched at 100
// in a take ending at 200 with a trim of 10, an event at 90 is kept, one at 150 is dropped in
// favour of the recorded values, and one at 250 with value 60 becomes 70. Switch events and faders
// not touched pass unchanged.
void PassEngine::composeUpdateTake()
{
    Take& take = *take_;
    QList<TimedEvent>& events = recordingPass_->events;
    QList<TimedEvent> composed;
    composed.reserve(events.size());
    for (const TimedEvent& event : std::as_const(events)) {
        // An event whose kind has no slot cannot have been touched, so it is kept as it is.
        const std::optional<int> slot = PassTimeline::slot(event.kind);
        const std::optional<Take::Touch>* touch = slot && event.value.asFader()
                                                      ? &take.touches[static_cast<std::size_t>(*slot)]
                                                      : nullptr;
        if (!touch || !touch->has_value() || event.frameOffset < (*touch)->frame) {
            composed.push_back(event);
            continue;
        }
        // Beyond the end of the take the rest of the channel keeps its shape, moved by the trim.
        if (event.frameOffset > take.lastOffset) {
            const std::int64_t trimmed = FrameOffset::clampFader(
                FrameOffset::saturatingAdd(event.value.asFader()->value, (*touch)->trim));
            composed.push_back(TimedEvent{event.frameOffset, event.kind, PassEventValue::fader(trimmed)});
        }
    }
    QList<TimedEvent> recorded;
    for (int slot = 0; slot < channelCount; ++slot) {
        const auto& touch = take.touches[static_cast<std::size_t>(slot)];
        if (!touch)
            continue;
        const ChannelKind kind = PassTimeline::kindOfSlot(slot);
        for (const auto& [offset, value] : touch->recorded)
            recorded.append(TimedEvent{offset, kind, PassEventValue::fader(value)});
    }
    const auto byOffset = [](const TimedEvent& a, const TimedEvent& b) { return a.frameOffset < b.frameOffset; };
    // The values were gathered slot by slot, each slot in frame order. The stable sort puts them
    // into one order by frame, as the merge below requires.
    std::stable_sort(recorded.begin(), recorded.end(), byOffset);
    if (std::is_sorted(composed.cbegin(), composed.cend(), byOffset)) {
        // Kept in order, so that finishing the take has nothing to sort.
        QList<TimedEvent> merged;
        merged.reserve(composed.size() + recorded.size());
        std::merge(composed.cbegin(), composed.cend(), recorded.cbegin(), recorded.cend(), std::back_inserter(merged),
                   byOffset);
        events = std::move(merged);
    } else {
        // A pass read from a file may be out of order, and merging needs sorted input. Appending
        // is enough here, because finishRecording() sorts the list stably before saving.
        composed.append(recorded);
        events = std::move(composed);
    }
}

void PassEngine::stopTake()
{
    // Done first, so that setMode() finds no take left to end, and so that the choice below sees
    // whether the recording was kept.
    endTake();
    // READ, where the main window asks for the take's name; with nothing to play and no take to
    // name, OFF.
    setMode(selectedPass_ || recordingPass_ ? AutomationMode::read : AutomationMode::off);
}

// Closes the take and keeps or drops its recording without changing the mode. A WRITE take is kept
// if it has events, an UPDATE take if a fader was touched, even when the copied pass itself is
// full of events.
void PassEngine::endTake()
{
    if (!take_)
        return;
    bool keep = recordingPass_.has_value();
    if (keep && take_->mode == AutomationMode::write) {
        keep = !recordingPass_->events.empty();
    } else if (keep) {
        keep = std::any_of(take_->touches.begin(), take_->touches.end(), [](const auto& t) { return t.has_value(); });
        if (keep)
            composeUpdateTake();
        clearTrims();
        // Touched channels go back to the pass's own values at the next run.
        resetPlaybackRun();
    }
    // Reset before the signal, so that a listener asking hasUnsavedTake() gets the finished state.
    // The signal is sent although the pass was assigned earlier, because its contents have changed
    // since.
    take_.reset();
    if (keep)
        emit recordingPassChanged();
    else if (recordingPass_)
        assignRecordingPass(std::nullopt);
}
