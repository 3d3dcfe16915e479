/*
 * Checks that tasks handed to MainQueue run on the main thread, in order, and with a single
 * wake-up for a burst. The tests let the Qt event loop deliver the tasks or call drain()
 * themselves, then compare what the tasks wrote into locals captured by reference. Those locals
 * die with the test, so the queue has to be empty before a test returns. The queue is static and
 * shared, so a task left behind would run during a later test.
 */
#include "VeskerKit/MIDI/MainQueue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

class TestMainQueue : public QObject {
    Q_OBJECT

private slots:
    void runsOnTheMainThreadInPostingOrder()
    {
        const int producers = 4;
        const int perProducer = 20000;
        // One list per producer, because order is promised within a producer and not between two
        // of them. The tasks append on the main thread, so the lists need no lock.
        std::vector<std::vector<int>> seen(producers);
        // Atomic because a task that did run on another thread would write this while the main
        // thread may read it.
        std::atomic<bool> offMainThread{false};
        QThread* mainThread = QThread::currentThread();

        std::vector<std::thread> threads;
        for (int p = 0; p < producers; ++p) {
            // The index is copied because the loop variable moves on; the rest is captured by
            // reference and outlives the threads.
            threads.emplace_back([&, p] {
                for (int i = 0; i < perProducer; ++i)
                    MainQueue::post([&, p, i] {
                        if (QThread::currentThread() != mainThread)
                            offMainThread = true;
                        seen[p].push_back(i);
                    });
            });
        }
        // Joining first means nothing more can be posted, so a pending count of zero below is
        // final and not a gap between two posts.
        for (auto& t : threads)
            t.join();

        // The macro keeps processing events while it waits, and that is what lets the queued tasks
        // run.
        QTRY_COMPARE(MainQueue::pendingCount(), std::size_t(0));
        QVERIFY(!offMainThread);
        for (int p = 0; p < producers; ++p) {
            QCOMPARE(int(seen[p].size()), perProducer);
            for (int i = 0; i < perProducer; ++i)
                QCOMPARE(seen[p][i], i);
        }
    }

    void tasksPostedWhileRunningRunAfterTheCurrentOnes()
    {
        std::vector<int> order;
        MainQueue::post([&] {
            order.push_back(1);
            MainQueue::post([&] { order.push_back(3); });
        });
        MainQueue::post([&] { order.push_back(2); });
        // Three, not two: drain() also runs the task that the first one posts meanwhile. That task
        // joins the end of the queue, behind the one that pushes 2.
        QCOMPARE(MainQueue::drain(), std::size_t(3));
        QCOMPARE(order, (std::vector<int>{1, 2, 3}));
    }

    void aNestedEventLoopKeepsThePostingOrder()
    {
        // A task that opens a modal dialog spins an event loop; the tasks behind it run there,
        // before the ones it posts, and MIDI keeps flowing while the dialog is open.
        std::vector<char> order;
        MainQueue::post([&] {
            order.push_back('A');
            MainQueue::post([&] { order.push_back('C'); });
            QEventLoop loop;
            MainQueue::post([&] { loop.quit(); });
            // Returns only when the quit task has run, so the queue has to deliver while its own
            // first task is still on the stack. The nested loop runs B, then C, then quit.
            loop.exec();
        });
        MainQueue::post([&] { order.push_back('B'); });
        QTRY_COMPARE(order.size(), std::size_t(3));
        QCOMPARE(order, (std::vector<char>{'A', 'B', 'C'}));
        QCOMPARE(MainQueue::pendingCount(), std::size_t(0));
    }

    void aBurstPostsOneWakeUp()
    {
        // Counts the events the queue posts to wake the event loop: one for the whole burst,
        // not one per task (a single processEvents would deliver either way).
        struct WakeUps : QObject {
            int count = 0;
            // Installed on the application object, so it sees events for other objects too; the
            // type range limits the count to custom events. Returning false lets the event go on
            // to its receiver.
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() >= QEvent::User && event->type() <= QEvent::MaxUser)
                    ++count;
                return false;
            }
        } wakeUps;
        // Delivers whatever is already waiting, so that an old wake-up is not counted below.
        QCoreApplication::processEvents();
        QCoreApplication::instance()->installEventFilter(&wakeUps);
        int ran = 0;
        for (int i = 0; i < 1000; ++i)
            MainQueue::post([&] { ++ran; });
        QCoreApplication::processEvents();
        QCoreApplication::instance()->removeEventFilter(&wakeUps);
        QCOMPARE(ran, 1000);
        QCOMPARE(wakeUps.count, 1);
    }

    void aQuietTaskWaitsForTheNextWakeUp()
    {
        QCoreApplication::processEvents();
        std::vector<int> order;
        // Queued without waking the event loop, so processing events leaves it pending.
        MainQueue::postQuietly([&] { order.push_back(1); });
        QCoreApplication::processEvents();
        QVERIFY(order.empty());
        QCOMPARE(MainQueue::pendingCount(), std::size_t(1));
        // The wake-up of this ordinary post runs both tasks, the older quiet one first.
        MainQueue::post([&] { order.push_back(2); });
        QCoreApplication::processEvents();
        QCOMPARE(order, (std::vector<int>{1, 2}));

        MainQueue::postQuietly([&] { order.push_back(3); });
        // drain() needs no wake-up and takes quiet tasks too.
        QCOMPARE(MainQueue::drain(), std::size_t(1));
        QCOMPARE(order, (std::vector<int>{1, 2, 3}));
    }

    // A task for a receiver runs with it while it exists, and not at all once it is gone.
    void aTaskForAGoneReceiverDoesNotRun()
    {
        auto* kept = new QObject;
        auto* gone = new QObject;
        std::vector<QObject*> ran;
        // The thread is joined before the deletion, so both tasks are queued while both receivers
        // still exist. The check for a live receiver therefore has to happen when the task runs,
        // not when it is posted.
        std::thread([&] {
            MainQueue::post(QPointer<QObject>(kept), [&](QObject& receiver) { ran.push_back(&receiver); });
            MainQueue::post(QPointer<QObject>(gone), [&](QObject& receiver) { ran.push_back(&receiver); });
        }).join();
        delete gone;
        MainQueue::drain();
        QCOMPARE(ran, std::vector<QObject*>{kept});
        delete kept;
    }
};

QTEST_GUILESS_MAIN(TestMainQueue)
#include "tst_MainQueue.moc"
