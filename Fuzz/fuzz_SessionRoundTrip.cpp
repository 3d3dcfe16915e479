// What a session held when it opened survives a save and a second open: decode, write, decode
// gives equal records, nothing falls back the second time, and the written text settles.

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

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
    return 0;
}
