#pragma once

#include <QString>

#include <cstdint>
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
    explicit JsonWriter(std::string& out);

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
    std::vector<Level> levels_;
    bool afterKey_ = false;
    bool nextOnOneLine_ = false;
};
