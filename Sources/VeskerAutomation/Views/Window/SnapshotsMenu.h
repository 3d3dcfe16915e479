#pragma once

#include "VeskerAutomation/Views/Window/BorderedButton.h"
#include "VeskerAutomation/Views/Window/NamingDialog.h"

#include <QList>
#include <QPointer>

class PopoverPanel;
class SnapshotRowView;
class SymbolButton;
class VeskerAutomationApp;

// "Snapshots (n)" in the header and the list it opens: capture the console as a new named
// snapshot, recall one (console state and manual records), mark the session's starting state,
// delete. The naming dialog is shown on the main window, since a dialog closes the list; once it
// ends the list opens again.
class SnapshotsMenu final : public BorderedButton {
    Q_OBJECT

public:
    SnapshotsMenu(VeskerAutomationApp& app, QWidget* mainWindow, QWidget* parent = nullptr);

    PopoverPanel* popover() const { return popover_; }
    SymbolButton* addButton() const { return add_; }
    QList<SnapshotRowView*> rows() const;
    // The "Save Snapshot" dialog while it is shown.
    NamingDialog* namingDialog() const { return dialog_; }

    void showPopover();

private:
    void refresh();
    void startNaming();

    VeskerAutomationApp& app_;
    QWidget* mainWindow_;
    PopoverPanel* popover_ = nullptr;
    SymbolButton* add_ = nullptr;
    QPointer<NamingDialog> dialog_;
};
