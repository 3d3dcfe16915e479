#include "VeskerAutomation/Help/HelpSheet.h"

#include "VeskerAutomation/Help/HelpView.h"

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
