/*
 * Asks for session paths with modal Qt file dialogs, each built on the stack and run to its end,
 * and gives back an empty string when the user cancels.
 */
#include "VeskerAutomation/Views/Window/DialogFilePanels.h"

#include "VeskerAutomation/Session/SessionController.h"

#include <QDir>
#include <QFileDialog>

QString DialogFilePanels::openSessionPath(QWidget* window, const QString& folder)
{
    QFileDialog panel(window, SessionController::openPanelMessage);
    panel.setAcceptMode(QFileDialog::AcceptOpen);
    panel.setFileMode(QFileDialog::ExistingFile);
    panel.setNameFilters({sessionFilter, anyFileFilter});
    // An empty folder is tested first, because QDir takes an empty path as the current directory,
    // which exists, and the panel would open there instead of in the home folder.
    panel.setDirectory(!folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath());
    panel.setWindowModality(Qt::WindowModal);
    if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty())
        return {};
    return panel.selectedFiles().constFirst();
}

QString DialogFilePanels::saveSessionPath(QWidget* window, const QString& proposedName)
{
    QFileDialog panel(window, QStringLiteral("Save Session"));
    panel.setAcceptMode(QFileDialog::AcceptSave);
    panel.setFileMode(QFileDialog::AnyFile);
    panel.setNameFilters({sessionFilter, anyFileFilter});
    panel.setDirectory(QDir::homePath());
    // The extension is part of the proposal only; a name typed without it is returned as the
    // dialog gives it.
    panel.selectFile(proposedName + u'.' + SessionController::fileExtension);
    panel.setWindowModality(Qt::WindowModal);
    if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty())
        return {};
    return panel.selectedFiles().constFirst();
}
