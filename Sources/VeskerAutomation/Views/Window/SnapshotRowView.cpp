/*
 * Paints one snapshot as a row with its name and time of day, beside three real buttons for
 * recall, default and delete. The buttons' clicks are passed on as signals and nothing is changed
 * here; SnapshotsMenu acts on them. The default mark and the recall tooltip are fixed at
 * construction, so SnapshotsMenu builds new rows when either has to change.
 */
#include "VeskerAutomation/Views/Window/SnapshotRowView.h"

#include "VeskerAutomation/Persistence/ViewFonts.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"
#include "VeskerAutomation/Views/Window/SymbolButton.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr int padding = 6;
constexpr qreal symbolSize = 14;

QFont nameFont() { return ViewFonts::ui(11, QFont::Medium); }
QFont detailFont() { return ViewFonts::ui(9); }

qreal textBlockHeight()
{
    // The 1 is the gap between name and time, repeated in paintEvent(), where the time is placed
    // below the name.
    return QFontMetricsF(nameFont()).height() + 1 + QFontMetricsF(detailFont()).height();
}

} // namespace

SnapshotRowView::SnapshotRowView(const Snapshot& snapshot, bool isDefault, bool hasDestination, QWidget* parent)
    : QWidget(parent), snapshot_(snapshot)
{
    setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(6);
    // Keeps the buttons together at the right edge; the name and time are painted in the space
    // this leaves.
    row->addStretch(1);

    recall_ = new SymbolButton(Symbol::arrowDownCircleFill, symbolSize, &SystemColors::green, this);
    recall_->setObjectName(QStringLiteral("recallButton"));
    // The button stays enabled without a destination, since a recall then still updates the saved
    // settings; only the tooltip tells the difference.
    recall_->setToolTip(hasDestination ? QStringLiteral("Recall")
                                       : QStringLiteral("No MIDI Out selected -- will still update saved manual "
                                                        "settings, but nothing will be sent to the console"));
    star_ = new SymbolButton(isDefault ? Symbol::starFill : Symbol::star, symbolSize,
                             isDefault ? SystemColors::ColorFunction(&SystemColors::yellow)
                                       : SystemColors::ColorFunction(&SystemColors::secondary), this);
    star_->setObjectName(QStringLiteral("starButton"));
    star_->setToolTip(QStringLiteral("Use as this session's starting console state -- recalled automatically when "
                                     "the session opens"));
    delete_ = new SymbolButton(Symbol::trash, symbolSize, &SystemColors::secondary, this);
    delete_->setObjectName(QStringLiteral("deleteButton"));
    // The order of this list is the order from left to right. paintEvent() ends the text at
    // recall_, so that button has to stay the leftmost.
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
    // Takes each run of "s" with the non-letters before it: "HH:mm:ss" becomes "HH:mm", and
    // "h:mm:ss AP" becomes "h:mm AP". Letters and quotes end the match, so the minutes stay.
    format.remove(seconds);
    // The date is converted to local time first, so one stored in UTC shows the hour of the user's
    // clock.
    return locale.toString(date.toLocalTime().time(), format);
}

QSize SnapshotRowView::sizeHint() const
{
    // The symbol with 4 of air sets a lower bound of 18, so the row is at least 18 + 12 = 30 high
    // however small the fonts are.
    const qreal content = qMax(textBlockHeight(), symbolSize + 4);
    return {200, int(std::ceil(content)) + 2 * padding};
}

void SnapshotRowView::paintEvent(QPaintEvent*)
{
    const Palette& palette = ViewPalette::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.stripBackground);
    painter.drawRoundedRect(QRectF(rect()), 5, 5);

    const qreal right = recall_->geometry().left() - 6;
    const qreal nameHeight = QFontMetricsF(nameFont()).height();
    const qreal top = (height() - textBlockHeight()) / 2;
    // With the recall button at x = 120 the text ends at 114 and gets 114 - 6 = 108. The lower
    // bound of 0 keeps a very narrow row from producing a negative width.
    const qreal width = qMax<qreal>(0, right - padding);
    painter.setFont(nameFont());
    painter.setPen(SystemColors::primary(palette));
    painter.drawText(QRectF(padding, top, width, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(nameFont()).elidedText(nameText(), Qt::ElideRight, width));
    painter.setFont(detailFont());
    painter.setPen(SystemColors::secondary(palette));
    painter.drawText(QRectF(padding, top + nameHeight + 1, width, QFontMetricsF(detailFont()).height()),
                     Qt::AlignLeft | Qt::AlignVCenter, timeText());
}

void SnapshotRowView::changeEvent(QEvent* event)
{
    // The painted colours are read afresh in paintEvent(), so a repaint suffices.
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}
