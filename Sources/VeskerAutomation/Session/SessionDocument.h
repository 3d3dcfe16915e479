#pragma once

#include "VeskerAutomation/Automation/AutomationPass.h"
#include "VeskerAutomation/ManualSettings/ChannelLabel.h"
#include "VeskerAutomation/ManualSettings/ManualChannelSettings.h"
#include "VeskerAutomation/ManualSettings/MasterSectionSettings.h"
#include "VeskerAutomation/Snapshots/Snapshot.h"

#include "VeskerKit/MIDI/TimecodePosition.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <string>

// The whole session as stored in a .vesker file: one JSON object whose keys are these fields,
// written in this order (the last three only when present).
struct SessionDocument {
    std::int64_t formatVersion = 1;
    QDateTime createdAt;
    QDateTime modifiedAt;
    QList<Snapshot> snapshots;
    QList<AutomationPass> passes;
    QMap<QString, ChannelLabel> channelLabels;
    QMap<QString, ManualChannelSettings> manualSettings;
    MasterSectionSettings masterSection;
    std::optional<QUuid> defaultSnapshotID;
    std::optional<TimecodePosition> startLocator;
    std::optional<TimecodePosition> endLocator;

    // Every default, both dates now.
    SessionDocument();

    bool operator==(const SessionDocument&) const = default;

    // The file's text, indented, with each pass event and each snapshot channel on a line.
    std::string encode() const;
    void encode(JsonWriter& writer) const;

    // A top-level key that was in the file but could not be read, so the document holds the
    // key's default in its place.
    struct FallenBackKey {
        QString key;
        // Where in the key the fault is and what it is.
        QString reason;
    };
    // A key that stands more than once in one object of the file; its last occurrence is read.
    struct RepeatedKey {
        // Its path: "passes", or "snapshots[0].channels[2].faderValue" inside a record.
        QString key;
        int count = 0;
    };
    struct Decoding;
    // Lenient at the top level only: a missing or unreadable key keeps its default and the rest
    // still loads; inside a key every record reads strictly, so one bad record makes the whole
    // key fall back. An object of which no key holds a value that reads is no session. A key
    // that stands more than once in an object, at the top or inside a record, is read from its
    // last occurrence and listed. The format version is not checked. Parses in place when the
    // array has 64 bytes to spare beyond its size, else copies it first.
    static Decoding decode(const QByteArray& json);

    // The current time to whole seconds, in UTC: the form every date of the file takes.
    static QDateTime now();
};

struct SessionDocument::Decoding {
    std::optional<SessionDocument> document;
    // Why there is no document: the text is no JSON, its top level is no object, or the object
    // holds nothing of a session.
    QString error;
    QList<FallenBackKey> fallenBack;
    QList<RepeatedKey> repeatedKeys;
};
