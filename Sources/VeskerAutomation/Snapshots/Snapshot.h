#pragma once

#include "VeskerAutomation/Coding/JsonCoding.h"
#include "VeskerAutomation/ManualSettings/ManualChannelSettings.h"

#include "VeskerKit/Models/ChannelKind.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

// The state of one channel inside a snapshot or a pass's starting state: a copy, not a link to
// the live channel state.
struct ChannelSnapshot {
    ChannelKind kind = ChannelKind::stereo();
    std::int64_t faderValue = 0;
    bool monMuted = false;
    bool auxMuted = false;
    bool eqOn = false;
    bool chanMuted = false;
    // Present for input channels captured by the main window; absent for groups and stereo.
    std::optional<ManualChannelSettings> manualSettings;

    bool operator==(const ChannelSnapshot&) const = default;

    void encode(JsonWriter& writer) const;
    static ChannelSnapshot decode(const JsonValue& value);
};

// A named, dated console state of every channel visible when it was captured.
struct Snapshot {
    QUuid id;
    QString name;
    QDateTime createdAt;
    // Visible inputs, then the groups, then stereo, as they were at capture.
    QList<ChannelSnapshot> channels;

    bool operator==(const Snapshot&) const = default;

    void encode(JsonWriter& writer) const;
    static Snapshot decode(const JsonValue& value);

    // A list of channel states, one channel a line: a snapshot's channels, a pass's start.
    static void encodeChannels(JsonWriter& writer, const QList<ChannelSnapshot>& channels);
    static QList<ChannelSnapshot> decodeChannels(const JsonValue& value);
};
