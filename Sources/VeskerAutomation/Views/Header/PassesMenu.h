#pragma once

#include "VeskerAutomation/Views/Header/ItemListMenu.h"

class PassRowView;

// "Passes (n)" in the header and the list it opens: select the pass the engine plays, delete
// passes. When a take ends it asks at once, on the main window, for the take's name: "Save"
// stores it, "Discard" drops it. That prompt cannot be dismissed otherwise, so a take is never
// left waiting unseen.
class PassesMenu final : public ItemListMenu {
    Q_OBJECT

public:
    PassesMenu(VeskerAutomationApp& app, QWidget* mainWindow, QWidget* parent = nullptr);

    QList<PassRowView*> rows() const;
    // The "Save Pass" prompt while it is shown.
    NamingDialog* savePassDialog() const { return dialog_; }

    // What the end of a take calls: the prompt, with the proposed name.
    void askForPassName();

private:
    void refresh();
};
