/*
 * Guarded writes to one channel's record, and the signals that follow them. Both the single-field
 * setters and setSettings end in assign, which compares, stores, then walks the field macro and
 * compares member pointers to find which signals to emit. fieldOf uses the same kind of walk to
 * turn a member pointer into its enum value.
 */
#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"

#include <type_traits>

ManualChannelSettingsBox::ManualChannelSettingsBox(const ManualChannelSettings& settings, QObject* parent)
    : QObject(parent)
    , settings_(settings)
{}

void ManualChannelSettingsBox::setSettings(const ManualChannelSettings& settings)
{
// Fields are assigned one at a time, so a slot run by an early field's signal still reads the old
// values of the later ones.
#define VESKER_FIELD(type, field, Field, initial) assign(&ManualChannelSettings::field, settings.field);
    VESKER_MANUAL_CHANNEL_FIELDS(VESKER_FIELD)
#undef VESKER_FIELD
}

namespace {

template <typename T>
ManualChannelSettingsBox::Field fieldNamed(T ManualChannelSettings::*field)
{
// The type test has to be if constexpr: a bool member pointer cannot be compared with a double
// one, so branches for the other type must not be compiled.
#define VESKER_FIELD(type, field_, Field_, initial)         \
    if constexpr (std::is_same_v<T, type>) {                \
        if (field == &ManualChannelSettings::field_)        \
            return ManualChannelSettingsBox::Field::field_; \
    }
    VESKER_MANUAL_CHANNEL_FIELDS(VESKER_FIELD)
#undef VESKER_FIELD
    // Every member of the record is one of the fields above.
    Q_UNREACHABLE();
    return ManualChannelSettingsBox::Field::phantomPower;
}

} // namespace

ManualChannelSettingsBox::Field ManualChannelSettingsBox::fieldOf(bool ManualChannelSettings::*field)
{
    return fieldNamed(field);
}

ManualChannelSettingsBox::Field ManualChannelSettingsBox::fieldOf(double ManualChannelSettings::*field)
{
    return fieldNamed(field);
}

template <typename T>
void ManualChannelSettingsBox::assign(T ManualChannelSettings::*field, T value)
{
    if (settings_.*field == value)
        return;
    // Stored before the signals go out, so a slot that reads the field gets the new value, and one
    // that assigns it again stops at the comparison above.
    settings_.*field = value;
#define VESKER_FIELD(type, field_, Field_, initial)    \
    if constexpr (std::is_same_v<T, type>) {           \
        if (field == &ManualChannelSettings::field_) { \
            emit field_##Changed();                    \
            emit fieldChanged(Field::field_);          \
            return;                                    \
        }                                              \
    }
    VESKER_MANUAL_CHANNEL_FIELDS(VESKER_FIELD)
#undef VESKER_FIELD
}

// The header's setters call these from other files; without an explicit instantiation clang may
// inline every use here and emit none.
template void ManualChannelSettingsBox::assign<bool>(bool ManualChannelSettings::*, bool);
template void ManualChannelSettingsBox::assign<double>(double ManualChannelSettings::*, double);
