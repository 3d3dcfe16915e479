/*
 * Checks the two stages that turn manual text into something to show: HelpMarkdown::blocks splits
 * a body into blocks line by line, and HelpInlineText::runs finds bold, italic and code inside one
 * piece of text. Both are driven by tables of input and expected result, which QTest feeds to the
 * slot of the same name without the _data ending. The helpers first turn results into text, so
 * that a failed comparison shows what differed. A last test covers the rich text made from runs.
 */
#include "VeskerAutomation/Help/HelpInlineText.h"
#include "VeskerAutomation/Help/HelpMarkdown.h"

#include <QTest>

using HelpMarkdown::Block;
using Run = HelpInlineText::Run;
using Blocks = QList<Block>;
using Runs = QList<Run>;

namespace {

// The quotes make leading and trailing spaces visible: a heading with the text " Title" reads
// heading " Title". Cells are quoted too, so an empty cell could be told from a missing one.
QString describe(const Block& b)
{
    const auto quoted = [](const QString& s) { return u'"' + s + u'"'; };
    const auto cells = [&](const QStringList& list) {
        QStringList out;
        for (const QString& cell : list)
            out << quoted(cell);
        return u'[' + out.join(u',') + u']';
    };
    switch (b.kind) {
    case Block::Kind::heading:
        return QStringLiteral("heading ") + quoted(b.text);
    case Block::Kind::paragraph:
        return QStringLiteral("paragraph ") + quoted(b.text);
    case Block::Kind::bullet:
        return QStringLiteral("bullet ") + quoted(b.text);
    case Block::Kind::step:
        return QStringLiteral("step ") + quoted(b.marker) + u' ' + quoted(b.text);
    case Block::Kind::quote:
        return QStringLiteral("quote ") + quoted(b.text);
    case Block::Kind::spacer:
        return QStringLiteral("spacer");
    case Block::Kind::table: {
        QStringList rows;
        for (const QStringList& row : b.rows)
            rows << cells(row);
        return QStringLiteral("table ") + cells(b.header) + QStringLiteral(" rows [") + rows.join(u',') + u']';
    }
    }
    return {};
}

// The body "One\n\nTwo" comes out as paragraph "One" | spacer | paragraph "Two".
QString describe(const Blocks& blocks)
{
    QStringList out;
    for (const Block& b : blocks)
        out << describe(b);
    return out.join(QStringLiteral(" | "));
}

// A run's styles follow its text as letters, so a bold Key reads "Key":B and a plain run is just
// its quoted text. The flags are independent and may stand together, as in BI.
QString describe(const Runs& runs)
{
    QStringList out;
    for (const Run& run : runs) {
        QString flags;
        if (run.bold)
            flags += u'B';
        if (run.italic)
            flags += u'I';
        if (run.code)
            flags += u'C';
        out << u'"' + run.text + u'"' + (flags.isEmpty() ? QString() : u':' + flags);
    }
    return out.join(u' ');
}

// This and the wrappers below let the rows name expected blocks without the Block:: prefix.
Block paragraph(const QString& s)
{
    return Block::paragraph(s);
}
Block bullet(const QString& s)
{
    return Block::bullet(s);
}
Block heading(const QString& s)
{
    return Block::heading(s);
}
Block quote(const QString& s)
{
    return Block::quote(s);
}
Block step(const QString& m, const QString& s)
{
    return Block::step(m, s);
}
Block table(const QStringList& h, const QList<QStringList>& rows)
{
    return Block::table(h, rows);
}
const Block spacer = Block::spacer();

} // namespace

class TestHelpMarkdown : public QObject {
    Q_OBJECT

private slots:
    void splitsBodiesIntoBlocks_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<Blocks>("expected");

        // Even an empty body has one line, so the result is one spacer and not an empty list.
        QTest::newRow("empty body is one empty line") << "" << Blocks{spacer};
        QTest::newRow("blank line between paragraphs")
            << "One\n\nTwo" << Blocks{paragraph("One"), spacer, paragraph("Two")};
        // Three line feeds separate four lines, two of them empty, hence two spacers.
        QTest::newRow("two blank lines") << "a\n\n\nb" << Blocks{paragraph("a"), spacer, spacer, paragraph("b")};
        // The line feed opens one more, empty line.
        QTest::newRow("trailing line feed") << "a\n" << Blocks{paragraph("a"), spacer};
        QTest::newRow("white space only line is a spacer") << " \t " << Blocks{spacer};
        // Indentation is dropped before the marker is looked for.
        QTest::newRow("indented bullet") << "  \t- item text" << Blocks{bullet("item text")};
        QTest::newRow("hyphen then text") << "-item" << Blocks{paragraph("-item")};
        // Trimming takes the space away first, and what remains is no longer a full marker. The
        // same holds for the quote and heading markers below.
        QTest::newRow("lone hyphen and space") << "- " << Blocks{paragraph("-")};
        QTest::newRow("lone hyphen") << "-" << Blocks{paragraph("-")};
        QTest::newRow("lone quote marker") << "> " << Blocks{paragraph(">")};
        QTest::newRow("lone heading marker") << "### " << Blocks{paragraph("###")};
        QTest::newRow("heading") << "### Title" << Blocks{heading("Title")};
        // The marker ends with its first space; a further one belongs to the text.
        QTest::newRow("heading keeps second space") << "###  Title" << Blocks{heading(" Title")};
        // Three number signs and a space make a heading. Other counts leave the line a paragraph,
        // signs included.
        QTest::newRow("one number sign") << "# One" << Blocks{paragraph("# One")};
        QTest::newRow("two number signs") << "## Two" << Blocks{paragraph("## Two")};
        QTest::newRow("four number signs") << "#### Four" << Blocks{paragraph("#### Four")};
        QTest::newRow("heading markup shown as typed") << "### **Bold**" << Blocks{heading("**Bold**")};
        QTest::newRow("quote") << "> A note" << Blocks{quote("A note")};
        QTest::newRow("quote without space") << ">note" << Blocks{paragraph(">note")};
        // A step keeps its number and stop as typed, so the manual's own numbering is shown and
        // nothing is counted.
        QTest::newRow("step") << "1. First" << Blocks{step("1.", "First")};
        QTest::newRow("step with many digits") << "123. Far" << Blocks{step("123.", "Far")};
        QTest::newRow("step keeps second space") << "2.  Two" << Blocks{step("2.", " Two")};
        QTest::newRow("digits and stop without space") << "3." << Blocks{paragraph("3.")};
        QTest::newRow("digits and stop then text") << "3.text" << Blocks{paragraph("3.text")};
        QTest::newRow("digits without stop") << "3 text" << Blocks{paragraph("3 text")};
        // The combining accent joins the space before it into one character, so the hyphen is not
        // followed by a plain space and no bullet starts.
        QTest::newRow("marker before a combining mark")
            << QStringLiteral("- \u0301x") << Blocks{paragraph(QStringLiteral("- \u0301x"))};
        // Lines end at the line feed alone. The carriage return stays in the text, since trimming
        // takes spaces and tabs but not line break characters.
        QTest::newRow("line break is not trimmed") << "- a\r" << Blocks{bullet("a\r")};
        QTest::newRow("table with separator and rows")
            << "| Key | Action |\n| --- | --- |\n| a | 1 |\n| b | 2 |\n| c | 3 |"
            << Blocks{table({"Key", "Action"}, {{"a", "1"}, {"b", "2"}, {"c", "3"}})};
        QTest::newRow("header alone") << "| H1 | H2 |" << Blocks{table({"H1", "H2"}, {})};
        // Separators are dropped before the header is chosen, so the first line with real cells
        // becomes the header wherever the separator stands.
        QTest::newRow("separator first is dropped") << "|---|:-:|\n| H |\n| r |" << Blocks{table({"H"}, {{"r"}})};
        QTest::newRow("separator between rows is dropped")
            << "| H |\n| a |\n| -- |\n| b |" << Blocks{table({"H"}, {{"a"}, {"b"}})};
        // Empty pieces between bars are discarded, so this line has two cells and not three.
        QTest::newRow("double bars add no cell") << "| a || b |" << Blocks{table({"a", "b"}, {})};
        // A line without cells adds no row, yet it does not end the table: the r below still joins
        // it.
        QTest::newRow("bars only leave the table open") << "| H |\n|  ||  |\n| r |" << Blocks{table({"H"}, {{"r"}})};
        // Rows are neither padded nor cut to the header's two cells, so code that reads a row must
        // check its length.
        QTest::newRow("rows keep their own length")
            << "| a | b |\n| 1 |\n| 1 | 2 | 3 |" << Blocks{table({"a", "b"}, {{"1"}, {"1", "2", "3"}})};
        QTest::newRow("table after paragraph") << "Text\n| H |" << Blocks{paragraph("Text"), table({"H"}, {})};
        QTest::newRow("blank line splits tables")
            << "| A |\n\n| B |" << Blocks{table({"A"}, {}), spacer, table({"B"}, {})};
        QTest::newRow("bullet closes table") << "| A |\n| 1 |\n- b" << Blocks{table({"A"}, {{"1"}}), bullet("b")};
        // No separator is needed: the first line is the header and the next one is data.
        QTest::newRow("two header-like lines") << "| A |\n| B |" << Blocks{table({"A"}, {{"B"}})};
        // One cell with a word is enough to keep the row from counting as a separator.
        QTest::newRow("lone hyphen cell is data")
            << "| K | V |\n| - | word |" << Blocks{table({"K", "V"}, {{"-", "word"}})};
        QTest::newRow("indented table line") << "   | A |" << Blocks{table({"A"}, {})};
        // A table line has to begin with a bar once its indentation is gone.
        QTest::newRow("bar inside a paragraph") << "a | b" << Blocks{paragraph("a | b")};
    }

    void splitsBodiesIntoBlocks()
    {
        QFETCH(QString, body);
        QFETCH(Blocks, expected);
        // QCOMPARE leaves the slot at the first failure, so the readable form goes first. The
        // second comparison uses the blocks' own equality, which does not depend on describe.
        QCOMPARE(describe(HelpMarkdown::blocks(body)), describe(expected));
        QCOMPARE(HelpMarkdown::blocks(body), expected);
    }

    void stylesInlineTextOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Runs>("expected");

        QTest::newRow("plain") << "Just text" << Runs{{"Just text"}};
        // No text gives no runs, not one empty run.
        QTest::newRow("empty") << "" << Runs{};
        // The values after a run's text are bold, italic and code, in that order, and those left
        // out are false. The space after the closing stars stays with the plain run.
        QTest::newRow("strong lead-in") << "**Bold.** Rest" << Runs{{"Bold.", true}, {" Rest"}};
        QTest::newRow("emphasis and code")
            << "See *this* and `run.sh`"
            << Runs{{"See "}, {"this", false, true}, {" and "}, {"run.sh", false, false, true}};
        // Block markers mean nothing at this stage. For example, blocks leaves "# One" as a
        // paragraph, and its number sign must then reach the reader unchanged. The rows down to
        // the fence check the same for other markers.
        QTest::newRow("number sign stays text") << "# not a heading" << Runs{{"# not a heading"}};
        QTest::newRow("plus stays text") << "+ not a list" << Runs{{"+ not a list"}};
        QTest::newRow("hyphen stays text") << "- not a list" << Runs{{"- not a list"}};
        QTest::newRow("star and space stays text") << "* not a list" << Runs{{"* not a list"}};
        QTest::newRow("number stays text") << "1. not a list" << Runs{{"1. not a list"}};
        QTest::newRow("number and bracket stays text") << "2) not a list" << Runs{{"2) not a list"}};
        QTest::newRow("quote stays text") << "> not a quote" << Runs{{"> not a quote"}};
        QTest::newRow("rule stays text") << "---" << Runs{{"---"}};
        QTest::newRow("star rule stays text") << "* * *" << Runs{{"* * *"}};
        QTest::newRow("fence stays text") << "```" << Runs{{"```"}};
        // Ordinary Markdown would read four or more leading spaces as a code block and drop them.
        QTest::newRow("leading spaces kept, no code block") << "     indented" << Runs{{"     indented"}};
        QTest::newRow("leading space before bold") << " **b**" << Runs{{" "}, {"b", true}};
        QTest::newRow("raw html stays text") << "<b>x</b> & y" << Runs{{"<b>x</b> & y"}};
        QTest::newRow("html block stays text") << "<div>" << Runs{{"<div>"}};
        QTest::newRow("bold cell") << "**Key**" << Runs{{"Key", true}};
        QTest::newRow("link definition stays text")
            << "[a]: http://example.invalid" << Runs{{"[a]: http://example.invalid"}};
        // After a carriage return in the text even a complete pair of markers is left as typed.
        QTest::newRow("carriage return stays plain") << "a\r**b**" << Runs{{"a\r**b**"}};
        QTest::newRow("unclosed markers stay") << "**open" << Runs{{"**open"}};
    }

    void stylesInlineTextOnly()
    {
        QFETCH(QString, text);
        QFETCH(Runs, expected);
        QCOMPARE(describe(HelpInlineText::runs(text)), describe(expected));
    }

    void richTextEscapesWhatItShows()
    {
        // The bold run holds characters that are special in HTML, and they must be escaped inside
        // the tag that makes it bold. The code run must take the font family passed in. The
        // pre-wrap style keeps leading and repeated spaces, which rich text would otherwise
        // collapse.
        const QString html = HelpInlineText::html({{"<a> & b", true}, {"c", false, false, true}}, "Mono");
        QVERIFY(html.contains(QStringLiteral("<b>&lt;a&gt; &amp; b</b>")));
        QVERIFY(html.contains(QStringLiteral("font-family:'Mono'")));
        QVERIFY(html.contains(QStringLiteral("white-space:pre-wrap")));
    }
};

QTEST_MAIN(TestHelpMarkdown)
#include "tst_HelpMarkdown.moc"
