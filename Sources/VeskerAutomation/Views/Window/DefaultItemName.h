#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The name proposed for a new snapshot or pass: the date and time ("Mar 3, 4:05 PM" in an
// English locale), with " (n)" added when items of that name exist already.
namespace DefaultItemName {

// The date and time part in the locale's month names and the time zone of `now`.
QString base(const QDateTime& now, const QLocale& locale = QLocale());

// n = the names equal to the base or starting with the base and " ("; the base when n is 0,
// else the base followed by " (n + 1)".
QString make(const QStringList& existingNames, const QDateTime& now = QDateTime::currentDateTime(),
             const QLocale& locale = QLocale());

} // namespace DefaultItemName
