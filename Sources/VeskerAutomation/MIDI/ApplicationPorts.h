#pragma once

#include "PlatformMIDI/PatchbayNames.h"

// How the program shows in a patchbay: one client, "VeskerAutomation", whose four ports say what
// each is for ("console in", "console out", "timecode in", "transport out"). The program's parts
// keep their own MIDI clients and port names in the MIDI layer; the backend maps them.
namespace ApplicationPorts {

PlatformMIDI::PatchbayNames patchbayNames();

} // namespace ApplicationPorts
