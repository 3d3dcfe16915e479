#pragma once

#include "PlatformMIDI/EventList.h"
#include "PlatformMIDI/VirtualSystem.h"
#include "VeskerKit/MIDI/DiagnosticLog.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Collects diagnostic lines while it exists, in place of standard error.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Each line without its line feed; a line not ending in one is kept with a marker.
    QStringList lines() const;
    void clear();

private:
    struct State;
    std::shared_ptr<State> state_;
    DiagnosticLog::Sink previous_;
};

// An event list of one packet per word group, as a backend would deliver it.
PlatformMIDI::EventList eventList(std::initializer_list<std::vector<std::uint32_t>> packets);
PlatformMIDI::EventList eventList(const std::vector<std::uint32_t>& words);

// The type-3 word pairs of one system exclusive message, split in chunks of six bytes.
std::vector<std::uint32_t> sysExWords(const std::vector<std::uint8_t>& bytes);
// One type-3 word pair: status (0 complete, 1 start, 2 continue, 3 end), stated count, bytes.
std::vector<std::uint32_t> sysExChunk(unsigned status, unsigned count, std::vector<std::uint8_t> bytes);

// The input port the system made for a client of that name ("<name> Input").
PlatformMIDI::PortRef inputPortNamed(PlatformMIDI::VirtualSystem& system, const std::string& clientName);
