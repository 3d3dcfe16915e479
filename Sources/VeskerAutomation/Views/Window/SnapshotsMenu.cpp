/*
 * Lists the stored snapshots under a button that shows their count, and takes a new one after
 * asking for its name. Store and MIDI destination changes lead to refresh(), which rebuilds every
 * row; the rows' clicks go to the store or to SnapshotRecall. Adding runs from the plus button
 * through startNaming() to the store, and then back to the open list.
 */
#include "VeskerAutomation/Views/Window/SnapshotsMenu.h"

#include "VeskerAutomation/Snapshots/SnapshotRecall.h"
#include "VeskerAutomation/Views/Window/NamingDialog.h"
#include "VeskerAutomation/Views/Window/PopoverPanel.h"
#include "VeskerAutomation/Views/Window/SnapshotRowView.h"
#include "VeskerAutomation/Views/Window/SymbolButton.h"
#include "VeskerAutomation/Views/Window/VeskerAutomationApp.h"

SnapshotsMenu::SnapshotsMenu(VeskerAutomationApp& app, QWidget* mainWindow, QWidget* parent)
    : BorderedButton(Symbol::cameraAperture, {}, parent), app_(app), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("snapshotsMenu"));
    popover_ = new PopoverPanel(QStringLiteral("SNAPSHOTS"), QStringLiteral("No snapshots yet"), this);
    popover_->setObjectName(QStringLiteral("snapshotsPopover"));
    add_ = new SymbolButton(Symbol::plusCircleFill, 14, &SystemColors::secondary);
    add_->setObjectName(QStringLiteral("addSnapshotButton"));
    popover_->setTitleAccessory(add_);

    connect(this, &QAbstractButton::clicked, this, &SnapshotsMenu::showPopover);
    connect(add_, &QAbstractButton::clicked, this, &SnapshotsMenu::startNaming);
    SnapshotStore& store = *app_.snapshotStore;
    connect(&store, &SnapshotStore::snapshotsChanged, this, &SnapshotsMenu::refresh);
    connect(&store, &SnapshotStore::defaultSnapshotIDChanged, this, &SnapshotsMenu::refresh);
    // The recall tooltip depends on whether a destination is connected, so the rows are rebuilt
    // when that changes too.
    connect(app_.midiOutputManager.get(), &MIDIOutputManager::connectedDestinationIDChanged, this,
            &SnapshotsMenu::refresh);
    // Fills in the count and rows that exist already, which no signal will report.
    refresh();
}

QList<SnapshotRowView*> SnapshotsMenu::rows() const
{
    QList<SnapshotRowView*> rows;
    // Sound as long as refresh(), which creates SnapshotRowView objects only, is what fills this
    // popover.
    for (QWidget* row : popover_->rows())
        rows << static_cast<SnapshotRowView*>(row);
    return rows;
}

void SnapshotsMenu::showPopover()
{
    popover_->showUnder(this);
}

void SnapshotsMenu::refresh()
{
    const SnapshotStore& store = *app_.snapshotStore;
    setText(QStringLiteral("Snapshots (%1)").arg(store.snapshots().size()));
    // The text's width changes with the count, for example from 9 to 10, so the layout has to ask
    // for the size again.
    updateGeometry();

    const bool hasDestination = app_.midiOutputManager->connectedDestinationID().has_value();
    QList<QWidget*> rows;
    for (const Snapshot& snapshot : store.snapshots()) {
        auto* row = new SnapshotRowView(snapshot, store.defaultSnapshotID() == snapshot.id, hasDestination);
        // Each row works on its own copy: the list may be replaced while its button is handled.
        connect(row, &SnapshotRowView::recallClicked, this, [this, snapshot] {
            SnapshotRecall::recall(snapshot, *app_.consoleModel, app_.manualSettingsStore.get(),
                                   app_.midiOutputManager.get(), app_.loadedItem.get());
        });
        // The pointer leads to the handler's own copy, not into the store's list. A click on the
        // row that is already the default makes the same call; it does not clear the default.
        connect(row, &SnapshotRowView::starClicked, this, [this, snapshot] { app_.snapshotStore->setDefault(&snapshot); });
        connect(row, &SnapshotRowView::deleteClicked, this, [this, snapshot] { app_.snapshotStore->remove(snapshot); });
        rows << row;
    }
    popover_->setRows(rows);
}

void SnapshotsMenu::startNaming()
{
    // While a prompt is open a second one is not started.
    if (dialog_)
        return;
    popover_->hide();
    dialog_ = new NamingDialog(QStringLiteral("Save Snapshot"), app_.snapshotStore->proposedName(), QStringLiteral("Cancel"),
                               true, mainWindow_);
    dialog_->setObjectName(QStringLiteral("saveSnapshotDialog"));
    connect(dialog_, &NamingDialog::saved, this, [this](const QString& name) {
        // The console state is captured when the name is saved, not when the prompt opens, so
        // changes made in between are part of the snapshot.
        app_.snapshotStore->save(SnapshotRecall::capture(*app_.consoleModel, *app_.manualSettingsStore, name));
    });
    // Runs however the prompt ends, saved or cancelled.
    connect(dialog_, &QDialog::finished, this, [this] {
        // Deletion waits because the dialog is still in its own signal; the cleared pointer allows
        // the next prompt right away.
        dialog_->deleteLater();
        dialog_ = nullptr;
        // Back to the list, with the new row when one was saved.
        showPopover();
    });
    // Does not block: startNaming() returns while the prompt is shown, and the handlers above do
    // the rest.
    dialog_->open();
}
