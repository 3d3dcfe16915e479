/*
 * Supplies the shared geometry and text painting of two-line list rows. The row's height and the
 * position of its texts come from the same text block height, so a row shown at its hinted height
 * has the two lines centred with at least the padding above and below. Nothing is kept between
 * calls: fonts and metrics are asked for each time.
 */
#include "VeskerAutomation/Views/Header/ItemRow.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace ItemRow {

namespace {

// The 1 is the gap between the two lines. paintTexts() adds the same 1 when it places the detail,
// so the two must change together.
qreal textBlockHeight()
{
    return QFontMetricsF(nameFont()).height() + 1 + QFontMetricsF(detailFont()).height();
}

} // namespace

QFont nameFont()
{
    return ViewFonts::ui(11, QFont::Medium);
}
QFont detailFont()
{
    return ViewFonts::ui(9);
}

QHBoxLayout* buttonsLayout(QWidget* row)
{
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(6);
    // The stretch goes in first, so whatever is added later is pushed to the right end.
    layout->addStretch(1);
    return layout;
}

QSize sizeHint()
{
    // With a symbolSize of 14 the content is at least 18 high, so a row is never lower than 18 + 2
    // * 6 = 30, however small the fonts.
    const qreal content = qMax(textBlockHeight(), symbolSize + 4);
    return {200, int(std::ceil(content)) + 2 * padding};
}

void paintTexts(QPainter& painter, const QWidget* row, qreal left, qreal width, const QString& name,
                const QString& detail, const Palette& palette)
{
    const qreal nameHeight = QFontMetricsF(nameFont()).height();
    const qreal top = (row->height() - textBlockHeight()) / 2;
    painter.setFont(nameFont());
    painter.setPen(SystemColors::primary(palette));
    painter.drawText(QRectF(left, top, width, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(nameFont()).elidedText(name, Qt::ElideRight, width));
    painter.setFont(detailFont());
    painter.setPen(SystemColors::secondary(palette));
    painter.drawText(QRectF(left, top + nameHeight + 1, width, QFontMetricsF(detailFont()).height()),
                     Qt::AlignLeft | Qt::AlignVCenter, detail);
}

} // namespace ItemRow
