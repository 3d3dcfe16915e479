/*
 * Keeps the boxes in a hash and creates them only through box(); reading a record never adds one.
 * resetAll and load write into existing boxes, so the fields that differ signal through them.
 * resetAll then reports the change itself, while load leaves that out.
 */
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"

#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"

ManualSettingsStore::ManualSettingsStore(QObject* parent) : SessionStore(parent) {}

ManualChannelSettingsBox* ManualSettingsStore::box(const QString& channelID)
{
    auto found = boxes_.constFind(channelID);
    if (found != boxes_.constEnd())
        return found.value();
    // The store is the parent and deletes the box with itself; the hash holds plain pointers.
    auto* created = new ManualChannelSettingsBox(ManualChannelSettings{}, this);
    // Inserted before the signal, so a slot asking for this channel gets this box instead of
    // making a second.
    boxes_.insert(channelID, created);
    emit boxesChanged();
    return created;
}

ManualChannelSettings ManualSettingsStore::settings(const QString& channelID) const
{
    // An id missing from the hash gives a null pointer, which selects the defaults below.
    const ManualChannelSettingsBox* found = boxes_.value(channelID);
    return found ? found->settings() : ManualChannelSettings{};
}

QMap<QString, ManualChannelSettings> ManualSettingsStore::allSettings() const
{
    // QMap sorts by channel id, so the result's order does not depend on the hash's.
    QMap<QString, ManualChannelSettings> result;
    for (auto it = boxes_.constBegin(); it != boxes_.constEnd(); ++it)
        result.insert(it.key(), it.value()->settings());
    return result;
}

void ManualSettingsStore::resetAll()
{
    for (ManualChannelSettingsBox* each : std::as_const(boxes_))
        each->setSettings(ManualChannelSettings{});
    reportChange();
}

void ManualSettingsStore::load(const QMap<QString, ManualChannelSettings>& settingsByChannelID)
{
    for (auto it = boxes_.constBegin(); it != boxes_.constEnd(); ++it) {
        if (!settingsByChannelID.contains(it.key()))
            it.value()->setSettings(ManualChannelSettings{});
    }
    for (auto it = settingsByChannelID.constBegin(); it != settingsByChannelID.constEnd(); ++it)
        box(it.key())->setSettings(it.value());
}
