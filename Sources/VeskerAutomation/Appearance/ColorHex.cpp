/*
 * Turns hex text into a colour by gathering the digits into one 64-bit number and splitting its
 * low three bytes.
 */
#include "VeskerAutomation/Appearance/ColorHex.h"

#include <cstdint>
#include <limits>

QColor colorFromHex(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    // The prefix is skipped even when no digit follows, so "0x" alone leaves 0, black.
    if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        i += 2;
    std::uint64_t number = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            break;
        // Tested before the shift, which would push the top four bits out unseen. Seventeen digits
        // starting with 1 set the flag and end as white.
        if (number > (std::numeric_limits<std::uint64_t>::max() >> 4))
            overflow = true;
        number = (number << 4) | std::uint64_t(digit);
    }
    // A number too large for 64 bits reads as all ones, as the scanner does.
    if (overflow)
        number = std::numeric_limits<std::uint64_t>::max();
    return QColor::fromRgb(int((number >> 16) & 0xFF), int((number >> 8) & 0xFF), int(number & 0xFF));
}
