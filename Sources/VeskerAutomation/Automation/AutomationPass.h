#pragma once

#include "VeskerAutomation/Coding/JsonCoding.h"
#include "VeskerAutomation/Snapshots/Snapshot.h"

#include "VeskerKit/MIDI/MTCFrameRate.h"
#include "VeskerKit/MIDI/TimecodePosition.h"
#include "VeskerKit/Models/ChannelKind.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

// What one pass event sets: a fader value, or all four switches together.
struct PassEventValue {
    struct Fader {
        std::int64_t value = 0;
        bool operator==(const Fader&) const = default;
    };
    struct Switches {
        bool monMuted = false;
        bool auxMuted = false;
        bool eqOn = false;
        bool chanMuted = false;
        bool operator==(const Switches&) const = default;
    };

    std::variant<Fader, Switches> value;

    static PassEventValue fader(std::int64_t value) { return {Fader{value}}; }
    static PassEventValue switches(bool monMuted, bool auxMuted, bool eqOn, bool chanMuted)
    {
        return {Switches{monMuted, auxMuted, eqOn, chanMuted}};
    }
    const Fader* asFader() const { return std::get_if<Fader>(&value); }
    const Switches* asSwitches() const { return std::get_if<Switches>(&value); }

    bool operator==(const PassEventValue&) const = default;

    // {"fader":{"_0":64}} or {"switches":{"monMuted":…,"auxMuted":…,"eqOn":…,"chanMuted":…}},
    // always on one line.
    void encode(JsonWriter& writer) const;
    void appendCompact(std::string& out) const;
    static PassEventValue decode(const JsonValue& value);
};

// One event of a pass, frameOffset frames after the pass's start timecode.
struct TimedEvent {
    std::int64_t frameOffset = 0;
    ChannelKind kind = ChannelKind::stereo();
    PassEventValue value;

    bool operator==(const TimedEvent&) const = default;

    // On one line: a long pass holds hundreds of thousands of them.
    void encode(JsonWriter& writer) const;
    static TimedEvent decode(const JsonValue& value);
};

// A named recording of fader moves and switch changes, stamped with frame offsets from its
// start timecode, with the console state at its start when it has one.
struct AutomationPass {
    QUuid id;
    QString name;
    QDateTime createdAt;
    MTCFrameRate frameRate = MTCFrameRate::fps24;
    TimecodePosition startTimecode;
    // In ascending frameOffset order once a recording is finished; as read from a file.
    QList<TimedEvent> events;
    // Absent: the pass engine starts from the session's default snapshot instead.
    std::optional<QList<ChannelSnapshot>> initialState;

    bool operator==(const AutomationPass&) const = default;

    // "m:ss" of the last event's offset (in list order) at the pass's frame rate; "0:00" when
    // there are no events. Minutes do not roll over into hours.
    QString duration() const;

    void encode(JsonWriter& writer) const;
    static AutomationPass decode(const JsonValue& value);
};
