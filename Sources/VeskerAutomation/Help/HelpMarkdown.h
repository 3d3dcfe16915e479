#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The manual's small line-based markup: one block per line, and a run of lines beginning with
// "|" makes one table. Plain Qt Core, no widgets, so it can be fed anything.
namespace HelpMarkdown {

struct Block {
    enum class Kind { heading, paragraph, bullet, step, quote, table, spacer };

    Kind kind = Kind::spacer;
    QString text;            // heading, paragraph, bullet, step, quote
    QString marker;          // step: its digits and full stop
    QStringList header;      // table
    QList<QStringList> rows; // table, each row as read (not padded or cut)

    bool operator==(const Block&) const = default;

    static Block heading(const QString& text);
    static Block paragraph(const QString& text);
    static Block bullet(const QString& text);
    static Block step(const QString& marker, const QString& text);
    static Block quote(const QString& text);
    static Block table(const QStringList& header, const QList<QStringList>& rows);
    static Block spacer();
};

// The blocks of a body, in text order. Never fails: unknown text becomes a paragraph and stray
// table syntax is dropped line by line.
QList<Block> blocks(const QString& body);

// Spaces, tabs and other horizontal white space, never line breaks.
bool isHorizontalSpace(QChar c);
QString trimmedHorizontally(const QString& text);

} // namespace HelpMarkdown
