/*
 * Checks the behaviour that both MIDI outputs inherit: listing destinations, keeping a choice and
 * describing it in a status text. Each test takes its rows from one shared table and builds the
 * side its row asks for, so the same steps run once on the console output and once on the
 * transport output. A choice is a unique ID that lasts through unplugging, while the endpoint
 * handle behind it can change. Changes in the in-memory system wait on the main queue, so what a
 * side shows stays as it was until the test drains that queue or asks for a refresh.
 */
#include "MIDIOutputTestSupport.h"

#include "VeskerAutomation/MIDI/MIDIOutputManager.h"
#include "VeskerAutomation/MIDI/TransportManager.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerKit/MIDI/MainQueue.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using PlatformMIDI::VirtualSystem;

// Listing, choosing and the status texts, which the console and the transport outputs share;
// each row runs on one of the two.
class TestMIDIOutputSide : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settingsDir_;

    // QFETCH reads the current row, so this helper works just in tests whose data has the
    // transport column. The result is held as the base class, which keeps the tests to what both
    // outputs share.
    std::unique_ptr<MIDIOutputSide> makeSide(const std::shared_ptr<VirtualSystem>& system)
    {
        QFETCH(bool, transport);
        if (transport)
            return std::make_unique<TransportManager>(system);
        return std::make_unique<MIDIOutputManager>(system);
    }

    // The one table behind all the tests here. A test fetches just the columns it needs; the
    // prefix is what its side puts before a destination's name in the status text.
    static void addSideColumns()
    {
        QTest::addColumn<bool>("transport");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("clientName");
        QTest::addColumn<QString>("portName");
        QTest::newRow("console output") << false << "Output: "
                                        << "VeskerAutomation Output"
                                        << "VeskerAutomation Output Port";
        QTest::newRow("transport output") << true << "Transport: "
                                          << "VeskerAutomation Transport"
                                          << "VeskerAutomation Transport Port";
    }

private slots:
    void initTestCase()
    {
        // The transport output reads its device ID from the preferences: not the user's.
        QVERIFY(settingsDir_.isValid());
        // Has to happen before the first transport output is built.
        SavedSettings::useFile(settingsDir_.filePath("preferences.ini"));
    }

    void createsItsClientAndPortAndListsInIndexOrder_data() { addSideColumns(); }
    void createsItsClientAndPortAndListsInIndexOrder()
    {
        QFETCH(QString, clientName);
        QFETCH(QString, portName);
        auto system = std::make_shared<VirtualSystem>();
        const auto desk = system->addDestination(10, "Desk In");
        const auto anonymous = system->addDestination(std::nullopt, std::nullopt);
        // Built after both destinations exist and never refreshed here, so the list below is the
        // one read during construction.
        auto side = makeSide(system);

        QCOMPARE(system->clients().size(), 1u);
        QCOMPARE(QString::fromStdString(system->clients().front().name), clientName);
        QCOMPARE(system->ports().size(), 1u);
        QCOMPARE(QString::fromStdString(system->ports().front().name), portName);
        QVERIFY(!system->ports().front().isInput);

        const std::vector<MIDIDestinationInfo> expected{{10, "Desk In", desk},
                                                        {0, "Unknown MIDI Destination", anonymous}};
        QCOMPARE(side->availableDestinations(), expected);
        QCOMPARE(side->statusText(), QString("Not connected"));
        QVERIFY(!side->connectedDestinationID());
    }

    // The port is connected to a destination when it is chosen, before anything is sent (a
    // patchbay shows it), again when it comes back, and let go when none is chosen.
    void connectsThePortWhenADestinationIsChosen_data() { addSideColumns(); }
    void connectsThePortWhenADestinationIsChosen()
    {
        auto system = std::make_shared<VirtualSystem>();
        const auto other = system->addDestination(5, "Other");
        const auto desk = system->addDestination(10, "Desk In");
        auto side = makeSide(system);
        // The side has created its port by now, and this handle lets the test ask the system what
        // the port is connected to.
        const PlatformMIDI::PortRef port = system->ports().front().ref;
        // Handle 0 stands for no connection.
        QCOMPARE(system->connectedDestination(port), PlatformMIDI::EndpointRef(0));

        side->selectDestination(10);
        QCOMPARE(system->connectedDestination(port), desk);
        side->selectDestination(5);
        QCOMPARE(system->connectedDestination(port), other);
        // The replugged destination has a new handle, so the port has to be connected afresh; the
        // side learns of it when the queue is drained.
        const auto back = system->replugEndpoint(other);
        MainQueue::drain();
        QCOMPARE(system->connectedDestination(port), back);
        side->selectDestination(std::nullopt);
        QCOMPARE(system->connectedDestination(port), PlatformMIDI::EndpointRef(0));
        // Connecting and switching must not send anything to a destination.
        QVERIFY(system->sentTo(desk).empty() && system->sentTo(back).empty());
    }

    void followsTheChosenDestinationThroughUnplugAndReplug_data() { addSideColumns(); }
    void followsTheChosenDestinationThroughUnplugAndReplug()
    {
        QFETCH(QString, prefix);
        auto system = std::make_shared<VirtualSystem>();
        system->addDestination(5, "Other");
        const auto desk = system->addDestination(10, "Desk In");
        auto side = makeSide(system);
        QSignalSpy statusSpy(side.get(), &MIDIOutputSide::statusTextChanged);

        side->selectDestination(10);
        QCOMPARE(side->statusText(), prefix + "Desk In");
        QCOMPARE(side->connectedEndpoint(), desk);

        system->removeEndpoint(desk);
        QCOMPARE(side->availableDestinations().size(), 2u); // nothing before the main queue runs
        MainQueue::drain();
        QCOMPARE(side->availableDestinations().size(), 1u);
        // The choice outlives the unplugging: the ID stays 10 and the text says that the side is
        // waiting, while the endpoint falls back to 0.
        QCOMPARE(side->statusText(), prefix + "reconnecting…");
        QCOMPARE(side->connectedDestinationID(), std::optional<std::int32_t>(10));
        QCOMPARE(side->connectedEndpoint(), PlatformMIDI::EndpointRef(0));

        const auto back = system->addDestination(10, "Desk In");
        MainQueue::drain();
        QCOMPARE(side->statusText(), prefix + "Desk In");
        QCOMPARE(side->connectedEndpoint(), back);

        // A replug gives a new handle under the same unique ID: the choice follows it.
        const auto replugged = system->replugEndpoint(back);
        MainQueue::drain();
        QCOMPARE(side->connectedEndpoint(), replugged);
        // Chosen, lost and found again make three changes. The replug swaps the handle but leaves
        // the text as it was, so it adds none.
        QCOMPARE(statusSpy.count(), 3);
    }

    void choosingAnUnlistedIDKeepsIt_data() { addSideColumns(); }
    void choosingAnUnlistedIDKeepsIt()
    {
        QFETCH(QString, prefix);
        auto system = std::make_shared<VirtualSystem>();
        system->addDestination(10, "Desk In");
        auto side = makeSide(system);
        QSignalSpy idSpy(side.get(), &MIDIOutputSide::connectedDestinationIDChanged);

        side->selectDestination(99);
        // Choosing an ID that isn't listed keeps it without touching the text. The next refresh
        // compares the choice with the list and turns the text to reconnecting.
        QCOMPARE(side->statusText(), QString("Not connected"));
        QCOMPARE(side->connectedDestinationID(), std::optional<std::int32_t>(99));
        side->refreshDestinations();
        QCOMPARE(side->statusText(), prefix + "reconnecting…");

        system->addDestination(99, "Recorder");
        MainQueue::drain();
        QCOMPARE(side->statusText(), prefix + "Recorder");

        // Choosing the same ID again is no change. The spy counts two signals in all: one for 99
        // and one for letting it go.
        side->selectDestination(99);
        side->selectDestination(std::nullopt);
        QCOMPARE(side->statusText(), QString("Not connected"));
        QVERIFY(!side->connectedDestinationID());
        // With nothing chosen there is nothing to wait for, so a refresh must not bring the
        // reconnecting text back.
        side->refreshDestinations();
        QCOMPARE(side->statusText(), QString("Not connected"));
        QCOMPARE(idSpy.count(), 2);
    }

    void aRenamedDestinationIsShownByItsNewName_data() { addSideColumns(); }
    void aRenamedDestinationIsShownByItsNewName()
    {
        QFETCH(QString, prefix);
        auto system = std::make_shared<VirtualSystem>();
        const auto desk = system->addDestination(10, "Desk In");
        auto side = makeSide(system);
        side->selectDestination(10);
        QSignalSpy listSpy(side.get(), &MIDIOutputSide::availableDestinationsChanged);

        system->renameEndpoint(desk, std::nullopt);
        MainQueue::drain();
        QCOMPARE(side->statusText(), prefix + "Unknown MIDI Destination");
        QCOMPARE(listSpy.count(), 1);
        side->refreshDestinations(); // the same list again notifies nobody
        QCOMPARE(listSpy.count(), 1);
    }

    void aNotificationAfterDestructionIsHarmless_data() { addSideColumns(); }
    void aNotificationAfterDestructionIsHarmless()
    {
        auto system = std::make_shared<VirtualSystem>();
        auto side = makeSide(system);
        system->addDestination(1, "A"); // queues a refresh for the side
        // The refresh is still queued when the side goes. Draining afterwards runs it with its
        // target gone, which must neither crash nor bring the client back.
        side.reset();
        MainQueue::drain();
        QVERIFY(system->clients().empty());
    }

    void failedSetupLeavesTheStatusAlone_data() { addSideColumns(); }
    void failedSetupLeavesTheStatusAlone()
    {
        QFETCH(bool, transport);
        auto system = std::make_shared<VirtualSystem>();
        system->addDestination(10, "Desk In");
        // Has to be armed before the side is built, because the output port is created during
        // construction.
        system->failNextCall(PlatformMIDI::CallKind::createOutputPort, PlatformMIDI::StatusCode::internalError);
        LogCapture log;
        auto side = makeSide(system);

        QCOMPARE(side->statusText(), QString("Not connected"));
        // Listing doesn't depend on the port, so the destination is found even though the port
        // could not be created.
        QCOMPARE(side->availableDestinations().size(), 1u);
        // Only the transport output says so.
        const QStringList expected =
            transport
                ? QStringList{"[TransportManager] Creating the output port FAILED: an internal error of the MIDI layer"}
                : QStringList{};
        QCOMPARE(log.lines(), expected);
    }
};

QTEST_GUILESS_MAIN(TestMIDIOutputSide)
#include "tst_MIDIOutputSide.moc"
