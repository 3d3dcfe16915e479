/*
 * Turns snapshots and their channel states into JSON and back. Snapshot leaves its head fields to
 * SessionList and its channels to encodeChannels and decodeChannels, which pass each entry on to
 * ChannelSnapshot. Encoding and decoding are tied together only by the key strings, so a key
 * changed on one side has to change on the other as well.
 */
#include "VeskerAutomation/Snapshots/Snapshot.h"

#include "VeskerAutomation/Coding/ChannelKindCoding.h"
#include "VeskerAutomation/Coding/JsonReader.h"
#include "VeskerAutomation/Coding/JsonWriter.h"
#include "VeskerAutomation/Coding/SessionList.h"

void ChannelSnapshot::encode(JsonWriter& writer) const
{
    writer.beginObject();
    writer.key("kind");
    ChannelKindCoding::encode(writer, kind);
    writer.key("faderValue");
    writer.writeInt(faderValue);
    writer.key("monMuted");
    writer.writeBool(monMuted);
    writer.key("auxMuted");
    writer.writeBool(auxMuted);
    writer.key("eqOn");
    writer.writeBool(eqOn);
    writer.key("chanMuted");
    writer.writeBool(chanMuted);
    // Without a record the key is left out, not written as null; decode reads it as an optional
    // field to match, so groups and stereo come back with no record.
    if (manualSettings) {
        writer.key("manualSettings");
        manualSettings->encode(writer);
    }
    writer.endObject();
}

ChannelSnapshot ChannelSnapshot::decode(const JsonValue& value)
{
    const JsonRead::Object object = JsonRead::object(value);
    ChannelSnapshot result;
    result.kind = JsonRead::field(object, "kind", ChannelKindCoding::decode);
    result.faderValue = JsonRead::integerField(object, "faderValue");
    result.monMuted = JsonRead::booleanField(object, "monMuted");
    result.auxMuted = JsonRead::booleanField(object, "auxMuted");
    result.eqOn = JsonRead::booleanField(object, "eqOn");
    result.chanMuted = JsonRead::booleanField(object, "chanMuted");
    result.manualSettings = JsonRead::optionalField(object, "manualSettings", ManualChannelSettings::decode);
    return result;
}

void Snapshot::encodeChannels(JsonWriter& writer, const QList<ChannelSnapshot>& channels)
{
    writer.beginArray();
    for (const ChannelSnapshot& channel : channels) {
        // Asked for again before each entry, so that every channel state gets a line of its own.
        writer.writeNextOnOneLine();
        channel.encode(writer);
    }
    writer.endArray();
}

QList<ChannelSnapshot> Snapshot::decodeChannels(const JsonValue& value)
{
    return JsonRead::list<ChannelSnapshot>(value, ChannelSnapshot::decode);
}

void Snapshot::encode(JsonWriter& writer) const
{
    writer.beginObject();
    // Runs between beginObject and the channels key, so the head's fields and the channels sit
    // side by side in one object.
    SessionList::encodeHead(writer, *this);
    writer.key("channels");
    encodeChannels(writer, channels);
    writer.endObject();
}

Snapshot Snapshot::decode(const JsonValue& value)
{
    const JsonRead::Object object = JsonRead::object(value);
    Snapshot result;
    SessionList::decodeHead(object, result);
    result.channels = JsonRead::field(object, "channels", decodeChannels);
    return result;
}
