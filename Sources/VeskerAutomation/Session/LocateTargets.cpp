/*
 * Both jumps prefer a stored locator and otherwise fall back on the second argument, changing no
 * state.
 */
#include "VeskerAutomation/Session/LocateTargets.h"

#include "VeskerAutomation/Session/LocatorStore.h"

namespace LocateTargets {

TimecodePosition start(const LocatorStore& locators, const std::optional<TimecodePosition>& current)
{
    if (locators.start())
        return *locators.start();
    return TimecodePosition(current ? current->frameRate : MTCFrameRate(MTCFrameRate::fps30), 0, 0, 0, 0);
}

std::optional<TimecodePosition> songEnd(const LocatorStore& locators, const std::optional<AutomationPass>& selected)
{
    if (locators.end())
        return locators.end();
    if (!selected)
        return std::nullopt;
    // At 25 fps a pass starting at 01:00:00:00 whose last event has frameOffset 50 ends at
    // 01:00:02:00.
    TimecodePosition end = selected->startTimecode;
    if (!selected->events.isEmpty())
        end.addFrames(selected->events.last().frameOffset);
    return end;
}

} // namespace LocateTargets
