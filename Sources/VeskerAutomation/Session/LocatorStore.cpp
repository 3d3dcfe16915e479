/*
 * Stores a differing locator, signals it, and only then calls reportChange(), so observers already
 * see the new value and run before the report.
 */
#include "VeskerAutomation/Session/LocatorStore.h"

LocatorStore::LocatorStore(QObject* parent) : SessionStore(parent) {}

void LocatorStore::setStart(const std::optional<TimecodePosition>& position)
{
    if (start_ != position) {
        start_ = position;
        emit startChanged();
    }
    reportChange();
}

void LocatorStore::setEnd(const std::optional<TimecodePosition>& position)
{
    if (end_ != position) {
        end_ = position;
        emit endChanged();
    }
    reportChange();
}
