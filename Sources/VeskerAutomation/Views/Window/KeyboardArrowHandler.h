#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

// The main window's keys: Left and Right page the input strips, Space plays or stops, Return and
// keypad Enter return to the start. Watches every key press of the application while it exists
// (an application event filter) and takes these keys only while the window is the active window,
// no modal dialog, popup or menu is open, no editable text has focus and neither Control, Alt nor
// Meta is held. A key it takes reaches no widget. A key that reached editable text stays the
// text's while Qt hands it on to the parents, even when the text gave up its focus meanwhile
// (a name field that ends editing on Return and hides). A held Space or Return acts once: its repeats
// are taken and do nothing, so the recorder is not toggled between play and stop; the arrows
// repeat.
class KeyboardArrowHandler final : public QObject {
    Q_OBJECT

public:
    explicit KeyboardArrowHandler(QWidget* window, QObject* parent = nullptr);
    ~KeyboardArrowHandler() override;

    // Whether the key is one of the window's while it is in charge (the rules above).
    bool handles(const QKeyEvent& event) const;

    // Whether editable text has the application's keyboard focus.
    static bool textHasFocus();

signals:
    void leftPressed();
    void rightPressed();
    void playStopPressed();
    void returnToStartPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool windowIsInCharge() const;

    QPointer<QWidget> window_;
    // The key event last delivered while editable text had the focus, until the next key event.
    const QEvent* textKey_ = nullptr;
    QEvent::Type textKeyType_ = QEvent::None;
};
