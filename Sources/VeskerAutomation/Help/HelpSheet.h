#pragma once

#include <QDialog>

class HelpView;
class QAction;

// The manual in a window-modal sheet over the main window: a new HelpView (no selection, empty
// query) each time it opens; "Done" or Escape closes it. It follows the application palette.
class HelpSheet : public QDialog {
    Q_OBJECT

public:
    explicit HelpSheet(QWidget* mainWindow);

    HelpView* view() const { return m_view; }

    // Opens a new sheet over the window (deleted when it closes) unless one is already shown
    // there, in which case nothing changes. Returns the sheet shown.
    static HelpSheet* present(QWidget* mainWindow);

    // The sheet shown over the window now, or null.
    static HelpSheet* shown(QWidget* mainWindow);

    // The Help menu's command "Vesker Automation Manual" (Ctrl+?), owned by and added to the
    // window so that its shortcut works there; it calls present().
    static QAction* createMenuAction(QWidget* mainWindow);

private:
    HelpView* m_view = nullptr;
};
