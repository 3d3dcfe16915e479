/*
 * Turns hex text into words or bytes and back through one pair of templates, and cuts parsed words
 * into messages for an event list.
 */
#include "MIDITestSupport.h"

#include <QStringList>

#include <algorithm>

namespace MIDITest {

namespace {

template <typename T>
QString joinHex(const std::vector<T>& values)
{
    QStringList parts;
    // Two digits per byte of T, zero-padded: 7 prints as 07 from a byte and as 00000007 from a
    // word.
    for (T value : values)
        parts << QStringLiteral("%1").arg(value, int(2 * sizeof(T)), 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(' '));
}

template <typename T>
std::vector<T> splitHex(const QString& hex)
{
    std::vector<T> result;
    for (const QString& part : hex.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        result.push_back(T(part.toUInt(nullptr, 16)));
    return result;
}

} // namespace

QString hexWords(const std::vector<std::uint32_t>& words)
{
    return joinHex(words);
}
std::vector<std::uint32_t> words(const QString& hex)
{
    return splitHex<std::uint32_t>(hex);
}
QString hexBytes(const std::vector<std::uint8_t>& bytes)
{
    return joinHex(bytes);
}
std::vector<std::uint8_t> bytes(const QString& hex)
{
    return splitHex<std::uint8_t>(hex);
}

PlatformMIDI::EventList eventList(const QString& hex)
{
    static constexpr std::size_t sizes[16] = {1, 1, 1, 2, 2, 4, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4};
    const std::vector<std::uint32_t> all = words(hex);
    PlatformMIDI::EventList list;
    for (std::size_t i = 0; i < all.size();) {
        // The top four bits index the table: 0x30167F7F is type 3, so two words. A message cut off
        // at the end is appended short rather than read past.
        const std::size_t size = std::min(sizes[all[i] >> 28], all.size() - i);
        list.appendMessage(all.data() + i, size);
        i += size;
    }
    return list;
}

} // namespace MIDITest
