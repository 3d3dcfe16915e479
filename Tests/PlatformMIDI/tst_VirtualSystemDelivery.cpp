/*
 * Tests VirtualSystem with threaded delivery, where inject only queues a list and each input port
 * runs its callback on a thread of its own. Results are therefore read in a fixed order: join the
 * injecting threads, call waitUntilDelivered, then look at what the callbacks stored. The tests
 * cover ordering per port, disposal while a callback runs or from inside one, and setup changes
 * during traffic. Promises, atomics and polling bring about the wanted overlap without relying on
 * sleeps.
 */
#include "MIDITestSupport.h"
#include "PlatformMIDI/VirtualSystem.h"

#include <QTest>

#include <array>
#include <atomic>
#include <future>
#include <set>
#include <thread>

using namespace PlatformMIDI;
using Delivery = VirtualSystem::Delivery;

namespace {

// With one word per list, the number of words a port logs equals the number of lists it received.
EventList oneWord(std::uint32_t word)
{
    EventList list;
    list.appendWord(word);
    return list;
}

// Polls a listing until no entry has the given ref. It calls listed() afresh each round and has no
// time limit, so the removal must already be under way on another thread.
template <typename Listed>
void waitUntilGone(Listed listed, ObjectRef ref)
{
    for (;;) {
        const auto entries = listed();
        if (std::none_of(entries.begin(), entries.end(), [&](const auto& e) { return e.ref == ref; }))
            return;
        std::this_thread::yield();
    }
}

} // namespace

class TestVirtualSystemDelivery : public QObject {
    Q_OBJECT

private slots:
    // Two threads inject from two sources into three ports. Each port sees its lists on one
    // thread of its own, one callback at a time, each source's lists in the order sent.
    void eachPortReceivesOnOneThreadInArrivalOrder()
    {
        // What one port's callback saw. The vectors have no lock because callbacks of one port
        // must not overlap; the two atomics are there to notice if they do.
        struct Log {
            std::vector<std::thread::id> threads;
            std::vector<std::pair<EndpointRef, std::uint32_t>> seen;
            std::atomic<int> inside{0};
            std::atomic<bool> overlapped{false};
        };
        constexpr std::uint32_t perSource = 2000;

        VirtualSystem system(Delivery::threaded);
        ClientRef client = 0;
        system.createClient("c", {}, &client);
        std::array<Log, 3> logs;
        std::array<PortRef, 3> ports{};
        for (std::size_t i = 0; i < ports.size(); ++i) {
            // The reference names an element of a fixed array, so the callback can keep it after
            // this iteration ends.
            Log& log = logs[i];
            system.createInputPort(
                client, "in",
                [&log](const EventList& events, EndpointRef source) {
                    // The increment yields the count before it, so a value above 0 means another
                    // callback of this port has not left yet.
                    if (log.inside++ > 0)
                        log.overlapped = true;
                    log.threads.push_back(std::this_thread::get_id());
                    for (std::uint32_t word : events.allWords())
                        log.seen.emplace_back(source, word);
                    --log.inside;
                },
                &ports[i]);
        }
        const EndpointRef a = system.addSource(1, "A");
        const EndpointRef b = system.addSource(2, "B");
        // Port 0 hears a, port 2 hears b, and port 1 hears both. That covers one source feeding
        // two ports and two sources feeding one.
        system.connectSource(ports[0], a);
        system.connectSource(ports[1], a);
        system.connectSource(ports[1], b);
        system.connectSource(ports[2], b);

        std::set<std::thread::id> injectors;
        // The injecting threads only set this flag; the check is made on the test's own thread
        // after the joins.
        std::atomic<bool> injectFailed{false};
        auto inject = [&](EndpointRef source) {
            // The words count up from 0, so a lost, repeated or swapped list shows up as a wrong
            // number at its place.
            for (std::uint32_t i = 0; i < perSource; ++i) {
                if (system.inject(source, oneWord(i)) != StatusCode::noError)
                    injectFailed = true;
            }
        };
        std::thread fromA(inject, a);
        std::thread fromB(inject, b);
        // Taken before the joins, because a joined std::thread no longer reports the ID it had.
        injectors = {fromA.get_id(), fromB.get_id(), std::this_thread::get_id()};
        fromA.join();
        fromB.join();
        // The joins show only that everything was queued. The logs may be read once the port
        // threads have worked it off.
        system.waitUntilDelivered();
        QVERIFY(!injectFailed);

        // Picks one source's words out of a log in arrival order. How a and b interleave at port 1
        // is not fixed, so each source is compared by itself.
        auto wordsFrom = [](const Log& log, EndpointRef source) {
            std::vector<std::uint32_t> words;
            for (const auto& [from, word] : log.seen) {
                if (from == source)
                    words.push_back(word);
            }
            return words;
        };
        std::vector<std::uint32_t> expected(perSource);
        for (std::uint32_t i = 0; i < perSource; ++i)
            expected[i] = i;

        QCOMPARE(logs[0].seen.size(), std::size_t(perSource));
        // Two sources of 2000 lists each: 4000.
        QCOMPARE(logs[1].seen.size(), std::size_t(2 * perSource));
        QCOMPARE(logs[2].seen.size(), std::size_t(perSource));
        QCOMPARE(wordsFrom(logs[0], a), expected);
        QCOMPARE(wordsFrom(logs[1], a), expected);
        QCOMPARE(wordsFrom(logs[1], b), expected);
        QCOMPARE(wordsFrom(logs[2], b), expected);

        std::set<std::thread::id> portThreads;
        for (const Log& log : logs) {
            QVERIFY(!log.overlapped);
            QCOMPARE(std::set<std::thread::id>(log.threads.begin(), log.threads.end()).size(), std::size_t(1));
            // Delivery must not borrow an injecting thread or this one. The size checks above
            // ensure there is a first entry.
            QVERIFY(!injectors.count(log.threads.front()));
            portThreads.insert(log.threads.front());
        }
        // Three different threads for three ports, so none is shared.
        QCOMPARE(portThreads.size(), logs.size());
    }

    void disposalWaitsForACallbackInFlight_data()
    {
        QTest::addColumn<bool>("wholeClient");
        QTest::newRow("port") << false;
        QTest::newRow("client") << true;
    }

    // Disposal returns only after the callback in flight has returned; lists still queued for
    // the port are dropped, and nothing reaches it afterwards.
    void disposalWaitsForACallbackInFlight()
    {
        QFETCH(bool, wholeClient);
        VirtualSystem system(Delivery::threaded);
        ClientRef client = 0;
        PortRef port = 0;
        std::atomic<int> calls{0};
        std::atomic<bool> callbackFinished{false};
        // The callback signals entered once it is running and then waits on released, which lets
        // the test hold it in flight for as long as it needs.
        std::promise<void> entered;
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();

        system.createClient("c", {}, &client);
        system.createInputPort(
            client, "in",
            [&](const EventList&, EndpointRef) {
                // Only the first call blocks. Setting the promise a second time would throw.
                if (calls++ == 0) {
                    entered.set_value();
                    released.wait();
                    callbackFinished = true;
                }
            },
            &port);
        const EndpointRef source = system.addSource(1);
        system.connectSource(port, source);
        // The first list occupies the callback while the other three wait in the queue. This loop
        // finishes only because inject does not wait for delivery.
        for (std::uint32_t i = 0; i < 4; ++i)
            system.inject(source, oneWord(i));
        // Disposal must not begin earlier: with no callback running yet it could drop all four
        // lists, and this test would have nothing to wait for.
        entered.get_future().wait();

        std::atomic<bool> disposeReturned{false};
        Status status = StatusCode::internalError;
        bool finishedBeforeReturn = false;
        // Disposal blocks until the callback is released, and this thread does the releasing, so
        // it has to run elsewhere.
        std::thread disposer([&] {
            status = wholeClient ? system.disposeClient(client) : system.disposePort(port);
            // Read straight after disposal returns, so it is true only if the callback finished
            // first.
            finishedBeforeReturn = callbackFinished;
            disposeReturned = true;
        });
        // Once the port (or client) is no longer listed, disposal is waiting for the callback.
        if (wholeClient)
            waitUntilGone([&] { return system.clients(); }, client);
        else
            waitUntilGone([&] { return system.ports(); }, port);
        QVERIFY(!disposeReturned);
        release.set_value();
        // After the join the plain variables status and finishedBeforeReturn can be read here.
        disposer.join();

        QCOMPARE(status, StatusCode::noError);
        QVERIFY(finishedBeforeReturn);
        QCOMPARE(system.inject(source, oneWord(9)), StatusCode::noError);
        system.waitUntilDelivered();
        // The one call is the held callback. The three queued lists were dropped, and the list
        // injected after disposal found no port.
        QCOMPARE(calls.load(), 1);
    }

    void disposalFromItsOwnCallbackIsRefused_data()
    {
        QTest::addColumn<bool>("threaded");
        QTest::addColumn<QString>("what");
        for (bool threaded : {false, true}) {
            const char* mode = threaded ? "threaded" : "synchronous";
            QTest::addRow("%s: port from its receive callback", mode) << threaded << "port";
            QTest::addRow("%s: client from its port's receive callback", mode) << threaded << "client";
            QTest::addRow("%s: client from its setup callback", mode) << threaded << "setup";
        }
    }

    // It would wait for itself; it is refused instead, and disposal from outside still works.
    void disposalFromItsOwnCallbackIsRefused()
    {
        QFETCH(bool, threaded);
        QFETCH(QString, what);
        VirtualSystem system(threaded ? Delivery::threaded : Delivery::synchronous);
        ClientRef client = 0;
        PortRef port = 0;
        // Starts with a status the test does not expect, so a callback that never ran fails the
        // comparison too.
        std::atomic<Status> inside{StatusCode::internalError};

        system.createClient(
            "c",
            [&] {
                if (what == "setup")
                    inside = system.disposeClient(client);
            },
            &client);
        system.createInputPort(
            client, "in",
            [&](const EventList&, EndpointRef) {
                if (what == "port")
                    inside = system.disposePort(port);
                else if (what == "client")
                    inside = system.disposeClient(client);
            },
            &port);
        // Adding the source is the setup change that runs the setup callback; the client handle it
        // uses was stored by then.
        const EndpointRef source = system.addSource(1);
        system.connectSource(port, source);
        system.inject(source, oneWord(0x2090407F));
        system.waitUntilDelivered();

        QCOMPARE(inside.load(), StatusCode::notPermitted);
        // The refusal left the object intact: the same handle can still be disposed of from here.
        QCOMPARE(what == "port" ? system.disposePort(port) : system.disposeClient(client), StatusCode::noError);
    }

    // Endpoints come and go and connections change while lists flow from another thread and a
    // setup callback reads the system. Nothing deadlocks; every list injected while its source
    // was connected arrives once, even when the source is replugged right after.
    void trafficDuringSetupChanges()
    {
        constexpr int rounds = 300;
        VirtualSystem system(Delivery::threaded);
        ClientRef client = 0;
        PortRef port = 0;
        std::atomic<int> listings{0};
        // Filled only on the port's delivery thread and read after waitUntilDelivered, so it has
        // no lock.
        std::vector<EndpointRef> seen;
        system.createClient(
            "c", [&] { listings += int(system.sources().size()); }, &client);
        system.createInputPort(
            client, "in", [&](const EventList&, EndpointRef from) { seen.push_back(from); }, &port);
        const EndpointRef steady = system.addSource(1, "steady");
        system.connectSource(port, steady);

        std::atomic<bool> done{false};
        std::thread traffic([&] {
            while (!done)
                system.inject(steady, oneWord(0x10F80000));
        });
        std::set<EndpointRef> connected;
        EndpointRef coming = system.addSource(2, "coming");
        for (int i = 0; i < rounds; ++i) {
            system.connectSource(port, coming);
            // Each round connects a new handle, because the replug below replaces it. After 300
            // rounds the set holds 300 of them.
            connected.insert(coming);
            system.inject(coming, oneWord(0x2090407F));
            // Comes right after the inject, so the list may still be queued when its source's
            // handle goes away; it must arrive all the same, under the old handle.
            coming = system.replugEndpoint(coming);
            system.renameEndpoint(coming, "renamed");
            system.inject(coming, oneWord(0x2090407F)); // not connected since the replug
        }
        // Stopping the traffic comes before the wait, or new lists could keep arriving while the
        // results are read.
        done = true;
        traffic.join();
        system.waitUntilDelivered();

        std::set<EndpointRef> others;
        // The steady source sends an unknown number of lists, so it is skipped. Each other handle
        // may appear once: the list injected after a replug carries the handle the next round
        // connects, so delivering it would make a duplicate.
        for (EndpointRef from : seen) {
            if (from != steady)
                QVERIFY(others.insert(from).second);
        }
        // Equality works both ways: no connected source lost its list, and the handle from the
        // last replug, which was never connected, does not appear.
        QCOMPARE(others, connected);
        QVERIFY(listings > 0);
        // Each replug dropped its connection, which leaves only the steady source.
        QCOMPARE(system.connectedSources(port), std::vector<EndpointRef>{steady});
    }
};

QTEST_GUILESS_MAIN(TestVirtualSystemDelivery)
#include "tst_VirtualSystemDelivery.moc"
