// Sequencer events from any client become MIDI bytes the converter takes; and every message cut
// from a byte stream that becomes an event gives back the same bytes.

#include "FuzzInput.h"
#include "PlatformMIDI/AlsaEvents.h"
#include "PlatformMIDI/MessageFraming.h"

#include <vector>

using namespace PlatformMIDI;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);

    // An event as another client may write it: any type, any fields.
    snd_seq_event_t event = input.take<snd_seq_event_t>();
    std::vector<std::uint8_t> sysEx;
    if (snd_seq_ev_is_variable(&event)) {
        sysEx = input.bytes(event.data.ext.len % 4096);
        event.data.ext.len = unsigned(sysEx.size());
        event.data.ext.ptr = sysEx.data();
    }
    std::vector<std::uint8_t> bytes;
    if (Alsa::eventToBytes(event, bytes)) {
        FUZZ_CHECK(!bytes.empty());
        BytesToUMP converter;
        EventList words;
        converter.feed(bytes.data(), bytes.size(), words);
    }

    // Messages from the rest of the input, as the backend sends them: words from the program,
    // written as bytes, cut into messages.
    const std::vector<std::uint8_t> fed = input.bytes(input.remaining());
    BytesToUMP converter;
    EventList words;
    converter.feed(fed.data(), fed.size(), words);
    std::vector<std::uint8_t> stream;
    umpToBytes(words, stream);
    forEachMessage(stream.data(), stream.size(), [](const std::uint8_t* message, std::size_t length) {
        snd_seq_event_t out{};
        if (!Alsa::bytesToEvent(message, length, out))
            return;
        std::vector<std::uint8_t> back;
        FUZZ_CHECK(Alsa::eventToBytes(out, back));
        FUZZ_CHECK(back == std::vector<std::uint8_t>(message, message + length));
    });
    return 0;
}
