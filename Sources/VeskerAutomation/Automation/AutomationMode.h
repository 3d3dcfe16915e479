#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The four automation modes. The raw value ("off", "write", "update", "read") is the mode's
// identity; modes are never stored in a session.
class AutomationMode {
public:
    enum Value : std::uint8_t {
        off,
        write,
        update,
        read,
    };

    constexpr AutomationMode(Value value = off) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::array<AutomationMode, 4> allCases;

    QString rawValue() const;
    // Exactly the four raw values; anything else gives nothing.
    static std::optional<AutomationMode> fromRawValue(const QString& raw);

    // The modes that play the selected pass: UPDATE and READ.
    constexpr bool needsPass() const { return value_ == update || value_ == read; }
    // The modes that record a take: WRITE and UPDATE.
    constexpr bool records() const { return value_ == write || value_ == update; }

private:
    Value value_;
};
