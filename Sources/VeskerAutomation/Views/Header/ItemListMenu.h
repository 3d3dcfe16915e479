#pragma once

#include "VeskerAutomation/Views/Header/BorderedButton.h"
#include "VeskerAutomation/Views/Header/NamingDialog.h"

#include <QList>
#include <QPointer>

class PopoverPanel;
class VeskerAutomationApp;

// What the Snapshots and Passes menus share: a header button that shows "Title (n)" and opens
// a list of one row per item under itself, rebuilt by refresh() from the store, and a naming
// dialog on the main window, at most one at a time.
class ItemListMenu : public BorderedButton {
    Q_OBJECT

public:
    PopoverPanel* popover() const { return popover_; }
    void showPopover();

protected:
    ItemListMenu(Symbol symbol, const QString& title, const QString& emptyText, VeskerAutomationApp& app,
                 QWidget* mainWindow, QWidget* parent);

    // The button's text, "`label` (n)", and the list's new rows.
    void setItems(const QString& label, const QList<QWidget*>& rows);
    template <typename Row>
    QList<Row*> rowsAs() const
    {
        QList<Row*> rows;
        for (QWidget* row : popoverRows())
            rows << static_cast<Row*>(row);
        return rows;
    }
    // A naming dialog on the main window, proposing `name`, with the list closed; nullptr while
    // one is shown. It is deleted once it is finished.
    NamingDialog* openNamingDialog(const QString& title, const QString& name, const QString& otherButtonText,
                                   bool dismissible, const QString& objectName);

    VeskerAutomationApp& app_;
    QWidget* mainWindow_;
    PopoverPanel* popover_ = nullptr;
    QPointer<NamingDialog> dialog_;

private:
    const QList<QWidget*>& popoverRows() const;
};
