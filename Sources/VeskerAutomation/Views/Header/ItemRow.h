#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QHBoxLayout;
class QPainter;
class QWidget;
struct Palette;

// What the rows of the Snapshots and Passes lists share: their padding, symbol size and fonts,
// the buttons at the row's right end, and the item's name over a line of detail.
namespace ItemRow {

inline constexpr int padding = 6;
inline constexpr qreal symbolSize = 14;

QFont nameFont();
QFont detailFont();

// The row's layout, its buttons to be added at the right end.
QHBoxLayout* buttonsLayout(QWidget* row);
// As high as the texts or a button, whichever is higher, and the padding.
QSize sizeHint();
// The name (elided) over the detail, `width` wide from `left`, centred in the row's height.
void paintTexts(QPainter& painter, const QWidget* row, qreal left, qreal width, const QString& name,
                const QString& detail, const Palette& palette);

} // namespace ItemRow
