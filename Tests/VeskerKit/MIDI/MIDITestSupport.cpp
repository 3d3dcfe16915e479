#include "MIDITestSupport.h"

#include <mutex>

struct LogCapture::State {
    std::mutex mutex;
    QStringList lines;
};

LogCapture::LogCapture() : state_(std::make_shared<State>())
{
    previous_ = DiagnosticLog::setSink([state = state_](std::string_view text) {
        QString line = QString::fromUtf8(text.data(), qsizetype(text.size()));
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        else
            line += QStringLiteral("<no line feed>");
        std::lock_guard lock(state->mutex);
        state->lines.append(line);
    });
}

LogCapture::~LogCapture()
{
    DiagnosticLog::setSink(std::move(previous_));
}

QStringList LogCapture::lines() const
{
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

void LogCapture::clear()
{
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

PlatformMIDI::EventList eventList(std::initializer_list<std::vector<std::uint32_t>> packets)
{
    PlatformMIDI::EventList list;
    for (const std::vector<std::uint32_t>& words : packets) {
        PlatformMIDI::EventPacket& packet = list.packets.emplace_back();
        for (std::uint32_t word : words)
            packet.words[packet.wordCount++] = word;
    }
    return list;
}

PlatformMIDI::EventList eventList(const std::vector<std::uint32_t>& words)
{
    PlatformMIDI::EventList list;
    for (std::size_t i = 0; i < words.size(); i += PlatformMIDI::EventPacket::maxWords) {
        PlatformMIDI::EventPacket& packet = list.packets.emplace_back();
        for (std::size_t j = i; j < words.size() && packet.wordCount < PlatformMIDI::EventPacket::maxWords; ++j)
            packet.words[packet.wordCount++] = words[j];
    }
    return list;
}

std::vector<std::uint32_t> sysExChunk(unsigned status, unsigned count, std::vector<std::uint8_t> bytes)
{
    bytes.resize(6, 0);
    const std::uint32_t word0 = 0x30000000u | (status & 0xF) << 20 | (count & 0xF) << 16 | std::uint32_t(bytes[0]) << 8
                                | bytes[1];
    const std::uint32_t word1 = std::uint32_t(bytes[2]) << 24 | std::uint32_t(bytes[3]) << 16
                                | std::uint32_t(bytes[4]) << 8 | bytes[5];
    return {word0, word1};
}

std::vector<std::uint32_t> sysExWords(const std::vector<std::uint8_t>& bytes)
{
    std::vector<std::uint32_t> words;
    if (bytes.size() <= 6) {
        return sysExChunk(0, unsigned(bytes.size()), bytes);
    }
    for (std::size_t at = 0; at < bytes.size(); at += 6) {
        const std::size_t count = std::min<std::size_t>(6, bytes.size() - at);
        const unsigned status = at == 0 ? 1 : (at + count == bytes.size() ? 3 : 2);
        const auto chunk = sysExChunk(status, unsigned(count),
                                      std::vector<std::uint8_t>(bytes.begin() + std::ptrdiff_t(at),
                                                                bytes.begin() + std::ptrdiff_t(at + count)));
        words.insert(words.end(), chunk.begin(), chunk.end());
    }
    return words;
}

PlatformMIDI::PortRef inputPortNamed(PlatformMIDI::VirtualSystem& system, const std::string& clientName)
{
    for (const auto& port : system.ports()) {
        if (port.isInput && port.name == clientName + " Input")
            return port.ref;
    }
    return 0;
}
