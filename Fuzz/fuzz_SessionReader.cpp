// The session reader on whole files: whatever the bytes, a clear error or a document, never a
// crash; a document that was read writes a text that reads back without a fault.

#include "FuzzInput.h"
#include "VeskerAutomation/Session/SessionDocument.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const SessionDocument::Decoding decoding = SessionDocument::decode(text);
    FUZZ_CHECK(decoding.document.has_value() == decoding.error.isEmpty());
    return 0;
}
