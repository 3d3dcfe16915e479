/*
 * Turns one line of text into styled runs and those runs into HTML for a label. runs() sets
 * leading white space aside, escapes anything that would start a block, lets QTextDocument parse
 * the rest and collects the fragments, falling back to a single plain run if the result is not one
 * simple paragraph. html() then wraps each run in tags. No state is kept between calls, as the
 * document is local to each one.
 */
#include "VeskerAutomation/Help/HelpInlineText.h"

#include "VeskerAutomation/Help/HelpMarkdown.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>

namespace HelpInlineText {

namespace {

// The reader would turn a line that begins like a block ("# ", "+ ", "> ", "1. ", "---", a code
// fence, four spaces of indentation) into that block; a backslash before the first character,
// or before the full stop of a number, keeps it inline text. Leading white space is kept aside.
QString escapedBlockStart(const QString& line)
{
    if (line.isEmpty())
        return line;
    const QChar first = line[0];
    // The end of the line counts as a space, because a lone "-" or "1." also starts a list item.
    const auto followedBySpace = [&](qsizetype at) {
        return at >= line.size() || line[at] == u' ' || line[at] == u'\t';
    };
    // These are escaped whatever follows, which costs nothing: markdown shows a backslash before
    // ASCII punctuation as the punctuation alone.
    if (first == u'#' || first == u'>' || first == u'+' || first == u'=' || first == u'|')
        return u'\\' + line;
    if (first == u'-' || first == u'*' || first == u'_') {
        // An asterisk is escaped only before a space, so that "*word*" keeps its emphasis while "*
        // word" does not become a bullet. An underscore starts no list.
        if (first != u'_' && followedBySpace(1))
            return u'\\' + line;
        int count = 0;
        bool onlyThat = true;
        for (QChar c : line) {
            if (c == first)
                ++count;
            else if (c != u' ' && c != u'\t')
                onlyThat = false;
        }
        // Three or more of one mark with nothing but white space between them make a horizontal
        // rule, as in "***" or "_ _ _". "**bold**" has four asterisks but other characters too, so
        // it passes unescaped.
        if (onlyThat && count >= 3)
            return u'\\' + line;
        return line;
    }
    if (line.startsWith(QLatin1StringView("```")) || line.startsWith(QLatin1StringView("~~~")))
        return u'\\' + line;
    qsizetype digits = 0;
    while (digits < line.size() && line[digits] >= u'0' && line[digits] <= u'9')
        ++digits;
    // "12. Play" has 2 digits and a space at index 3, so it becomes "12\. Play". "3.5 dB" is left
    // alone, as a 5 follows the full stop.
    if (digits > 0 && digits < line.size() && (line[digits] == u'.' || line[digits] == u')')
        && followedBySpace(digits + 1))
        return line.left(digits) + u'\\' + line.mid(digits);
    return line;
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x2028) || c == QChar(0x2029)
           || c == QChar(0x85);
}

// Leaves `out` empty when the document is anything but one plain paragraph of text fragments.
void collectRuns(const QTextDocument& document, QList<Run>& out)
{
    // Tables show up as child frames, and several paragraphs or list items as extra blocks.
    if (document.blockCount() != 1 || !document.rootFrame()->childFrames().isEmpty())
        return;
    const QTextBlock block = document.firstBlock();
    const QTextBlockFormat format = block.blockFormat();
    if (block.textList() || format.headingLevel() > 0 || format.hasProperty(QTextFormat::BlockQuoteLevel)
        || format.hasProperty(QTextFormat::BlockCodeFence) || format.hasProperty(QTextFormat::BlockCodeLanguage)
        || format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        return;
    QList<Run> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat cf = fragment.charFormat();
        // An image has no text to put in a run, so the line is given up and shown as written. The
        // runs gathered so far are dropped, since `out` is only assigned at the end.
        if (cf.isImageFormat() || fragment.text().contains(QChar::ObjectReplacementCharacter))
            return;
        Run run;
        run.text = fragment.text();
        run.bold = cf.fontWeight() >= QFont::DemiBold;
        run.italic = cf.fontItalic();
        run.code = cf.fontFixedPitch();
        // Fragments can differ in a property that a Run does not hold, such as a link target.
        // Joining them keeps neighbouring runs different in style.
        if (!runs.isEmpty() && runs.last().bold == run.bold && runs.last().italic == run.italic
            && runs.last().code == run.code)
            runs.last().text += run.text;
        else
            runs << run;
    }
    out = runs;
}

} // namespace

QList<Run> runs(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QList<Run> plain{Run{text}};
    // A line break would let the reader start a second block or swallow the break, so such text is
    // not parsed at all.
    for (QChar c : text)
        if (isLineBreak(c))
            return plain;

    qsizetype indent = 0;
    while (indent < text.size() && HelpMarkdown::isHorizontalSpace(text[indent]))
        ++indent;
    // The reader would drop text that is only white space; this keeps it.
    if (indent == text.size())
        return plain;

    QTextDocument document;
    document.setMarkdown(escapedBlockStart(text.mid(indent)),
                         QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectCommonMark
                                                         | QTextDocument::MarkdownNoHTML));
    QList<Run> styled;
    collectRuns(document, styled);
    if (styled.isEmpty())
        return plain;
    // The indent goes back in unstyled. "  **Go**" gives a plain run of two spaces and then a bold
    // "Go", while "  Go" gets the spaces back in its one plain run.
    if (indent > 0) {
        if (!styled.first().bold && !styled.first().italic && !styled.first().code)
            styled.first().text.prepend(text.left(indent));
        else
            styled.prepend(Run{text.left(indent)});
    }
    return styled;
}

QString html(const QList<Run>& runs, const QString& codeFamily)
{
    // Without pre-wrap, rich text would fold the restored indent and any double spaces into one.
    QString out = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    for (const Run& run : runs) {
        // Escaping comes before the tags are added, or the tags themselves would be shown as text.
        QString piece = run.text.toHtmlEscaped();
        // Both values are filled in by one arg() call, so a "%1" or "%2" in the manual's own text
        // is not taken for a placeholder.
        if (run.code)
            piece = QStringLiteral("<span style=\"font-family:'%1'\">%2</span>").arg(codeFamily.toHtmlEscaped(), piece);
        if (run.italic)
            piece = QStringLiteral("<i>") + piece + QStringLiteral("</i>");
        if (run.bold)
            piece = QStringLiteral("<b>") + piece + QStringLiteral("</b>");
        out += piece;
    }
    out += QStringLiteral("</span>");
    return out;
}

} // namespace HelpInlineText
