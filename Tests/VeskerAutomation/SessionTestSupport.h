#pragma once

#include "VeskerAutomation/Coding/JsonReader.h"
#include "VeskerAutomation/Coding/JsonWriter.h"
#include "VeskerAutomation/Session/SessionDocument.h"

#include <QByteArray>
#include <QString>

#include <simdjson.h>

#include <string>

// One JSON text parsed, kept alive while its values are read.
class ParsedJson {
public:
    explicit ParsedJson(const QByteArray& text);
    const JsonValue& root() const { return root_; }

private:
    simdjson::dom::parser parser_;
    JsonValue root_;
};

// The record that `decode` reads from `text`; the test fails on a decoding error.
template <typename Decode>
auto decodeText(const QByteArray& text, Decode&& decode)
{
    ParsedJson parsed(text);
    return decode(parsed.root());
}

// The message ("path: description") with which `decode` rejects `text`; empty if it reads.
template <typename Decode>
QString decodeFailure(const QByteArray& text, Decode&& decode)
{
    ParsedJson parsed(text);
    try {
        decode(parsed.root());
    } catch (const DecodeError& error) {
        return QString::fromStdString(error.message());
    }
    return {};
}

// The text `encode` writes for a record, on one line.
template <typename Record>
QByteArray encodeText(const Record& record)
{
    std::string text;
    JsonWriter writer(text);
    writer.writeNextOnOneLine();
    record.encode(writer);
    return QByteArray::fromStdString(text).trimmed();
}

QDateTime utc(const char* isoText);

// A session that uses every form of the file: each channel kind and event value, passes with
// and without a starting state, text that needs escaping, numbers at the edges of what a double
// and the file hold, both locators.
SessionDocument sampleDocument();
