#pragma once

#include "VeskerAutomation/Coding/JsonCoding.h"

// The 34 manual controls of a channel, in the order of their coded keys:
// X(type, field, Field, default).
#define VESKER_MANUAL_CHANNEL_FIELDS(X)                    \
    X(bool, phantomPower, PhantomPower, false)             \
    X(bool, pad, Pad, false)                               \
    X(double, micTrim, MicTrim, -67.0)                     \
    X(double, lineTrim, LineTrim, -20.0)                   \
    X(bool, lineSource, LineSource, false)                 \
    X(bool, flip, Flip, false)                             \
    X(bool, hpfOn, HpfOn, false)                           \
    X(double, eq10kGain, Eq10kGain, 0.0)                   \
    X(double, eqHiMidGain, EqHiMidGain, 0.0)               \
    X(double, eqHiMidFreq, EqHiMidFreq, 2200.0)            \
    X(double, eqLoMidGain, EqLoMidGain, 0.0)               \
    X(double, eqLoMidFreq, EqLoMidFreq, 220.0)             \
    X(double, eq100Gain, Eq100Gain, 0.0)                   \
    X(double, aux1_3Level, Aux1_3Level, 0.0)               \
    X(double, aux2_4Level, Aux2_4Level, 0.0)               \
    X(bool, aux3_4Select, Aux3_4Select, false)             \
    X(bool, auxMonSource, AuxMonSource, false)             \
    X(bool, auxPostFader, AuxPostFader, false)             \
    X(double, aux5Level, Aux5Level, 0.0)                   \
    X(double, aux6Level, Aux6Level, 0.0)                   \
    X(bool, monitorSourceInput, MonitorSourceInput, false) \
    X(bool, monitorSourcePre, MonitorSourcePre, false)     \
    X(bool, monitorSourceGroup, MonitorSourceGroup, false) \
    X(double, monitorFaderLevel, MonitorFaderLevel, 0.0)   \
    X(double, monitorPan, MonitorPan, 0.0)                 \
    X(bool, assignGroup1_2, AssignGroup1_2, false)         \
    X(bool, assignGroup3_4, AssignGroup3_4, false)         \
    X(bool, assignGroup5_6, AssignGroup5_6, false)         \
    X(bool, assignGroup7_8, AssignGroup7_8, false)         \
    X(bool, assignStereo, AssignStereo, false)             \
    X(double, mainPan, MainPan, 0.0)                       \
    X(bool, solo, Solo, false)                             \
    X(bool, manualMute, ManualMute, false)                 \
    X(bool, bypass, Bypass, false)

// Where the user says the controls without MIDI stand on one channel. A record only: values
// are kept as given, never clamped. A default-constructed record holds the defaults.
struct ManualChannelSettings {
#define VESKER_FIELD(type, field, Field, initial) type field = initial;
    VESKER_MANUAL_CHANNEL_FIELDS(VESKER_FIELD)
#undef VESKER_FIELD

    bool operator==(const ManualChannelSettings&) const = default;

    // One object of the 34 keys; reading requires every key.
    void encode(JsonWriter& writer) const;
    static ManualChannelSettings decode(const JsonValue& value);
};
