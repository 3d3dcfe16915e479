#pragma once

#include "VeskerAutomation/Coding/JsonCoding.h"

#include <QString>

// A scribble-strip label: a name and a colour as six hex digits without "#". A default label
// (empty name, grey) is what a channel without a stored label shows.
struct ChannelLabel {
    QString name;
    QString colorHex = QStringLiteral("8A8A8A");

    bool operator==(const ChannelLabel&) const = default;

    void encode(JsonWriter& writer) const;
    static ChannelLabel decode(const JsonValue& value);
};
