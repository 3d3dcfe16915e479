/*
 * Paints one pass as a row with a selection marker, its name and a detail line, and turns mouse
 * input into signals. Only the delete button is a child widget; marker and texts are drawn by hand
 * around its geometry. The row changes neither store nor engine: PassesMenu handles its signals
 * and builds new rows when the passes or the selection change.
 */
#include "VeskerAutomation/Views/Window/PassRowView.h"

#include "VeskerAutomation/Persistence/ViewFonts.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"
#include "VeskerAutomation/Views/Window/SymbolButton.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int padding = 6;
constexpr qreal symbolSize = 14;
constexpr qreal markerSize = 12;

QFont nameFont() { return ViewFonts::ui(11, QFont::Medium); }
QFont detailFont() { return ViewFonts::ui(9); }

qreal textBlockHeight()
{
    // The 1 is the gap between the two lines. paintEvent() places the detail line with the same
    // gap, so both must change together.
    return QFontMetricsF(nameFont()).height() + 1 + QFontMetricsF(detailFont()).height();
}

} // namespace

PassRowView::PassRowView(const AutomationPass& pass, bool isSelected, QWidget* parent)
    : QWidget(parent), pass_(pass), selected_(isSelected)
{
    setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(6);
    // The stretch pushes the button to the right edge and leaves the space before it free for
    // paintEvent().
    row->addStretch(1);
    delete_ = new SymbolButton(Symbol::trash, symbolSize, &SystemColors::secondary, this);
    delete_->setObjectName(QStringLiteral("deleteButton"));
    row->addWidget(delete_, 0, Qt::AlignVCenter);
    connect(delete_, &QAbstractButton::clicked, this, &PassRowView::deleteClicked);
}

QString PassRowView::detailText() const
{
    return pass_.duration() + QStringLiteral(" \u00B7 ") + QString::number(pass_.events.size()) +
           QStringLiteral(" events");
}

QSize PassRowView::sizeHint() const
{
    // The text block or the symbol with 4 of air decides the height, whichever is larger. A text
    // block of 26.4 gives 27 + 12 = 39, and the result never falls below 18 + 12 = 30.
    const qreal content = qMax(textBlockHeight(), symbolSize + 4);
    return {200, int(std::ceil(content)) + 2 * padding};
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

    Symbols::paint(painter, selected_ ? Symbol::largeCircleFillCircle : Symbol::circle,
                   QRectF(padding, (height() - markerSize) / 2, markerSize, markerSize),
                   selected_ ? SystemColors::accent(palette) : SystemColors::secondary(palette));

    const qreal left = padding + markerSize + 6;
    const qreal right = delete_->geometry().left() - 6;
    // The text starts at 6 + 12 + 6 = 24. With the button at x = 176 it ends at 170, so 146
    // remain; a row too narrow for any text gets 0 instead of a negative width.
    const qreal width = qMax<qreal>(0, right - left);
    const qreal nameHeight = QFontMetricsF(nameFont()).height();
    const qreal top = (height() - textBlockHeight()) / 2;
    painter.setFont(nameFont());
    painter.setPen(SystemColors::primary(palette));
    painter.drawText(QRectF(left, top, width, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(nameFont()).elidedText(nameText(), Qt::ElideRight, width));
    painter.setFont(detailFont());
    painter.setPen(SystemColors::secondary(palette));
    painter.drawText(QRectF(left, top + nameHeight + 1, width, QFontMetricsF(detailFont()).height()),
                     Qt::AlignLeft | Qt::AlignVCenter, detailText());
}

void PassRowView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PassRowView::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap needs the left button both pressed and released on this row, so dragging off before
    // the release cancels it.
    const bool tap = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    // Emitted last, after the state is reset: the handler in PassesMenu selects a pass, which can
    // lead to the rows being replaced.
    if (tap)
        emit selectClicked();
}

void PassRowView::changeEvent(QEvent* event)
{
    // Colours are looked up while painting, so a repaint is enough to follow a new palette.
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}
