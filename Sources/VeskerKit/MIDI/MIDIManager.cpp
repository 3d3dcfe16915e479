/*
 * Filters incoming MIDI words down to Control Changes and passes their two data values to the
 * console model through the main queue. The filter runs on the delivering thread, which touches
 * the model only by way of the queue. An atomic switch adds a log line there, written before the
 * task is queued.
 */
#include "VeskerKit/MIDI/MIDIManager.h"

#include "VeskerKit/MIDI/DiagnosticLog.h"
#include "VeskerKit/MIDI/MainQueue.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <charconv>

std::atomic<bool> MIDIManager::logIncomingCC{false};

namespace {

void logControlChange(std::int64_t cc, std::int64_t value)
{
    // Longest line is 11 + 20 + 7 + 20 = 58 characters, so 64 hold any two 64-bit values.
    char line[64] = "[CC IN] cc=";
    char* out = line + 11;
    out = std::to_chars(out, line + sizeof line, cc).ptr;
    static constexpr char valueLabel[] = " value=";
    for (const char* p = valueLabel; *p; ++p)
        *out++ = *p;
    out = std::to_chars(out, line + sizeof line, value).ptr;
    DiagnosticLog::write(std::string_view(line, std::size_t(out - line)));
}

} // namespace

MIDIManager::MIDIManager(ConsoleModel* consoleModel, const QString& clientName,
                         std::shared_ptr<PlatformMIDI::System> system, QObject* parent)
    : QObject(parent)
    , consoleModel_(consoleModel)
{
    // Captures a copy of the guarded pointer, not this, so a queued task is dropped once the model
    // is gone.
    auto onWord = [model = consoleModel_](std::uint8_t messageType, std::uint8_t status, std::int64_t data1,
                                          std::int64_t data2) {
        // The mask removes the channel nibble: 0xB5 passes as 0xB0.
        if (messageType != 2 || (status & 0xF0) != 0xB0)
            return;
        if (logIncomingCC.load(std::memory_order_relaxed))
            logControlChange(data1, data2);
        MainQueue::post(model, [data1, data2](ConsoleModel& console) { console.handle(data1, data2); });
    };
    connection_ = std::make_unique<MIDIInputConnection>(clientName, std::move(onWord), std::move(system));
}

// The connection goes first: its port stops delivering before anything else is taken down.
MIDIManager::~MIDIManager()
{
    connection_.reset();
}
