/*
 * Builds a window-modal prompt with a name field and two buttons, and reports the answer through
 * signals. Each way out emits its signal first and closes the dialog afterwards, so directly
 * connected receivers run while the dialog is still open. The dismissible flag matters only in
 * reject() and in the second button's colour.
 */
#include "VeskerAutomation/Views/Header/NamingDialog.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Header/DialogFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NamingDialog::NamingDialog(const QString& title, const QString& proposedName, const QString& otherButtonText,
                           bool dismissible, QWidget* parent)
    : QDialog(parent)
    , dismissible_(dismissible)
{
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 16);
    column->setSpacing(12);
    auto* heading = new QLabel(title, this);
    heading->setFont(ViewFonts::ui(13, QFont::Bold));
    heading->setAlignment(Qt::AlignHCenter);
    column->addWidget(heading);

    nameField_ = new QLineEdit(proposedName, this);
    nameField_->setPlaceholderText(QStringLiteral("Name"));
    nameField_->setObjectName(QStringLiteral("nameField"));
    // With the proposed name selected, typing replaces it at once.
    nameField_->selectAll();
    // The dialog's width of 280: the field's, with the margins.
    nameField_->setMinimumWidth(240);
    column->addWidget(nameField_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    otherButton_ = new QPushButton(otherButtonText, this);
    // Push buttons in a dialog are auto-default, so a focused one would take Return. Switching
    // that off here leaves Return to Save.
    otherButton_->setAutoDefault(false);
    saveButton_ = new QPushButton(QStringLiteral("Save"), this);
    saveButton_->setDefault(true);
    if (!dismissible) {
        // The second button of a prompt that cannot be dismissed throws the take away.
        QPalette warning = otherButton_->palette();
        warning.setColor(QPalette::ButtonText, QColor(255, 69, 58));
        otherButton_->setPalette(warning);
    }
    buttons->addStretch(1);
    buttons->addWidget(otherButton_);
    buttons->addWidget(saveButton_);
    column->addLayout(buttons);

    DialogFrame::fix(this);

    connect(saveButton_, &QPushButton::clicked, this, [this] {
        emit saved(name());
        accept();
    });
    // This calls done() and not reject(): reject() would do nothing in a dialog that is not
    // dismissible, and in a dismissible one it would emit declined() a second time.
    connect(otherButton_, &QPushButton::clicked, this, [this] {
        emit declined();
        done(QDialog::Rejected);
    });
}

QString NamingDialog::name() const
{
    return nameField_->text();
}

// QDialog brings both Escape and the closing of its window here. Returning without calling the
// base class leaves the dialog open, and no signal is sent.
void NamingDialog::reject()
{
    if (!dismissible_)
        return;
    emit declined();
    QDialog::reject();
}
