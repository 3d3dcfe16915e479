/*
 * Completes each line with its line feed, then passes it under one mutex to the installed sink or,
 * without one, to standard error.
 */
#include "VeskerKit/MIDI/DiagnosticLog.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace {

std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

DiagnosticLog::Sink& sinkSlot()
{
    static DiagnosticLog::Sink sink;
    return sink;
}

} // namespace

void DiagnosticLog::write(std::string_view line)
{
    std::string text;
    text.reserve(line.size() + 1);
    text.append(line);
    text.push_back('\n');

    // Held while the sink runs, and not recursive: a sink must not call write() or setSink()
    // itself.
    std::lock_guard lock(sinkMutex());
    if (const Sink& sink = sinkSlot()) {
        sink(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

void DiagnosticLog::write(const QString& line)
{
    // Named so that the bytes outlive the view passed on.
    const QByteArray utf8 = line.toUtf8();
    write(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

DiagnosticLog::Sink DiagnosticLog::setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    Sink previous = std::move(sinkSlot());
    sinkSlot() = std::move(sink);
    return previous;
}
