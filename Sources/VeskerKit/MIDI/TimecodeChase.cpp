#include "VeskerKit/MIDI/TimecodeChase.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t dropFramesPerMinute = 30 * 60 - 2;              // 1798
constexpr std::int64_t dropFramesPerTenMinutes = 10 * 30 * 60 - 9 * 2; // 17982
// Values this close below a whole frame count as that frame: stamps are whole nanoseconds.
constexpr double frameEpsilon = 1e-6;

} // namespace

double TimecodeChase::realFramesPerSecond(MTCFrameRate rate)
{
    if (rate == MTCFrameRate::fps30Drop)
        return 30000.0 / 1001.0;
    return static_cast<double>(rate.framesPerSecond());
}

std::int64_t TimecodeChase::realFrame(MTCFrameRate rate, std::int64_t totalFrames)
{
    if (rate != MTCFrameRate::fps30Drop || totalFrames <= 0)
        return totalFrames;
    const std::int64_t minutes = totalFrames / (30 * 60);
    return totalFrames - 2 * (minutes - minutes / 10);
}

std::int64_t TimecodeChase::totalFramesOfReal(MTCFrameRate rate, std::int64_t realFrame)
{
    if (rate != MTCFrameRate::fps30Drop || realFrame <= 0)
        return realFrame;
    const std::int64_t tens = realFrame / dropFramesPerTenMinutes;
    const std::int64_t rest = realFrame % dropFramesPerTenMinutes;
    std::int64_t skipped = 18 * tens;
    if (rest >= 2)
        skipped += 2 * ((rest - 2) / dropFramesPerMinute);
    return realFrame + skipped;
}

void TimecodeChase::received(const TimecodePosition& completed, std::uint64_t arrivalNs)
{
    const std::int64_t total = completed.totalFrames();
    // The cycle began two frames before what the decoder gives; undone in counted frames, the
    // way the decoder added them.
    const std::int64_t cycleStart = std::max<std::int64_t>(total - 2, 0);
    const double start = static_cast<double>(realFrame(completed.frameRate, cycleStart));
    const bool stepsBack = hasPosition_ && (completed.frameRate != rate_ || total < lastCompleted_);
    if (stepsBack)
        floor_.reset();
    hasPosition_ = true;
    held_ = false;
    rate_ = completed.frameRate;
    anchorValue_ = start + 1.75;
    anchorNs_ = arrivalNs;
    cap_ = start + 4; // two frames past the completed position
    lastCompleted_ = total;
}

void TimecodeChase::located(const TimecodePosition& position, std::uint64_t nowNs)
{
    const std::int64_t total = position.totalFrames();
    const double value = static_cast<double>(realFrame(position.frameRate, total));
    // Also while held: a recorder may follow its stop with another full frame of the same spot.
    if (hasPosition_ && position.frameRate == rate_) {
        double running = runningValue(nowNs);
        if (floor_)
            running = std::max(running, *floor_);
        if (value >= running - stopFrameWindowBehind && value <= running + stopFrameWindowAhead) {
            held_ = true;
            heldValue_ = running;
            return;
        }
    }
    hasPosition_ = true;
    held_ = true;
    rate_ = position.frameRate;
    heldValue_ = value;
    lastCompleted_ = total;
    floor_.reset();
}

std::optional<std::uint64_t> TimecodeChase::startOf(std::int64_t realFrame) const
{
    if (!hasPosition_ || held_)
        return std::nullopt;
    const double ns = double(anchorNs_) + (double(realFrame) - anchorValue_) * 1e9 / realFramesPerSecond(rate_);
    return ns < 1 ? std::uint64_t(1) : static_cast<std::uint64_t>(ns);
}

double TimecodeChase::runningValue(std::uint64_t nowNs) const
{
    if (held_)
        return heldValue_;
    // Signed: a stamp may lie a little after the moment it is read (JACK stamps the frame an
    // event belongs to, within the period being processed).
    const double elapsedNs = nowNs >= anchorNs_ ? static_cast<double>(nowNs - anchorNs_)
                                                : -static_cast<double>(anchorNs_ - nowNs);
    const double value = anchorValue_ + elapsedNs * realFramesPerSecond(rate_) / 1e9;
    return std::min(value, cap_);
}

std::optional<TimecodeChase::Reading> TimecodeChase::at(std::uint64_t nowNs, std::uint64_t aheadNs)
{
    if (!hasPosition_)
        return std::nullopt;
    double value = runningValue(nowNs);
    if (floor_ && value < *floor_)
        value = *floor_;
    floor_ = value;
    // Ahead: as far on as the time, from where it stands now (the floor holds readings now).
    const double ahead = held_ ? 0 : static_cast<double>(aheadNs) * realFramesPerSecond(rate_) / 1e9;
    value += ahead;
    const double cap = cap_ + ahead;

    const double whole = std::floor(value + frameEpsilon);
    Reading reading;
    reading.position = TimecodePosition(rate_, totalFramesOfReal(rate_, static_cast<std::int64_t>(whole)));
    reading.fraction = std::max(0.0, value - whole);
    if (!held_ && value < cap) {
        const double ns = (whole + 1 - value) * 1e9 / realFramesPerSecond(rate_);
        reading.nsToNextFrame = static_cast<std::uint64_t>(std::ceil(std::max(ns, 0.0)));
    }
    return reading;
}
