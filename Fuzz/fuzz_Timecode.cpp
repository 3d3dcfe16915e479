// Timecode arithmetic with any fields a file or a sender can give, the 64-bit ends included:
// never an overflow, and moves that stay within the range agree with the frame count.

#include "FuzzInput.h"
#include "VeskerAutomation/Automation/FrameOffset.h"
#include "VeskerKit/MIDI/MTCDecoder.h"
#include "VeskerKit/MIDI/TimecodePosition.h"

#include <limits>

namespace {

MTCFrameRate rateOf(std::uint8_t byte)
{
    constexpr MTCFrameRate rates[] = {MTCFrameRate::fps24, MTCFrameRate::fps25, MTCFrameRate::fps30Drop,
                                      MTCFrameRate::fps30};
    return rates[byte % 4];
}

// Field values with the extremes more likely than chance would make them.
std::int64_t field(FuzzInput& input)
{
    const std::uint8_t pick = input.take<std::uint8_t>();
    switch (pick % 8) {
    case 0: return std::numeric_limits<std::int64_t>::max();
    case 1: return std::numeric_limits<std::int64_t>::min();
    case 2: return std::int64_t(pick) - 128;
    default: return input.take<std::int64_t>();
    }
}

TimecodePosition position(FuzzInput& input)
{
    const MTCFrameRate rate = rateOf(input.take<std::uint8_t>());
    const std::int64_t h = field(input), m = field(input), s = field(input), f = field(input);
    return TimecodePosition(rate, h, m, s, f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    TimecodePosition a = position(input);
    const TimecodePosition b = position(input);
    const std::int64_t total = a.totalFrames();
    (void)a.displayString();

    const TimecodePosition fromCount(a.frameRate, total);
    FUZZ_CHECK(fromCount.totalFrames() == (total < 0 ? 0 : total));

    const std::int64_t n = field(input);
    TimecodePosition moved = a;
    moved.addFrames(n);
    (void)moved.displayString();
    FUZZ_CHECK(moved.totalFrames() >= 0);
    // Within the range, a move is a sum of frame counts.
    const std::int64_t start = total < 0 ? 0 : total;
    std::int64_t expected = 0;
    if (!__builtin_add_overflow(start, n, &expected) && expected >= 0 && a.totalFrames() >= 0)
        FUZZ_CHECK(moved.totalFrames() == expected);

    (void)FrameOffset::framesAt(b, a.frameRate);
    (void)FrameOffset::between(a, b, rateOf(input.take<std::uint8_t>()));

    MTCDecoder decoder;
    while (!input.empty())
        if (const std::optional<TimecodePosition> time = decoder.handleQuarterFrame(field(input)))
            (void)time->totalFrames();
    return 0;
}
