#pragma once

#include <QDialog>

class HelpView;

// The manual in a window-modal sheet over the main window: a new HelpView (no selection, empty
// query) each time it opens; "Done" or Escape closes it. It follows the application palette.
class HelpSheet : public QDialog {
    Q_OBJECT

public:
    explicit HelpSheet(QWidget* mainWindow);

    HelpView* view() const { return view_; }

private:
    HelpView* view_ = nullptr;
};
