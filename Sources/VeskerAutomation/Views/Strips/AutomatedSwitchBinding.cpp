/*
 * Ties a channel's getter, setter and change signal into one boolean binding and adds a step after
 * each write that stamps the channel and sends its switches.
 */
#include "VeskerAutomation/Views/Strips/AutomatedSwitchBinding.h"

#include "VeskerAutomation/MIDI/MIDIOutputManager.h"

#include "VeskerKit/Models/ChannelState.h"

#include <QDateTime>
#include <QPointer>

namespace {

struct SwitchAccess {
    bool (ChannelState::*get)() const;
    void (ChannelState::*set)(bool);
    void (ChannelState::*changed)();
};

// The switch has no default, so compilers can warn about an enumerator without a case. chanMuted
// leaves it for the final return, which also gives every path a result.
SwitchAccess accessOf(AutomatedSwitch which)
{
    switch (which) {
    case AutomatedSwitch::monMuted:
        return {&ChannelState::monMuted, &ChannelState::setMonMuted, &ChannelState::monMutedChanged};
    case AutomatedSwitch::auxMuted:
        return {&ChannelState::auxMuted, &ChannelState::setAuxMuted, &ChannelState::auxMutedChanged};
    case AutomatedSwitch::eqOn:
        return {&ChannelState::eqOn, &ChannelState::setEqOn, &ChannelState::eqOnChanged};
    case AutomatedSwitch::chanMuted:
        break;
    }
    return {&ChannelState::chanMuted, &ChannelState::setChanMuted, &ChannelState::chanMutedChanged};
}

} // namespace

ControlBinding<bool> automatedSwitchBinding(ChannelState* channel, AutomatedSwitch which,
                                            MIDIOutputManager* midiOutputManager)
{
    const SwitchAccess access = accessOf(which);
    QPointer<ChannelState> guard(channel);
    QPointer<MIDIOutputManager> output(midiOutputManager);
    // Both pointers are guarded because the binding may outlive its objects. The flags are read
    // after the write, so the new value goes out together with the other three.
    return ControlBinding<bool>::property(channel, access.get, access.set, access.changed).then([guard, output] {
        if (!guard)
            return;
        guard->setLastUpdate(QDateTime::currentDateTimeUtc());
        if (output)
            output->sendSwitches(guard->kind(), guard->monMuted(), guard->auxMuted(), guard->eqOn(),
                                 guard->chanMuted());
    });
}
