/*
 * Reads and writes the preferences through one QSettings object shared by the whole process.
 * defaults() opens the user's preferences on first use, unless useFile has put a file in place
 * before. The typed readers return absent for a missing key and apply their own rules to values
 * out of range. Each write or removal is synced at once instead of waiting for QSettings to do so
 * later.
 */
#include "VeskerAutomation/Persistence/SavedSettings.h"

#include <QSettings>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// A function-local static, so it is ready at the first call whatever the order of static
// initialization. The pointer stays null until defaults() or useFile fills it.
std::unique_ptr<QSettings>& store()
{
    static std::unique_ptr<QSettings> settings;
    return settings;
}

} // namespace

QString SavedSettings::keyText(Key key)
{
    // These texts are the storage format: if one changes, values saved under the old text are no
    // longer found.
    switch (key) {
    case Key::consoleSourceID:
        return QStringLiteral("consoleSourceID");
    case Key::midiOutDestinationID:
        return QStringLiteral("midiOutDestinationID");
    case Key::timecodeSourceID:
        return QStringLiteral("timecodeSourceID");
    case Key::midiChannel:
        return QStringLiteral("midiChannel");
    case Key::appTheme:
        return QStringLiteral("appTheme");
    case Key::transportDestinationID:
        return QStringLiteral("transportDestinationID");
    case Key::mmcDeviceID:
        return QStringLiteral("mmcDeviceID");
    case Key::lastSessionPath:
        return QStringLiteral("lastSessionPath");
    }
    return {};
}

QSettings& SavedSettings::defaults()
{
    std::unique_ptr<QSettings>& settings = store();
    if (!settings)
        settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vesker"),
                                               QStringLiteral("VeskerAutomation"));
    return *settings;
}

void SavedSettings::useFile(const QString& path)
{
    // Destroys the object held before, so a reference obtained earlier from defaults() must not be
    // used after this call.
    store() = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

std::optional<std::int64_t> SavedSettings::integer(Key key)
{
    const QString name = keyText(key);
    if (!defaults().contains(name))
        return std::nullopt;
    // Like the platform's integer reader: what does not read as a number is 0.
    bool ok = false;
    // An INI file hands numbers back as text, which this conversion parses: "12" gives 12.
    const qlonglong value = defaults().value(name).toLongLong(&ok);
    return ok ? std::int64_t(value) : 0;
}

void SavedSettings::write(Key key, const QVariant& value)
{
    defaults().setValue(keyText(key), value);
    defaults().sync();
}

std::optional<AppTheme> SavedSettings::appTheme()
{
    const QString name = keyText(Key::appTheme);
    if (!defaults().contains(name))
        return std::nullopt;
    // Stored text that names no theme is absent too, so a caller's fallback covers both cases.
    return appThemeFromRawValue(defaults().value(name).toString());
}

std::optional<std::uint8_t> SavedSettings::mmcDeviceID()
{
    const std::optional<std::int64_t> value = integer(Key::mmcDeviceID);
    if (!value)
        return std::nullopt;
    // Clamped before narrowing: 300 becomes 255 and -5 becomes 0, where a bare cast would wrap
    // them to 44 and 251.
    return std::uint8_t(std::clamp<std::int64_t>(*value, 0, 255));
}

std::optional<std::int64_t> SavedSettings::storedMmcDeviceID()
{
    return integer(Key::mmcDeviceID);
}

std::optional<std::int64_t> SavedSettings::midiChannel()
{
    return integer(Key::midiChannel);
}

std::optional<std::int32_t> SavedSettings::uniqueID(Key key)
{
    // Kept in 64 bits until the range is checked, so 2147483648 is rejected instead of wrapping to
    // a negative id.
    const std::optional<std::int64_t> value = integer(key);
    if (!value || *value < std::numeric_limits<std::int32_t>::min()
        || *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(*value);
}

std::optional<QString> SavedSettings::lastSessionPath()
{
    // Needs no test for the key: a missing one gives an empty string, which is treated like a
    // stored empty path.
    const QString path = defaults().value(keyText(Key::lastSessionPath)).toString();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void SavedSettings::setUniqueID(Key key, std::int32_t uniqueID)
{
    write(key, qlonglong(uniqueID));
}

void SavedSettings::removeUniqueID(Key key)
{
    // With the key gone uniqueID returns absent, whereas a stored 0 would come back as an id of 0.
    defaults().remove(keyText(key));
    defaults().sync();
}

void SavedSettings::setMidiChannel(std::int64_t channel)
{
    // The cast selects QVariant's qlonglong constructor; where std::int64_t is long, the
    // conversion would be ambiguous without it.
    write(Key::midiChannel, qlonglong(channel));
}

void SavedSettings::setMmcDeviceID(std::int64_t deviceID)
{
    write(Key::mmcDeviceID, qlonglong(deviceID));
}

void SavedSettings::setAppTheme(AppTheme theme)
{
    write(Key::appTheme, appThemeRawValue(theme));
}

void SavedSettings::setLastSessionPath(const QString& path)
{
    write(Key::lastSessionPath, path);
}
