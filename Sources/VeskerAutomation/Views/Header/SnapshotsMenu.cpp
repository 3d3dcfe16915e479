/*
 * Keeps the snapshot rows in step with the store and turns their clicks into recall, default and
 * delete. refresh() builds the rows anew when the snapshots, the default or the connected MIDI
 * destination changes, so the click handlers leave the rows alone and the list follows the
 * signals. The add button opens a naming dialog; a saved name leads to a capture, and the end of
 * the dialog brings the list back.
 */
#include "VeskerAutomation/Views/Header/SnapshotsMenu.h"

#include "VeskerAutomation/App/VeskerAutomationApp.h"
#include "VeskerAutomation/Snapshots/SnapshotRecall.h"
#include "VeskerAutomation/Views/Header/PopoverPanel.h"
#include "VeskerAutomation/Views/Header/SnapshotRowView.h"
#include "VeskerAutomation/Views/Header/SymbolButton.h"

SnapshotsMenu::SnapshotsMenu(VeskerAutomationApp& app, QWidget* mainWindow, QWidget* parent)
    : ItemListMenu(Symbol::cameraAperture, QStringLiteral("SNAPSHOTS"), QStringLiteral("No snapshots yet"), app,
                   mainWindow, parent)
{
    setObjectName(QStringLiteral("snapshotsMenu"));
    popover_->setObjectName(QStringLiteral("snapshotsPopover"));
    add_ = new SymbolButton(Symbol::plusCircleFill, 14, &SystemColors::secondary);
    add_->setObjectName(QStringLiteral("addSnapshotButton"));
    popover_->setTitleAccessory(add_);

    connect(add_, &QAbstractButton::clicked, this, &SnapshotsMenu::startNaming);
    SnapshotStore& store = *app_.snapshotStore;
    connect(&store, &SnapshotStore::snapshotsChanged, this, &SnapshotsMenu::refresh);
    connect(&store, &SnapshotStore::defaultSnapshotIDChanged, this, &SnapshotsMenu::refresh);
    connect(app_.midiOutputManager.get(), &MIDIOutputManager::connectedDestinationIDChanged, this,
            &SnapshotsMenu::refresh);
    // The connections only report later changes, so the first list is built here.
    refresh();
}

QList<SnapshotRowView*> SnapshotsMenu::rows() const
{
    return rowsAs<SnapshotRowView>();
}

void SnapshotsMenu::refresh()
{
    const SnapshotStore& store = *app_.snapshotStore;
    // Asked once for the whole list; in the rows it decides the wording of the Recall tooltip.
    const bool hasDestination = app_.midiOutputManager->connectedDestinationID().has_value();
    QList<QWidget*> rows;
    for (const Snapshot& snapshot : store.snapshots()) {
        auto* row = new SnapshotRowView(snapshot, store.defaultSnapshotID() == snapshot.id, hasDestination);
        // Each row works on its own copy: the list may be replaced while its button is handled.
        connect(row, &SnapshotRowView::recallClicked, this, [this, snapshot] {
            SnapshotRecall::recall(snapshot, *app_.consoleModel, app_.manualSettingsStore.get(),
                                   app_.midiOutputManager.get(), app_.loadedItem.get());
        });
        // The address is that of the lambda's own copy, which goes when the row and its connection
        // do.
        connect(row, &SnapshotRowView::starClicked, this,
                [this, snapshot] { app_.snapshotStore->setDefault(&snapshot); });
        connect(row, &SnapshotRowView::deleteClicked, this, [this, snapshot] { app_.snapshotStore->remove(snapshot); });
        rows << row;
    }
    setItems(QStringLiteral("Snapshots"), rows);
}

void SnapshotsMenu::startNaming()
{
    NamingDialog* dialog = openNamingDialog(QStringLiteral("Save Snapshot"), app_.snapshotStore->proposedName(),
                                            QStringLiteral("Cancel"), true, QStringLiteral("saveSnapshotDialog"));
    // Without a dialog there is nothing to connect or open, and the list is left as it is.
    if (!dialog)
        return;
    // The console is captured when the name is saved, not when the dialog opens, so changes that
    // arrive while the user types are part of the snapshot.
    connect(dialog, &NamingDialog::saved, this, [this](const QString& name) {
        app_.snapshotStore->save(SnapshotRecall::capture(*app_.consoleModel, *app_.manualSettingsStore, name));
    });
    // Back to the list, with the new row when one was saved.
    connect(dialog, &QDialog::finished, this, &SnapshotsMenu::showPopover);
    // open() returns at once, so the outcome arrives through the connections made above.
    dialog->open();
}
