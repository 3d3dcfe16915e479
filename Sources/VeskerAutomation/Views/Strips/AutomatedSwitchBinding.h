#pragma once

#include "VeskerAutomation/Views/Controls/ControlBinding.h"

class ChannelState;
class MIDIOutputManager;

// The four switches the console automates, as a strip names them.
enum class AutomatedSwitch { monMuted, auxMuted, eqOn, chanMuted };

// The binding behind every automated switch of a strip. Reading gives the channel's flag;
// writing stores the flag, stamps the channel's last update with the current time (on every
// write, also of an unchanged value) and then, when an output is given, hands the channel's
// four flags to it as the channel's switch byte. The local state changes whether or not the
// output has a destination; nothing here marks the session as changed.
ControlBinding<bool> automatedSwitchBinding(ChannelState* channel, AutomatedSwitch which,
                                            MIDIOutputManager* midiOutputManager);
