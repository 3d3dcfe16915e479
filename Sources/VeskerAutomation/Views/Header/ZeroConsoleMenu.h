#pragma once

#include "VeskerAutomation/ManualSettings/ZeroConsole.h"
#include "VeskerAutomation/Views/Header/BorderedButton.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>

#include <optional>

class QMenu;
class VeskerAutomationApp;

// "Zero Console" in the header: a menu of the three levels of reset. Choosing one asks for
// confirmation on the main window, saying what will be reset; only "Zero It" resets.
class ZeroConsoleMenu final : public BorderedButton {
    Q_OBJECT

public:
    ZeroConsoleMenu(VeskerAutomationApp& app, QWidget* mainWindow, QWidget* parent = nullptr);

    static QString itemText(ResetTier tier);
    static QString dialogTitle(ResetTier tier);
    static QString dialogMessage(ResetTier tier);

    QMenu* menu() const { return menu_; }
    // The level waiting for confirmation, and its dialog while it is shown.
    const std::optional<ResetTier>& pendingReset() const { return pendingReset_; }
    QMessageBox* confirmation() const { return confirmation_; }
    QAbstractButton* zeroItButton() const;
    QAbstractButton* cancelButton() const;

    // What a menu item does: asks for confirmation of that level.
    void choose(ResetTier tier);

private:
    VeskerAutomationApp& app_;
    QWidget* mainWindow_;
    QMenu* menu_ = nullptr;
    std::optional<ResetTier> pendingReset_;
    QPointer<QMessageBox> confirmation_;
    QPointer<QAbstractButton> zeroIt_;
    QPointer<QAbstractButton> cancel_;
};
