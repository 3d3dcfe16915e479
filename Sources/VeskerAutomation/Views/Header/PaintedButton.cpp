/*
 * Gives buttons a common focus and size policy and a drawing that is reused between paint events.
 * paintCached() joins the caller's key with the button's own state and drops the kept layer when
 * the result differs from the last one.
 */
#include "VeskerAutomation/Views/Header/PaintedButton.h"

#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QEvent>
#include <QPainter>

PaintedButton::PaintedButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PaintedButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

void PaintedButton::paintCached(const QString& key, const std::function<void(QPainter&)>& paint)
{
    // A key "A" on an enabled, unpressed button becomes "A|<palette address>|up|on". The palette
    // counts by its address, so another Palette object means a new drawing. The size is not in
    // here, as it goes to draw() separately.
    const QString full = key + QLatin1Char('|') + QString::number(quintptr(&ViewPalette::current()))
                         + (isDown() ? QLatin1String("|down") : QLatin1String("|up"))
                         + (isEnabled() ? QLatin1String("|on") : QLatin1String("|off"));
    if (full != layerKey_) {
        layerKey_ = full;
        layer_.invalidate();
    }
    QPainter painter(this);
    layer_.draw(painter, QPointF(0, 0), size(), paint);
}
