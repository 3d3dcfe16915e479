/*
 * Picks one backend by trying them in order: JACK is opened only after AlsaSystem::open has
 * returned null, so a working ALSA sequencer wins even while a JACK server is running.
 */
#include "PlatformMIDI/DefaultSystem.h"

#include "PlatformMIDI/AlsaSystem.h"
#include "PlatformMIDI/JackSystem.h"

namespace PlatformMIDI {

std::shared_ptr<System> openDefaultSystem(const PatchbayNames& names)
{
    if (std::shared_ptr<System> alsa = AlsaSystem::open(names)) {
        logDiagnostic("Using the ALSA sequencer");
        return alsa;
    }
    if (std::shared_ptr<System> jack = JackSystem::open({}, names)) {
        logDiagnostic("Using the JACK MIDI system");
        return jack;
    }
    logDiagnostic("No MIDI: the ALSA sequencer cannot be opened and no JACK server is running");
    return makeUnavailableSystem();
}

} // namespace PlatformMIDI
