#include "VeskerAutomation/Views/Window/DialogFrame.h"

#include <QDialog>
#include <QLayout>
#include <QMessageBox>

namespace DialogFrame {

void fix(QDialog* dialog)
{
    // Window managers offer maximise for a dialog whose size can change, whatever its hints say:
    // the size is fixed as well as the buttons named.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    dialog->setSizeGripEnabled(false);
    // A message box fixes its own size each time its texts change.
    if (!qobject_cast<QMessageBox*>(dialog) && dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace DialogFrame
