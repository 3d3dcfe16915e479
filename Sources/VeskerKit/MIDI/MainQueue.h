#pragma once

#include <QPointer>

#include <cstddef>
#include <functional>
#include <utility>

// The main thread's task queue. Any thread may post; tasks run on the main (GUI) thread in the
// order they were posted. A burst of posts costs one wake-up of the event loop, not one event
// per task, so a MIDI state dump does not flood Qt's event queue.
class MainQueue {
public:
    using Task = std::function<void()>;

    // Thread-safe. Needs a QCoreApplication; the task runs the next time the main thread's event
    // loop turns, or at the next drain().
    static void post(Task task);

    // Thread-safe. Queues the task behind the others without waking the event loop for it: it
    // runs with the next post() that does, or at the next drain(). For bookkeeping that nobody
    // waits for, so that it costs no wake-up of its own.
    static void postQuietly(Task task);
    template <typename Receiver, typename Function>
    static void postQuietly(QPointer<Receiver> receiver, Function task)
    {
        postQuietly(Task([receiver = std::move(receiver), task = std::move(task)] {
            if (receiver)
                task(*receiver);
        }));
    }

    // Thread-safe: `task` runs with the receiver on the main thread, or not at all when the
    // receiver is gone by then. This is how a MIDI thread reaches a QObject: the guard is
    // copied here and tested there, and receivers are destroyed on the main thread only, so
    // none can go between the test and the call.
    template <typename Receiver, typename Function>
    static void post(QPointer<Receiver> receiver, Function task)
    {
        post(Task([receiver = std::move(receiver), task = std::move(task)] {
            if (receiver)
                task(*receiver);
        }));
    }

    // Main thread only: runs every task queued so far, and those they queue in turn, until the
    // queue is empty. Tests use it in place of an event loop turn. Returns the number of tasks run.
    static std::size_t drain();

    // Tasks waiting to run.
    static std::size_t pendingCount();
};
