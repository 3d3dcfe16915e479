#pragma once

#include "VeskerAutomation/Help/HelpMarkdown.h"

#include <QFont>

class QLabel;
class QWidget;

// The widget of one block of a topic body. Colours come from the widget palette (text, the
// placeholder colour for secondary marks, the highlight as accent, Mid for rules), so a block
// follows the application's palette as it changes.
namespace HelpBlockViews {

QWidget* create(const HelpMarkdown::Block& block, QWidget* parent = nullptr);

// A wrapping label showing a line's inline styling (bold, italic, code) in `font`.
QLabel* inlineLabel(const QString& text, const QFont& font, QWidget* parent = nullptr);
// The same styling, given to an existing label.
void styleInline(QLabel* label, const QString& text, const QFont& font);

} // namespace HelpBlockViews
