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
template <typename T> bool assignIfChanged(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

ChannelState::ChannelState(ChannelKind kind, QString displayName, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_id(kind.id())
    , m_displayName(std::move(displayName))
    , m_lastUpdate(distantPast())
{
}

QDateTime ChannelState::distantPast()
{
    static const QDateTime value(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    return value;
}

void ChannelState::setFaderValue(std::int64_t value)
{
    if (assignIfChanged(m_faderValue, value))
        emit faderValueChanged();
}

void ChannelState::setMonMuted(bool muted)
{
    if (assignIfChanged(m_monMuted, muted))
        emit monMutedChanged();
}

void ChannelState::setAuxMuted(bool muted)
{
    if (assignIfChanged(m_auxMuted, muted))
        emit auxMutedChanged();
}

void ChannelState::setEqOn(bool on)
{
    if (assignIfChanged(m_eqOn, on))
        emit eqOnChanged();
}

void ChannelState::setChanMuted(bool muted)
{
    if (assignIfChanged(m_chanMuted, muted))
        emit chanMutedChanged();
}

void ChannelState::setLastUpdate(const QDateTime& when)
{
    if (assignIfChanged(m_lastUpdate, when))
        emit lastUpdateChanged();
}

void ChannelState::setNullTarget(std::optional<std::int64_t> target)
{
    if (assignIfChanged(m_nullTarget, target))
        emit nullTargetChanged();
}

ChannelState::NullMatchState ChannelState::nullMatchState() const
{
    if (!m_nullTarget)
        return NullMatchState::none;
    const std::int64_t target = *m_nullTarget;

    const std::optional<double> faderDB = FaderDBCalibration::decibels(m_faderValue);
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
    if (exceedsTolerance(m_faderValue, target))
        return NullMatchState::needsUp;
    if (exceedsTolerance(target, m_faderValue))
        return NullMatchState::needsDown;
    return NullMatchState::matched;
}
