/*
 * Does the sums, differences and rate conversions in 128-bit arithmetic, where two 64-bit operands
 * cannot overflow, and then clamps the result to the signed 64-bit range.
 */
#include "VeskerAutomation/Automation/FrameOffset.h"

#include <limits>

namespace {

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

std::int64_t saturate(__int128 value)
{
    if (value > int64Max)
        return int64Max;
    if (value < int64Min)
        return int64Min;
    return static_cast<std::int64_t>(value);
}

} // namespace

std::int64_t FrameOffset::saturatingAdd(std::int64_t a, std::int64_t b)
{
    return saturate(static_cast<__int128>(a) + b);
}

std::int64_t FrameOffset::saturatingSub(std::int64_t a, std::int64_t b)
{
    return saturate(static_cast<__int128>(a) - b);
}

std::int64_t FrameOffset::framesAt(const TimecodePosition& position, MTCFrameRate rate)
{
    const std::int64_t own = position.frameRate.framesPerSecond();
    const std::int64_t wanted = rate.framesPerSecond();
    const std::int64_t frames = position.totalFrames();
    if (own == wanted)
        return frames;
    // Floor division, so that a position before 00:00:00:00 (fields from a file) also rounds
    // towards earlier frames.
    const __int128 scaled = static_cast<__int128>(frames) * wanted;
    // Integer division truncates towards zero, which leaves a negative inexact quotient one too
    // high. One frame before zero at 30 fps, asked for at 24, gives -24 / 30 = 0, and the
    // correction below makes it -1.
    __int128 quotient = scaled / own;
    if (scaled % own != 0 && scaled < 0)
        --quotient;
    return saturate(quotient);
}
