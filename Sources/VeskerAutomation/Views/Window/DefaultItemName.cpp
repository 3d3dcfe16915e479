/*
 * Builds the proposed name from the date and time to the minute, and numbers it when names with
 * that stem exist.
 */
#include "VeskerAutomation/Views/Window/DefaultItemName.h"

namespace DefaultItemName {

QString base(const QDateTime& now, const QLocale& locale)
{
    return locale.toString(now, QStringLiteral("MMM d, h:mm AP"));
}

QString make(const QStringList& existingNames, const QDateTime& now, const QLocale& locale)
{
    const QString stem = base(now, locale);
    const QString numbered = stem + QStringLiteral(" (");
    qsizetype n = 0;
    for (const QString& name : existingNames)
        if (name == stem || name.startsWith(numbered))
            ++n;
    // With "Mar 3, 4:05 PM" and "Mar 3, 4:05 PM (2)" present, n is 2 and the result ends in "
    // (3)".
    return n == 0 ? stem : QStringLiteral("%1 (%2)").arg(stem).arg(n + 1);
}

} // namespace DefaultItemName
