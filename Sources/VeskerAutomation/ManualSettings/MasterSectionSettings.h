#pragma once

#include "VeskerAutomation/Coding/JsonCoding.h"

#include <QList>

// One effects return of the master section, fields in the order of their coded keys.
#define VESKER_EFFECTS_RETURN_FIELDS(X) \
    X(double, level)                    \
    X(double, pan)                      \
    X(bool, assignGroup1_2)             \
    X(bool, assignGroup3_4)             \
    X(bool, assignGroup5_6)             \
    X(bool, assignGroup7_8)             \
    X(bool, assignStereo)               \
    X(bool, solo)                       \
    X(bool, mute)

// The master section's fields before "effectsReturns", in the order of their coded keys.
#define VESKER_MASTER_SECTION_FIELDS(X) \
    X(double, aux1Level)                \
    X(double, aux2Level)                \
    X(double, aux3Level)                \
    X(double, aux4Level)                \
    X(double, aux5Level)                \
    X(double, aux6Level)                \
    X(double, controlRoomSoloLevel)     \
    X(double, controlRoomPflLevel)      \
    X(bool, pflEngaged)                 \
    X(bool, crSourceAux1)               \
    X(bool, crSourceAux2)               \
    X(bool, crSourceAux3)               \
    X(bool, crSourceAux4)               \
    X(bool, crSourceAux5)               \
    X(bool, crSourceAux6)               \
    X(bool, crSourceExt7)               \
    X(bool, crSource2TB)                \
    X(bool, crSourceStereo)             \
    X(double, controlRoomLevel)         \
    X(bool, crMono)                     \
    X(bool, crDim)                      \
    X(bool, crSpeakerA)                 \
    X(bool, crSpeakerB)                 \
    X(bool, meterStudio)                \
    X(bool, meterCR)                    \
    X(bool, meterStereo)                \
    X(bool, studioCR)                   \
    X(bool, studioMono)                 \
    X(double, phonesLevel)              \
    X(double, studioLevel)              \
    X(bool, studioOn)                   \
    X(bool, talkbackAux1_4)             \
    X(bool, talkbackSlate)              \
    X(bool, talkbackTB)                 \
    X(double, talkbackMicLevel)         \
    X(double, oscFrequencyPosition)     \
    X(bool, oscTone)

struct EffectsReturnSettings {
#define VESKER_FIELD(type, field) type field = type();
    VESKER_EFFECTS_RETURN_FIELDS(VESKER_FIELD)
#undef VESKER_FIELD

    bool operator==(const EffectsReturnSettings&) const = default;

    void encode(JsonWriter& writer) const;
    static EffectsReturnSettings decode(const JsonValue& value);
};

// The user's record of the console's master section: every level 0, every switch off and four
// effects returns by default. A record only: values are kept as given.
struct MasterSectionSettings {
    static constexpr int effectsReturnCount = 4;

#define VESKER_FIELD(type, field) type field = type();
    VESKER_MASTER_SECTION_FIELDS(VESKER_FIELD)
#undef VESKER_FIELD
    QList<EffectsReturnSettings> effectsReturns = QList<EffectsReturnSettings>(effectsReturnCount);

    bool operator==(const MasterSectionSettings&) const = default;

    void encode(JsonWriter& writer) const;
    // Reading keeps every return the file holds and makes up missing ones with the defaults,
    // since the master section always shows four.
    static MasterSectionSettings decode(const JsonValue& value);
};
