#pragma once

#include "VeskerAutomation/Automation/AutomationPass.h"

#include "VeskerKit/MIDI/TimecodePosition.h"

#include <optional>

class LocatorStore;

// Where the transport's go-to-start and go-to-end go: the buttons and the Return key share them.
namespace LocateTargets {

// START, else 00:00:00:00 at the rate of the incoming timecode (30 fps without any).
TimecodePosition start(const LocatorStore& locators, const std::optional<TimecodePosition>& current);

// END, else the selected pass's start moved on by the offset of its last event (in list
// order); nothing without either.
std::optional<TimecodePosition> songEnd(const LocatorStore& locators, const std::optional<AutomationPass>& selected);

} // namespace LocateTargets
