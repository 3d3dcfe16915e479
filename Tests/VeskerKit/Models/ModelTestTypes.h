/*
 * Lets the model tests keep these types in QTest tables, and gives QCOMPARE overloads of toString
 * so that a failed comparison shows values.
 */
#pragma once

// Column types and failure printing shared by the model tests.

#include "VeskerKit/Models/ChannelKind.h"
#include "VeskerKit/Models/ChannelState.h"
#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QMetaType>
#include <QTest>

#include <cstdint>
#include <optional>

Q_DECLARE_METATYPE(ChannelKind)
Q_DECLARE_METATYPE(std::optional<ChannelKind>)
Q_DECLARE_METATYPE(std::optional<std::int64_t>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(MIDIChannelMapping::SwitchFlags)

inline char* toString(const ChannelKind& kind)
{
    return QTest::toString(kind.id());
}

inline char* toString(const std::optional<ChannelKind>& kind)
{
    // QTest frees the returned text with delete[], so even the fixed text has to be a fresh copy
    // from qstrdup.
    return kind ? toString(*kind) : qstrdup("(none)");
}

inline char* toString(const MIDIChannelMapping::SwitchFlags& f)
{
    // Copied within the same statement, because the temporary byte array that owns the characters
    // is gone after it.
    return qstrdup(QStringLiteral("mon %1 aux %2 eq %3 chan %4")
                       .arg(f.monMuted)
                       .arg(f.auxMuted)
                       .arg(f.eqOn)
                       .arg(f.chanMuted)
                       .toUtf8()
                       .constData());
}

inline MIDIChannelMapping::SwitchFlags switchFlagsOf(const ChannelState& state)
{
    // The values are assigned by position and share one type, so a swapped pair would still
    // compile.
    return {state.monMuted(), state.auxMuted(), state.eqOn(), state.chanMuted()};
}
