#pragma once

#include "VeskerAutomation/Coding/JsonCoding.h"

#include "VeskerKit/MIDI/MTCFrameRate.h"
#include "VeskerKit/MIDI/TimecodePosition.h"

// The session file's forms of the console core's timecode values: a frame rate is its rate
// code 0-3; a position is {"frameRate", "hours", "minutes", "seconds", "frames"}, all required.
namespace TimecodeCoding {

void encodeFrameRate(JsonWriter& writer, MTCFrameRate rate);
MTCFrameRate decodeFrameRate(const JsonValue& value);

void encodePosition(JsonWriter& writer, const TimecodePosition& position);
TimecodePosition decodePosition(const JsonValue& value);

} // namespace TimecodeCoding
