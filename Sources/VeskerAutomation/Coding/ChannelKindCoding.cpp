/*
 * Writes a channel kind as a one-key JSON object and reads it back. Writing appends the text
 * straight to the output. Reading only gathers which case names occur and the number under "_0",
 * skipping unknown keys, and leaves the verdict to ChannelKind::decode, whose error text becomes
 * the thrown DecodeError.
 */
#include "VeskerAutomation/Coding/ChannelKindCoding.h"

#include "VeskerAutomation/Coding/JsonReader.h"
#include "VeskerAutomation/Coding/JsonWriter.h"

namespace ChannelKindCoding {

void appendCompact(std::string& out, const ChannelKind& kind)
{
    switch (kind.kindCase()) {
    case ChannelKind::Case::input:
        out += R"({"input":{"_0":)";
        break;
    case ChannelKind::Case::group:
        out += R"({"group":{"_0":)";
        break;
    case ChannelKind::Case::stereo:
        out += R"({"stereo":{}})";
        return;
    }
    // Input and group share this ending: input 5 gives {"input":{"_0":5}}, the two braces closing
    // the inner and the outer object.
    JsonWriter::appendInt(out, kind.number());
    out += "}}";
}

void encode(JsonWriter& writer, const ChannelKind& kind)
{
    // beginRawValue first writes the comma and line break due before a value, so the text can then
    // go directly into the writer's buffer.
    appendCompact(writer.beginRawValue(), kind);
}

ChannelKind decode(const JsonValue& value)
{
    ChannelKind::Coded coded;
    JsonValue caseValue;
    std::string_view caseName;
    int inputs = 0, groups = 0, stereos = 0;
    for (const auto [key, element] : JsonRead::object(value)) {
        const std::optional<ChannelKind::Case> kindCase = ChannelKind::caseForName(key);
        if (!kindCase)
            continue;
        switch (*kindCase) {
        case ChannelKind::Case::input:
            ++inputs;
            break;
        case ChannelKind::Case::group:
            ++groups;
            break;
        case ChannelKind::Case::stereo:
            ++stereos;
            break;
        }
        // Overwritten at each known key, so a repeated case keeps its last value. When different
        // cases stand together, this value is not looked at.
        caseValue = element;
        caseName = key;
    }
    coded.hasInput = inputs > 0;
    coded.hasGroup = groups > 0;
    coded.hasStereo = stereos > 0;
    if (int(coded.hasInput) + int(coded.hasGroup) + int(coded.hasStereo) == 1) {
        // One case written twice is that case, from its last occurrence.
        if (inputs + groups + stereos > 1)
            JsonRead::RepeatedKeys::note(caseName, inputs + groups + stereos);
        // Opened after the case name itself is noted, so that only a repeated "_0" gets the
        // prefix, as in "input._0".
        const JsonRead::RepeatedKeys::Within within(caseName);
        simdjson::dom::object inner;
        coded.valueIsObject = caseValue.get(inner) == simdjson::SUCCESS;
        JsonValue number;
        if (coded.valueIsObject && !coded.hasStereo && JsonRead::last(inner, "_0", number)) {
            try {
                coded.number = JsonRead::integer(number);
            } catch (const DecodeError&) {
                // Left absent: the kind's rules report a "_0" that is no integer.
            }
        }
    }
    const ChannelKind::Decoded decoded = ChannelKind::decode(coded);
    if (!decoded.kind)
        JsonRead::fail(decoded.error.toStdString());
    return *decoded.kind;
}

} // namespace ChannelKindCoding
