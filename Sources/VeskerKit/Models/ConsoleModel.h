#pragma once

#include "VeskerKit/Models/ChannelKind.h"
#include "VeskerKit/Models/ChannelState.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// The application's mirror of the whole console: the 41 channel states (32 inputs, 8 groups,
// stereo), how many inputs the user's console has, and the decoding of every Control Change the
// console sends. A burst of fader messages from 16 or more distinct channels within 0.5 s is a
// state dump (a scene recalled on the console): its fader values become the NULL targets.
// Main thread only.
class ConsoleModel : public QObject {
    Q_OBJECT

public:
    enum class ModelSize { ch24, ch32 };
    Q_ENUM(ModelSize)

    static constexpr std::array<ModelSize, 2> allModelSizes{ModelSize::ch24, ModelSize::ch32};
    // "24-Channel" or "32-Channel": the size's identity and its text in the size picker.
    static QString rawValue(ModelSize size);
    static std::optional<ModelSize> modelSizeFromRawValue(const QString& rawValue);
    static int inputCount(ModelSize size);

    // Nanoseconds of a clock that never steps (steady_clock by default); times the state-dump
    // window so that a change of the wall clock neither fakes nor hides a dump.
    using MonotonicClock = std::function<std::int64_t()>;
    static std::int64_t steadyNanoseconds();

    explicit ConsoleModel(QObject* parent = nullptr);

    ModelSize modelSize() const { return modelSize_; }
    void setModelSize(ModelSize size);

    // Always all 32 inputs, whatever the size; hidden inputs are still updated and found.
    const QList<ChannelState*>& inputs() const { return inputs_; }
    const QList<ChannelState*>& groups() const { return groups_; }
    ChannelState* stereo() const { return stereo_; }

    // The first inputCount(modelSize()) inputs. Follows modelSizeChanged.
    QList<ChannelState*> visibleInputs() const;
    // Visible inputs, the 8 groups, stereo: the order of snapshots and of the pass engine's walks.
    QList<ChannelState*> allVisibleChannels() const;

    // Inputs 1–32, groups 1–8, stereo; nullptr for any other number.
    ChannelState* channelState(ChannelKind kind) const;

    // Applies one Control Change as received (any MIDI channel, no range checks).
    void handle(std::int64_t cc, std::int64_t value);

    // Diagnostics: every message handed to handle(), and a description of the last mapped one.
    std::int64_t messageCount() const { return messageCount_; }
    const QString& lastMessage() const { return lastMessage_; }

    // Replaces the state-dump clock; the clock must not run backwards.
    void setMonotonicClock(MonotonicClock clock) { clock_ = std::move(clock); }

signals:
    void modelSizeChanged();
    void messageCountChanged(); // on every message
    void lastMessageChanged();

private:
    static constexpr int channelCount = 41;
    static constexpr int firstGroupIndex = 32;
    static constexpr int stereoIndex = 40;

    static int channelIndex(ChannelKind kind);
    bool isVisible(int index) const;
    void noteFaderMessage(int index, std::int64_t value);
    void setLastMessage(std::int64_t cc, const QString& name, std::string_view what, std::int64_t value);

    ModelSize modelSize_ = ModelSize::ch32;
    QList<ChannelState*> inputs_;
    QList<ChannelState*> groups_;
    ChannelState* stereo_ = nullptr;
    std::array<ChannelState*, channelCount> channels_{}; // inputs, groups, stereo

    std::int64_t messageCount_ = 0;
    QString lastMessage_;

    // State-dump window. Per channel, the time of its latest fader message in the current
    // window: a channel is in the window while that time is at most 0.5 s old, which keeps the
    // distinct-channel count to 41 comparisons however fast the messages come.
    MonotonicClock clock_;
    std::array<std::optional<std::int64_t>, channelCount> heardAt_{};
    std::optional<std::int64_t> lastFaderMessageAt_; // absent: no fader message yet
    bool isReceivingStateDump_ = false;
};
