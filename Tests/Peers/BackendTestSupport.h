#pragma once

// What the tests of the real MIDI backends share.

#include "PlatformMIDI/System.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>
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
