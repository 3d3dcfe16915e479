/*
 * Joins a header button to a popover list and a naming dialog. setItems() updates the button's
 * count and the rows together, a click opens the list under the button, and openNamingDialog()
 * closes the list before making the dialog.
 */
#include "VeskerAutomation/Views/Header/ItemListMenu.h"

#include "VeskerAutomation/Views/Header/PopoverPanel.h"

ItemListMenu::ItemListMenu(Symbol symbol, const QString& title, const QString& emptyText, VeskerAutomationApp& app,
                           QWidget* mainWindow, QWidget* parent)
    : BorderedButton(symbol, {}, parent)
    , app_(app)
    , mainWindow_(mainWindow)
{
    popover_ = new PopoverPanel(title, emptyText, this);
    connect(this, &QAbstractButton::clicked, this, &ItemListMenu::showPopover);
}

void ItemListMenu::showPopover()
{
    popover_->showUnder(this);
}

void ItemListMenu::setItems(const QString& label, const QList<QWidget*>& rows)
{
    setText(QStringLiteral("%1 (%2)").arg(label).arg(rows.size()));
    updateGeometry();
    popover_->setRows(rows);
}

const QList<QWidget*>& ItemListMenu::popoverRows() const
{
    return popover_->rows();
}

NamingDialog* ItemListMenu::openNamingDialog(const QString& title, const QString& name, const QString& otherButtonText,
                                             bool dismissible, const QString& objectName)
{
    // Callers must check for nullptr: an open dialog is neither replaced nor changed.
    if (dialog_)
        return nullptr;
    popover_->hide();
    dialog_ = new NamingDialog(title, name, otherButtonText, dismissible, mainWindow_);
    dialog_->setObjectName(objectName);
    connect(dialog_, &QDialog::finished, this, [this] {
        // The dialog is still emitting finished here, so its deletion waits for the event loop;
        // clearing the pointer at once lets a new dialog open straight away.
        dialog_->deleteLater();
        dialog_ = nullptr;
    });
    return dialog_;
}
