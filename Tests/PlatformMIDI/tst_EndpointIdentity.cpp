/*
 * Pins down how endpoints get their two identities: a unique ID computed from backend, client and
 * port names, and a handle that EndpointTable gives out per appearance. The first tests check the
 * hash and the ID functions alone; the later ones feed successive listings to a table and compare
 * the handles and IDs that come back. Together they fix the rule that names decide the ID, while a
 * handle lasts only as long as its endpoint stays present with the same key and names.
 */
#include "PlatformMIDI/EndpointIdentity.h"
#include "PlatformMIDI/EndpointTable.h"

#include <QTest>

using namespace PlatformMIDI;

namespace {

// Builds what a backend would list: `key` is the system's own address, and the display name joins
// both names, so "a" and "out" give "a:out".
EndpointDescription endpoint(const std::string& key, const std::string& client, const std::string& port)
{
    return {key, {client, port}, client + ":" + port};
}

// Goes through find, not findLive, so it also answers for retired handles. An unknown handle gives
// 0, which no endpoint has as its ID.
std::int32_t idOf(const EndpointTable& table, EndpointRef handle)
{
    const EndpointTable::Entry* entry = table.find(handle);
    return entry ? entry->uniqueID : 0;
}

} // namespace

class TestEndpointIdentity : public QObject {
    Q_OBJECT

private slots:
    void hashIsFnv1a32_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint32>("hash");
        // With no bytes to mix in, the hash must come back as its start value.
        QTest::newRow("empty") << QByteArray() << quint32(0x811C9DC5);
        QTest::newRow("a") << QByteArray("a") << quint32(0xE40C292C);
        QTest::newRow("foobar") << QByteArray("foobar") << quint32(0xBF9CF968);
    }
    void hashIsFnv1a32()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint32, hash);
        QCOMPARE(fnv1a32(std::string_view(bytes.constData(), std::size_t(bytes.size()))), hash);
    }

    void idIsTheHashOfBackendClientAndPortNames()
    {
        // The length is given because the text holds zero bytes, at which a plain literal would be
        // cut off: 5 for "JACK", 8 for "console" and 4 for "out", each with its closing zero, make
        // 17.
        const std::string input("JACK\0console\0out\0", 17);
        QCOMPARE(endpointUniqueID("JACK", "console", "out"), std::int32_t(fnv1a32(input)));
        // The same names under another system, or split differently, are another endpoint.
        QVERIFY(endpointUniqueID("ALSA", "console", "out") != endpointUniqueID("JACK", "console", "out"));
        // Without the zero between the names, both pairs would hash the same run of letters and
        // share an ID.
        QVERIFY(endpointUniqueID("JACK", "consoleo", "ut") != endpointUniqueID("JACK", "console", "out"));
    }

    void idIsNeverZero()
    {
        // These names hash to 0, which callers read as "no ID".
        const std::string input("JACK\0c\0a9vula9\0", 16);
        // Confirms that the sample really hits the zero case; with ordinary names the checks below
        // would pass without testing anything.
        QCOMPARE(fnv1a32(input), 0u);
        const std::int32_t id = endpointUniqueID("JACK", "c", "a9vula9");
        QVERIFY(id != 0);
        // A listing must put the same ID in place of zero as the single call does, or an
        // endpoint's ID would depend on the way it was asked for.
        QCOMPARE(uniqueIDsForListing("JACK", {{"c", "a9vula9"}}), std::vector<std::int32_t>{id});
    }

    void collisionsInOneListingResolveInListingOrder()
    {
        // Two identical devices: the first listed keeps the plain hash, the second always gets the
        // same other ID.
        const std::vector<EndpointName> twins = {{"UM-ONE", "UM-ONE MIDI 1"},
                                                 {"Other", "Port"},
                                                 {"UM-ONE", "UM-ONE MIDI 1"}};
        const std::vector<std::int32_t> ids = uniqueIDsForListing("ALSA", twins);
        QCOMPARE(ids[0], endpointUniqueID("ALSA", "UM-ONE", "UM-ONE MIDI 1"));
        QCOMPARE(ids[1], endpointUniqueID("ALSA", "Other", "Port"));
        // The replacement must avoid every ID already given in the listing, not just the twin's,
        // and must not be 0 either.
        QVERIFY(ids[2] != ids[0] && ids[2] != ids[1] && ids[2] != 0);
        // The same listing again gives the same IDs, so nothing random or remembered goes into
        // resolving a clash.
        QCOMPARE(uniqueIDsForListing("ALSA", twins), ids);
    }

    void tableKeepsHandlesInOrderOfAppearance()
    {
        HandleCounter handles;
        EndpointTable table("JACK", handles);
        const std::vector<EndpointRef> first = table.update(
            {endpoint("a:out", "a", "out"), endpoint("b:out", "b", "out")});
        QCOMPARE(first.size(), std::size_t(2));
        // The system lists them in another order now, and a third one appears.
        const std::vector<EndpointRef> second = table.update(
            {endpoint("c:out", "c", "out"), endpoint("b:out", "b", "out"), endpoint("a:out", "a", "out")});
        QCOMPARE(second.size(), std::size_t(3));
        // The listing came as c, b, a, yet the result is a, b, c: known endpoints keep their
        // handles and places, and new ones are added behind them.
        QCOMPARE(second[0], first[0]);
        QCOMPARE(second[1], first[1]);
        QVERIFY(second[2] != first[0] && second[2] != first[1] && second[2] != 0);
        QCOMPARE(idOf(table, second[2]), endpointUniqueID("JACK", "c", "out"));
    }

    void anEndpointThatComesBackGetsANewHandle_data()
    {
        QTest::addColumn<bool>("seenMissing");
        QTest::newRow("a listing saw it missing") << true;
        QTest::newRow("the system reported it gone, back before any listing") << false;
    }
    void anEndpointThatComesBackGetsANewHandle()
    {
        QFETCH(bool, seenMissing);
        HandleCounter handles;
        EndpointTable table("ALSA", handles);
        const EndpointRef before = table.update({endpoint("20:0", "UM-ONE", "MIDI 1")}).at(0);
        // Both ways retire the handle: an empty listing drops whatever it no longer contains,
        // while retireIf drops the matches at once and returns their handles.
        if (seenMissing)
            QVERIFY(table.update({}).empty());
        else
            QCOMPARE(table.retireIf([](const EndpointDescription& d) { return d.key == "20:0"; }),
                     std::vector<EndpointRef>{before});
        QVERIFY(!table.findLive(before));
        // Key and names are the same as before, so only the retirement can account for the new
        // handle.
        const EndpointRef after = table.update({endpoint("20:0", "UM-ONE", "MIDI 1")}).at(0);
        QVERIFY(after != before);
        QCOMPARE(idOf(table, after), idOf(table, before));
        // The retired handle still answers for what it was.
        QCOMPARE(table.find(before)->description.displayName, std::string("UM-ONE:MIDI 1"));
    }

    void otherNamesAtTheSameAddressAreAnotherEndpoint()
    {
        HandleCounter handles;
        EndpointTable table("ALSA", handles);
        // The address is reused by a device with another client name. Matching by key alone would
        // pass the old handle, and any connection kept under it, to the newcomer.
        const EndpointRef before = table.update({endpoint("20:0", "UM-ONE", "MIDI 1")}).at(0);
        const EndpointRef after = table.update({endpoint("20:0", "MPK mini", "MIDI 1")}).at(0);
        QVERIFY(after != before);
        QCOMPARE(idOf(table, after), endpointUniqueID("ALSA", "MPK mini", "MIDI 1"));
    }

    void theSecondTwinTakesThePlainIDWhenTheFirstGoes()
    {
        HandleCounter handles;
        EndpointTable table("ALSA", handles);
        const std::vector<EndpointRef> twins = table.update(
            {endpoint("20:0", "UM-ONE", "MIDI 1"), endpoint("24:0", "UM-ONE", "MIDI 1")});
        const std::int32_t plain = endpointUniqueID("ALSA", "UM-ONE", "MIDI 1");
        QCOMPARE(idOf(table, twins[0]), plain);
        QVERIFY(idOf(table, twins[1]) != plain);
        // The remaining twin keeps its handle because its key and names are unchanged, but its ID
        // is worked out anew for each listing. A live handle's ID can therefore change, so code
        // that stores one must allow for it.
        QCOMPARE(table.update({endpoint("24:0", "UM-ONE", "MIDI 1")}), std::vector<EndpointRef>{twins[1]});
        QCOMPARE(idOf(table, twins[1]), plain);
    }
};

QTEST_GUILESS_MAIN(TestEndpointIdentity)
#include "tst_EndpointIdentity.moc"
