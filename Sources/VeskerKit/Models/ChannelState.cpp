#include "VeskerKit/Models/ChannelState.h"

#include "VeskerKit/Models/FaderDBCalibration.h"

#include <utility>

namespace {

// Raw values closer than this to the target count as matched where no dB value exists.
constexpr std::uint64_t rawTolerance = 2;

// b − a > rawTolerance, for a < b, without overflow: the unsigned difference of two signed
// 64-bit values with a < b is exact.
bool exceedsTolerance(std::int64_t a, std::int64_t b)
{
    return a < b && std::uint64_t(b) - std::uint64_t(a) > rawTolerance;
}

// Stores value and says whether it differed: every property notifies only on change.
template <typename T>
bool assignIfChanged(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

ChannelState::ChannelState(ChannelKind kind, QString displayName, QObject* parent)
    : QObject(parent)
    , kind_(kind)
    , id_(kind.id())
    , displayName_(std::move(displayName))
    , lastUpdate_(distantPast())
{}

QDateTime ChannelState::distantPast()
{
    static const QDateTime value(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    return value;
}

void ChannelState::setFaderValue(std::int64_t value)
{
    if (assignIfChanged(faderValue_, value))
        emit faderValueChanged();
}

void ChannelState::setMonMuted(bool muted)
{
    if (assignIfChanged(monMuted_, muted))
        emit monMutedChanged();
}

void ChannelState::setAuxMuted(bool muted)
{
    if (assignIfChanged(auxMuted_, muted))
        emit auxMutedChanged();
}

void ChannelState::setEqOn(bool on)
{
    if (assignIfChanged(eqOn_, on))
        emit eqOnChanged();
}

void ChannelState::setChanMuted(bool muted)
{
    if (assignIfChanged(chanMuted_, muted))
        emit chanMutedChanged();
}

void ChannelState::setLastUpdate(const QDateTime& when)
{
    if (assignIfChanged(lastUpdate_, when))
        emit lastUpdateChanged();
}

void ChannelState::setNullTarget(std::optional<std::int64_t> target)
{
    if (assignIfChanged(nullTarget_, target))
        emit nullTargetChanged();
}

ChannelState::NullMatchState ChannelState::nullMatchState() const
{
    if (!nullTarget_)
        return NullMatchState::none;
    const std::int64_t target = *nullTarget_;

    const std::optional<double> faderDB = FaderDBCalibration::decibels(faderValue_);
    const std::optional<double> targetDB = FaderDBCalibration::decibels(target);
    if (faderDB && targetDB) {
        const double difference = *faderDB - *targetDB;
        if (difference < -0.5)
            return NullMatchState::needsUp;
        if (difference > 0.5)
            return NullMatchState::needsDown;
        return NullMatchState::matched;
    }

    // Below raw 1 there is no dB value: compare raw positions. A session file can bring in any
    // 64-bit target, so target ± 2 is never computed.
    if (exceedsTolerance(faderValue_, target))
        return NullMatchState::needsUp;
    if (exceedsTolerance(target, faderValue_))
        return NullMatchState::needsDown;
    return NullMatchState::matched;
}
