/*
 * Converts modes to their text and back; rawValue holds the only table, so both directions agree.
 */
#include "VeskerAutomation/Automation/AutomationMode.h"

// fromRawValue searches this list, so a mode missing here could not be read back from its text.
const std::array<AutomationMode, 4> AutomationMode::allCases{AutomationMode::off, AutomationMode::write,
                                                             AutomationMode::update, AutomationMode::read};

QString AutomationMode::rawValue() const
{
    switch (value_) {
    case off:
        return QStringLiteral("off");
    case write:
        return QStringLiteral("write");
    case update:
        return QStringLiteral("update");
    case read:
        return QStringLiteral("read");
    }
    // Reached only if value_ holds none of the four enumerators.
    return QStringLiteral("off");
}

std::optional<AutomationMode> AutomationMode::fromRawValue(const QString& raw)
{
    for (AutomationMode mode : allCases) {
        if (mode.rawValue() == raw)
            return mode;
    }
    return std::nullopt;
}
