// The manual's block parser on any text, read as UTF-8 and as raw UTF-16 (lone surrogates and
// combining marks after the markers included): every line ends up in exactly one block, in
// order, and each block gives back the line it came from; a run of table lines makes at most
// one table, whose header and rows are its kept lines' cells.

#include "FuzzInput.h"
#include "VeskerAutomation/Help/HelpMarkdown.h"

namespace {

using HelpMarkdown::Block;

// The cells of a table line: the non-empty pieces between bars, trimmed; none when the line
// holds no text or is a separator row (only "-" and ":").
QStringList keptCells(const QString& line)
{
    QStringList cells;
    bool separator = true;
    for (const QString& piece : line.split(u'|')) {
        const QString cell = HelpMarkdown::trimmedHorizontally(piece);
        if (cell.isEmpty())
            continue;
        cells << cell;
        for (QChar c : cell)
            separator = separator && (c == u'-' || c == u':');
    }
    return separator ? QStringList() : cells;
}

bool trimmedProperly(const QString& text, const QString& trimmed)
{
    if (!text.contains(trimmed))
        return false;
    if (trimmed.isEmpty())
        return true;
    return !HelpMarkdown::isHorizontalSpace(trimmed.front()) && !HelpMarkdown::isHorizontalSpace(trimmed.back())
        && HelpMarkdown::trimmedHorizontally(trimmed) == trimmed;
}

// The line a block of one line came from, as trimmed.
QString lineOf(const Block& block)
{
    switch (block.kind) {
    case Block::Kind::heading: return QStringLiteral("### ") + block.text;
    case Block::Kind::quote: return QStringLiteral("> ") + block.text;
    case Block::Kind::bullet: return QStringLiteral("- ") + block.text;
    case Block::Kind::step: return block.marker + u' ' + block.text;
    case Block::Kind::paragraph: return block.text;
    case Block::Kind::spacer: return QString();
    case Block::Kind::table: break;
    }
    return QStringLiteral("|");
}

void check(const QString& body)
{
    const QList<Block> blocks = HelpMarkdown::blocks(body);
    const QStringList lines = body.split(u'\n');
    qsizetype next = 0;
    for (qsizetype i = 0; i < lines.size();) {
        const QString line = HelpMarkdown::trimmedHorizontally(lines[i]);
        FUZZ_CHECK(trimmedProperly(lines[i], line));
        if (line.startsWith(u'|')) {
            // A run of table lines: one table of its kept lines, or nothing when none is kept.
            QList<QStringList> kept;
            for (; i < lines.size(); ++i) {
                const QString tableLine = HelpMarkdown::trimmedHorizontally(lines[i]);
                if (!tableLine.startsWith(u'|'))
                    break;
                const QStringList cells = keptCells(tableLine);
                if (!cells.isEmpty())
                    kept << cells;
            }
            if (kept.isEmpty())
                continue;
            FUZZ_CHECK(next < blocks.size());
            const Block& table = blocks[next++];
            FUZZ_CHECK(table.kind == Block::Kind::table);
            FUZZ_CHECK(table.text.isEmpty() && table.marker.isEmpty());
            FUZZ_CHECK(table.header == kept.front());
            FUZZ_CHECK(table.rows == kept.mid(1));
            continue;
        }
        FUZZ_CHECK(next < blocks.size());
        const Block& block = blocks[next++];
        FUZZ_CHECK(block.kind != Block::Kind::table);
        FUZZ_CHECK(block.header.isEmpty() && block.rows.isEmpty());
        FUZZ_CHECK(lineOf(block) == line);
        // Only an empty line is a spacer; every other block shows some text.
        FUZZ_CHECK((block.kind == Block::Kind::spacer) == line.isEmpty());
        FUZZ_CHECK(block.kind == Block::Kind::spacer || !block.text.isEmpty());
        if (block.kind == Block::Kind::step) {
            FUZZ_CHECK(block.marker.size() >= 2 && block.marker.back() == u'.');
            for (qsizetype d = 0; d + 1 < block.marker.size(); ++d)
                FUZZ_CHECK(block.marker[d] >= u'0' && block.marker[d] <= u'9');
        } else {
            FUZZ_CHECK(block.marker.isEmpty());
        }
        ++i;
    }
    FUZZ_CHECK(next == blocks.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (size >= 2) {
        QString utf16(qsizetype(size / 2), Qt::Uninitialized);
        std::memcpy(utf16.data(), data, size / 2 * 2);
        check(utf16);
    }
    return 0;
}
