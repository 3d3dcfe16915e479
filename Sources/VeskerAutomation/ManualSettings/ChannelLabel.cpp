/*
 * Writes a label as a JSON object with the keys "name" and "colorHex" and reads it back.
 */
#include "VeskerAutomation/ManualSettings/ChannelLabel.h"

#include "VeskerAutomation/Coding/JsonReader.h"
#include "VeskerAutomation/Coding/JsonWriter.h"

void ChannelLabel::encode(JsonWriter& writer) const
{
    writer.beginObject();
    writer.key("name");
    writer.writeString(name);
    writer.key("colorHex");
    writer.writeString(colorHex);
    writer.endObject();
}

ChannelLabel ChannelLabel::decode(const JsonValue& value)
{
    const JsonRead::Object object = JsonRead::object(value);
    // The values fill the members by position, so their order must match the declaration.
    return {JsonRead::stringField(object, "name"), JsonRead::stringField(object, "colorHex")};
}
