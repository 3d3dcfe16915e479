/*
 * Shows and switches a channel's bypass, with the box as the one source of truth. A click writes
 * to the box, and the checked state follows from the box's bypassChanged signal, so a change made
 * elsewhere shows up the same way.
 */
#include "VeskerAutomation/Views/Window/PlaceholderToggle.h"

#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"
#include "VeskerAutomation/Persistence/ViewFonts.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QPainter>

PlaceholderToggle::PlaceholderToggle(ManualChannelSettingsBox& box, ManualSettingsStore& store, QWidget* parent)
    : QAbstractButton(parent), box_(&box), store_(store)
{
    setCheckable(true);
    setChecked(box.bypass());
    setFocusPolicy(Qt::NoFocus);
    setText(QStringLiteral("BYPASS"));
    connect(&box, &ManualChannelSettingsBox::bypassChanged, this, [this] {
        if (box_)
            setChecked(box_->bypass());
    });
}

// Replaces the toggling QAbstractButton does on a click. The value is written before the store
// hears of the edit, and once the box is gone a click does nothing.
void PlaceholderToggle::nextCheckState()
{
    if (!box_)
        return;
    box_->setBypass(!box_->bypass());
    store_.reportChange();
}

void PlaceholderToggle::paintEvent(QPaintEvent*)
{
    const Palette& palette = ViewPalette::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on whole pixels: 64 x 16 becomes a body of
    // 63 x 15.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(palette.switchStroke);
    painter.setBrush(palette.switchOffFill);
    painter.drawRoundedRect(body, 3, 3);
    const QRectF led(body.left() + 5, body.center().y() - 2.5, 5, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? QColor(52, 199, 89) : palette.grooveColor);
    painter.drawEllipse(led);
    QColor ink = QWidget::palette().color(QPalette::WindowText);
    if (!isChecked())
        ink.setAlphaF(0.6);
    painter.setPen(ink);
    painter.setFont(ViewFonts::ui(8, QFont::Bold));
    // The lamp ends 10 to the right of the body's edge, so the text is centred in the space from
    // 12 on.
    painter.drawText(body.adjusted(12, 0, 0, 0), Qt::AlignCenter, text());
}
