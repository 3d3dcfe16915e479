#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QDateTime;
class QUuid;

// Writes JSON text in the order it is told, indented two spaces a level. A container opened
// after writeNextOnOneLine() is written on a single line with everything inside it, so that
// long lists of small records (pass events, snapshot channels) take one line per record.
class JsonWriter {
public:
    using Sink = std::function<void(std::string_view text)>;

    // Appends to `out`.
    explicit JsonWriter(std::string& out);
    // Hands the text to `sink` whenever `out` holds more than chunkSize bytes, and the rest at
    // finish(), so a large document never sits in memory whole.
    JsonWriter(std::string& out, Sink sink, std::size_t chunkSize);
    void finish();

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void writeNextOnOneLine();

    void key(std::string_view utf8);
    void key(const QString& text);
    void key(const char* utf8) { key(std::string_view(utf8)); }

    void writeInt(std::int64_t value);
    void writeDouble(double value);
    void writeBool(bool value);
    void writeString(std::string_view utf8);
    void writeString(const QString& text);
    void writeString(const char* utf8) { writeString(std::string_view(utf8)); }
    // For records generated field by field, whatever the field's type.
    void writeScalar(bool value) { writeBool(value); }
    void writeScalar(double value) { writeDouble(value); }

    // For records with a fast compact form: the caller appends exactly one JSON value, on one
    // line, to the returned text at once.
    std::string& beginRawValue();
    static void appendInt(std::string& out, std::int64_t value);
    static void appendBool(std::string& out, bool value) { out += value ? "true" : "false"; }
    // The session file's forms: upper-case 36-character UUIDs, UTC dates to whole seconds.
    void writeUuid(const QUuid& id);
    void writeDate(const QDateTime& date);

private:
    struct Level {
        bool compact;
        bool empty;
    };

    void beforeValue();
    void open(char bracket);
    void close(char bracket);
    void newLine(std::size_t depth);
    void appendEscaped(std::string_view utf8);

    std::string& out_;
    Sink sink_;
    std::size_t chunkSize_ = 0;
    std::vector<Level> levels_;
    bool afterKey_ = false;
    bool nextOnOneLine_ = false;
};
