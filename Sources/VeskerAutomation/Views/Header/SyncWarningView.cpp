/*
 * Shows the number of unsynced channels as a warning symbol and a line of text, both orange.
 * setCount() makes the text, sizeHint() measures it and paintEvent() draws it; the last two must
 * use the same font, symbol size and gap, or the text is cut off. A count of 0 is shown like any
 * other, as the view does not hide itself.
 */
#include "VeskerAutomation/Views/Header/SyncWarningView.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Style/Symbols.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal symbolSize = 10;
constexpr qreal gap = 4;

QFont textFont()
{
    return ViewFonts::ui(9, QFont::Medium);
}

} // namespace

SyncWarningView::SyncWarningView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Gives the view a text and tooltip from the start, so sizeHint() has something to measure
    // before the first real count.
    setCount(0);
}

void SyncWarningView::setCount(std::int64_t count)
{
    const QString number = QString::number(count);
    const QString text = number + QStringLiteral(" channels not synced");
    setToolTip(QStringLiteral("The app has never received data from ") + number
               + QStringLiteral(" channel(s), so it doesn't know their real positions. Recording now stamps a wrong "
                                "baseline and playback won't match. Sync first: recall a scene on the console, or "
                                "Zero Console \u2192 Send to Console."));
    // The same count again changes neither the width nor the picture, so layout and repaint are
    // skipped.
    if (text == text_)
        return;
    text_ = text;
    // The width depends on the text: going from 9 to 10 adds a digit, and the layout must ask for
    // the size again.
    updateGeometry();
    update();
}

QSize SyncWarningView::sizeHint() const
{
    const QFontMetricsF metrics(textFont());
    // A text 100.3 wide makes 10 + 4 + 100.3 = 114.3, rounded up to 115, plus 2 to spare: 117.
    return {int(std::ceil(symbolSize + gap + metrics.horizontalAdvance(text_))) + 2,
            int(std::ceil(qMax(symbolSize, metrics.height())))};
}

void SyncWarningView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor orange = SystemColors::orange();
    Symbols::paint(painter, Symbol::warningTriangle, QRectF(0, (height() - symbolSize) / 2, symbolSize, symbolSize),
                   orange);
    painter.setFont(textFont());
    painter.setPen(orange);
    painter.drawText(QRectF(symbolSize + gap, 0, width() - symbolSize - gap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text_);
}

void SyncWarningView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}
