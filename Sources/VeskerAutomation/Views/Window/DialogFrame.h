#pragma once

class QDialog;

// The frame of a small dialog that asks one thing (a confirmation, a name): its size is its
// content's, and the window manager offers no maximise button for it.
namespace DialogFrame {

// To be called once the dialog's content is built.
void fix(QDialog* dialog);

} // namespace DialogFrame
