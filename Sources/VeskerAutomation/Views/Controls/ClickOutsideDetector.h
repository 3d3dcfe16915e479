#pragma once

#include "VeskerAutomation/Views/Controls/EventMonitor.h"

#include <QRectF>

// While active, a left mouse press in the main window outside the guarded frame emits
// clickedOutside; the press always goes on to whatever was clicked. The guarded frame is a
// rectangle in the control's coordinates (the whole control unless set); its left and top
// edges count as inside, its right and bottom edges as outside. Presses in other windows, and
// other buttons, emit nothing.
class ClickOutsideDetector final : public EventMonitor {
    Q_OBJECT

public:
    using EventMonitor::EventMonitor;

    void setGuardedRect(const QRectF& rect) { guardedRect_ = rect; }
    // The frame in the control's coordinates: the set one, else the control's rectangle.
    QRectF guardedRect() const;

signals:
    void clickedOutside();

protected:
    bool handle(QEvent* event) override;

private:
    QRectF guardedRect_;
};
