// What a session held when it opened survives a save and a second open: decode, write, decode
// gives equal records, nothing falls back or stands twice the second time, and the written text
// reads back exactly.

#include "FuzzInput.h"
#include "VeskerAutomation/Session/SessionDocument.h"

#include <QByteArray>

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const SessionDocument::Decoding first = SessionDocument::decode(text);
    if (!first.document)
        return 0;
    const std::string written = first.document->encode();
    const SessionDocument::Decoding second = SessionDocument::decode(QByteArray::fromStdString(written));
    if (!second.document || !second.fallenBack.isEmpty() || !second.repeatedKeys.isEmpty())
        std::fprintf(stderr, "written text:\n%s\n", written.c_str());
    FUZZ_CHECK(second.document.has_value());
    for (const SessionDocument::FallenBackKey& key : second.fallenBack)
        std::fprintf(stderr, "fell back: %s: %s\n", qPrintable(key.key), qPrintable(key.reason));
    FUZZ_CHECK(second.fallenBack.isEmpty());
    FUZZ_CHECK(second.repeatedKeys.isEmpty());
    FUZZ_CHECK(*second.document == *first.document);

    // What was written reads back exactly: written again, it is the same text, so no number
    // lost a bit on the way (equal records would not tell a zero's sign).
    const std::string rewritten = second.document->encode();
    if (rewritten != written)
        std::fprintf(stderr, "written:\n%s\nwritten again:\n%s\n", written.c_str(), rewritten.c_str());
    FUZZ_CHECK(rewritten == written);
    return 0;
}
