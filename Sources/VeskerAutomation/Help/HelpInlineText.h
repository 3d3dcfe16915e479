#pragma once

#include <QList>
#include <QString>

// Inline styling of one line of the manual: strong emphasis, emphasis and code spans, read with
// Qt's markdown reader (raw HTML off). Text the reader cannot keep inside one plain paragraph
// comes back unstyled, exactly as written. No widgets.
namespace HelpInlineText {

struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    bool code = false;

    bool operator==(const Run&) const = default;
};

// The styled runs of a line, in order; one unstyled run of the whole text when it cannot be
// styled; none for an empty text.
QList<Run> runs(const QString& text);

// The runs as rich text for a label: spaces kept, code in the monospaced family given.
QString html(const QList<Run>& runs, const QString& codeFamily);

} // namespace HelpInlineText
