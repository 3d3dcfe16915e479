#include "VeskerKit/MIDI/MainQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <deque>
#include <mutex>

namespace {

const QEvent::Type wakeEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

class MainQueueState;

// Lives on the main thread and runs the queue when the wake-up event arrives.
class Waker final : public QObject {
public:
    explicit Waker(MainQueueState* state) : state_(state) {}
    bool event(QEvent* e) override;

private:
    MainQueueState* state_;
};

class MainQueueState {
public:
    void post(MainQueue::Task task, bool wakeForIt)
    {
        bool wake = false;
        {
            std::lock_guard lock(mutex_);
            pending_.push_back(std::move(task));
            if (wakeForIt && !wakePosted_) {
                wakePosted_ = true;
                wake = true;
            }
        }
        if (wake)
            postWake();
    }

    // Takes one task at a time, so that a task which spins a nested event loop (a modal dialog)
    // lets the tasks behind it run there in their order, before the ones it posts itself.
    std::size_t drain()
    {
        std::size_t ran = 0;
        for (;;) {
            MainQueue::Task task;
            {
                std::lock_guard lock(mutex_);
                if (pending_.empty())
                    return ran;
                task = std::move(pending_.front());
                pending_.pop_front();
            }
            task();
            ++ran;
        }
    }

    // The wake-up event has arrived: a post from now on needs a new one.
    void wakeDelivered()
    {
        std::lock_guard lock(mutex_);
        wakePosted_ = false;
    }

    std::size_t pendingCount()
    {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

private:
    void postWake()
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) {
            // Nothing to wake yet: the next post tries again, or a drain() runs the tasks.
            std::lock_guard lock(mutex_);
            wakePosted_ = false;
            return;
        }
        // Kept for the whole run, like the queue itself.
        std::call_once(wakerOnce_, [&] {
            waker_ = new Waker(this);
            waker_->moveToThread(app->thread());
        });
        QCoreApplication::postEvent(waker_, new QEvent(wakeEventType));
    }

    std::mutex mutex_;
    std::deque<MainQueue::Task> pending_;
    bool wakePosted_ = false;
    std::once_flag wakerOnce_;
    Waker* waker_ = nullptr;
};

MainQueueState& state()
{
    static MainQueueState instance;
    return instance;
}

bool Waker::event(QEvent* e)
{
    if (e->type() != wakeEventType)
        return QObject::event(e);
    state_->wakeDelivered();
    state_->drain();
    return true;
}

} // namespace

void MainQueue::post(Task task)
{
    state().post(std::move(task), true);
}

void MainQueue::postQuietly(Task task)
{
    state().post(std::move(task), false);
}

std::size_t MainQueue::drain()
{
    return state().drain();
}

std::size_t MainQueue::pendingCount()
{
    return state().pendingCount();
}
