/*
 * Shows one pass as a painted row with a real delete button on top. The row works on its own copy
 * of the pass and changes nothing itself: clicks go out as signals for the owner to act on. The
 * selected state is fixed at construction, so a changed selection needs a new row.
 */
#include "VeskerAutomation/Views/Header/PassRowView.h"

#include "VeskerAutomation/Views/Header/ItemRow.h"
#include "VeskerAutomation/Views/Header/SymbolButton.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {

using ItemRow::padding;
using ItemRow::symbolSize;
constexpr qreal markerSize = 12;

} // namespace

PassRowView::PassRowView(const AutomationPass& pass, bool isSelected, QWidget* parent)
    : QWidget(parent)
    , pass_(pass)
    , selected_(isSelected)
{
    setFocusPolicy(Qt::NoFocus);
    // Only the delete button is in the layout; the mark and the texts are painted around it in
    // paintEvent().
    QHBoxLayout* row = ItemRow::buttonsLayout(this);
    delete_ = new SymbolButton(Symbol::trash, symbolSize, &SystemColors::secondary, this);
    delete_->setObjectName(QStringLiteral("deleteButton"));
    row->addWidget(delete_, 0, Qt::AlignVCenter);
    connect(delete_, &QAbstractButton::clicked, this, &PassRowView::deleteClicked);
}

QString PassRowView::detailText() const
{
    return pass_.duration() + QStringLiteral(" \u00B7 ") + QString::number(pass_.events.size())
           + QStringLiteral(" events");
}

QSize PassRowView::sizeHint() const
{
    return ItemRow::sizeHint();
}

void PassRowView::paintEvent(QPaintEvent*)
{
    const Palette& palette = ViewPalette::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(selected_ ? SystemColors::withOpacity(SystemColors::accent(palette), 0.18)
                               : palette.stripBackground);
    painter.drawRoundedRect(QRectF(rect()), 5, 5);

    // The mark is centred in the row's height. Filled and accent-coloured means selected, an empty
    // circle in the secondary colour means not.
    Symbols::paint(painter, selected_ ? Symbol::largeCircleFillCircle : Symbol::circle,
                   QRectF(padding, (height() - markerSize) / 2, markerSize, markerSize),
                   selected_ ? SystemColors::accent(palette) : SystemColors::secondary(palette));

    // The texts begin at 6 + 12 + 6 = 24 and end 6 before the delete button. In a very narrow row
    // that difference could fall below 0, so the width is held at 0.
    const qreal left = padding + markerSize + 6;
    const qreal right = delete_->geometry().left() - 6;
    ItemRow::paintTexts(painter, this, left, qMax<qreal>(0, right - left), nameText(), detailText(), palette);
}

void PassRowView::mousePressEvent(QMouseEvent* event)
{
    // Another button's press clears the flag, so its release cannot count as a click. Accepting
    // the event keeps it from going on to the parent widget.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PassRowView::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press and a left release, both on this row; dragging out before letting
    // go cancels it.
    const bool tap = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    // Emitted last, with the flag already reset, because a receiver may replace the list's rows,
    // this one among them.
    if (tap)
        emit selectClicked();
}

void PassRowView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}
