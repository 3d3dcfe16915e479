/*
 * Turns the engine's bare mode-change signal into a take-ended signal by comparing each new mode
 * with the one remembered from the change before.
 */
#include "VeskerAutomation/Automation/TakeEndWatcher.h"

#include "VeskerAutomation/Automation/PassEngine.h"

TakeEndWatcher::TakeEndWatcher(PassEngine& engine, QObject* parent)
    : QObject(parent)
    , engine_(engine)
    , lastMode_(engine.mode())
{
    connect(&engine, &PassEngine::modeChanged, this, &TakeEndWatcher::modeChanged);
}

void TakeEndWatcher::modeChanged()
{
    const AutomationMode old = lastMode_;
    const AutomationMode now = engine_.mode();
    // Stored ahead of the early return, so that the next change compares with this mode.
    lastMode_ = now;
    if (!old.records() || now.records())
        return;
    const auto& take = engine_.recordingPass();
    if (take && !take->events.isEmpty())
        emit takeEnded();
}
