#pragma once

#include "VeskerAutomation/Views/Controls/EventMonitor.h"

// While active, Tab and Shift-Tab in the main window (without Ctrl, Alt or Meta; Caps Lock and
// other modifiers do not count) emit tabPressed with forward = not Shift, and are consumed: they
// reach neither the text field nor the window's focus chain. Other keys pass through.
class ScribbleTabHandler final : public EventMonitor {
    Q_OBJECT

public:
    using EventMonitor::EventMonitor;

signals:
    void tabPressed(bool forward);

protected:
    bool handle(QEvent* event) override;
};
