/*
 * Builds the table that gives the one client its name and pairs each of its four port names with a
 * short patchbay label.
 */
#include "VeskerAutomation/MIDI/ApplicationPorts.h"

namespace ApplicationPorts {

PlatformMIDI::PatchbayNames patchbayNames()
{
    return {"VeskerAutomation",
            {
                {"VeskerAutomation Input", "console in"},
                {"VeskerAutomation Output Port", "console out"},
                {"VeskerAutomation Timecode Input", "timecode in"},
                {"VeskerAutomation Transport Port", "transport out"},
            }};
}

} // namespace ApplicationPorts
