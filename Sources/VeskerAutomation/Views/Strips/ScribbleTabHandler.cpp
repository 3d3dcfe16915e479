/*
 * Picks plain Tab and Shift-Tab out of the events and claims them by returning true; others return
 * false.
 */
#include "VeskerAutomation/Views/Strips/ScribbleTabHandler.h"

#include <QKeyEvent>

bool ScribbleTabHandler::handle(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Backward arrives as Key_Backtab or as Key_Tab with Shift.
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    emit tabPressed(forward);
    return true;
}
