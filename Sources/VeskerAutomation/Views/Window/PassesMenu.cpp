/*
 * Keeps the button's count and the popover's rows in step with the pass store and the engine, and
 * asks for a name when a take ends. Changes flow one way: a row's click calls the store or the
 * engine, and their signals bring refresh(), which builds all rows anew.
 */
#include "VeskerAutomation/Views/Window/PassesMenu.h"

#include "VeskerAutomation/Views/Window/NamingDialog.h"
#include "VeskerAutomation/Views/Window/PassRowView.h"
#include "VeskerAutomation/Views/Window/PopoverPanel.h"
#include "VeskerAutomation/Views/Window/VeskerAutomationApp.h"

PassesMenu::PassesMenu(VeskerAutomationApp& app, QWidget* mainWindow, QWidget* parent)
    : BorderedButton(Symbol::waveform, {}, parent), app_(app), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("passesMenu"));
    popover_ = new PopoverPanel(QStringLiteral("PASSES"), QStringLiteral("No passes yet"), this);
    popover_->setObjectName(QStringLiteral("passesPopover"));

    connect(this, &QAbstractButton::clicked, this, &PassesMenu::showPopover);
    connect(app_.passStore.get(), &PassStore::passesChanged, this, &PassesMenu::refresh);
    connect(app_.passEngine.get(), &PassEngine::selectedPassChanged, this, &PassesMenu::refresh);
    connect(app_.takeEndWatcher.get(), &TakeEndWatcher::takeEnded, this, &PassesMenu::askForPassName);
    // The signals report later changes only, so the first count and rows are filled in here.
    refresh();
}

QList<PassRowView*> PassesMenu::rows() const
{
    QList<PassRowView*> rows;
    // The cast holds because refresh() gives this popover PassRowView objects only.
    for (QWidget* row : popover_->rows())
        rows << static_cast<PassRowView*>(row);
    return rows;
}

void PassesMenu::showPopover()
{
    popover_->showUnder(this);
}

void PassesMenu::refresh()
{
    setText(QStringLiteral("Passes (%1)").arg(app_.passStore->passes().size()));
    updateGeometry();

    const auto& selected = app_.passEngine->selectedPass();
    QList<QWidget*> rows;
    for (const AutomationPass& pass : app_.passStore->passes()) {
        auto* row = new PassRowView(pass, selected && selected->id == pass.id);
        const QUuid id = pass.id;
        // The pass is captured by value, so the handler does not depend on the store's list, which
        // may change while it runs.
        connect(row, &PassRowView::selectClicked, this, [this, pass] {
            app_.passEngine->select(pass);
            app_.loadedItem->set(LoadedItem::Type::pass, pass.name);
        });
        connect(row, &PassRowView::deleteClicked, this, [this, pass, id] {
            const auto& current = app_.passEngine->selectedPass();
            // Determined before the removal, while the selection is still untouched. Deleting pass
            // B while A is selected leaves A selected; deleting A clears the selection.
            const bool wasSelected = current && current->id == id;
            app_.passStore->remove(pass);
            if (wasSelected)
                app_.passEngine->select(std::nullopt);
        });
        rows << row;
    }
    popover_->setRows(rows);
}

void PassesMenu::askForPassName()
{
    // One prompt at a time: a further call while it is open changes nothing.
    if (dialog_)
        return;
    popover_->hide();
    dialog_ = new NamingDialog(QStringLiteral("Save Pass"), app_.passStore->proposedName(), QStringLiteral("Discard"),
                               false, mainWindow_);
    dialog_->setObjectName(QStringLiteral("savePassDialog"));
    connect(dialog_, &NamingDialog::saved, this,
            [this](const QString& name) { app_.passEngine->finishRecording(name, *app_.passStore); });
    connect(dialog_, &NamingDialog::declined, this, [this] { app_.passEngine->setRecordingPass(std::nullopt); });
    connect(dialog_, &QDialog::finished, this, [this] {
        // The dialog is still emitting its signal, so it is deleted later; clearing the pointer at
        // once lets the next take open a new prompt.
        dialog_->deleteLater();
        dialog_ = nullptr;
    });
    // open() returns at once, so the outcome arrives only through the connections made above.
    dialog_->open();
}
