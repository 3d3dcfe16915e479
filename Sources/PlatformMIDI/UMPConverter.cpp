#include "PlatformMIDI/UMPConverter.h"

#include <algorithm>

namespace PlatformMIDI {

namespace {

constexpr std::uint32_t messageWord(std::uint32_t type, std::uint8_t status, std::uint8_t data1, std::uint8_t data2)
{
    return (type << 28) | (std::uint32_t(status) << 16) | (std::uint32_t(data1) << 8) | data2;
}

constexpr std::uint8_t byteAt(std::uint32_t word, int shift)
{
    return std::uint8_t((word >> shift) & 0x7F);
}

// Words per message by UMP message type, so that unknown types are stepped over whole and their
// later words are never read as messages.
constexpr std::size_t wordsOfType(std::uint32_t type)
{
    constexpr std::size_t sizes[16] = {1, 1, 1, 2, 2, 4, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4};
    return sizes[type & 0xF];
}

// What the words of one stream have left open: a SysEx whose start has gone out without its end.
struct SysExOutput {
    bool open = false;

    void close(std::vector<std::uint8_t>& out)
    {
        if (open)
            out.push_back(0xF7);
        open = false;
    }
};

void appendSysExChunk(std::uint32_t word0, std::uint32_t word1, SysExOutput& sysEx, std::vector<std::uint8_t>& out)
{
    const std::uint32_t status = (word0 >> 20) & 0xF;
    if (status > 3)
        return;
    const bool starts = status == 0 || status == 1;
    // A continuation or end with no start before it would be stray data bytes on the wire, which
    // a receiver takes for running-status data.
    if (!starts && !sysEx.open)
        return;
    if (starts)
        sysEx.close(out);
    const std::size_t count = std::min<std::size_t>((word0 >> 16) & 0xF, 6);
    const std::uint8_t bytes[6] = {byteAt(word0, 8),  byteAt(word0, 0), byteAt(word1, 24),
                                   byteAt(word1, 16), byteAt(word1, 8), byteAt(word1, 0)};
    if (starts)
        out.push_back(0xF0);
    out.insert(out.end(), bytes, bytes + count);
    sysEx.open = status == 1 || status == 2;
    if (status == 0 || status == 3)
        out.push_back(0xF7);
}

void appendBytes(const std::uint32_t* words, std::size_t count, SysExOutput& sysEx, std::vector<std::uint8_t>& out)
{
    std::size_t i = 0;
    while (i < count) {
        const std::uint32_t word = words[i];
        const std::uint32_t type = word >> 28;
        const std::size_t size = wordsOfType(type);
        if (size > count - i)
            break; // the message's last words are missing
        const auto status = std::uint8_t(word >> 16);
        const int needed = dataByteCount(status);
        const bool valid = (type == 1 && status >= 0xF0 && needed >= 0) || (type == 2 && status < 0xF0 && needed > 0);
        if (valid) {
            // Real time may stand inside a SysEx on the wire; any other message would be taken
            // into it, so the SysEx ends before it and its remaining chunks are dropped.
            if (status < 0xF8)
                sysEx.close(out);
            out.push_back(status);
            if (needed >= 1)
                out.push_back(byteAt(word, 8));
            if (needed == 2)
                out.push_back(byteAt(word, 0));
        } else if (type == 3) {
            appendSysExChunk(word, words[i + 1], sysEx, out);
        }
        i += size;
    }
}

} // namespace

int dataByteCount(std::uint8_t status)
{
    if (status < 0x80)
        return -1;
    if (status < 0xF0) {
        const std::uint8_t kind = status & 0xF0;
        return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
    }
    switch (status) {
    case 0xF1:
    case 0xF3:
        return 1;
    case 0xF2:
        return 2;
    case 0xF6:
    case 0xF8:
    case 0xFA:
    case 0xFB:
    case 0xFC:
    case 0xFE:
    case 0xFF:
        return 0;
    default: // F0 and F7 frame SysEx; F4, F5, F9 and FD are undefined
        return -1;
    }
}

void BytesToUMP::reset()
{
    *this = BytesToUMP();
}

void BytesToUMP::feed(const std::uint8_t* bytes, std::size_t count, EventList& out, std::uint64_t timeStamp)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t byte = bytes[i];

        // Real time may interrupt anything and changes no state.
        if (byte >= 0xF8) {
            if (dataByteCount(byte) == 0)
                out.appendWord(messageWord(1, byte, 0, 0), timeStamp);
            continue;
        }

        if (byte & 0x80) {
            // Any status ends a SysEx in progress; F7 is the regular end.
            if (inSysEx_) {
                emitSysExChunk(true, out, timeStamp);
                inSysEx_ = false;
            }
            pendingStatus_ = 0;
            dataCount_ = 0;
            if (byte < 0xF0) {
                runningStatus_ = pendingStatus_ = byte;
                continue;
            }
            // System common (a stray F7 included) cancels running status.
            runningStatus_ = 0;
            if (byte == 0xF0) {
                inSysEx_ = true;
                sysExStarted_ = false;
                sysExChunkCount_ = 0;
                continue;
            }
            const int needed = dataByteCount(byte);
            if (needed == 0)
                out.appendWord(messageWord(1, byte, 0, 0), timeStamp);
            else if (needed > 0)
                pendingStatus_ = byte;
            continue;
        }

        if (inSysEx_) {
            // A full chunk goes out only once more data follows, so that the last chunk can be
            // marked as the end.
            if (sysExChunkCount_ == sizeof sysExChunk_)
                emitSysExChunk(false, out, timeStamp);
            sysExChunk_[sysExChunkCount_++] = byte;
            continue;
        }

        if (pendingStatus_ == 0)
            pendingStatus_ = runningStatus_;
        if (pendingStatus_ == 0)
            continue; // stray data byte
        data_[dataCount_++] = byte;
        if (int(dataCount_) < dataByteCount(pendingStatus_))
            continue;
        const std::uint32_t type = pendingStatus_ < 0xF0 ? 2 : 1;
        out.appendWord(messageWord(type, pendingStatus_, data_[0], dataCount_ > 1 ? data_[1] : 0), timeStamp);
        dataCount_ = 0;
        pendingStatus_ = runningStatus_;
    }
}

void BytesToUMP::emitSysExChunk(bool final, EventList& out, std::uint64_t timeStamp)
{
    const std::uint32_t status = final ? (sysExStarted_ ? 3 : 0) : (sysExStarted_ ? 2 : 1);
    std::uint8_t b[6] = {0, 0, 0, 0, 0, 0};
    std::copy(sysExChunk_, sysExChunk_ + sysExChunkCount_, b);
    const std::uint32_t words[2] = {
        (3u << 28) | (status << 20) | (std::uint32_t(sysExChunkCount_) << 16) | (std::uint32_t(b[0]) << 8) | b[1],
        (std::uint32_t(b[2]) << 24) | (std::uint32_t(b[3]) << 16) | (std::uint32_t(b[4]) << 8) | b[5],
    };
    out.appendMessage(words, 2, timeStamp);
    sysExStarted_ = !final;
    sysExChunkCount_ = 0;
}

void umpToBytes(const std::uint32_t* words, std::size_t count, std::vector<std::uint8_t>& out)
{
    SysExOutput sysEx;
    appendBytes(words, count, sysEx, out);
}

void umpToBytes(const EventList& events, std::vector<std::uint8_t>& out)
{
    // A long SysEx spans packets: one stream across them.
    SysExOutput sysEx;
    for (const EventPacket& packet : events.packets)
        appendBytes(packet.words.data(), packet.readableWordCount(), sysEx, out);
}

} // namespace PlatformMIDI
