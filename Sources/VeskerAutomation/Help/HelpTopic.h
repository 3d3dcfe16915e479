#pragma once

#include <QString>

// One topic of the manual: its title (also its identity; the titles are unique) and its body in
// the manual's markup.
struct HelpTopic {
    QString title;
    QString body;

    bool operator==(const HelpTopic&) const = default;
};
