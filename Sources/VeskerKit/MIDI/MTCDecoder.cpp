/*
 * Files each quarter-frame nibble under its piece number while a counter tracks which piece must
 * come next. Piece 7 completes the set, and the nibbles are joined low half first into a position.
 */
#include "VeskerKit/MIDI/MTCDecoder.h"

std::optional<TimecodePosition> MTCDecoder::handleQuarterFrame(std::int64_t dataByte)
{
    const std::int64_t piece = (dataByte >> 4) & 7;
    const auto value = static_cast<std::uint8_t>(dataByte & 0x0F);

    if (piece != expectedNextPiece) {
        // A piece 0 out of turn starts a new cycle; anything else breaks the current one.
        if (piece == 0) {
            pieces[0] = value;
            expectedNextPiece = 1;
        } else {
            expectedNextPiece = 0;
        }
        return std::nullopt;
    }

    pieces[std::size_t(piece)] = value;
    // Wraps from 7 to 0, so back-to-back cycles need no reset.
    expectedNextPiece = (piece + 1) & 7;
    if (piece != 7)
        return std::nullopt;

    const auto rate = static_cast<MTCFrameRate::Value>((pieces[7] >> 1) & 3);
    // Piece 6 = 1 and piece 7 = 7 give hours 1 | 1 << 4 = 17 at rate code 3.
    TimecodePosition position(rate, pieces[6] | (pieces[7] & 1) << 4, pieces[4] | (pieces[5] & 3) << 4,
                              pieces[2] | (pieces[3] & 3) << 4, pieces[0] | (pieces[1] & 1) << 4);
    position.addFrames(2);
    return position;
}
