/*
 * Splits a body into lines and turns them into a flat list of blocks. blocks() trims each line and
 * tests its opening characters in a fixed order, with plain text as the last resort. Table lines
 * are gathered in a pending header and rows until another kind of line, or the end of the body,
 * closes the table. Inline marks such as asterisks stay in the text for a later step.
 */
#include "VeskerAutomation/Help/HelpMarkdown.h"

#include <QTextBoundaryFinder>

namespace HelpMarkdown {

namespace {

Block textBlock(Block::Kind kind, const QString& text, const QString& marker = {})
{
    Block b;
    b.kind = kind;
    b.marker = marker;
    b.text = text;
    return b;
}

} // namespace

Block Block::heading(const QString& text)
{
    return textBlock(Kind::heading, text);
}

Block Block::paragraph(const QString& text)
{
    return textBlock(Kind::paragraph, text);
}

Block Block::bullet(const QString& text)
{
    return textBlock(Kind::bullet, text);
}

Block Block::step(const QString& marker, const QString& text)
{
    return textBlock(Kind::step, text, marker);
}

Block Block::quote(const QString& text)
{
    return textBlock(Kind::quote, text);
}

Block Block::table(const QStringList& header, const QList<QStringList>& rows)
{
    Block b;
    b.kind = Kind::table;
    b.header = header;
    b.rows = rows;
    return b;
}

Block Block::spacer()
{
    // A default Block already has the spacer kind and empty fields.
    return Block();
}

bool isHorizontalSpace(QChar c)
{
    // The space separator category takes in the no-break space and the typographic spaces, but
    // leaves out the tab, a control character, which is why it is tested by itself.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmedHorizontally(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isHorizontalSpace(text[begin]))
        ++begin;
    while (end > begin && isHorizontalSpace(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

namespace {

// A marker counts only when it ends between two user-perceived characters: "### " followed by a
// combining mark is not a heading marker, as the space and the mark are one character.
bool endsOnCharacter(const QString& line, qsizetype length)
{
    // The boundary finder is needed only inside the line: a marker that ends exactly at the end is
    // whole, and one that would pass it is not there.
    if (length >= line.size())
        return length == line.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    finder.setPosition(length);
    return finder.isAtBoundary();
}

bool beginsWith(const QString& line, QLatin1StringView marker)
{
    return line.startsWith(marker) && endsOnCharacter(line, marker.size());
}

// The length of a step marker ("12. ": digits, a full stop, one space), or 0 when there is none.
qsizetype stepMarkerLength(const QString& line)
{
    qsizetype digits = 0;
    while (digits < line.size() && line[digits] >= u'0' && line[digits] <= u'9')
        ++digits;
    // Both the full stop and the space must exist. As blocks() trims first, "12." alone has lost
    // its space and becomes a paragraph.
    if (digits == 0 || digits + 1 >= line.size() || line[digits] != u'.' || line[digits + 1] != u' ')
        return 0;
    // For "12. Play" there are 2 digits, so the result is 4: the caller takes left(3), "12.", as
    // the marker and mid(4), "Play", as the text.
    return endsOnCharacter(line, digits + 2) ? digits + 2 : 0;
}

QStringList tableCells(const QString& line)
{
    QStringList cells;
    for (const QString& piece : line.split(u'|')) {
        const QString cell = trimmedHorizontally(piece);
        // The outer bars of "| a | b |" produce empty pieces, which are dropped here. An empty
        // cell between two bars goes the same way, so "| a | | b |" also yields two cells.
        if (!cell.isEmpty())
            cells << cell;
    }
    return cells;
}

// True for rows such as "| --- | :-: |", and also for an empty list, which is why the caller can
// treat both cases alike.
bool isSeparatorRow(const QStringList& cells)
{
    for (const QString& cell : cells)
        for (QChar c : cell)
            if (c != u'-' && c != u':')
                return false;
    return true;
}

} // namespace

QList<Block> blocks(const QString& body)
{
    QList<Block> result;
    QStringList pendingHeader;
    QList<QStringList> pendingRows;
    // An empty header means that no table is open. This runs before any other block is added and
    // once after the loop, which keeps tables in text order and saves one that ends the body.
    const auto closeTable = [&] {
        if (pendingHeader.isEmpty())
            return;
        result << Block::table(pendingHeader, pendingRows);
        pendingHeader.clear();
        pendingRows.clear();
    };

    // Empty pieces are kept, so each blank line makes a spacer and an empty body gives exactly
    // one.
    for (const QString& rawLine : body.split(u'\n')) {
        const QString line = trimmedHorizontally(rawLine);
        if (line.startsWith(u'|')) {
            const QStringList cells = tableCells(line);
            // Skipped without closing the table, so the rows after a separator still join the
            // header before it.
            if (cells.isEmpty() || isSeparatorRow(cells))
                continue;
            // The first row with cells is the header, whether or not a separator follows it.
            if (pendingHeader.isEmpty())
                pendingHeader = cells;
            else
                pendingRows << cells;
            continue;
        }
        closeTable();
        if (line.isEmpty()) {
            result << Block::spacer();
        } else if (beginsWith(line, QLatin1StringView("### "))) {
            result << Block::heading(line.mid(4));
        } else if (beginsWith(line, QLatin1StringView("> "))) {
            result << Block::quote(line.mid(2));
        } else if (beginsWith(line, QLatin1StringView("- "))) {
            result << Block::bullet(line.mid(2));
        } else if (const qsizetype length = stepMarkerLength(line)) {
            result << Block::step(line.left(length - 1), line.mid(length));
        } else {
            result << Block::paragraph(line);
        }
    }
    closeTable();
    return result;
}

} // namespace HelpMarkdown
