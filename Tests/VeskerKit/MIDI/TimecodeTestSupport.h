/*
 * Shortens the making of timecode positions in tests and gives QCOMPARE a text to print when two
 * of them, optional or not, differ.
 */
#pragma once

#include "VeskerKit/MIDI/TimecodePosition.h"

#include <QTest>

#include <optional>

inline TimecodePosition tc(MTCFrameRate rate, std::int64_t h, std::int64_t m, std::int64_t s, std::int64_t f)
{
    return TimecodePosition(rate, h, m, s, f);
}

// Readable failure messages for QCOMPARE of positions.
inline char* toString(const TimecodePosition& position)
{
    return QTest::toString(position.displayString() + QStringLiteral(" @ ") + position.frameRate.description());
}

inline char* toString(const std::optional<TimecodePosition>& position)
{
    // QTest frees this text with delete[], so the fixed text has to be a qstrdup copy rather than
    // the literal.
    return position ? toString(*position) : qstrdup("(none)");
}
