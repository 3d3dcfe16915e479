#include "VeskerAutomation/Help/HelpSheet.h"

#include "VeskerAutomation/Help/HelpView.h"

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QVBoxLayout>

HelpSheet::HelpSheet(QWidget* mainWindow) : QDialog(mainWindow)
{
    setWindowTitle(QStringLiteral("Vesker Automation Manual"));
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);
    m_view = new HelpView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(m_view, &HelpView::doneClicked, this, &QDialog::accept);
    resize(m_view->sizeHint());
}

HelpSheet* HelpSheet::shown(QWidget* mainWindow)
{
    if (!mainWindow)
        return nullptr;
    for (HelpSheet* sheet : mainWindow->findChildren<HelpSheet*>(Qt::FindDirectChildrenOnly))
        if (sheet->isVisible())
            return sheet;
    return nullptr;
}

HelpSheet* HelpSheet::present(QWidget* mainWindow)
{
    if (HelpSheet* sheet = shown(mainWindow))
        return sheet;
    auto* sheet = new HelpSheet(mainWindow);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

QAction* HelpSheet::createMenuAction(QWidget* mainWindow)
{
    auto* action = new QAction(QStringLiteral("Vesker Automation Manual"), mainWindow);
    action->setShortcut(QKeySequence(QStringLiteral("Ctrl+?")));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setMenuRole(QAction::NoRole);
    mainWindow->addAction(action);
    const QPointer<QWidget> window(mainWindow);
    QObject::connect(action, &QAction::triggered, mainWindow, [window] {
        if (window)
            present(window);
    });
    return action;
}
