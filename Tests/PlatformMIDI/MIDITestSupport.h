#pragma once

#include "PlatformMIDI/EventList.h"

#include <QString>

#include <cstdint>
#include <vector>

// Hexadecimal text of words and bytes, so that tables read like a MIDI monitor and failures
// print something a person can compare.
namespace MIDITest {

// "2090407F 10F80000"
QString hexWords(const std::vector<std::uint32_t>& words);
std::vector<std::uint32_t> words(const QString& hex);

// "90 40 7F"
QString hexBytes(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> bytes(const QString& hex);

// The words as whole messages (by the size of their type), all at time 0.
PlatformMIDI::EventList eventList(const QString& hexWords);

} // namespace MIDITest
