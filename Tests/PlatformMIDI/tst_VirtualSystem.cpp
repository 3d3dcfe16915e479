/*
 * Drives VirtualSystem through its public calls and checks the statuses, handles, listings and
 * received words that come back. Handles tie the steps together: a client's handle creates ports,
 * a port's handle connects to a source or sends to a destination, and injecting into a source runs
 * the callbacks of the ports connected to it. The tests here use the default delivery, which runs
 * those callbacks before inject returns, so results can be compared on the next line without
 * waiting. Fixture supplies one client and a shared log for the tests that need ports; the others
 * build their own system.
 */
#include "MIDITestSupport.h"
#include "PlatformMIDI/VirtualSystem.h"

#include <QTest>

#include <set>
#include <thread>

using namespace PlatformMIDI;
using MIDITest::eventList;
using MIDITest::hexWords;

// A test table column holds its values as QVariant, so failureInjection_data needs this type
// registered. The macro specialises a Qt template and therefore has to stand outside the unnamed
// namespace, with the type's full name.
Q_DECLARE_METATYPE(PlatformMIDI::CallKind)

namespace {

// One callback's worth of data. The whole list becomes one hex string, so a list of two words is
// still one entry.
struct Received {
    PortRef port = 0;
    EndpointRef source = 0;
    QString words;
    // Lets QCOMPARE compare whole vectors of entries, which checks their number and order as well
    // as their contents.
    bool operator==(const Received&) const = default;
};

// One client with helpers to make ports that log what they receive.
struct Fixture {
    VirtualSystem system;
    ClientRef client = 0;
    std::vector<Received> received;

    // The empty second argument means no setup callback; the new handle comes back through the
    // pointer.
    Fixture() { system.createClient("test", {}, &client); }

    PortRef inputPort()
    {
        // The callback must log its own port's handle, but that handle is written only while the
        // port is being created. The shared pointer gives it a place that outlives this function;
        // a local variable captured by reference would dangle by the first delivery.
        auto port = std::make_shared<PortRef>(0);
        system.createInputPort(
            client, "in",
            [this, port](const EventList& events, EndpointRef source) {
                // Writes into this Fixture through the captured pointer, so the Fixture has to
                // stay where it is while the port exists.
                received.push_back({*port, source, hexWords(events.allWords())});
            },
            port.get());
        return *port;
    }

    PortRef outputPort()
    {
        PortRef port = 0;
        system.createOutputPort(client, "out", &port);
        return port;
    }
};

} // namespace

class TestVirtualSystem : public QObject {
    Q_OBJECT

private slots:
    void endpointsAreListedInTheOrderTheyAppeared()
    {
        VirtualSystem system;
        const EndpointRef a = system.addSource(1, "A");
        const EndpointRef d = system.addDestination(2, "D");
        const EndpointRef b = system.addSource(3, "B");
        // Sources and destinations are listed apart: adding A, D, B gives {A, B} and {D}.
        QCOMPARE(system.sources(), (std::vector<EndpointRef>{a, b}));
        QCOMPARE(system.destinations(), std::vector<EndpointRef>{d});

        QVERIFY(system.removeEndpoint(a));
        QVERIFY(!system.removeEndpoint(a));
        // The same ID and name do not win back the old place. With A removed the list is {B}, and
        // the new A goes to its end.
        const EndpointRef aAgain = system.addSource(1, "A");
        QCOMPARE(system.sources(), (std::vector<EndpointRef>{b, aAgain}));
    }

    void endpointComingBack_data()
    {
        QTest::addColumn<bool>("replug");
        QTest::newRow("removed, then added again") << false;
        QTest::newRow("replugged") << true;
    }

    // The device keeps its unique ID and name, gets a new handle, and its connections are gone.
    void endpointComingBack()
    {
        QFETCH(bool, replug);
        Fixture f;
        const PortRef port = f.inputPort();
        const EndpointRef first = f.system.addSource(7, "Console");
        // Connected before the endpoint goes away, so that the checks below can see the connection
        // is lost and does not come back with the ID.
        QCOMPARE(f.system.connectSource(port, first), StatusCode::noError);

        EndpointRef second = 0;
        if (replug) {
            second = f.system.replugEndpoint(first);
        } else {
            // This path has a moment with no endpoint at all, so the connection can be checked as
            // gone before the ID is added again. A replug does both steps in one call and returns
            // the new handle.
            QVERIFY(f.system.removeEndpoint(first));
            QVERIFY(f.system.connectedSources(port).empty());
            second = f.system.addSource(7, "Console");
        }

        QVERIFY(second != 0 && second != first);
        QCOMPARE(f.system.sources(), std::vector<EndpointRef>{second});
        std::int32_t id = 0;
        std::string name;
        QCOMPARE(f.system.uniqueID(second, &id), StatusCode::noError);
        QCOMPARE(id, 7);
        QCOMPARE(f.system.displayName(second, &name), StatusCode::noError);
        QCOMPARE(name, std::string("Console"));
        // The old handle stays dead even though an endpoint with the same ID exists again.
        QCOMPARE(f.system.uniqueID(first, &id), StatusCode::invalidEndpoint);

        QVERIFY(f.system.connectedSources(port).empty());
        // Injecting succeeds although no port is connected to the new handle: noError says the
        // source exists, not that a port received the list. The empty log below shows that nothing
        // did.
        QCOMPARE(f.system.inject(second, eventList("2090407F")), StatusCode::noError);
        QCOMPARE(f.system.inject(first, eventList("2090407F")), StatusCode::invalidEndpoint);
        QVERIFY(f.received.empty());
        QCOMPARE(f.system.disconnectSource(port, first), StatusCode::invalidEndpoint);
    }

    void handlesAreNeverReused()
    {
        Fixture f;
        // One set for clients, ports and endpoints, so a handle shared between two kinds of object
        // would also count as a duplicate.
        std::set<ObjectRef> seen{f.client};
        EndpointRef source = f.system.addSource(1, "S");
        seen.insert(source);
        for (int i = 0; i < 5; ++i) {
            source = f.system.replugEndpoint(source);
            seen.insert(source);
            const PortRef port = f.inputPort();
            seen.insert(port);
            // The port, like the destination below, is disposed of within the round, so a system
            // that handed out freed handles again would repeat one in the next round.
            QCOMPARE(f.system.disposePort(port), StatusCode::noError);
            const EndpointRef destination = f.system.addDestination(2);
            seen.insert(destination);
            f.system.removeEndpoint(destination);
        }
        // One client, one first source, then a replugged source, a port and a destination in each
        // of 5 rounds: 1 + 1 + 15 = 17. A repeated handle would leave the set smaller.
        QCOMPARE(seen.size(), std::size_t(1 + 1 + 5 * 3));
        // Zero is kept to mean no object, as the out handles of failed calls show.
        QVERIFY(!seen.count(0));
    }

    void endpointProperties()
    {
        VirtualSystem system;
        // An endpoint may lack both ID and name. Asking for them then gives unknownProperty, which
        // differs from the invalidEndpoint given for a handle that does not exist.
        const EndpointRef plain = system.addSource(std::nullopt);
        const EndpointRef named = system.addDestination(-5, "Out");
        // Both start with values no endpoint here has, to tell an out value that was written from
        // one left alone.
        std::int32_t id = 99;
        std::string name = "kept";

        QCOMPARE(system.uniqueID(plain, &id), StatusCode::unknownProperty);
        // The two reads treat a missing property differently: the ID is overwritten with 0, while
        // the name keeps its earlier text. Callers have to go by the status, since 0 alone does
        // not tell why.
        QCOMPARE(id, 0);
        QCOMPARE(system.displayName(plain, &name), StatusCode::unknownProperty);
        QCOMPARE(name, std::string("kept"));

        QCOMPARE(system.uniqueID(named, &id), StatusCode::noError);
        QCOMPARE(id, -5);
        QVERIFY(system.renameEndpoint(named, "Renamed"));
        QCOMPARE(system.displayName(named, &name), StatusCode::noError);
        QCOMPARE(name, std::string("Renamed"));
        // Renaming to nullopt takes the name away, so the read fails instead of returning empty
        // text.
        QVERIFY(system.renameEndpoint(named, std::nullopt));
        QCOMPARE(system.displayName(named, &name), StatusCode::unknownProperty);
        QVERIFY(!system.renameEndpoint(12345, "x"));
    }

    void onlyConnectedSourcesReachAPort()
    {
        Fixture f;
        const PortRef onlyA = f.inputPort();
        const PortRef both = f.inputPort();
        // Never connected, so its handle must not turn up in the log.
        const PortRef none = f.inputPort();
        const EndpointRef a = f.system.addSource(1, "A");
        const EndpointRef b = f.system.addSource(2, "B");
        QCOMPARE(f.system.connectSource(onlyA, a), StatusCode::noError);
        QCOMPARE(f.system.connectSource(both, a), StatusCode::noError);
        QCOMPARE(f.system.connectSource(both, a), StatusCode::noError); // twice is once
        QCOMPARE(f.system.connectSource(both, b), StatusCode::noError);
        Q_UNUSED(none);

        f.system.inject(a, eventList("2090407F"));
        f.system.inject(b, eventList("20B00740"));
        // Three entries exactly. Port "both" was connected to a twice yet has one entry for it,
        // and the port left unconnected has none. The order counts too: onlyA, created and
        // connected first, comes before "both" for the same list.
        QCOMPARE(f.received,
                 (std::vector<Received>{{onlyA, a, "2090407F"}, {both, a, "2090407F"}, {both, b, "20B00740"}}));

        f.received.clear();
        QCOMPARE(f.system.disconnectSource(both, a), StatusCode::noError);
        // Disconnecting a source that is not connected is no error as long as the port and the
        // source exist.
        QCOMPARE(f.system.disconnectSource(both, a), StatusCode::noError);
        f.system.inject(a, eventList("2080407F"));
        QCOMPARE(f.received, (std::vector<Received>{{onlyA, a, "2080407F"}}));
        QCOMPARE(f.system.connectedSources(both), std::vector<EndpointRef>{b});
    }

    void callsCheckTheirArguments()
    {
        Fixture f;
        const PortRef in = f.inputPort();
        const PortRef out = f.outputPort();
        const EndpointRef source = f.system.addSource(1, "S");
        const EndpointRef destination = f.system.addDestination(2, "D");
        const EventList events = eventList("2090407F");
        // Preset to a value other than 0 so that the failed creation below can be seen to clear
        // it.
        PortRef port = 99;

        // A port that exists but has the wrong direction gets its own status, apart from the one
        // for an unknown port.
        QCOMPARE(f.system.connectSource(out, source), StatusCode::wrongPortKind);
        QCOMPARE(f.system.connectSource(9999, source), StatusCode::invalidPort);
        // Endpoints have no such distinction: a destination used as a source is simply an invalid
        // endpoint, and so is a source used as a destination in send.
        QCOMPARE(f.system.connectSource(in, destination), StatusCode::invalidEndpoint);
        QCOMPARE(f.system.disconnectSource(out, source), StatusCode::wrongPortKind);
        QCOMPARE(f.system.send(in, destination, events), StatusCode::wrongPortKind);
        QCOMPARE(f.system.send(out, source, events), StatusCode::invalidEndpoint);
        QCOMPARE(f.system.send(9999, destination, events), StatusCode::invalidPort);
        QCOMPARE(f.system.inject(destination, events), StatusCode::invalidEndpoint);
        QCOMPARE(f.system.createInputPort(9999, "in", {}, &port), StatusCode::invalidClient);
        QCOMPARE(port, PortRef(0));
        QCOMPARE(f.system.disposePort(9999), StatusCode::invalidPort);
        // A live port handle is no client handle; the lookup goes by the kind of object, not just
        // by the number.
        QCOMPARE(f.system.disposeClient(in), StatusCode::invalidClient);
        // None of the refused sends left a list behind.
        QVERIFY(f.system.sentTo(destination).empty());
    }

    void failureInjection_data()
    {
        // A kind added here also needs a case in the call lambda of failureInjection; without one
        // that lambda returns internalError and the row fails.
        QTest::addColumn<CallKind>("kind");
        QTest::newRow("createClient") << CallKind::createClient;
        QTest::newRow("createInputPort") << CallKind::createInputPort;
        QTest::newRow("createOutputPort") << CallKind::createOutputPort;
        QTest::newRow("uniqueID") << CallKind::uniqueID;
        QTest::newRow("displayName") << CallKind::displayName;
        QTest::newRow("connectSource") << CallKind::connectSource;
        QTest::newRow("disconnectSource") << CallKind::disconnectSource;
        QTest::newRow("send") << CallKind::send;
    }

    // The next two calls of the kind fail with the statuses given and change nothing; the
    // third succeeds. Out handles and IDs read 0 after a failure.
    void failureInjection()
    {
        QFETCH(CallKind, kind);
        Fixture f;
        const PortRef in = f.inputPort();
        const PortRef out = f.outputPort();
        const EndpointRef source = f.system.addSource(5, "S");
        const EndpointRef destination = f.system.addDestination(6, "D");
        // Disconnecting has to change something for the last check to pass, so only this row
        // starts connected. The connectSource row needs the opposite start for the same reason.
        if (kind == CallKind::disconnectSource)
            f.system.connectSource(in, source);

        // Makes the call under test and reduces its out value to one number: a handle, an ID, 1 or
        // 0 for a name, or 0 where there is none. That lets the checks below be the same for each
        // kind.
        auto call = [&](ObjectRef* outRef) -> Status {
            // Not 0, so a failed uniqueID has to write the 0 itself; left at -1, the converted
            // value would be nonzero and the check would fail.
            std::int32_t id = -1;
            std::string name;
            Status status = StatusCode::internalError;
            switch (kind) {
            case CallKind::createClient:
                return f.system.createClient("c", {}, outRef);
            case CallKind::createInputPort:
                return f.system.createInputPort(f.client, "i", {}, outRef);
            case CallKind::createOutputPort:
                return f.system.createOutputPort(f.client, "o", outRef);
            case CallKind::uniqueID:
                status = f.system.uniqueID(source, &id);
                *outRef = ObjectRef(id);
                return status;
            case CallKind::displayName:
                // A failed call leaves the name empty, which turns into 0; the source's real name
                // "S" turns into 1.
                status = f.system.displayName(source, &name);
                *outRef = name == "S" ? 1 : 0;
                return status;
            default:
                break;
            }
            *outRef = 0; // the rest have no out value
            switch (kind) {
            case CallKind::connectSource:
                return f.system.connectSource(in, source);
            case CallKind::disconnectSource:
                return f.system.disconnectSource(in, source);
            case CallKind::send:
                return f.system.send(out, destination, eventList("2090407F"));
            default:
                break;
            }
            // Reached only by a kind that neither switch handles.
            return status;
        };
        // What the calls could change: the numbers of clients and ports, the sources connected to
        // the input, and the number of lists sent. Taken before and after, it shows whether a
        // failed call had an effect.
        auto state = [&] {
            return std::make_tuple(f.system.clients().size(), f.system.ports().size(), f.system.connectedSources(in),
                                   f.system.sentTo(destination).size());
        };

        const auto before = state();
        // The failures queue up per kind and are used in the order given: systemGone for the first
        // call, notPermitted for the second.
        f.system.failNextCall(kind, StatusCode::systemGone);
        f.system.failNextCall(kind, StatusCode::notPermitted);
        for (Status expected : {StatusCode::systemGone, StatusCode::notPermitted}) {
            // Refilled for each attempt, since the previous one has set it to 0.
            ObjectRef outRef = 77;
            QCOMPARE(call(&outRef), expected);
            QCOMPARE(outRef, ObjectRef(0));
            QVERIFY(state() == before);
            // A failed call is recorded as well, with the status it returned.
            QCOMPARE(f.system.calls().back().kind, kind);
            QCOMPARE(f.system.calls().back().status, expected);
        }
        ObjectRef outRef = 0;
        QCOMPARE(call(&outRef), StatusCode::noError);
        // Either half alone would be wrong for some rows. Reading the ID gives 5 but changes no
        // state, while connecting, disconnecting and sending change the state but leave outRef at
        // 0.
        QVERIFY(outRef != 0 || state() != before);
    }

    void sentDataIsKeptPerDestination()
    {
        Fixture f;
        const PortRef out = f.outputPort();
        const EndpointRef console = f.system.addDestination(1, "Console");
        const EndpointRef recorder = f.system.addDestination(2, "Recorder");

        QCOMPARE(f.system.send(out, console, eventList("20B00740")), StatusCode::noError);
        QCOMPARE(f.system.send(out, recorder, eventList("30047F7F 06020000")), StatusCode::noError);
        QCOMPARE(f.system.send(out, console, eventList("20B00841 20B00942")), StatusCode::noError);

        // sentTo counts lists, not words: the console got three words in two lists. sentWordsTo
        // below joins them into one run, in the order sent.
        QCOMPARE(f.system.sentTo(console).size(), std::size_t(2));
        QCOMPARE(hexWords(f.system.sentTo(console)[1].allWords()), QStringLiteral("20B00841 20B00942"));
        QCOMPARE(hexWords(f.system.sentWordsTo(console)), QStringLiteral("20B00740 20B00841 20B00942"));
        QCOMPARE(hexWords(f.system.sentWordsTo(recorder)), QStringLiteral("30047F7F 06020000"));
        // Still the third send, although sentTo and sentWordsTo were called since: reading back
        // what was sent adds no record.
        const VirtualSystem::CallRecord last = f.system.calls().back();
        QCOMPARE(last.kind, CallKind::send);
        QCOMPARE(last.object, out);
        QCOMPARE(last.endpoint, console);

        // What went out stays readable after the destination is gone; nothing more arrives.
        f.system.removeEndpoint(console);
        QCOMPARE(f.system.send(out, console, eventList("20B00A43")), StatusCode::invalidEndpoint);
        QCOMPARE(f.system.sentTo(console).size(), std::size_t(2));

        // Also clears what was kept for the console, which no longer exists.
        f.system.clearSent();
        QVERIFY(f.system.sentTo(console).empty());
        QVERIFY(f.system.sentTo(recorder).empty());
    }

    void setupChangesReachEveryClient()
    {
        VirtualSystem system;
        int first = 0;
        int second = 0;
        std::vector<std::size_t> sourceCounts;
        ClientRef a = 0;
        ClientRef b = 0;
        // A callback may call back into the system.
        system.createClient(
            "a",
            [&] {
                ++first;
                // Asks the system from inside the callback, so this would hang if the notification
                // were made while holding a plain lock that sources() also takes.
                sourceCounts.push_back(system.sources().size());
            },
            &a);
        system.createClient(
            "b", [&] { ++second; }, &b);

        const EndpointRef source = system.addSource(1, "S");
        const EndpointRef destination = system.addDestination(2, "D");
        system.renameEndpoint(source, "T");
        const EndpointRef plugged = system.replugEndpoint(source);
        system.removeEndpoint(destination);
        // One notice for each change: source added, destination added, source renamed, source
        // replugged, destination removed. The replug counts once, not as a removal and an
        // addition.
        QCOMPARE(first, 5);
        QCOMPARE(second, 5);
        // The fourth entry is the replug: the callback sees one source there too, never the gap
        // between the old handle and the new one.
        QCOMPARE(sourceCounts, (std::vector<std::size_t>{1, 1, 1, 1, 1}));

        // Nothing changed, nothing said.
        system.removeEndpoint(destination);
        // The handle is stale since the replug, so this rename and the replug below find nothing
        // to change.
        system.renameEndpoint(source, "U");
        system.replugEndpoint(source);
        QCOMPARE(first, 5);

        QCOMPARE(system.disposeClient(b), StatusCode::noError);
        // The sixth change reaches a alone: its count goes from 5 to 6, while the disposed
        // client's stays at 5.
        system.removeEndpoint(plugged);
        QCOMPARE(first, 6);
        QCOMPARE(second, 5);
    }

    void disposingAClientDisposesItsPorts()
    {
        Fixture f;
        const PortRef in = f.inputPort();
        const PortRef out = f.outputPort();
        ClientRef other = 0;
        PortRef otherPort = 0;
        int otherReceived = 0;
        // A second client on the same source, to show that disposing of one leaves the other's
        // port and connection working.
        f.system.createClient("other", {}, &other);
        f.system.createInputPort(
            other, "in", [&](const EventList&, EndpointRef) { ++otherReceived; }, &otherPort);
        const EndpointRef source = f.system.addSource(1, "S");
        const EndpointRef destination = f.system.addDestination(2, "D");
        f.system.connectSource(in, source);
        f.system.connectSource(otherPort, source);

        QCOMPARE(f.system.disposeClient(f.client), StatusCode::noError);
        QCOMPARE(f.system.ports().size(), std::size_t(1));
        QCOMPARE(f.system.ports()[0].ref, otherPort);
        // The client's ports went with it, so their handles fail like handles that never existed.
        QCOMPARE(f.system.connectSource(in, source), StatusCode::invalidPort);
        QCOMPARE(f.system.send(out, destination, eventList("2090407F")), StatusCode::invalidPort);
        PortRef port = 0;
        QCOMPARE(f.system.createOutputPort(f.client, "late", &port), StatusCode::invalidClient);
        QCOMPARE(f.system.disposeClient(f.client), StatusCode::invalidClient);
        QCOMPARE(f.system.disposePort(in), StatusCode::invalidPort);

        // The source does not belong to the client and outlives it; the list reaches the remaining
        // port only.
        f.system.inject(source, eventList("2090407F"));
        QVERIFY(f.received.empty());
        QCOMPARE(otherReceived, 1);
    }

    void clientsAndPortsAreListedWithTheirNames()
    {
        VirtualSystem system;
        ClientRef client = 0;
        PortRef in = 0;
        PortRef out = 0;
        system.createClient("Mixer", {}, &client);
        system.createInputPort(client, "Mixer Input", {}, &in);
        system.createOutputPort(client, "Mixer Output", &out);
        QCOMPARE(system.clients().size(), std::size_t(1));
        QCOMPARE(system.clients()[0].name, std::string("Mixer"));
        const std::vector<VirtualSystem::PortInfo> ports = system.ports();
        QCOMPARE(ports.size(), std::size_t(2));
        // Ports are listed in the order they were created, each with its owning client and
        // direction.
        QVERIFY(ports[0].ref == in && ports[0].isInput && ports[0].client == client && ports[0].name == "Mixer Input");
        QVERIFY(ports[1].ref == out && !ports[1].isInput && ports[1].name == "Mixer Output");
        QVERIFY(system.sources().empty()); // the process's own ports are not endpoints
    }

    void synchronousDeliveryRunsOnTheInjectingThread()
    {
        VirtualSystem system;
        ClientRef client = 0;
        PortRef port = 0;
        // Needs no lock: each callback runs inside its inject call, and the worker is joined
        // before this thread touches the vector again.
        std::vector<std::thread::id> threads;
        system.createClient("c", {}, &client);
        system.createInputPort(
            client, "in", [&](const EventList&, EndpointRef) { threads.push_back(std::this_thread::get_id()); }, &port);
        const EndpointRef source = system.addSource(1);
        system.connectSource(port, source);

        system.inject(source, eventList("2090407F"));
        std::thread::id worker;
        std::thread([&] {
            worker = std::this_thread::get_id();
            system.inject(source, eventList("2090407F"));
        }).join();
        system.waitUntilDelivered(); // nothing is ever pending
        // The first callback ran on this thread and the second on the worker, so delivery follows
        // the caller and not the thread that created the port.
        QCOMPARE(threads, (std::vector<std::thread::id>{std::this_thread::get_id(), worker}));
    }
};

QTEST_GUILESS_MAIN(TestVirtualSystem)
#include "tst_VirtualSystem.moc"
