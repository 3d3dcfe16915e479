#pragma once

#include "PlatformMIDI/PatchbayNames.h"
#include "PlatformMIDI/System.h"

#include <memory>

namespace PlatformMIDI {

// The MIDI system this machine offers, chosen once at start-up: the ALSA sequencer when it can
// be opened, else JACK when a server is running (one is never started), else the unavailable
// system, whose calls fail with noMIDISystem. Writes one line on standard error saying which.
// The process shows in a patchbay as `names` says.
std::shared_ptr<System> openDefaultSystem(const PatchbayNames& names = {});

} // namespace PlatformMIDI
