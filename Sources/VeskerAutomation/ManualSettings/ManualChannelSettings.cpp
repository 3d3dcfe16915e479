/*
 * Writes and reads the manual controls by expanding the field list, so a control added to that
 * list is coded without a change here.
 */
#include "VeskerAutomation/ManualSettings/ManualChannelSettings.h"

#include "VeskerAutomation/Coding/JsonReader.h"
#include "VeskerAutomation/Coding/JsonWriter.h"

void ManualChannelSettings::encode(JsonWriter& writer) const
{
    writer.beginObject();
// #field makes the member's name the JSON key, so renaming a member changes the stored format.
#define VESKER_FIELD(type, field, Field, initial) \
    writer.key(#field);                           \
    writer.writeScalar(field);
    VESKER_MANUAL_CHANNEL_FIELDS(VESKER_FIELD)
#undef VESKER_FIELD
    writer.endObject();
}

ManualChannelSettings ManualChannelSettings::decode(const JsonValue& value)
{
    const JsonRead::Object object = JsonRead::object(value);
    ManualChannelSettings result;
#define VESKER_FIELD(type, field, Field, initial) JsonRead::readScalar(object, #field, result.field);
    VESKER_MANUAL_CHANNEL_FIELDS(VESKER_FIELD)
#undef VESKER_FIELD
    return result;
}
