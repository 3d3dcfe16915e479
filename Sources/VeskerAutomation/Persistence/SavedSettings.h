#pragma once

#include "VeskerAutomation/Persistence/AppTheme.h"

#include <QString>

#include <cstdint>
#include <optional>

class QSettings;
class QVariant;

// The one access point to the saved preferences. Readers test whether a key is there at all
// before reading it, so a stored 0 reads as 0, not as absent.
class SavedSettings {
public:
    enum class Key {
        consoleSourceID,
        midiOutDestinationID,
        timecodeSourceID,
        midiChannel,
        appTheme,
        transportDestinationID,
        mmcDeviceID,
        lastSessionPath,
    };

    // The key as stored: "consoleSourceID", "midiOutDestinationID", ...
    static QString keyText(Key key);

    // The preferences of the program (organization "Vesker", application "VeskerAutomation"),
    // opened on first use and kept for the run.
    static QSettings& defaults();
    // Keeps the preferences in this file from now on, in place of the user's; for tests and
    // tools that must not touch the real ones.
    static void useFile(const QString& path);

    static std::optional<AppTheme> appTheme();
    // Clamped into 0-255.
    static std::optional<std::uint8_t> mmcDeviceID();
    // As stored, without a range check.
    static std::optional<std::int64_t> storedMmcDeviceID();
    // As stored, without a range check.
    static std::optional<std::int64_t> midiChannel();
    // For the four endpoint keys. A stored number outside the signed 32-bit range, which the
    // program never writes, reads as absent, so nothing is restored for it.
    static std::optional<std::int32_t> uniqueID(Key key);
    // The session file opened last; absent when none was, or the text is empty.
    static std::optional<QString> lastSessionPath();

    static void setUniqueID(Key key, std::int32_t uniqueID);
    // "None" chosen for an endpoint: the key goes, it is not written as 0.
    static void removeUniqueID(Key key);
    static void setMidiChannel(std::int64_t channel);
    static void setMmcDeviceID(std::int64_t deviceID);
    static void setAppTheme(AppTheme theme);
    static void setLastSessionPath(const QString& path);

private:
    static std::optional<std::int64_t> integer(Key key);
    static void write(Key key, const QVariant& value);
};
