#pragma once

#include "VeskerAutomation/Help/HelpTopic.h"

#include <QList>
#include <QString>

#include <optional>

// The manual's fixed table of topics, compiled in, and how a search and a selection pick from it.
namespace HelpTopics {

// The 18 topics, in the order the topic list shows them.
const QList<HelpTopic>& all();

// Whether `text` contains `query`, ignoring case under the current locale (accents count).
bool contains(const QString& text, const QString& query);

// Every topic for an empty query; else those whose title, or failing that whose body (markup
// included), contains the query; in table order. The query is taken as typed, spaces and all.
QList<HelpTopic> matching(const QString& query);

// The topic to show: the listed one titled exactly `selection`, else the first listed, else none.
std::optional<HelpTopic> shown(const QList<HelpTopic>& listed, const std::optional<QString>& selection);

} // namespace HelpTopics
