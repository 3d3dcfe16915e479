/*
 * Lays out a popup with a title line above either an empty-list message or a scrolling column of
 * rows, and sizes it to its content. setRows() swaps the rows, works out the scroller's height and
 * then refits the panel. showUnder() fits it once more before placing it, because the placement
 * needs the final height. Every hide, whatever caused it, ends in closed().
 */
#include "VeskerAutomation/Views/Header/PopoverPanel.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Header/PaintedText.h"
#include "VeskerAutomation/Views/Header/PopupPassThrough.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int padding = 12;

QFont titleFont()
{
    QFont font = ViewFonts::ui(10, QFont::ExtraBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    return font;
}

} // namespace

PopoverPanel::PopoverPanel(const QString& title, const QString& emptyText, QWidget* parent) : QFrame(parent, Qt::Popup)
{
    setFixedWidth(listWidth);
    PopupPassThrough::install(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(8);

    titleLine_ = new QHBoxLayout;
    titleLine_->setSpacing(6);
    title_ = new PaintedText(title, titleFont(), &SystemColors::secondary, this);
    // The title takes all the spare width, which pushes an accessory added later to the right end.
    titleLine_->addWidget(title_, 1, Qt::AlignVCenter);
    column->addLayout(titleLine_);

    emptyBox_ = new QWidget(this);
    auto* emptyColumn = new QVBoxLayout(emptyBox_);
    emptyColumn->setContentsMargins(0, 20, 0, 20);
    emptyText_ = new PaintedText(emptyText, ViewFonts::ui(10), &SystemColors::secondary, emptyBox_);
    emptyColumn->addWidget(emptyText_);
    column->addWidget(emptyBox_);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->viewport()->setAutoFillBackground(false);
    // Created without a parent, since setWidget() below hands it to the scroll area, which then
    // owns it.
    list_ = new QWidget;
    list_->setAutoFillBackground(false);
    listColumn_ = new QVBoxLayout(list_);
    listColumn_->setContentsMargins(0, 0, 0, 0);
    listColumn_->setSpacing(6);
    scrollArea_->setWidget(list_);
    scrollArea_->setFixedWidth(listWidth - 2 * padding);
    column->addWidget(scrollArea_);

    // Starts in the empty state, so the panel has a valid height even before any rows are given.
    setRows({});
}

void PopoverPanel::setTitleAccessory(QWidget* accessory)
{
    accessory->setParent(this);
    titleLine_->addWidget(accessory, 0, Qt::AlignVCenter);
}

void PopoverPanel::setRows(const QList<QWidget*>& rows)
{
    // Deletion comes later, so each old row is hidden and taken out of the layout now; otherwise
    // it would still show and take up space beside the new ones. Callers must pass new widgets: a
    // row carried over from the old list would still be deleted.
    for (QWidget* old : std::as_const(rows_)) {
        old->hide();
        listColumn_->removeWidget(old);
        old->deleteLater();
    }
    rows_ = rows;
    int height = 0;
    for (QWidget* row : rows_) {
        row->setParent(list_);
        listColumn_->addWidget(row);
        // A child given to a parent that is already visible stays hidden until it is shown.
        row->show();
        height += row->sizeHint().height();
    }
    // There is one gap fewer than rows, and none for an empty list. Three rows of 40 need 120 + 2
    // * 6 = 132; ten need 400 + 54 = 454, which is cut to 400 below and scrolled.
    height += int(qMax<qsizetype>(0, rows_.size() - 1)) * listColumn_->spacing();
    emptyBox_->setVisible(rows_.isEmpty());
    scrollArea_->setVisible(!rows_.isEmpty());
    scrollArea_->setFixedHeight(qMin(height, maximumListHeight));
    fitHeight();
}

void PopoverPanel::fitHeight()
{
    // Showing or hiding the boxes only marks the layout as outdated. Activating it brings it up to
    // date, so the hint read next matches the new content.
    layout()->activate();
    setFixedHeight(layout()->sizeHint().height());
}

void PopoverPanel::showUnder(QWidget* anchor)
{
    fitHeight();
    // Under an anchor 100 wide the panel starts at 50 - 130 = -80, that is 80 to the left of the
    // anchor, and 4 below it.
    QPoint at = anchor->mapToGlobal(QPoint(anchor->width() / 2 - width() / 2, anchor->height() + 4));
    if (const QScreen* screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        // The inner qMax keeps the upper bound from falling below the lower one when the panel is
        // larger than the screen area; its left and top edges then stay visible.
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() - width())));
        at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() - height())));
    }
    move(at);
    show();
}

void PopoverPanel::paintEvent(QPaintEvent*)
{
    const Palette& palette = ViewPalette::current();
    QPainter painter(this);
    painter.fillRect(rect(), palette.panelBackground);
    painter.setPen(QPen(palette.dividerColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void PopoverPanel::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit closed();
}

void PopoverPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QFrame::changeEvent(event);
}
