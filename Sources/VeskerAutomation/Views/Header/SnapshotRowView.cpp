/*
 * Builds one row from a copy of a snapshot and passes its buttons' clicks on as signals of the
 * row, which itself changes neither the snapshot nor the console. The star and the Recall tooltip
 * are settled by the constructor's flags, so a change of either takes a new row. The buttons are
 * child widgets in a layout, while the name and time are painted in the space left of the first
 * button.
 */
#include "VeskerAutomation/Views/Header/SnapshotRowView.h"

#include "VeskerAutomation/Views/Header/ItemRow.h"
#include "VeskerAutomation/Views/Header/SymbolButton.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

namespace {

using ItemRow::padding;
using ItemRow::symbolSize;

} // namespace

SnapshotRowView::SnapshotRowView(const Snapshot& snapshot, bool isDefault, bool hasDestination, QWidget* parent)
    : QWidget(parent)
    , snapshot_(snapshot)
{
    setFocusPolicy(Qt::NoFocus);
    QHBoxLayout* row = ItemRow::buttonsLayout(this);

    recall_ = new SymbolButton(Symbol::arrowDownCircleFill, symbolSize, &SystemColors::green, this);
    recall_->setObjectName(QStringLiteral("recallButton"));
    // Recall stays enabled without a destination, since it still has work to do; only the tooltip
    // differs.
    recall_->setToolTip(hasDestination ? QStringLiteral("Recall")
                                       : QStringLiteral("No MIDI Out selected -- will still update saved manual "
                                                        "settings, but nothing will be sent to the console"));
    star_ = new SymbolButton(isDefault ? Symbol::starFill : Symbol::star, symbolSize,
                             isDefault ? SystemColors::ColorFunction(&SystemColors::yellow)
                                       : SystemColors::ColorFunction(&SystemColors::secondary),
                             this);
    star_->setObjectName(QStringLiteral("starButton"));
    star_->setToolTip(QStringLiteral("Use as this session's starting console state -- recalled automatically when "
                                     "the session opens"));
    delete_ = new SymbolButton(Symbol::trash, symbolSize, &SystemColors::secondary, this);
    delete_->setObjectName(QStringLiteral("deleteButton"));
    for (SymbolButton* button : {recall_, star_, delete_})
        row->addWidget(button, 0, Qt::AlignVCenter);

    connect(recall_, &QAbstractButton::clicked, this, &SnapshotRowView::recallClicked);
    connect(star_, &QAbstractButton::clicked, this, &SnapshotRowView::starClicked);
    connect(delete_, &QAbstractButton::clicked, this, &SnapshotRowView::deleteClicked);
}

QString SnapshotRowView::timeText() const
{
    return timeOfDay(snapshot_.createdAt, QLocale());
}

QString SnapshotRowView::timeOfDay(const QDateTime& date, const QLocale& locale)
{
    // Some locales' short style (C and POSIX among them) carries seconds, which a row does not
    // need: the seconds and the separator before them go.
    static const QRegularExpression seconds(QStringLiteral("[^A-Za-z']*s+"));
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // With "HH:mm:ss" the match is ":ss", which leaves "HH:mm"; with "h:mm:ss AP" it ends before
    // the space, so the AP marker stays. Letters are barred from the separator, or the match could
    // run back into the minutes.
    format.remove(seconds);
    // The date is converted before its time is taken, or one held in UTC would show the UTC hour.
    return locale.toString(date.toLocalTime().time(), format);
}

QSize SnapshotRowView::sizeHint() const
{
    return ItemRow::sizeHint();
}

void SnapshotRowView::paintEvent(QPaintEvent*)
{
    const Palette& palette = ViewPalette::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.stripBackground);
    painter.drawRoundedRect(QRectF(rect()), 5, 5);

    // The texts end 6 pixels before Recall: with that button at x = 200, right is 194. In a row
    // too narrow for them the width is held at 0 instead of going negative.
    const qreal right = recall_->geometry().left() - 6;
    ItemRow::paintTexts(painter, this, padding, qMax<qreal>(0, right - padding), nameText(), timeText(), palette);
}

void SnapshotRowView::changeEvent(QEvent* event)
{
    // Colours are looked up while painting, so a repaint is all a new palette needs.
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}
