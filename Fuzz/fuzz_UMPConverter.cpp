// MIDI 1.0 bytes to UMP words and back. The words of any byte stream survive a trip through
// bytes unchanged, fed whole or in two pieces; and what any words become on the wire is cut by
// the framing into whole messages, with nothing but real time inside a SysEx.

#include "FuzzInput.h"
#include "PlatformMIDI/MessageFraming.h"
#include "PlatformMIDI/UMPConverter.h"

#include <cstring>
#include <vector>

using namespace PlatformMIDI;

namespace {

void checkFraming(const std::vector<std::uint8_t>& bytes)
{
    forEachMessage(bytes.data(), bytes.size(), [](const std::uint8_t* message, std::size_t length) {
        FUZZ_CHECK(length >= 1 && message[0] >= 0x80);
        if (message[0] == 0xF0) {
            for (std::size_t i = 1; i < length; ++i)
                FUZZ_CHECK(message[i] < 0x80 || (i == length - 1 && message[i] == 0xF7));
            return;
        }
        FUZZ_CHECK(dataByteCount(message[0]) >= 0);
        FUZZ_CHECK(length == 1 + std::size_t(dataByteCount(message[0])));
        for (std::size_t i = 1; i < length; ++i)
            FUZZ_CHECK(message[i] < 0x80);
    });
}

// Real-time words may move against the chunks of a SysEx around them (a chunk goes out only when
// the next byte shows whether it is the last); among themselves, and for everything else, the
// order is kept.
bool sameMessages(const EventList& a, const EventList& b)
{
    const auto split = [](const std::vector<std::uint32_t>& words, bool realTime) {
        std::vector<std::uint32_t> part;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const bool isRealTime = (words[i] >> 28) == 1 && ((words[i] >> 16) & 0xFF) >= 0xF8;
            if (isRealTime == realTime)
                part.push_back(words[i]);
        }
        return part;
    };
    const std::vector<std::uint32_t> wa = a.allWords(), wb = b.allWords();
    return split(wa, true) == split(wb, true) && split(wa, false) == split(wb, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t split = data[0] % size;
    const std::uint8_t* bytes = data + 1;
    const std::size_t count = size - 1;

    BytesToUMP whole;
    EventList words;
    whole.feed(bytes, count, words);

    BytesToUMP pieces;
    EventList piecewise;
    const std::size_t first = split < count ? split : count;
    pieces.feed(bytes, first, piecewise);
    pieces.feed(bytes + first, count - first, piecewise);
    FUZZ_CHECK(piecewise.allWords() == words.allWords());

    // The round trip of a stream whose last SysEx is closed: a SysEx still open at the end has
    // not gone out yet, and its last chunk waits on either side.
    std::vector<std::uint8_t> closed(bytes, bytes + count);
    closed.push_back(0xF7);
    BytesToUMP closing;
    words.clear();
    closing.feed(closed.data(), closed.size(), words);
    std::vector<std::uint8_t> wire;
    umpToBytes(words, wire);
    checkFraming(wire);
    BytesToUMP again;
    EventList wordsAgain;
    again.feed(wire.data(), wire.size(), wordsAgain);
    FUZZ_CHECK(sameMessages(wordsAgain, words));

    // The same input read as words, as a sender could put them in a list.
    std::vector<std::uint32_t> raw(count / 4);
    if (!raw.empty())
        std::memcpy(raw.data(), bytes, raw.size() * 4);
    std::vector<std::uint8_t> fromWords;
    umpToBytes(raw.data(), raw.size(), fromWords);
    checkFraming(fromWords);
    return 0;
}
