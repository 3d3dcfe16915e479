/*
 * Filters the application's key events and turns the window's own keys into signals. Each key
 * passes through two stages: the shortcut override is claimed first, then the key press that
 * follows is taken and signalled. Both stages apply the same rules in handles, and a key first
 * seen by editable text is remembered so that it is left alone on its way up through the parents.
 */
#include "VeskerAutomation/Views/Window/KeyboardArrowHandler.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

KeyboardArrowHandler::KeyboardArrowHandler(QWidget* window, QObject* parent) : QObject(parent), window_(window)
{
    qApp->installEventFilter(this);
}

KeyboardArrowHandler::~KeyboardArrowHandler()
{
    // The application object may already be gone when this is destroyed at exit.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool KeyboardArrowHandler::textHasFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // Read-only text does not count, so the window's keys still work while it has the focus.
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return !line->isReadOnly();
    if (auto* text = qobject_cast<QTextEdit*>(focus))
        return !text->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        return !plain->isReadOnly();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus))
        return !spin->isReadOnly();
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        return combo->isEditable();
    return false;
}

bool KeyboardArrowHandler::windowIsInCharge() const
{
    // `window_` turns null when the window is destroyed, and no key is taken from then on.
    return window_ && window_->isActiveWindow() && !QApplication::activeModalWidget()
           && !QApplication::activePopupWidget();
}

bool KeyboardArrowHandler::handles(const QKeyEvent& event) const
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        return false;
    }
    // Shift and the keypad flag do not count.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return windowIsInCharge() && !textHasFocus();
}

bool KeyboardArrowHandler::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    // Qt hands a key the receiver left unaccepted on to its parents as the same event.
    if (event == textKey_ && type == textKeyType_)
        return QObject::eventFilter(watched, event);
    textKey_ = nullptr;
    if (textHasFocus()) {
        textKey_ = event;
        textKeyType_ = type;
    }
    // Releases go on to the widgets, but only after the lines above have brought the remembered
    // event up to date.
    if (type == QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!handles(*key))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed here so that no shortcut of a focused widget takes the key first.
        event->accept();
        // Accepting the override makes Qt send the key as an ordinary press, which comes through
        // here again and is signalled below.
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Left:
        emit leftPressed();
        break;
    case Qt::Key_Right:
        emit rightPressed();
        break;
    case Qt::Key_Space:
        if (!key->isAutoRepeat())
            emit playStopPressed();
        break;
    // Only Return and Enter are left here, as handles has turned away all other keys.
    default:
        if (!key->isAutoRepeat())
            emit returnToStartPressed();
        break;
    }
    return true;
}
