/*
 * Keeps a list of passes in step with the pass store and the engine's selection. A change in
 * either rebuilds all rows through refresh(), so rows are never updated in place. Clicks on a row
 * go to the engine and the store, whose signals lead back to refresh(). Separately, the end of a
 * take opens a naming prompt whose answer either finishes the recording or clears it.
 */
#include "VeskerAutomation/Views/Header/PassesMenu.h"

#include "VeskerAutomation/App/VeskerAutomationApp.h"
#include "VeskerAutomation/Views/Header/PassRowView.h"
#include "VeskerAutomation/Views/Header/PopoverPanel.h"

PassesMenu::PassesMenu(VeskerAutomationApp& app, QWidget* mainWindow, QWidget* parent)
    : ItemListMenu(Symbol::waveform, QStringLiteral("PASSES"), QStringLiteral("No passes yet"), app, mainWindow, parent)
{
    setObjectName(QStringLiteral("passesMenu"));
    popover_->setObjectName(QStringLiteral("passesPopover"));

    connect(app_.passStore.get(), &PassStore::passesChanged, this, &PassesMenu::refresh);
    connect(app_.passEngine.get(), &PassEngine::selectedPassChanged, this, &PassesMenu::refresh);
    connect(app_.takeEndWatcher.get(), &TakeEndWatcher::takeEnded, this, &PassesMenu::askForPassName);
    // The signals report only later changes, so the first list has to be filled here.
    refresh();
}

QList<PassRowView*> PassesMenu::rows() const
{
    return rowsAs<PassRowView>();
}

void PassesMenu::refresh()
{
    const auto& selected = app_.passEngine->selectedPass();
    QList<QWidget*> rows;
    for (const AutomationPass& pass : app_.passStore->passes()) {
        // Passes are matched by id, not by name. With no selection, no row is marked.
        auto* row = new PassRowView(pass, selected && selected->id == pass.id);
        const QUuid id = pass.id;
        // The pass is captured by value: the handler runs long after the loop, when a reference
        // into the store's list might no longer hold.
        connect(row, &PassRowView::selectClicked, this, [this, pass] {
            app_.passEngine->select(pass);
            app_.loadedItem->set(LoadedItem::Type::pass, pass.name);
        });
        connect(row, &PassRowView::deleteClicked, this, [this, pass, id] {
            const auto& current = app_.passEngine->selectedPass();
            // Worked out before the removal, since that may trigger a refresh or alter what
            // `current` refers to. The selection is cleared only if the deleted pass held it, so
            // deleting another pass leaves the selected one alone.
            const bool wasSelected = current && current->id == id;
            app_.passStore->remove(pass);
            if (wasSelected)
                app_.passEngine->select(std::nullopt);
        });
        rows << row;
    }
    setItems(QStringLiteral("Passes"), rows);
}

void PassesMenu::askForPassName()
{
    // The `false` makes the prompt one that cannot be dismissed, so the take ends in one of the
    // two handlers below.
    NamingDialog* dialog = openNamingDialog(QStringLiteral("Save Pass"), app_.passStore->proposedName(),
                                            QStringLiteral("Discard"), false, QStringLiteral("savePassDialog"));
    // Without a dialog there is nothing to connect or open.
    if (!dialog)
        return;
    // Both answers are connected before the dialog opens. Saving passes the name and the store to
    // the engine; declining empties the engine's recording pass.
    connect(dialog, &NamingDialog::saved, this,
            [this](const QString& name) { app_.passEngine->finishRecording(name, *app_.passStore); });
    connect(dialog, &NamingDialog::declined, this, [this] { app_.passEngine->setRecordingPass(std::nullopt); });
    dialog->open();
}
