#pragma once

// Client names no other test, run or developer on a shared JACK server takes.

#include <QString>

#include <atomic>
#include <unistd.h>

namespace JackNames {

inline QString unique(const char* what)
{
    static std::atomic<int> counter{0};
    return QString("vesker-%1-%2-%3").arg(what).arg(getpid()).arg(++counter);
}

} // namespace JackNames
