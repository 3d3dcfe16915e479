#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The name proposed for a new snapshot or pass: the date and time ("Mar 3, 4:05 PM" in an
// English locale), followed by " (n)" when items of that minute exist already. Names are
// counted, not searched for a free number, so a proposal may repeat an existing name.
namespace DefaultItemName {

// The date and time part, in the locale's month names and the local time zone.
QString base(const QDateTime& now = QDateTime::currentDateTime(), const QLocale& locale = QLocale());

// With n the number of names equal to the base or starting with the base and " (": the base
// when n is 0, else the base and " (n + 1)".
QString make(const QStringList& existingNames, const QDateTime& now = QDateTime::currentDateTime(),
             const QLocale& locale = QLocale());

} // namespace DefaultItemName
