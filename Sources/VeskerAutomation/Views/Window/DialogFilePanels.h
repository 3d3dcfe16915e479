#pragma once

#include "VeskerAutomation/Views/Window/FilePanels.h"

// The file panels as the user sees them: Qt's file dialogs over the window.
class DialogFilePanels final : public FilePanels {
public:
    static inline const QString sessionFilter = QStringLiteral("Vesker sessions (*.vesker)");
    static inline const QString anyFileFilter = QStringLiteral("All files (*)");

    QString openSessionPath(QWidget* window, const QString& folder) override;
    QString saveSessionPath(QWidget* window, const QString& proposedName) override;
};
