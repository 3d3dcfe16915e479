#pragma once

// The program in a patchbay, on a real MIDI system: a source that someone connects to its
// console or timecode input from outside (jack_connect, aconnect) becomes that input's source as
// if picked in Settings, and a destination picked in Settings is connected at once.

#include "VeskerAutomation/Views/Window/FloodTestSupport.h"
#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "Peers/JackTestSupport.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Views/Settings/EndpointPicker.h"
#include "VeskerAutomation/Views/Settings/SettingsView.h"

#include <QTest>

#include <functional>

namespace PatchbayScenarios {

// What a patchbay does and shows, by the names it shows: a source's display name and the short
// name of one of the program's ports ("console in").
struct Patchbay {
    std::function<bool(const QString& source, const QString& ourPort)> connect;
    // The display names of the endpoints connected to one of the program's ports.
    std::function<QStringList(const QString& ourPort)> connectedTo;
};

inline void anOutsideConnectionBecomesTheSource_data()
{
    QTest::addColumn<bool>("timecode");
    QTest::newRow("console in") << false;
    QTest::newRow("timecode in") << true;
}

inline void anOutsideConnectionBecomesTheSource(FloodTestSupport::RealSystemApp& rig, JackTestSupport::Peer& first,
                                                JackTestSupport::Peer& second, const Patchbay& patchbay)
{
    using BackendTestSupport::waitUntil;
    QFETCH(bool, timecode);
    QVERIFY(rig.shown());
    QVERIFY(first.start() && second.start());
    VeskerAutomationApp& app = *rig.app;
    MIDIInputConnection* connection = timecode ? app.mtcClock->connection() : app.midiManager->connection();
    const QString ourInput = timecode ? QStringLiteral("timecode in") : QStringLiteral("console in");
    const QString ourOutput = timecode ? QStringLiteral("transport out") : QStringLiteral("console out");
    const SavedSettings::Key key = timecode ? SavedSettings::Key::timecodeSourceID
                                            : SavedSettings::Key::consoleSourceID;
    const auto sourcePicker = [&](SettingsView& sheet) {
        return timecode ? sheet.timecodeSourcePicker() : sheet.sourcePicker();
    };
    QVERIFY(waitUntil([&] {
        const auto& listed = connection->availableSources();
        return std::count_if(listed.begin(), listed.end(),
                             [&](const MIDISourceInfo& s) {
                                 return s.name == first.outName() || s.name == second.outName();
                             })
               == 2;
    }));
    {
        SettingsView sheet(app);
        pickAsTheUser(sourcePicker(sheet), first.outName());
    }
    QVERIFY(first.command("wait-connected", "connected"));
    QVERIFY(first.command("send B0 07 01"));
    QVERIFY(waitUntil([&] { return connection->lastRawHex() == QStringLiteral("20B00701"); }));

    QVERIFY(patchbay.connect(second.outName(), ourInput));
    QVERIFY(waitUntil([&] { return connection->connectedSourceName() == second.outName(); }));
    QCOMPARE(SavedSettings::uniqueID(key), connection->connectedSourceID());
    QVERIFY(waitUntil([&] { return patchbay.connectedTo(ourInput) == QStringList{second.outName()}; }));
    QCOMPARE(connection->statusText(), QStringLiteral("Connected: ") + second.outName());
    {
        SettingsView sheet(app);
        QCOMPARE(sourcePicker(sheet)->currentText(), second.outName());
    }
    // Its messages arrive, the previous source's do not.
    QVERIFY(second.command("send B0 07 02"));
    QVERIFY(waitUntil([&] { return connection->lastRawHex() == QStringLiteral("20B00702"); }));
    const std::int64_t lists = connection->rawPacketListCount();
    QVERIFY(first.command("send B0 07 03"));
    QTest::qWait(300);
    QCOMPARE(connection->lastRawHex(), QStringLiteral("20B00702"));
    QCOMPARE(connection->rawPacketListCount(), lists);

    // A destination picked in Settings is connected at once, before anything is sent.
    QVERIFY(patchbay.connectedTo(ourOutput).isEmpty());
    {
        SettingsView sheet(app);
        pickAsTheUser(timecode ? sheet.transportDestinationPicker() : sheet.destinationPicker(), second.inName());
    }
    QVERIFY(waitUntil([&] { return patchbay.connectedTo(ourOutput) == QStringList{second.inName()}; }));
    QVERIFY(second.lines("in ").isEmpty());
}

} // namespace PatchbayScenarios
