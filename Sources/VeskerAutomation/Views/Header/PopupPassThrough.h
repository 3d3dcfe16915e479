#pragma once

#include <QObject>

class QWidget;

// A press outside an open popup of the header closes it; when the press lands on another
// button of the same window, that button gets the press as well, so one click closes the list
// and does what the button does. A press on the popup's own button only closes it (no reopening),
// and a press anywhere else is not passed on. The popup's parent is its button.
class PopupPassThrough final : public QObject {
    Q_OBJECT

public:
    static void install(QWidget* popup);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
