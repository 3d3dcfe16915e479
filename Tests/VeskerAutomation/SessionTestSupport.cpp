/*
 * Turns JSON text into a parsed root and builds one fixed session document packed with boundary
 * values. A parse failure ends the process, so code holding a constructed object has a root that
 * parsed. The document is assembled from constants and copies, with dates going through the UTC
 * helper, so each call yields the same content. Later parts reuse earlier ones: the pass takes its
 * starting channels from the first snapshot, and the variants are copied before being changed.
 */
#include "VeskerAutomation/SessionTestSupport.h"

#include <QTest>

#include <limits>

ParsedJson::ParsedJson(const QByteArray& text)
{
    // The view carries an explicit length and does not own the bytes, so text must stay alive
    // during this call.
    const simdjson::error_code error = JsonRead::parse(parser_,
                                                       std::string_view(text.constData(), std::size_t(text.size())),
                                                       false, root_);
    if (error != simdjson::SUCCESS)
        qFatal("test JSON does not parse: %s", simdjson::error_message(error));
}

QDateTime utc(const char* isoText)
{
    // Keep the Z suffix in the input: without an offset Qt reads the text as local time, and the
    // toUTC result would then vary with the machine's time zone.
    QDateTime date = QDateTime::fromString(QString::fromLatin1(isoText), Qt::ISODate);
    return date.toUTC();
}

SessionDocument sampleDocument()
{
    SessionDocument document;
    document.createdAt = utc("2024-01-02T03:04:05Z");
    document.modifiedAt = utc("2024-06-07T08:09:10Z");

    ManualChannelSettings manual;
    // -45.25 is exact in binary while the 0.1 below is not, so both kinds of fraction are present.
    manual.micTrim = -45.25;
    manual.eqHiMidFreq = 13000;
    manual.monitorPan = 0.1;
    manual.solo = true;
    manual.bypass = true;

    Snapshot snapshot;
    snapshot.id = QUuid::fromString(QStringLiteral("{01234567-89ab-cdef-0123-456789abcdef}"));
    // The space after \x07 ends the hex escape; a hex digit there would be absorbed into it. The
    // last symbol lies beyond U+FFFF and takes two QChars.
    snapshot.name = QStringLiteral("Quote \" backslash \\ slash / tab \t newline \n bell \x07 ü ✓ 🎚");
    snapshot.createdAt = utc("2024-01-02T04:00:00Z");
    snapshot.channels = {
        {ChannelKind::input(1), 127, true, false, true, false, manual},
        {ChannelKind::group(8), 0, false, true, false, true, std::nullopt},
        {ChannelKind::stereo(), 106, false, false, false, false, std::nullopt},
    };
    // Copying keeps every field not reassigned below; clearing the channels here leaves the first
    // snapshot's list intact.
    Snapshot second = snapshot;
    second.id = QUuid::fromString(QStringLiteral("{11111111-2222-4333-8444-555555555555}"));
    second.name = QString();
    second.createdAt = utc("1999-12-31T23:59:59Z");
    second.channels.clear();
    document.snapshots = {snapshot, second};
    // Must match the id of a snapshot in the list; here it selects the first.
    document.defaultSnapshotID = snapshot.id;

    AutomationPass pass;
    pass.id = QUuid::fromString(QStringLiteral("{22222222-3333-4444-8555-666666666666}"));
    pass.name = QStringLiteral("Take 7");
    pass.createdAt = utc("2024-01-02T05:00:00Z");
    pass.frameRate = MTCFrameRate::fps30Drop;
    pass.startTimecode = TimecodePosition(MTCFrameRate::fps30Drop, 1, 2, 3, 4);
    // The first fields run 0, 1, 2, then the int64 maximum and minimum, so the list is
    // deliberately not in ascending order.
    pass.events = {
        {0, ChannelKind::input(32), PassEventValue::fader(64)},
        {1, ChannelKind::group(1), PassEventValue::switches(true, false, true, false)},
        {2, ChannelKind::stereo(), PassEventValue::switches(false, true, false, true)},
        {std::numeric_limits<std::int64_t>::max(), ChannelKind::input(1), PassEventValue::fader(-5)},
        {std::numeric_limits<std::int64_t>::min(), ChannelKind::input(99), PassEventValue::fader(1000)},
    };
    pass.initialState = snapshot.channels;
    AutomationPass noStart = pass;
    noStart.id = QUuid::fromString(QStringLiteral("{33333333-4444-4555-8666-777777777777}"));
    // No initial state at all, unlike emptyStart below, which holds a state containing zero
    // channels.
    noStart.initialState.reset();
    noStart.events.clear();
    AutomationPass emptyStart = noStart;
    emptyStart.id = QUuid::fromString(QStringLiteral("{44444444-5555-4666-8777-888888888888}"));
    emptyStart.initialState = QList<ChannelSnapshot>();
    document.passes = {pass, noStart, emptyStart};

    document.channelLabels.insert(QStringLiteral("input-1"), {QStringLiteral("Kick \"In\""), QStringLiteral("E0553F")});
    document.channelLabels.insert(QStringLiteral("input-10"), {QStringLiteral(""), QStringLiteral("#not checked")});
    document.channelLabels.insert(QStringLiteral("stereo"), {QStringLiteral("Mix"), QStringLiteral("8A8A8A")});
    document.manualSettings.insert(QStringLiteral("input-1"), manual);
    document.manualSettings.insert(QStringLiteral("group-2"), ManualChannelSettings{});

    document.masterSection.aux1Level = 1e-300;
    // Rounds to -92233720368547758080, since doubles of this size are 16384 apart.
    document.masterSection.aux2Level = -92233720368547758072.5;
    // Compares equal to 0.0, so only a sign-bit or text check can tell them apart.
    document.masterSection.aux3Level = -0.0;
    document.masterSection.aux4Level = 5e-324;
    document.masterSection.aux5Level = 1e308;
    // 2^53, above which doubles can no longer represent every integer.
    document.masterSection.aux6Level = 9007199254740992.0;
    document.masterSection.controlRoomSoloLevel = -9007199254740992.0;
    // 2^63, one past the int64 maximum, whereas its negative below is exactly the int64 minimum.
    document.masterSection.controlRoomPflLevel = 9223372036854775808.0;
    document.masterSection.controlRoomLevel = -9223372036854775808.0;
    document.masterSection.studioLevel = 18446744073709551616.0;
    document.masterSection.phonesLevel = 1e300;
    document.masterSection.oscFrequencyPosition = 2.5;
    document.masterSection.crSpeakerB = true;
    // Relies on the default list having at least four entries; the append then makes it longer
    // than the default.
    document.masterSection.effectsReturns[3].mute = true;
    document.masterSection.effectsReturns.append(EffectsReturnSettings{.level = 3});

    document.startLocator = TimecodePosition(MTCFrameRate::fps25, 0, 0, 10, 0);
    // Uses a different frame rate from the start locator and from the pass, with 23 as the highest
    // frame number at 24 fps.
    document.endLocator = TimecodePosition(MTCFrameRate::fps24, 123, 59, 59, 23);
    return document;
}
