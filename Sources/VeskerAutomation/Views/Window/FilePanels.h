#pragma once

#include <QString>

class QWidget;

// The open and save panels of the session commands, behind an interface so that tests can
// answer for the user. An empty path means the user cancelled.
class FilePanels {
public:
    virtual ~FilePanels() = default;

    // A session file to open, starting in `folder` (the home folder when it is empty or gone);
    // any file may be chosen.
    virtual QString openSessionPath(QWidget* window, const QString& folder) = 0;
    // Where to save the session, proposing `proposedName`.
    virtual QString saveSessionPath(QWidget* window, const QString& proposedName) = 0;
};
