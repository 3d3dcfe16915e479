#include "VeskerAutomation/Views/Header/PopupPassThrough.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

void PopupPassThrough::install(QWidget* popup)
{
    popup->installEventFilter(new PopupPassThrough(popup));
}

bool PopupPassThrough::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    auto* popup = static_cast<QWidget*>(watched);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || popup->rect().contains(mouse->position().toPoint()))
        return false;
    // The popup closes on this press; the platform's own replay of it is left out, so that
    // the press reaches at most one button, once.
    popup->setAttribute(Qt::WA_NoMouseReplay);
    QWidget* anchor = popup->parentWidget();
    if (!anchor)
        return false;
    QWidget* top = anchor->window();
    const QPoint global = mouse->globalPosition().toPoint();
    QWidget* hit = top->childAt(top->mapFromGlobal(global));
    QAbstractButton* button = nullptr;
    for (QWidget* w = hit; w && w != top && !button; w = w->parentWidget())
        button = qobject_cast<QAbstractButton*>(w);
    QWidget* modal = QApplication::activeModalWidget();
    if (!button || button == anchor || !button->isEnabled() || (modal && modal != top) || !top->windowHandle())
        return false;
    // Posted: it arrives once the popup has closed, and the release then finds the button.
    QWindow* window = top->windowHandle();
    const QPointF local = window->mapFromGlobal(mouse->globalPosition());
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, local, local, mouse->globalPosition(),
                                                        Qt::LeftButton, Qt::LeftButton, mouse->modifiers(),
                                                        mouse->pointingDevice()));
    return false;
}
