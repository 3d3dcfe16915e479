#include "VeskerAutomation/Views/Header/DialogFrame.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <algorithm>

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

QFont titleBarFont()
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return font;
}

void fitTitle(QMessageBox& box)
{
    // Qt sizes a box to its text and leaves 50 points beside its window title, so a title bar
    // with its buttons cuts the title short ("Couldn't ...n session").
    const int title = QFontMetrics(titleBarFont()).horizontalAdvance(box.windowTitle());
    const int width = std::max(messageBoxMinimumWidth, title + titleBarControlsWidth);
    // The box builds its layout again whenever its parts change: the room goes in last.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

} // namespace DialogFrame
