/*
 * Builds the widget for one parsed block of help text. create() picks a builder by the block's
 * kind, and the builders put their text into labels through plainLabel(), for marks and headings,
 * or styleInline(), which turns inline markup into rich text. Rows and tables are container
 * widgets whose layouts own the arrangement, with Rule painting the bars and dividers and
 * CellLabel controlling how wide a table column wants to be. What create() returns belongs to the
 * parent it is given, or to the caller when that is null.
 */
#include "VeskerAutomation/Help/HelpBlockViews.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Help/HelpInlineText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace HelpBlockViews {

namespace {

using Block = HelpMarkdown::Block;

constexpr int bodyPixels = 13;
constexpr int tablePixels = 12;

// A filled rule in a palette colour, painted so that it follows palette changes.
class Rule : public QWidget {
public:
    Rule(QPalette::ColorRole role, qreal opacity, QWidget* parent) : QWidget(parent), role_(role), opacity_(opacity) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor colour = palette().color(role_);
        // The role's own transparency is kept and scaled: an opaque colour with opacity 0.5 is
        // painted at alpha 0.5, one already at 0.5 at 0.25.
        colour.setAlphaF(float(colour.alphaF() * opacity_));
        painter.fillRect(rect(), colour);
    }

private:
    QPalette::ColorRole role_;
    qreal opacity_;
};

// A table cell: as wide as its text on one line while the grid has room, wrapping only when
// the column must be narrower than that.
class CellLabel : public QLabel {
public:
    explicit CellLabel(QWidget* parent) : QLabel(parent) {}

    // Must run after the text and font are set, and again if either changes; until then the width
    // is 0. The probe label has word wrap off, so its size hint is the width of the text on one
    // line, which this wrapping label would not report itself.
    void takeNaturalWidth()
    {
        QLabel probe;
        probe.setTextFormat(textFormat());
        probe.setFont(font());
        probe.setText(text());
        naturalWidth_ = probe.sizeHint().width();
    }

    // The height is the one that belongs to the natural width. When the grid makes the column
    // narrower, the layout asks heightForWidth() again for the wrapped height.
    QSize sizeHint() const override { return {naturalWidth_, heightForWidth(naturalWidth_)}; }

private:
    int naturalWidth_ = 0;
};

QLabel* plainLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // A label left to guess the format could take text that looks like HTML for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A row of a mark (bullet glyph or step number) and wrapping text, their first lines on one
// baseline: both use the same pixel size and sit at the top.
QWidget* markedRow(QLabel* mark, const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    // create() makes the mark without a parent, so the row takes ownership here. The parent is set
    // before the palette role and layout are applied.
    mark->setParent(row);
    mark->setForegroundRole(QPalette::PlaceholderText);
    // plainLabel() turned wrapping on; a mark must stay on one line.
    mark->setWordWrap(false);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(mark, 0, Qt::AlignTop);
    layout->addWidget(inlineLabel(text, ViewFonts::ui(bodyPixels), row), 1);
    return row;
}

QWidget* quoteRow(const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(10);
    auto* bar = new Rule(QPalette::Highlight, 0.5, row);
    // Only the width is fixed, so the bar grows with the row and runs beside every line of a
    // wrapped quote.
    bar->setFixedWidth(3);
    layout->addWidget(bar);
    layout->addWidget(inlineLabel(text, ViewFonts::ui(bodyPixels), row), 1);
    return row;
}

QWidget* tableGrid(const Block& block, QWidget* parent)
{
    auto* table = new QWidget(parent);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(6);
    // Rows may be longer or shorter than the header, so the widest one decides. A header of 2
    // cells with a row of 3 gives 3: the divider spans columns 0 to 2 and the stretch goes to
    // column 3.
    qsizetype columns = block.header.size();
    for (const QStringList& row : block.rows)
        columns = qMax(columns, row.size());

    const auto addRow = [&](const QStringList& cells, int gridRow, const QFont& font) {
        for (qsizetype column = 0; column < cells.size(); ++column) {
            auto* cell = new CellLabel(table);
            styleInline(cell, cells[column], font);
            // Measured only once styleInline() has set the text and font, and before the grid
            // first asks for a size hint.
            cell->takeNaturalWidth();
            grid->addWidget(cell, gridRow, int(column));
        }
    };
    addRow(block.header, 0, ViewFonts::ui(tablePixels, QFont::DemiBold));
    auto* divider = new Rule(QPalette::Mid, 1.0, table);
    divider->setFixedHeight(1);
    // Grid row 1 is taken by the divider, which is why the body rows start at 2 below.
    grid->addWidget(divider, 1, 0, 1, int(columns));
    for (qsizetype row = 0; row < block.rows.size(); ++row)
        addRow(block.rows[row], int(row) + 2, ViewFonts::ui(tablePixels));
    // The columns keep their content's width; what is left goes to an empty last column.
    grid->setColumnStretch(int(columns), 1);
    return table;
}

} // namespace

QLabel* inlineLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(parent);
    styleInline(label, text, font);
    return label;
}

void styleInline(QLabel* label, const QString& text, const QFont& font)
{
    label->setTextFormat(Qt::RichText);
    label->setFont(font);
    // The font must be sized in pixels, as pixelSize() gives -1 for one sized in points. Only the
    // family of the monospaced font is used; code takes its size and weight from the label's font
    // and the tags around it.
    label->setText(HelpInlineText::html(HelpInlineText::runs(text), ViewFonts::mono(font.pixelSize()).family()));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QWidget* create(const Block& block, QWidget* parent)
{
    // There is no default label, so a compiler can warn when a new kind is left out. The spacer
    // case leaves the switch for the code after it.
    switch (block.kind) {
    case Block::Kind::heading: {
        QLabel* label = plainLabel(block.text, ViewFonts::ui(15, QFont::DemiBold), parent);
        label->setContentsMargins(0, 8, 0, 0);
        return label;
    }
    case Block::Kind::paragraph:
        return inlineLabel(block.text, ViewFonts::ui(bodyPixels), parent);
    case Block::Kind::bullet:
        return markedRow(plainLabel(QStringLiteral("•"), ViewFonts::ui(bodyPixels), nullptr), block.text, parent);
    case Block::Kind::step: {
        const QFont font = ViewFonts::ui(bodyPixels, QFont::DemiBold);
        QLabel* marker = plainLabel(block.marker, font, nullptr);
        marker->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // Markers up to 17 pixels wide all get a column of 18, so the texts of neighbouring steps
        // line up; one of 24 pixels gets 25. Right alignment puts the full stops under each other.
        marker->setFixedWidth(qMax(18, QFontMetrics(font).horizontalAdvance(block.marker) + 1));
        return markedRow(marker, block.text, parent);
    }
    case Block::Kind::quote:
        return quoteRow(block.text, parent);
    case Block::Kind::table:
        return tableGrid(block, parent);
    case Block::Kind::spacer:
        break;
    }
    auto* spacer = new QWidget(parent);
    spacer->setFixedHeight(4);
    return spacer;
}

} // namespace HelpBlockViews
