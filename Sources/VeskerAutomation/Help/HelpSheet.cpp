/*
 * Wraps a HelpView in a dialog without margins, opens at the view's preferred size and closes with
 * an accepted result when the view reports Done.
 */
#include "VeskerAutomation/Help/HelpSheet.h"

#include "VeskerAutomation/Help/HelpView.h"

#include <QVBoxLayout>

HelpSheet::HelpSheet(QWidget* mainWindow) : QDialog(mainWindow)
{
    setWindowTitle(QStringLiteral("Vesker Automation Manual"));
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);
    // The dialog is the parent, so the view lives exactly as long as the sheet.
    view_ = new HelpView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(view_, &HelpView::doneClicked, this, &QDialog::accept);
    resize(view_->sizeHint());
}
