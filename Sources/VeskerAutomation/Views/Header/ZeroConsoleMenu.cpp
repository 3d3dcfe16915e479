/*
 * Drops a menu from a header button and leads from a picked item, through a confirmation dialog,
 * to a reset of the console settings. The constructor turns the levels into menu items, an item
 * calls choose, and the dialog's finished handler decides whether ZeroConsole::perform runs. The
 * pending level and the dialog pointer are shared between the two: choose sets them and the
 * handler clears them, so only one question is open at a time.
 */
#include "VeskerAutomation/Views/Header/ZeroConsoleMenu.h"

#include "VeskerAutomation/App/VeskerAutomationApp.h"
#include "VeskerAutomation/Views/Header/DialogFrame.h"
#include "VeskerAutomation/Views/Header/PopupPassThrough.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The menu shows the levels in this order, the mildest first. A new level needs an entry here and
// a case in each of the three text functions below; without the case they return an empty string.
constexpr ResetTier tiers[] = {ResetTier::channelsOnly, ResetTier::channelsAndMaster,
                               ResetTier::channelsAndMasterSendToConsole};

} // namespace

ZeroConsoleMenu::ZeroConsoleMenu(VeskerAutomationApp& app, QWidget* mainWindow, QWidget* parent)
    : BorderedButton(Symbol::arrowCounterclockwise, QStringLiteral("Zero Console"), parent)
    , app_(app)
    , mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("zeroConsoleMenu"));
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("zeroConsoleItems"));
    PopupPassThrough::install(menu_);
    for (ResetTier tier : tiers) {
        QAction* item = menu_->addAction(itemText(tier));
        // The level is captured by value because the loop variable is gone by the time an item is
        // triggered.
        connect(item, &QAction::triggered, this, [this, tier] { choose(tier); });
    }
    // popup returns at once, unlike exec. The point (0, height()) is the button's lower left
    // corner, so the menu opens just under it.
    connect(this, &QAbstractButton::clicked, this, [this] { menu_->popup(mapToGlobal(QPoint(0, height()))); });
}

QString ZeroConsoleMenu::itemText(ResetTier tier)
{
    switch (tier) {
    case ResetTier::channelsOnly:
        return QStringLiteral("Zero Channels");
    case ResetTier::channelsAndMaster:
        return QStringLiteral("Zero Channels + Master Section");
    case ResetTier::channelsAndMasterSendToConsole:
        return QStringLiteral("Zero Channels + Master Section + Send to Console");
    }
    return {};
}

QString ZeroConsoleMenu::dialogTitle(ResetTier tier)
{
    switch (tier) {
    case ResetTier::channelsOnly:
        return QStringLiteral("Zero all channel settings?");
    case ResetTier::channelsAndMaster:
        return QStringLiteral("Zero all channels and the Master Section?");
    case ResetTier::channelsAndMasterSendToConsole:
        return QStringLiteral("Zero the console?");
    }
    return {};
}

QString ZeroConsoleMenu::dialogMessage(ResetTier tier)
{
    // Each dialog shows one level alone, so each message says all that its level resets rather
    // than pointing to the level before it.
    const QString channels = QStringLiteral("Resets every channel's manual controls (trims, EQ, aux, routing, pan, "
                                            "solo, bypass), automated fader/mute/EQ display, and scribble strips "
                                            "back to defaults");
    const QString master = QStringLiteral(", plus resets the Master Section (Aux Master, Control Room, Meter "
                                          "Select, Studio, Talk Back, Oscillator) and the 4 Effects Returns");
    // The pieces bring their own joining punctuation: channels ends without a full stop, while
    // master and this one begin with theirs, so the text reads on with or without master.
    const QString localOnly = QStringLiteral(". Local only -- nothing is sent over MIDI. Cannot be undone.");
    switch (tier) {
    case ResetTier::channelsOnly:
        return channels + localOnly;
    case ResetTier::channelsAndMaster:
        return channels + master + localOnly;
    case ResetTier::channelsAndMasterSendToConsole:
        return channels + master
               + QStringLiteral(", and ALSO sends fader/mute/EQ resets out over MIDI to the connected console -- "
                                "this will audibly change a powered-on console in Snapshot mode (faders to minimum, "
                                "mutes cleared). Cannot be undone.");
    }
    return {};
}

// Null until the first dialog, and again once that dialog is destroyed. Between the answer and the
// deferred deletion it still points at the old button, although confirmation() is already null.
QAbstractButton* ZeroConsoleMenu::zeroItButton() const
{
    return zeroIt_;
}

QAbstractButton* ZeroConsoleMenu::cancelButton() const
{
    return cancel_;
}

void ZeroConsoleMenu::choose(ResetTier tier)
{
    // A second pick while a question is open is dropped; otherwise it would replace the level that
    // the open dialog is asking about.
    if (confirmation_)
        return;
    pendingReset_ = tier;
    confirmation_ = new QMessageBox(mainWindow_);
    confirmation_->setObjectName(QStringLiteral("zeroConsoleConfirmation"));
    DialogFrame::fix(confirmation_);
    confirmation_->setIcon(QMessageBox::Warning);
    confirmation_->setWindowTitle(dialogTitle(tier));
    confirmation_->setText(dialogTitle(tier));
    confirmation_->setInformativeText(dialogMessage(tier));
    zeroIt_ = confirmation_->addButton(QStringLiteral("Zero It"), QMessageBox::DestructiveRole);
    cancel_ = confirmation_->addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    // addButton returns a QPushButton, so the cast back from the stored base pointer holds.
    confirmation_->setDefaultButton(static_cast<QPushButton*>(cancel_.data()));
    confirmation_->setEscapeButton(cancel_);
    connect(confirmation_, &QMessageBox::finished, this, [this] {
        // Read while the dialog still exists. Escape counts as Cancel, so it leaves this false.
        const bool confirmed = confirmation_->clickedButton() == zeroIt_;
        const std::optional<ResetTier> tier = pendingReset_;
        // However it was dismissed, nothing waits any more.
        pendingReset_.reset();
        // The dialog is still emitting this signal, so its deletion waits for the event loop.
        // Clearing the pointer lets choose open the next question.
        confirmation_->deleteLater();
        confirmation_ = nullptr;
        if (confirmed && tier)
            ZeroConsole::perform(*tier, *app_.manualSettingsStore, *app_.channelLabelStore, *app_.midiOutputManager,
                                 *app_.consoleModel, *app_.masterSectionStore);
    });
    DialogFrame::fitTitle(*confirmation_);
    // open makes the dialog window-modal and returns at once, so the answer arrives in the handler
    // connected above.
    confirmation_->open();
}
