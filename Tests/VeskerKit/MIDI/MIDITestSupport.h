#pragma once

#include "PlatformMIDI/EventList.h"
#include "PlatformMIDI/VirtualSystem.h"
#include "Support/LogCapture.h"
#include "Support/MIDIWords.h"
#include "VeskerKit/MIDI/DiagnosticLog.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// An event list of one packet per word group, as a backend would deliver it.
PlatformMIDI::EventList eventList(std::initializer_list<std::vector<std::uint32_t>> packets);
PlatformMIDI::EventList eventList(const std::vector<std::uint32_t>& words);

using MIDIWords::sysExChunk;
using MIDIWords::sysExWords;

// The input port the system made for a client of that name ("<name> Input").
PlatformMIDI::PortRef inputPortNamed(PlatformMIDI::VirtualSystem& system, const std::string& clientName);
