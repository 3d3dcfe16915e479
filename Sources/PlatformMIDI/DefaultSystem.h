#pragma once

#include "PlatformMIDI/System.h"

#include <memory>

namespace PlatformMIDI {

// The MIDI system this machine offers, chosen once at start-up: the ALSA sequencer when it can
// be opened, else JACK when a server is running (one is never started), else the unavailable
// system, whose calls fail with noMIDISystem. Writes one line on standard error saying which.
std::shared_ptr<System> openDefaultSystem();

} // namespace PlatformMIDI
