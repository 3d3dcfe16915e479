#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"

#include <type_traits>

ManualChannelSettingsBox::ManualChannelSettingsBox(const ManualChannelSettings& settings, QObject* parent)
    : QObject(parent), settings_(settings)
{
}

void ManualChannelSettingsBox::setSettings(const ManualChannelSettings& settings)
{
#define VESKER_FIELD(type, field, Field, initial) assign(&ManualChannelSettings::field, settings.field);
    VESKER_MANUAL_CHANNEL_FIELDS(VESKER_FIELD)
#undef VESKER_FIELD
}

template <typename T>
void ManualChannelSettingsBox::assign(T ManualChannelSettings::*field, T value)
{
    if (settings_.*field == value)
        return;
    settings_.*field = value;
#define VESKER_FIELD(type, field_, Field, initial)                         \
    if constexpr (std::is_same_v<T, type>) {                                \
        if (field == &ManualChannelSettings::field_) {                      \
            emit field_##Changed();                                         \
            return;                                                         \
        }                                                                   \
    }
    VESKER_MANUAL_CHANNEL_FIELDS(VESKER_FIELD)
#undef VESKER_FIELD
}
