#include "VeskerAutomation/Coding/JsonWriter.h"

#include <QDateTime>
#include <QUuid>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

void appendDouble(std::string& out, double value)
{
    // The shortest text that reads back as the same double. Where that is integer digits beyond
    // the 64-bit range ("-92233720368547758080"), which no reader need take, the exponent form;
    // a negative zero is "-0.0", since "-0" reads as the integer 0.
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const std::string_view text(buffer, std::size_t(end - buffer));
    if (text.find_first_of(".e") == std::string_view::npos) {
        if (value == 0 && std::signbit(value)) {
            out += "-0.0";
            return;
        }
        std::int64_t asSigned = 0;
        std::uint64_t asUnsigned = 0;
        const bool fits = value < 0 ? std::from_chars(text.data(), end, asSigned).ec == std::errc()
                                    : std::from_chars(text.data(), end, asUnsigned).ec == std::errc();
        if (!fits)
            end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    }
    out.append(buffer, end);
}

} // namespace

JsonWriter::JsonWriter(std::string& out) : out_(out) {}

JsonWriter::JsonWriter(std::string& out, Sink sink, std::size_t chunkSize)
    : out_(out)
    , sink_(std::move(sink))
    , chunkSize_(chunkSize)
{
    out_.reserve(chunkSize_ + 4096);
}

void JsonWriter::finish()
{
    if (sink_ && !out_.empty()) {
        sink_(out_);
        out_.clear();
    }
}

void JsonWriter::beforeValue()
{
    if (sink_ && out_.size() >= chunkSize_) {
        sink_(out_);
        out_.clear();
    }
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty())
        return;
    Level& level = levels_.back();
    if (!level.empty)
        out_ += ',';
    level.empty = false;
    if (!level.compact)
        newLine(levels_.size());
}

void JsonWriter::newLine(std::size_t depth)
{
    out_ += '\n';
    out_.append(depth * 2, ' ');
}

void JsonWriter::open(char bracket)
{
    beforeValue();
    const bool compact = nextOnOneLine_ || (!levels_.empty() && levels_.back().compact);
    nextOnOneLine_ = false;
    levels_.push_back({compact, true});
    out_ += bracket;
}

void JsonWriter::close(char bracket)
{
    const Level level = levels_.back();
    levels_.pop_back();
    if (!level.empty && !level.compact)
        newLine(levels_.size());
    out_ += bracket;
    if (levels_.empty())
        out_ += '\n';
}

void JsonWriter::beginObject()
{
    open('{');
}
void JsonWriter::endObject()
{
    close('}');
}
void JsonWriter::beginArray()
{
    open('[');
}
void JsonWriter::endArray()
{
    close(']');
}
void JsonWriter::writeNextOnOneLine()
{
    nextOnOneLine_ = true;
}

void JsonWriter::key(std::string_view utf8)
{
    beforeValue();
    out_ += '"';
    appendEscaped(utf8);
    out_ += levels_.back().compact ? "\":" : "\": ";
    afterKey_ = true;
}

void JsonWriter::key(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    key(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void JsonWriter::appendInt(std::string& out, std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonWriter::writeInt(std::int64_t value)
{
    beforeValue();
    appendInt(out_, value);
}

std::string& JsonWriter::beginRawValue()
{
    beforeValue();
    return out_;
}

void JsonWriter::writeDouble(double value)
{
    // JSON has no NaN or infinity; a reader would reject the whole record. Nothing we read can
    // hold one, so this only guards against a control writing one.
    if (std::isnan(value))
        value = 0.0;
    else if (std::isinf(value))
        value = value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    beforeValue();
    appendDouble(out_, value);
}

void JsonWriter::writeBool(bool value)
{
    beforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::writeString(std::string_view utf8)
{
    beforeValue();
    out_ += '"';
    appendEscaped(utf8);
    out_ += '"';
}

void JsonWriter::writeString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    writeString(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void JsonWriter::writeUuid(const QUuid& id)
{
    char text[37];
    const QByteArray lower = id.toByteArray(QUuid::WithoutBraces);
    for (int i = 0; i < 36; ++i) {
        const char c = lower[i];
        text[i] = (c >= 'a' && c <= 'f') ? char(c - 'a' + 'A') : c;
    }
    writeString(std::string_view(text, 36));
}

void JsonWriter::writeDate(const QDateTime& date)
{
    // Whole seconds with "Z": fractions would make the file unreadable for other readers. A
    // record made without a date gets the epoch rather than a text no reader takes, which
    // would cost the whole list it stands in.
    if (!date.isValid()) {
        writeString("1970-01-01T00:00:00Z");
        return;
    }
    // Beyond years 1 to 9999 there is no such text; hold to the nearest end the reader takes.
    static const QDateTime first(QDate(1, 1, 1), QTime(0, 0, 0), Qt::UTC);
    static const QDateTime last(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC);
    const QDateTime utc = date.toUTC();
    writeString((utc < first ? first : utc > last ? last : utc).toString(Qt::ISODate));
}

void JsonWriter::appendEscaped(std::string_view utf8)
{
    static const char hex[] = "0123456789abcdef";
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out_.append(utf8.data() + plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (c) {
        case '"':
            out_ += "\\\"";
            break;
        case '\\':
            out_ += "\\\\";
            break;
        case '\n':
            out_ += "\\n";
            break;
        case '\r':
            out_ += "\\r";
            break;
        case '\t':
            out_ += "\\t";
            break;
        case '\b':
            out_ += "\\b";
            break;
        case '\f':
            out_ += "\\f";
            break;
        default:
            out_ += "\\u00";
            out_ += hex[c >> 4];
            out_ += hex[c & 0xF];
        }
    }
    out_.append(utf8.data() + plainFrom, utf8.size() - plainFrom);
}
