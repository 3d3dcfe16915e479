/*
 * Codes the master section and its effects returns to and from JSON. The field lists drive both
 * directions, so a field's name is also its key, and a field added to a list is both written and
 * read. The returns follow the scalar fields as an array under a key of their own.
 */
#include "VeskerAutomation/ManualSettings/MasterSectionSettings.h"

#include "VeskerAutomation/Coding/JsonReader.h"
#include "VeskerAutomation/Coding/JsonWriter.h"

#define VESKER_WRITE_FIELD(type, field) \
    writer.key(#field);                 \
    writer.writeScalar(field);
#define VESKER_READ_FIELD(type, field) JsonRead::readScalar(object, #field, result.field);

void EffectsReturnSettings::encode(JsonWriter& writer) const
{
    writer.beginObject();
    VESKER_EFFECTS_RETURN_FIELDS(VESKER_WRITE_FIELD)
    writer.endObject();
}

EffectsReturnSettings EffectsReturnSettings::decode(const JsonValue& value)
{
    const JsonRead::Object object = JsonRead::object(value);
    EffectsReturnSettings result;
    VESKER_EFFECTS_RETURN_FIELDS(VESKER_READ_FIELD)
    return result;
}

void MasterSectionSettings::encode(JsonWriter& writer) const
{
    writer.beginObject();
    VESKER_MASTER_SECTION_FIELDS(VESKER_WRITE_FIELD)
    writer.key("effectsReturns");
    writer.beginArray();
    for (const EffectsReturnSettings& each : effectsReturns) {
        // Asked again for each return, since the request applies to the next container opened,
        // here the object that encode begins.
        writer.writeNextOnOneLine();
        each.encode(writer);
    }
    writer.endArray();
    writer.endObject();
}

MasterSectionSettings MasterSectionSettings::decode(const JsonValue& value)
{
    const JsonRead::Object object = JsonRead::object(value);
    MasterSectionSettings result;
    VESKER_MASTER_SECTION_FIELDS(VESKER_READ_FIELD)
    result.effectsReturns = JsonRead::field(object, "effectsReturns", [](const JsonValue& list) {
        return JsonRead::list<EffectsReturnSettings>(list, EffectsReturnSettings::decode);
    });
    // A list of two returns gets two defaults appended, and an empty one gets four; a list of six
    // stays at six.
    while (result.effectsReturns.size() < effectsReturnCount)
        result.effectsReturns.append(EffectsReturnSettings{});
    return result;
}
