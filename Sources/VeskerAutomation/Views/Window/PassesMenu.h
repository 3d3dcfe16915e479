#pragma once

#include "VeskerAutomation/Views/Window/BorderedButton.h"
#include "VeskerAutomation/Views/Window/NamingDialog.h"

#include <QList>
#include <QPointer>

class PassRowView;
class PopoverPanel;
class VeskerAutomationApp;

// "Passes (n)" in the header and the list it opens: select the pass the engine plays, delete
// passes. When a take ends it asks at once, on the main window, for the take's name: "Save"
// stores it, "Discard" drops it. That prompt cannot be dismissed otherwise, so a take is never
// left waiting unseen.
class PassesMenu final : public BorderedButton {
    Q_OBJECT

public:
    PassesMenu(VeskerAutomationApp& app, QWidget* mainWindow, QWidget* parent = nullptr);

    PopoverPanel* popover() const { return popover_; }
    QList<PassRowView*> rows() const;
    // The "Save Pass" prompt while it is shown.
    NamingDialog* savePassDialog() const { return dialog_; }

    void showPopover();
    // What the end of a take calls: the prompt, with the proposed name.
    void askForPassName();

private:
    void refresh();

    VeskerAutomationApp& app_;
    QWidget* mainWindow_;
    PopoverPanel* popover_ = nullptr;
    QPointer<NamingDialog> dialog_;
};
