/*
 * Checks the process-wide current system in two states: the default one, where calls fail and
 * lists are empty, and after a VirtualSystem is installed and removed again. The tests share that
 * global state, so their order matters: Qt Test runs slots in the order of declaration.
 */
#include "PlatformMIDI/System.h"
#include "PlatformMIDI/VirtualSystem.h"

#include <QTest>

using namespace PlatformMIDI;

class TestSystem : public QObject {
    Q_OBJECT

private slots:
    // Runs first, before anything is installed in this process.
    void defaultSystemFailsEveryCall()
    {
        System& system = currentSystem();
        // Starting from 99 makes the later checks for 0 meaningful: they pass only if the failing
        // call wrote to its output.
        ClientRef client = 99;
        PortRef port = 99;
        std::int32_t id = 99;
        std::string name = "kept";

        QVERIFY(system.createClient(
                    "c", [] {}, &client)
                < 0);
        QCOMPARE(client, ClientRef(0));
        QVERIFY(system.createInputPort(1, "in", {}, &port) < 0);
        QCOMPARE(port, PortRef(0));
        // The failed input port call left 0 here, which would hide whether the next call writes
        // anything.
        port = 99;
        QVERIFY(system.createOutputPort(1, "out", &port) < 0);
        QCOMPARE(port, PortRef(0));
        QVERIFY(system.uniqueID(1, &id) < 0);
        QCOMPARE(id, 0);
        QVERIFY(system.displayName(1, &name) < 0);
        QVERIFY(system.connectSource(1, 2) < 0);
        QVERIFY(system.disconnectSource(1, 2) < 0);
        QVERIFY(system.send(1, 2, EventList{}) < 0);
        QVERIFY(system.disposePort(1) < 0);
        QVERIFY(system.disposeClient(1) < 0);
        QVERIFY(system.sources().empty());
        QVERIFY(system.destinations().empty());
    }

    void installingAndRemovingASystem()
    {
        auto virtualSystem = std::make_shared<VirtualSystem>();
        setCurrentSystem(virtualSystem);
        QCOMPARE(&currentSystem(), static_cast<System*>(virtualSystem.get()));
        QCOMPARE(currentSystemShared(), std::shared_ptr<System>(virtualSystem));

        // Null brings back a system whose calls fail. The VirtualSystem, still held by this test,
        // must show no clients, which proves that the call did not reach it.
        setCurrentSystem(nullptr);
        ClientRef client = 0;
        QVERIFY(currentSystem().createClient("c", {}, &client) < 0);
        QVERIFY(virtualSystem->clients().empty());
    }
};

QTEST_GUILESS_MAIN(TestSystem)
#include "tst_System.moc"
