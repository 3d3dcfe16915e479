/*
 * Owns the channel states, routes Control Changes to them and spots state dumps in the fader
 * traffic. handle() finds the channel through MIDIChannelMapping, stores the decoded value and the
 * time, then writes the description; fader messages also pass through noteFaderMessage(), which
 * may set NULL targets. One index order, inputs then groups then stereo, is shared by channels_,
 * heardAt_ and channelIndex(), so these must change together. The dump window runs on clock_,
 * while lastUpdate takes wall-clock UTC.
 */
#include "VeskerKit/Models/ConsoleModel.h"

#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QDateTime>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <utility>

namespace {

constexpr std::uint64_t dumpWindowNanoseconds = 500'000'000;
constexpr int dumpThreshold = 16;

// More than the 0.5 s window from earlier to now (strictly); an entry exactly 0.5 s old stays.
bool beyondWindow(std::int64_t earlier, std::int64_t now)
{
    // Testing now > earlier first keeps the unsigned difference from wrapping to a huge age if now
    // is the smaller.
    return now > earlier && std::uint64_t(now) - std::uint64_t(earlier) > dumpWindowNanoseconds;
}

// Writes Latin-1 text as UTF-16, returning the end.
char16_t* putLatin1(char16_t* out, std::string_view latin1)
{
    // Going through unsigned char stops a byte such as 0xE9 from being sign-extended to 0xFFE9.
    for (char c : latin1)
        *out++ = char16_t(static_cast<unsigned char>(c));
    return out;
}

// The decimal digits of a number, on the stack.
struct Decimal {
    explicit Decimal(std::int64_t value)
        : length(std::size_t(std::to_chars(digits, digits + sizeof digits, value).ptr - digits))
    {}
    std::string_view text() const { return {digits, length}; }

    // The longest value, -9223372036854775808, takes 20 characters, so to_chars has room; it
    // writes no terminator, hence length.
    char digits[24];
    std::size_t length;
};

} // namespace

QString ConsoleModel::rawValue(ModelSize size)
{
    return size == ModelSize::ch24 ? QStringLiteral("24-Channel") : QStringLiteral("32-Channel");
}

std::optional<ConsoleModel::ModelSize> ConsoleModel::modelSizeFromRawValue(const QString& rawValue)
{
    for (ModelSize size : allModelSizes)
        if (rawValue == ConsoleModel::rawValue(size))
            return size;
    return std::nullopt;
}

int ConsoleModel::inputCount(ModelSize size)
{
    return size == ModelSize::ch24 ? 24 : 32;
}

std::int64_t ConsoleModel::steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

ConsoleModel::ConsoleModel(QObject* parent)
    : QObject(parent)
    , lastMessage_(QStringLiteral("No MIDI received yet"))
    , clock_(&ConsoleModel::steadyNanoseconds)
{
    // Slots 0–31, 32–39 and 40 are filled in this order to match firstGroupIndex and stereoIndex;
    // the parent pointer makes this object delete the states.
    int index = 0;
    for (int n = 1; n <= 32; ++n) {
        auto* state = new ChannelState(ChannelKind::input(n), QString::number(n), this);
        inputs_.append(state);
        channels_[index++] = state;
    }
    for (int n = 1; n <= 8; ++n) {
        auto* state = new ChannelState(ChannelKind::group(n), QStringLiteral("G%1").arg(n), this);
        groups_.append(state);
        channels_[index++] = state;
    }
    stereo_ = new ChannelState(ChannelKind::stereo(), QStringLiteral("ST"), this);
    channels_[index] = stereo_;
}

void ConsoleModel::setModelSize(ModelSize size)
{
    if (modelSize_ == size)
        return;
    modelSize_ = size;
    emit modelSizeChanged();
}

QList<ChannelState*> ConsoleModel::visibleInputs() const
{
    return inputs_.first(inputCount(modelSize_));
}

QList<ChannelState*> ConsoleModel::allVisibleChannels() const
{
    QList<ChannelState*> channels;
    channels.reserve(inputCount(modelSize_) + groups_.size() + 1);
    channels.append(visibleInputs());
    channels.append(groups_);
    channels.append(stereo_);
    return channels;
}

// Group 2 gives 32 + 1 = 33; an input or group number out of range gives -1. The range is tested
// on the 64-bit number, before narrowing to int could turn a huge one into a valid slot.
int ConsoleModel::channelIndex(ChannelKind kind)
{
    const std::int64_t n = kind.number();
    switch (kind.kindCase()) {
    case ChannelKind::Case::input:
        return n >= 1 && n <= 32 ? int(n - 1) : -1;
    case ChannelKind::Case::group:
        return n >= 1 && n <= 8 ? firstGroupIndex + int(n - 1) : -1;
    case ChannelKind::Case::stereo:
        break;
    }
    return stereoIndex;
}

bool ConsoleModel::isVisible(int index) const
{
    // Only inputs can be hidden: with 24 inputs, indexes 24–31 are.
    return index >= firstGroupIndex || index < inputCount(modelSize_);
}

ChannelState* ConsoleModel::channelState(ChannelKind kind) const
{
    const int index = channelIndex(kind);
    return index < 0 ? nullptr : channels_[index];
}

void ConsoleModel::handle(std::int64_t cc, std::int64_t value)
{
    ++messageCount_;
    emit messageCountChanged();

    if (const auto kind = MIDIChannelMapping::channelKindForFaderCC(cc)) {
        const int index = channelIndex(*kind);
        if (index >= 0) {
            ChannelState* state = channels_[index];
            // The value must be stored before noteFaderMessage(), which reads it back as the
            // target when this very message completes a dump.
            state->setFaderValue(value);
            state->setLastUpdate(QDateTime::currentDateTimeUtc());
            noteFaderMessage(index, value);
            setLastMessage(cc, state->displayName(), " fader = ", value);
            return;
        }
    }

    if (const auto kind = MIDIChannelMapping::channelKindForSwitchCC(cc)) {
        const int index = channelIndex(*kind);
        if (index >= 0) {
            ChannelState* state = channels_[index];
            const MIDIChannelMapping::SwitchFlags flags = MIDIChannelMapping::decodeSwitchByte(value);
            // Switch messages stay out of the dump window, so a burst of them sets no targets.
            state->setMonMuted(flags.monMuted);
            state->setAuxMuted(flags.auxMuted);
            state->setEqOn(flags.eqOn);
            state->setChanMuted(flags.chanMuted);
            state->setLastUpdate(QDateTime::currentDateTimeUtc());
            setLastMessage(cc, state->displayName(), " switches = ", value);
        }
    }
}

void ConsoleModel::noteFaderMessage(int index, std::int64_t value)
{
    const std::int64_t now = clock_();

    // A gap of more than the window ends a dump and starts a new window with this message.
    if (!lastFaderMessageAt_ || beyondWindow(*lastFaderMessageAt_, now)) {
        heardAt_.fill(std::nullopt);
        isReceivingStateDump_ = false;
    }
    lastFaderMessageAt_ = now;
    heardAt_[index] = now;

    // Once a dump is recognised, further messages set their channel's target directly, with no new
    // count, until a gap ends it.
    if (isReceivingStateDump_) {
        channels_[index]->setNullTarget(value);
        return;
    }

    // Counts channels, not messages: a moving fader keeps overwriting its one slot. Dropping old
    // slots keeps slow traffic from adding up: one new channel every 50 ms leaves at most 11 in
    // the window, ages 0 to 500 ms, short of 16.
    int distinct = 0;
    for (std::optional<std::int64_t>& heard : heardAt_) {
        if (heard && beyondWindow(*heard, now))
            heard.reset();
        if (heard)
            ++distinct;
    }
    if (distinct < dumpThreshold)
        return;

    // Recognised: every visible channel of the window takes its last received value as target.
    isReceivingStateDump_ = true;
    for (int i = 0; i < channelCount; ++i) {
        if (heardAt_[i] && isVisible(i)) {
            ChannelState* state = channels_[i];
            state->setNullTarget(state->faderValue());
        }
    }
}

void ConsoleModel::setLastMessage(std::int64_t cc, const QString& name, std::string_view what, std::int64_t value)
{
    // Built on the stack and copied into the existing buffer: this runs for every message of a
    // burst, and a repeated message changes nothing.
    const std::string_view prefix = "CC";
    const std::string_view arrow = " -> ";
    const Decimal ccText(cc);
    const Decimal valueText(value);
    // The size must be the exact sum of the parts, since the copies below do no bounds checks. CC
    // 6 with value 100 gives "CC6 -> 7 fader = 100": 2 + 1 + 4 + 9 + 3 + 1 = 20 units.
    QVarLengthArray<char16_t, 96> text(
        qsizetype(prefix.size() + ccText.length + arrow.size() + what.size() + valueText.length) + name.size());
    char16_t* out = putLatin1(text.data(), prefix);
    out = putLatin1(out, ccText.text());
    out = putLatin1(out, arrow);
    out = std::copy_n(reinterpret_cast<const char16_t*>(name.utf16()), name.size(), out);
    out = putLatin1(out, what);
    putLatin1(out, valueText.text());

    const QStringView view(text.constData(), text.size());
    if (view == lastMessage_)
        return;
    // Writing in place leaves a reader's copy of the string alone: the buffer detaches first if it
    // is shared.
    lastMessage_.resize(view.size());
    std::copy(view.begin(), view.end(), lastMessage_.data());
    emit lastMessageChanged();
}
