/*
 * Writes automation passes as JSON, reads them back and formats their length. Both directions run
 * from the pass through its events to each event's value. Events and values are appended as
 * compact text to the writer's raw string, while the pass itself uses the writer's structured
 * calls. The key names are spelled out separately for writing and reading, so a change to one side
 * needs the same change on the other.
 */
#include "VeskerAutomation/Automation/AutomationPass.h"

#include "VeskerAutomation/Coding/ChannelKindCoding.h"
#include "VeskerAutomation/Coding/JsonReader.h"
#include "VeskerAutomation/Coding/JsonWriter.h"
#include "VeskerAutomation/Coding/SessionList.h"
#include "VeskerAutomation/Coding/TimecodeCoding.h"

#include <cstdio>

namespace {

// The four booleans are matched by position, so their order must be that of the fields in
// Switches; two swapped ones would still compile.
PassEventValue::Switches decodeSwitches(const JsonValue& value)
{
    const JsonRead::Object object = JsonRead::object(value);
    return {JsonRead::booleanField(object, "monMuted"), JsonRead::booleanField(object, "auxMuted"),
            JsonRead::booleanField(object, "eqOn"), JsonRead::booleanField(object, "chanMuted")};
}

PassEventValue::Fader decodeFader(const JsonValue& value)
{
    return {JsonRead::integerField(JsonRead::object(value), "_0")};
}

} // namespace

// A fader value of 512 appends {"fader":{"_0":512}}, with no spaces.
void PassEventValue::appendCompact(std::string& out) const
{
    if (const Fader* fader = asFader()) {
        out += R"({"fader":{"_0":)";
        JsonWriter::appendInt(out, fader->value);
        out += "}}";
        return;
    }
    // Whatever is not a fader is taken to hold switches; a further kind of value would need its
    // own branch before this dereference.
    const Switches& switches = *asSwitches();
    out += R"({"switches":{"monMuted":)";
    JsonWriter::appendBool(out, switches.monMuted);
    out += R"(,"auxMuted":)";
    JsonWriter::appendBool(out, switches.auxMuted);
    out += R"(,"eqOn":)";
    JsonWriter::appendBool(out, switches.eqOn);
    out += R"(,"chanMuted":)";
    JsonWriter::appendBool(out, switches.chanMuted);
    out += "}}";
}

void PassEventValue::encode(JsonWriter& writer) const
{
    appendCompact(writer.beginRawValue());
}

PassEventValue PassEventValue::decode(const JsonValue& value)
{
    const JsonRead::Object object = JsonRead::object(value);
    // Only the case names count; other keys are ignored.
    const bool hasFader = object.at_key("fader").error() == simdjson::SUCCESS;
    const bool hasSwitches = object.at_key("switches").error() == simdjson::SUCCESS;
    // Equal flags mean that both cases are present or neither is, and exactly one is required. An
    // empty object fails, and so does one with both keys.
    if (hasFader == hasSwitches)
        JsonRead::fail(ChannelKind::invalidKeyCountMessage().toStdString());
    if (hasFader)
        return {JsonRead::field(object, "fader", decodeFader)};
    return {JsonRead::field(object, "switches", decodeSwitches)};
}

void TimedEvent::encode(JsonWriter& writer) const
{
    // The whole event goes into one string, to which the kind and the value append their own
    // parts, so the commas and braces here must fit around theirs.
    std::string& out = writer.beginRawValue();
    out += R"({"frameOffset":)";
    JsonWriter::appendInt(out, frameOffset);
    out += R"(,"kind":)";
    ChannelKindCoding::appendCompact(out, kind);
    out += R"(,"value":)";
    value.appendCompact(out);
    out += '}';
}

TimedEvent TimedEvent::decode(const JsonValue& value)
{
    const JsonRead::Object object = JsonRead::object(value);
    return {JsonRead::integerField(object, "frameOffset"), JsonRead::field(object, "kind", ChannelKindCoding::decode),
            JsonRead::field(object, "value", PassEventValue::decode)};
}

// The last event in the list counts as the end, so the result relies on events being in ascending
// order of offset. At 25 frames per second an offset of 1900 is 76 seconds, "1:16". Minutes do not
// carry into hours: 3700 seconds read "61:40".
QString AutomationPass::duration() const
{
    if (events.isEmpty())
        return QStringLiteral("0:00");
    // Division only: no offset from a file can overflow here.
    const long long seconds = events.last().frameOffset / frameRate.framesPerSecond();
    // Room to spare: at most 20 characters of minutes, a colon, 3 for a signed remainder and the
    // terminator make 25.
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    return QString::fromLatin1(text);
}

void AutomationPass::encode(JsonWriter& writer) const
{
    writer.beginObject();
    SessionList::encodeHead(writer, *this);
    writer.key("frameRate");
    TimecodeCoding::encodeFrameRate(writer, frameRate);
    writer.key("startTimecode");
    TimecodeCoding::encodePosition(writer, startTimecode);
    writer.key("events");
    writer.beginArray();
    for (const TimedEvent& event : events)
        event.encode(writer);
    writer.endArray();
    // Without an initial state the key is left out altogether, which is why decode reads it with
    // optionalField and the other keys with field.
    if (initialState) {
        writer.key("initialState");
        Snapshot::encodeChannels(writer, *initialState);
    }
    writer.endObject();
}

AutomationPass AutomationPass::decode(const JsonValue& value)
{
    const JsonRead::Object object = JsonRead::object(value);
    AutomationPass result;
    SessionList::decodeHead(object, result);
    result.frameRate = JsonRead::field(object, "frameRate", TimecodeCoding::decodeFrameRate);
    result.startTimecode = JsonRead::field(object, "startTimecode", TimecodeCoding::decodePosition);
    result.events = JsonRead::field(object, "events", [](const JsonValue& list) {
        return JsonRead::list<TimedEvent>(list, TimedEvent::decode);
    });
    result.initialState = JsonRead::optionalField(object, "initialState", Snapshot::decodeChannels);
    return result;
}
