/*
 * Proposes a name from the local time to the minute, numbered by how many given names already use
 * it.
 */
#include "VeskerAutomation/Session/DefaultItemName.h"

namespace DefaultItemName {

QString base(const QDateTime& now, const QLocale& locale)
{
    // "AP": upper-case AM/PM.
    return locale.toString(now.toLocalTime(), QStringLiteral("MMM d, h:mm AP"));
}

QString make(const QStringList& existingNames, const QDateTime& now, const QLocale& locale)
{
    const QString stem = base(now, locale);
    const QString numbered = stem + QStringLiteral(" (");
    qsizetype count = 0;
    for (const QString& name : existingNames) {
        if (name == stem || name.startsWith(numbered))
            ++count;
    }
    if (count == 0)
        return stem;
    // With "Mar 3, 4:05 PM" and "Mar 3, 4:05 PM (2)" present, count is 2 and the name ends in "
    // (3)".
    return numbered + QString::number(count + 1) + QLatin1Char(')');
}

} // namespace DefaultItemName
