#pragma once

#include "PlatformMIDI/EventList.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace PlatformMIDI {

// Turns a MIDI 1.0 byte stream into Universal MIDI Packet words (group 0):
// channel voice -> type 2, system common and real time -> type 1, SysEx -> type 3 in chunks of
// up to six data bytes (status 0 complete, 1 start, 2 continue, 3 end).
// Keeps running status across calls; system common (F1-F7) cancels it. Real-time bytes (F8-FF)
// may come anywhere, also inside SysEx or between a status and its data, and do not break
// either. Any status but real time ends a SysEx in progress: what was collected goes out as its
// end (or as a complete message). Undefined statuses (F4, F5, F9, FD), an F7 outside SysEx,
// unfinished messages cut off by a new status and stray data bytes are dropped.
class BytesToUMP {
public:
    // Appends the words of every message that the bytes complete.
    void feed(const std::uint8_t* bytes, std::size_t count, EventList& out, std::uint64_t timeStamp = 0);
    void reset();

private:
    void emitSysExChunk(bool final, EventList& out, std::uint64_t timeStamp);

    std::uint8_t runningStatus_ = 0; // last channel voice status, 0 when none
    std::uint8_t pendingStatus_ = 0; // status of the message being collected, 0 when none
    std::uint8_t data_[2] = {0, 0};
    std::size_t dataCount_ = 0;
    bool inSysEx_ = false;
    bool sysExStarted_ = false; // a start chunk has gone out for the current SysEx
    std::uint8_t sysExChunk_[6] = {0, 0, 0, 0, 0, 0};
    std::size_t sysExChunkCount_ = 0;
};

// Turns UMP words back into MIDI 1.0 bytes for sending. Type 1 and type 2 give their 1 to 3
// bytes; type 3 SysEx chunks give F0 at a start or complete chunk, the data bytes, and F7 at an
// end or complete chunk (at most six bytes, whatever the count says). Data bytes keep their low
// seven bits, so a malformed word cannot put a status byte on the wire. Words of other types
// are stepped over whole (by the size of their type); a message cut short at the end of the
// words, a type 1 or 2 word with a status of the wrong kind and SysEx status 4 to 15 are
// skipped. Real-time messages between the chunks of a SysEx stand inside it; any other message
// there ends it (F7 first) and its later chunks are dropped, as are continue and end chunks
// without a start. Appends to `out`.
void umpToBytes(const std::uint32_t* words, std::size_t count, std::vector<std::uint8_t>& out);
void umpToBytes(const EventList& events, std::vector<std::uint8_t>& out);

// The number of data bytes a channel voice or system common status takes (0, 1 or 2),
// or -1 for a status that is not a complete message by itself (F0, F7, undefined F4/F5/F9/FD).
int dataByteCount(std::uint8_t status);

} // namespace PlatformMIDI
