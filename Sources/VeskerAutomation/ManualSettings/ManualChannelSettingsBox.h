#pragma once

#include "VeskerAutomation/ManualSettings/ManualChannelSettings.h"

#include <QObject>

// The observable mirror of one channel's manual record, to which the strip controls bind field
// by field. Each field has a getter, a change-guarded setter and its own signal, so a view
// hears only of the fields that really changed. A box never reports to the store's onChange.
class ManualChannelSettingsBox final : public QObject {
    Q_OBJECT

public:
    // Names a field, for views that follow any one field through fieldChanged.
    enum class Field {
#define VESKER_FIELD(type, field, Field, initial) field,
        VESKER_MANUAL_CHANNEL_FIELDS(VESKER_FIELD)
#undef VESKER_FIELD
    };
    Q_ENUM(Field)

    // The name of a field given by pointer (&ManualChannelSettings::micTrim).
    static Field fieldOf(bool ManualChannelSettings::*field);
    static Field fieldOf(double ManualChannelSettings::*field);

    explicit ManualChannelSettingsBox(const ManualChannelSettings& settings = {}, QObject* parent = nullptr);

    // The whole record; assigning it sets each field through its own setter, in order.
    ManualChannelSettings settings() const
    {
        return settings_;
    }
    void setSettings(const ManualChannelSettings& settings);

    // A field named by pointer, for controls bound generically (&ManualChannelSettings::micTrim).
    template <typename T>
    T value(T ManualChannelSettings::*field) const
    {
        return settings_.*field;
    }
    void setValue(bool ManualChannelSettings::*field, bool value)
    {
        assign(field, value);
    }
    void setValue(double ManualChannelSettings::*field, double value)
    {
        assign(field, value);
    }

#define VESKER_FIELD(type, field, Field, initial)     \
    type field() const                                \
    {                                                 \
        return settings_.field;                       \
    }                                                 \
    void set##Field(type value)                       \
    {                                                 \
        assign(&ManualChannelSettings::field, value); \
    }
    VESKER_MANUAL_CHANNEL_FIELDS(VESKER_FIELD)
#undef VESKER_FIELD

signals:
#define VESKER_FIELD(type, field, Field, initial) void field##Changed();
    VESKER_MANUAL_CHANNEL_FIELDS(VESKER_FIELD)
#undef VESKER_FIELD
    // After the field's own signal, for every field that changed.
    void fieldChanged(ManualChannelSettingsBox::Field field);

private:
    template <typename T>
    void assign(T ManualChannelSettings::*field, T value);

    ManualChannelSettings settings_;
};
