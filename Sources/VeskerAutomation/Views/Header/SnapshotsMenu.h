#pragma once

#include "VeskerAutomation/Views/Header/ItemListMenu.h"

class SnapshotRowView;
class SymbolButton;

// "Snapshots (n)" in the header and the list it opens: capture the console as a new named
// snapshot, recall one (console state and manual records), mark the session's starting state,
// delete. The naming dialog is shown on the main window, since a dialog closes the list; once it
// ends the list opens again.
class SnapshotsMenu final : public ItemListMenu {
    Q_OBJECT

public:
    SnapshotsMenu(VeskerAutomationApp& app, QWidget* mainWindow, QWidget* parent = nullptr);

    SymbolButton* addButton() const { return add_; }
    QList<SnapshotRowView*> rows() const;
    // The "Save Snapshot" dialog while it is shown.
    NamingDialog* namingDialog() const { return dialog_; }

private:
    void refresh();
    void startNaming();

    SymbolButton* add_ = nullptr;
};
