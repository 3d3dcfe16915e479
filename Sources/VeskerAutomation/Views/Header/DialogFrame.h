#pragma once

class QDialog;
class QFont;
class QMessageBox;

// The frame of a small dialog that asks one thing (a confirmation, a name): its size is its
// content's, and the window manager offers no maximise button for it.
namespace DialogFrame {

// To be called once the dialog's content is built.
void fix(QDialog* dialog);

// A message box is at least this wide, and wide enough for its whole window title in a bold
// title bar font with this much room beside it for a title bar's icon and buttons.
constexpr int messageBoxMinimumWidth = 360;
constexpr int titleBarControlsWidth = 160;
QFont titleBarFont();
// To be called once the box has all its parts, just before it is shown.
void fitTitle(QMessageBox& box);

} // namespace DialogFrame
