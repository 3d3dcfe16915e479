#pragma once

// What the tests of the real MIDI backends share.

#include "PlatformMIDI/System.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace BackendTestSupport {

// Spins the event loop until `condition` holds or the time is up; runs `each` every turn (tests
// drain the main queue there).
inline bool waitUntil(const std::function<bool()>& condition, int milliseconds = 5000,
                      const std::function<void()>& each = {})
{
    QDeadlineTimer deadline(milliseconds);
    for (;;) {
        if (each)
            each();
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// What an input port received, word by word with the source of each, from the receive thread.
struct Inbox {
    std::mutex mutex;
    std::vector<std::uint32_t> words;
    std::vector<PlatformMIDI::EndpointRef> sources;

    PlatformMIDI::System::ReceiveCallback callback()
    {
        return [this](const PlatformMIDI::EventList& events, PlatformMIDI::EndpointRef source) {
            std::lock_guard lock(mutex);
            for (std::uint32_t word : events.allWords()) {
                words.push_back(word);
                sources.push_back(source);
            }
        };
    }
    std::size_t count()
    {
        std::lock_guard lock(mutex);
        return words.size();
    }
    std::vector<std::uint32_t> takeWords()
    {
        std::lock_guard lock(mutex);
        sources.clear();
        return std::exchange(words, {});
    }
};

// Client, one input port and one output port of the layer, with a count of setup changes.
struct LayerClient {
    PlatformMIDI::ClientRef client = 0;
    PlatformMIDI::PortRef input = 0;
    PlatformMIDI::PortRef output = 0;
    std::shared_ptr<std::atomic<int>> setupChanges = std::make_shared<std::atomic<int>>(0);
    Inbox inbox;

    // What the input port receives goes to `onReceive`, or else to `inbox`.
    bool open(PlatformMIDI::System& system, const std::string& name,
              PlatformMIDI::System::ReceiveCallback onReceive = {})
    {
        namespace StatusCode = PlatformMIDI::StatusCode;
        auto counter = setupChanges;
        return system.createClient(
                   name, [counter] { ++*counter; }, &client)
                   == StatusCode::noError
               && system.createInputPort(client, name + " Input", onReceive ? onReceive : inbox.callback(), &input)
                      == StatusCode::noError
               && system.createOutputPort(client, name + " Output Port", &output) == StatusCode::noError;
    }
};

inline std::optional<PlatformMIDI::EndpointRef> findByName(PlatformMIDI::System& system,
                                                           const std::vector<PlatformMIDI::EndpointRef>& endpoints,
                                                           const std::string& name)
{
    for (PlatformMIDI::EndpointRef endpoint : endpoints) {
        std::string display;
        if (system.displayName(endpoint, &display) == PlatformMIDI::StatusCode::noError && display == name)
            return endpoint;
    }
    return std::nullopt;
}

} // namespace BackendTestSupport
