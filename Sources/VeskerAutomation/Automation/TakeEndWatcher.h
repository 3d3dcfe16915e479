#pragma once

#include "VeskerAutomation/Automation/AutomationMode.h"

#include <QObject>

class PassEngine;

// Tells when a take has ended and waits to be named: the engine's mode went from one that
// records (WRITE, UPDATE) to one that does not, and the take holds at least one event. The
// engine's signal carries no old mode, so the last one is kept here, once for the window.
class TakeEndWatcher final : public QObject {
    Q_OBJECT

public:
    explicit TakeEndWatcher(PassEngine& engine, QObject* parent = nullptr);

signals:
    void takeEnded();

private:
    void modeChanged();

    PassEngine& engine_;
    AutomationMode lastMode_;
};
