/*
 * Drives MIDIManager from end to end: words injected into a virtual MIDI system pass through the
 * manager's connection, and Control Changes end up as a message count and fader values in a
 * ConsoleModel. The receive call queues the model update on MainQueue, so a test injects, then
 * drains, then reads the model. The queue and the trace flag outlive a single test and are
 * therefore reset around each one.
 */
#include "MIDITestSupport.h"

#include "PlatformMIDI/VirtualSystem.h"
#include "VeskerKit/MIDI/MIDIManager.h"
#include "VeskerKit/MIDI/MainQueue.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <QTest>

#include <memory>

using PlatformMIDI::EndpointRef;
using PlatformMIDI::VirtualSystem;
using Words = std::vector<std::uint32_t>;

namespace {

// Members are destroyed in reverse order, so the manager goes before the model whose raw pointer
// it was given.
struct Rig {
    std::shared_ptr<VirtualSystem> system;
    ConsoleModel model;
    std::unique_ptr<MIDIManager> manager;
    EndpointRef console = 0;

    explicit Rig(VirtualSystem::Delivery delivery = VirtualSystem::Delivery::synchronous)
        : system(std::make_shared<VirtualSystem>(delivery))
    {
        // The source must exist before it is selected. It is selected by its ID, 5, while inject()
        // takes the returned endpoint reference.
        console = system->addSource(5, std::string("Console"));
        manager = std::make_unique<MIDIManager>(&model, QStringLiteral("VeskerAutomation"), system);
        manager->connection()->selectSource(5);
    }
};

} // namespace

class TestMIDIManager : public QObject {
    Q_OBJECT

private slots:
    void init() { MainQueue::drain(); }
    // Runs even when a failed check leaves a test early, so tracing cannot leak into the next one.
    void cleanup() { MIDIManager::logIncomingCC = false; }

    void controlChangeReachesTheModelOnTheMainQueue()
    {
        Rig rig;
        QCOMPARE(rig.manager->connection()->statusText(), QStringLiteral("Connected: Console"));
        rig.system->inject(rig.console, eventList(Words{0x20B00740}));
        QCOMPARE(rig.model.messageCount(), qint64(0)); // not on the receive thread's call
        MainQueue::drain();
        QCOMPARE(rig.model.messageCount(), qint64(1));
        // Controller 7 is index 7 in inputs() but appears as 8 in the text, which counts from 1.
        // The value 0x40 is 64.
        QCOMPARE(rig.model.lastMessage(), QStringLiteral("CC7 -> 8 fader = 64"));
        QCOMPARE(rig.model.inputs()[7]->faderValue(), qint64(64));
    }

    void onlyControlChangesCount_data()
    {
        QTest::addColumn<Words>("words");
        QTest::addColumn<qint64>("handled");
        QTest::newRow("note on") << Words{0x90403C7F} << qint64(0);
        QTest::newRow("quarter frame") << Words{0x10F12300} << qint64(0);
        QTest::newRow("sysex") << Words{0x30030102, 0x03000000} << qint64(0);
        // Channel 15, then group 15, then controller 127 on channel 1: neither channel nor group
        // filters a Control Change.
        QTest::newRow("any channel and group") << Words{0x20BF0740, 0x2FB00740, 0x20B17F00} << qint64(3);
        QTest::newRow("mixed") << Words{0x90403C7F, 0x20B00740, 0x20E00000, 0x20B00841} << qint64(2);
    }
    void onlyControlChangesCount()
    {
        QFETCH(Words, words);
        QFETCH(qint64, handled);
        Rig rig;
        rig.system->inject(rig.console, eventList(words));
        MainQueue::drain();
        QCOMPARE(rig.model.messageCount(), handled);
    }

    void arrivalOrderIsKept()
    {
        Rig rig;
        // Two messages in one list, then one in a second list: the last value, 0x30, must win both
        // within a list and across lists.
        rig.system->inject(rig.console, eventList(Words{0x20B00710, 0x20B00720}));
        rig.system->inject(rig.console, eventList(Words{0x20B00730}));
        MainQueue::drain();
        QCOMPARE(rig.model.inputs()[7]->faderValue(), qint64(0x30));
        QCOMPARE(rig.model.messageCount(), qint64(3));
    }

    void incomingTrace()
    {
        Rig rig;
        LogCapture log;
        rig.system->inject(rig.console, eventList(Words{0x20B00740}));
        QVERIFY(log.lines().isEmpty());

        MIDIManager::logIncomingCC = true;
        rig.system->inject(rig.console, eventList(Words{0x20B00740, 0x90403C7F, 0x20B27F00}));
        QCOMPARE(log.lines(), (QStringList{"[CC IN] cc=7 value=64", "[CC IN] cc=127 value=0"}));
        QCOMPARE(rig.model.messageCount(), qint64(0)); // written before the task is queued
        MainQueue::drain();
        // Three, not two: the message sent while tracing was off is still in the queue.
        QCOMPARE(rig.model.messageCount(), qint64(3));
    }

    void threadedDelivery()
    {
        Rig rig(VirtualSystem::Delivery::threaded);
        for (int i = 0; i < 1000; ++i)
            rig.system->inject(rig.console, eventList(Words{0x20B00700u | std::uint32_t(i & 0x7F)}));
        // Without this wait the drain could run before the delivery thread has queued everything,
        // and the count would fall short.
        rig.system->waitUntilDelivered();
        MainQueue::drain();
        QCOMPARE(rig.model.messageCount(), qint64(1000));
        // Values wrap at 128, so the last one is 999 - 7 * 128 = 103.
        QCOMPARE(rig.model.inputs()[7]->faderValue(), qint64(999 & 0x7F));
    }

    void modelGoneBeforeTheQueueRuns()
    {
        // Built by hand because Rig ties the model's lifetime to the manager's, and here the model
        // must die first.
        auto system = std::make_shared<VirtualSystem>();
        const EndpointRef console = system->addSource(5, std::string("Console"));
        auto model = std::make_unique<ConsoleModel>();
        MIDIManager manager(model.get(), QStringLiteral("VeskerAutomation"), system);
        manager.connection()->selectSource(5);
        system->inject(console, eventList(Words{0x20B00740}));
        model.reset();
        MainQueue::drain(); // the queued Control Change finds no model and does nothing
        // The connection counts the packet list even though no model is left to update.
        QCOMPARE(manager.connection()->rawPacketListCount(), qint64(1));
    }
};

QTEST_GUILESS_MAIN(TestMIDIManager)
#include "tst_MIDIManager.moc"
