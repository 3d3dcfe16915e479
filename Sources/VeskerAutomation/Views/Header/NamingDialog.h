#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for the name of a new snapshot or pass: a title, a name field (prompt "Name") and two
// buttons, "Save" and a second one. Save is never disabled: the name is taken as it stands,
// also empty. A dialog that is not dismissible ignores Escape and closing its window, so only
// its two buttons end it.
class NamingDialog final : public QDialog {
    Q_OBJECT

public:
    NamingDialog(const QString& title, const QString& proposedName, const QString& otherButtonText, bool dismissible,
                 QWidget* parent = nullptr);

    QLineEdit* nameField() const { return nameField_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* otherButton() const { return otherButton_; }
    QString name() const;

public slots:
    void reject() override;

signals:
    void saved(const QString& name);
    // The second button, or, when dismissible, Escape or closing.
    void declined();

private:
    QLineEdit* nameField_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* otherButton_ = nullptr;
    bool dismissible_;
};
