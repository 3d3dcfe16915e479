#include "PlatformMIDI/DefaultSystem.h"

#include "PlatformMIDI/AlsaSystem.h"
#include "PlatformMIDI/JackSystem.h"

#include <cstdio>

namespace PlatformMIDI {

namespace {

void say(const char* line)
{
    std::fputs(line, stderr);
}

} // namespace

std::shared_ptr<System> openDefaultSystem()
{
    if (std::shared_ptr<System> alsa = AlsaSystem::open()) {
        say("[PlatformMIDI] Using the ALSA sequencer\n");
        return alsa;
    }
    if (std::shared_ptr<System> jack = JackSystem::open()) {
        say("[PlatformMIDI] Using the JACK MIDI system\n");
        return jack;
    }
    say("[PlatformMIDI] No MIDI: the ALSA sequencer cannot be opened and no JACK server is running\n");
    return makeUnavailableSystem();
}

} // namespace PlatformMIDI
