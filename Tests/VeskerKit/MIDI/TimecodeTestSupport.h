#pragma once

#include "VeskerKit/MIDI/TimecodePosition.h"

#include <QTest>

#include <optional>

// Readable failure messages for QCOMPARE of positions.
inline char* toString(const TimecodePosition& position)
{
    return QTest::toString(position.displayString() + QStringLiteral(" @ ") + position.frameRate.description());
}

inline char* toString(const std::optional<TimecodePosition>& position)
{
    return position ? toString(*position) : qstrdup("(none)");
}
