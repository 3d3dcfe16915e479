#pragma once

#include "VeskerAutomation/Coding/JsonCoding.h"

#include "VeskerKit/Models/ChannelKind.h"

#include <string>

// The session file's form of a channel kind: {"input":{"_0":5}}, {"group":{"_0":2}},
// {"stereo":{}}. The rules of the form are the channel kind's own; this is the JSON side.
namespace ChannelKindCoding {

// Always on one line: a kind only stands inside one-line records.
void encode(JsonWriter& writer, const ChannelKind& kind);
void appendCompact(std::string& out, const ChannelKind& kind);
ChannelKind decode(const JsonValue& value);

} // namespace ChannelKindCoding
