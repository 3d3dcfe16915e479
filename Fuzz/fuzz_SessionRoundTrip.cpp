// What a session held when it opened survives a save and a second open: decode, write, decode
// gives equal records, nothing falls back the second time, and writing again gives the same text.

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
    FUZZ_CHECK(second.document->encode() == written);
    return 0;
}
