/*
 * Converts frame rates and timecode positions to and from JSON, the encoders writing straight into
 * a JsonWriter and the decoders reading a parsed JsonValue. The position functions hand their rate
 * to the frame rate functions, so a rate has one form and one validity check wherever it occurs.
 */
#include "VeskerAutomation/Coding/TimecodeCoding.h"

#include "VeskerAutomation/Coding/JsonReader.h"
#include "VeskerAutomation/Coding/JsonWriter.h"

namespace TimecodeCoding {

void encodeFrameRate(JsonWriter& writer, MTCFrameRate rate)
{
    writer.writeInt(rate.rawValue());
}

MTCFrameRate decodeFrameRate(const JsonValue& value)
{
    const std::int64_t raw = JsonRead::integer(value);
    const std::optional<MTCFrameRate> rate = MTCFrameRate::fromRawValue(raw);
    // fail() must not return, because the next statement dereferences the optional. An integer
    // that names no rate is refused with its number in the message instead of becoming some
    // default rate.
    if (!rate)
        JsonRead::fail("Cannot initialize MTCFrameRate from invalid Int value " + std::to_string(raw) + ".");
    return *rate;
}

void encodePosition(JsonWriter& writer, const TimecodePosition& position)
{
    writer.beginObject();
    writer.key("frameRate");
    encodeFrameRate(writer, position.frameRate);
    writer.key("hours");
    writer.writeInt(position.hours);
    writer.key("minutes");
    writer.writeInt(position.minutes);
    writer.key("seconds");
    writer.writeInt(position.seconds);
    writer.key("frames");
    writer.writeInt(position.frames);
    writer.endObject();
}

TimecodePosition decodePosition(const JsonValue& value)
{
    const JsonRead::Object object = JsonRead::object(value);
    // The rate is read before the constructor call, so a bad rate is reported ahead of a bad
    // number. The four numbers are arguments of one call, evaluated in no guaranteed order.
    const MTCFrameRate rate = JsonRead::field(object, "frameRate", decodeFrameRate);
    return TimecodePosition(rate, JsonRead::integerField(object, "hours"), JsonRead::integerField(object, "minutes"),
                            JsonRead::integerField(object, "seconds"), JsonRead::integerField(object, "frames"));
}

} // namespace TimecodeCoding
