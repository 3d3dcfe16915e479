/*
 * Parses session text and turns its values into checked C++ values, throwing a DecodeError for a
 * wrong form. A parse that fails on a number is tried once more with oversized integers rewritten
 * as doubles. The typed readers then convert single values, while the key lookups settle which
 * occurrence of a key counts. Paths of errors and of repeated keys both grow from the inside out,
 * each container putting its key or index in front. The listing of repeated keys is reached
 * through a thread-local pointer, so the readers need no argument for it.
 */
#include "VeskerAutomation/Coding/JsonReader.h"

#include <charconv>
#include <cmath>

namespace {

void prependKeyTo(std::string& path, std::string_view key)
{
    std::string prefix(key);
    // A dot parts two keys, but an index follows its key directly: "events" before "value" gives
    // "events.value", before "[10].value" it gives "events[10].value".
    if (!path.empty() && path.front() != '[')
        prefix += '.';
    path.insert(0, prefix);
}

void prependIndexTo(std::string& path, std::size_t index)
{
    const std::string prefix = '[' + std::to_string(index) + ']';
    // Index 2 before "value" gives "[2].value", while before "[3]" it gives "[2][3]".
    if (!path.empty() && path.front() != '[')
        path.insert(0, prefix + '.');
    else
        path.insert(0, prefix);
}

} // namespace

std::string DecodeError::message() const
{
    return path_.empty() ? description_ : path_ + ": " + description_;
}

void DecodeError::prependKey(std::string_view key)
{
    prependKeyTo(path_, key);
}

void DecodeError::prependIndex(std::size_t index)
{
    prependIndexTo(path_, index);
}

namespace JsonRead {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text with ".0" after each number of integer form that does not fit in 64 bits, so that
// the parser reads it as a double; empty when there is none.
std::string widenBigIntegers(std::string_view text)
{
    std::string result;
    std::size_t copied = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character as well, so that \" does not end the string and
            // expose its digits to rewriting.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && !isDigit(c))
            continue;
        const std::size_t start = i;
        if (c == '-')
            ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        const std::size_t digitsEnd = i;
        // With a fraction or exponent the number already reads as a double. It is passed over
        // whole, or the digits after the point or exponent would be taken for a number of their
        // own.
        if (i < text.size() && (text[i] == '.' || text[i] == 'e' || text[i] == 'E')) {
            while (i < text.size()
                   && (isDigit(text[i]) || text[i] == '.' || text[i] == 'e' || text[i] == 'E' || text[i] == '+'
                       || text[i] == '-'))
                ++i;
        } else {
            const char* first = text.data() + start;
            const char* last = text.data() + digitsEnd;
            std::int64_t asSigned = 0;
            std::uint64_t asUnsigned = 0;
            // Negative numbers are held to the signed range, the others to the unsigned one:
            // 18446744073709551615 stays as it is, 18446744073709551616 gets ".0".
            const std::errc error = c == '-' ? std::from_chars(first, last, asSigned).ec
                                             : std::from_chars(first, last, asUnsigned).ec;
            if (error == std::errc::result_out_of_range) {
                // Copies what lies between the previous insertion and the end of this number; the
                // text after it waits for the next insertion or the final append.
                result.append(text.data() + copied, digitsEnd - copied);
                result += ".0";
                copied = digitsEnd;
            }
        }
        // Makes up for the loop's own ++i, so that the character that ended the number is examined
        // too.
        i -= 1;
    }
    // An insertion leaves this past at least one digit, so zero means that nothing was changed.
    if (copied == 0)
        return {};
    result.append(text.data() + copied, text.size() - copied);
    return result;
}

const char* typeName(const JsonValue& value)
{
    switch (value.type()) {
    case simdjson::dom::element_type::ARRAY:
        return "an array";
    case simdjson::dom::element_type::OBJECT:
        return "an object";
    case simdjson::dom::element_type::INT64:
    case simdjson::dom::element_type::UINT64:
    case simdjson::dom::element_type::DOUBLE:
        return "a number";
    case simdjson::dom::element_type::STRING:
        return "a string";
    case simdjson::dom::element_type::BOOL:
        return "a boolean";
    case simdjson::dom::element_type::NULL_VALUE:
        return "null";
    }
    return "an unknown value";
}

[[noreturn]] void mismatch(const char* expected, const JsonValue& found)
{
    fail(std::string("Expected ") + expected + " but found " + typeName(found) + " instead.");
}

// Returns -1 for a non-digit, which no real field can equal. The caller must have checked that the
// range lies within the text; the counts of two and four used here cannot overflow an int.
int digits(std::string_view text, std::size_t at, std::size_t count)
{
    int result = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        result = result * 10 + (c - '0');
    }
    return result;
}

// "2024-03-03T16:05:00Z" or with an offset "+01:00": whole seconds only, as the session's other
// readers require; anything else (fractions, no zone, a space) is not a session date.
std::optional<QDateTime> parseDate(std::string_view text)
{
    // 20 characters is the form with "Z", 25 the one with an offset. Checking the length first
    // keeps the fixed positions below within the text.
    if (text.size() != 20 && text.size() != 25)
        return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const int hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // Digits alone do not make a date: February 30 or hour 24 is refused here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    int offsetSeconds = 0;
    if (text.size() == 20) {
        if (text[19] != 'Z')
            return std::nullopt;
    } else {
        const char sign = text[19];
        const int offsetHours = digits(text, 20, 2), offsetMinutes = digits(text, 23, 2);
        if ((sign != '+' && sign != '-') || text[22] != ':' || offsetHours < 0 || offsetHours > 23 || offsetMinutes < 0
            || offsetMinutes > 59)
            return std::nullopt;
        // "+01:00" gives 3600, which is subtracted to reach UTC: 16:05 at +01:00 becomes 15:05Z.
        offsetSeconds = (offsetHours * 60 + offsetMinutes) * 60 * (sign == '-' ? -1 : 1);
    }
    // The file holds UTC times of years 1 to 9999 only: an offset that moves a time beyond them
    // would give a date that cannot be written back.
    const QDateTime utc = QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
    if (utc.date().year() < 1 || utc.date().year() > 9999)
        return std::nullopt;
    return utc;
}

std::string numberText(double d)
{
    char buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same double, so
    // 5.5 is shown as "5.5"; 32 characters are enough for any double.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, d).ptr);
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

// The parsed document belongs to the parser: root, and whatever is read from it, holds only until
// the parser parses again or is destroyed.
simdjson::error_code parse(simdjson::dom::parser& parser, std::string_view text, bool padded, JsonValue& root)
{
    // The last argument makes the parser copy the text when the caller has not provided the
    // padding it reads beyond the end.
    const simdjson::error_code error = parser.parse(text.data(), text.size(), !padded).get(root);
    if (error != simdjson::NUMBER_ERROR)
        return error;
    const std::string widened = widenBigIntegers(text);
    // No integer was too large, so the number is malformed in some other way and the first error
    // stands.
    if (widened.empty())
        return error;
    return parser.parse(widened).get(root);
}

constinit thread_local RepeatedKeys* RepeatedKeys::current_ = nullptr;

// Becomes the thread's listing and remembers the one before it. Listings must therefore end in
// reverse order on the thread that made them, or current_ would be left pointing to a dead one.
RepeatedKeys::RepeatedKeys() : previous_(current_)
{
    current_ = this;
}

RepeatedKeys::~RepeatedKeys()
{
    current_ = previous_;
}

void RepeatedKeys::note(std::string_view key, int count)
{
    // Without a listing this does nothing, so readers can call it unconditionally. The path starts
    // as the bare key, and enclosing containers extend it later.
    if (current_)
        current_->keys_.push_back({std::string(key), count});
}

void RepeatedKeys::Within::prefixPaths()
{
    // from_ is the list's size when this scope opened, so keys noted earlier keep their paths.
    // Inner scopes end first: "faderValue" becomes "[2].faderValue", then
    // "channels[2].faderValue".
    for (std::size_t i = from_; i < list_->keys_.size(); ++i) {
        if (isIndex_)
            prependIndexTo(list_->keys_[i].path, index_);
        else
            prependKeyTo(list_->keys_[i].path, key_);
    }
}

void fail(std::string description)
{
    throw DecodeError(std::move(description));
}

Object object(const JsonValue& value)
{
    Object result;
    if (value.get(result) != simdjson::SUCCESS)
        mismatch("an object", value);
    return result;
}

simdjson::dom::array array(const JsonValue& value)
{
    simdjson::dom::array result;
    if (value.get(result) != simdjson::SUCCESS)
        mismatch("an array", value);
    return result;
}

std::int64_t integer(const JsonValue& value)
{
    switch (value.type()) {
    case simdjson::dom::element_type::INT64:
        return std::int64_t(value);
    case simdjson::dom::element_type::UINT64:
        // The parser gives this type only to integers above 9223372036854775807, so none of them
        // fits.
        fail("The number " + std::to_string(std::uint64_t(value)) + " does not fit in a 64-bit integer.");
    case simdjson::dom::element_type::DOUBLE: {
        // 5.0 is the integer 5; 5.5 is not an integer at all.
        const double d = double(value);
        if (d != std::trunc(d))
            fail("Expected an integer but found " + numberText(d) + ".");
        // Must come before the cast, which is undefined for a double out of range. The lower bound
        // is itself a 64-bit integer, but the upper one is 2^63, one too many, and so is excluded.
        // Integers widened by parse are refused here.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
            fail("The number " + numberText(d) + " does not fit in a 64-bit integer.");
        return std::int64_t(d);
    }
    default:
        mismatch("an integer", value);
    }
}

double number(const JsonValue& value)
{
    switch (value.type()) {
    case simdjson::dom::element_type::INT64:
        // Beyond 2^53 not every integer has a double of its own, so large ones are rounded.
        return double(std::int64_t(value));
    case simdjson::dom::element_type::UINT64:
        return double(std::uint64_t(value));
    case simdjson::dom::element_type::DOUBLE:
        return double(value);
    default:
        mismatch("a number", value);
    }
}

bool boolean(const JsonValue& value)
{
    bool result = false;
    if (value.get(result) != simdjson::SUCCESS)
        mismatch("a boolean", value);
    return result;
}

std::string_view utf8(const JsonValue& value)
{
    // The view points into the parser's document and must not outlive it; string() makes a copy.
    std::string_view result;
    if (value.get(result) != simdjson::SUCCESS)
        mismatch("a string", value);
    return result;
}

QString string(const JsonValue& value)
{
    const std::string_view text = utf8(value);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QUuid uuid(const JsonValue& value)
{
    // Exactly 8-4-4-4-12 hex digits, either case; QUuid alone would also take braces.
    const std::string_view text = utf8(value);
    bool valid = text.size() == 36;
    for (std::size_t i = 0; valid && i < text.size(); ++i)
        valid = (i == 8 || i == 13 || i == 18 || i == 23) ? text[i] == '-' : isHex(text[i]);
    if (!valid)
        fail("Attempted to decode UUID from invalid UUID string.");
    return QUuid::fromString(QAnyStringView(text.data(), qsizetype(text.size())));
}

QDateTime date(const JsonValue& value)
{
    const std::optional<QDateTime> result = parseDate(utf8(value));
    if (!result)
        fail("Expected date string to be ISO8601-formatted.");
    return *result;
}

bool last(const Object& object, std::string_view key, JsonValue& value)
{
    int count = 0;
    const Object::iterator end = object.end();
    // Walks all fields, since the parser's own lookup stops at the first match. With {"a":1,"a":2}
    // the value is 2 and the count 2; an absent key leaves value untouched.
    for (Object::iterator field = object.begin(); field != end; ++field) {
        if (field.key_equals(key)) {
            value = field.value();
            ++count;
        }
    }
    // Noted before the caller opens a Within for this key, so the key does not appear twice in its
    // own path.
    if (count > 1)
        RepeatedKeys::note(key, count);
    return count > 0;
}

JsonValue required(const Object& object, std::string_view key)
{
    JsonValue value;
    if (!last(object, key, value))
        fail("No value for key \"" + std::string(key) + "\".");
    return value;
}

std::optional<JsonValue> optional(const Object& object, std::string_view key)
{
    JsonValue value;
    // The order matters: value is set only when last succeeds, and an unset element must not be
    // asked for its type.
    if (!last(object, key, value) || value.is_null())
        return std::nullopt;
    return value;
}

// Expects key to be the one standing at index. Each call walks the whole object, so testing every
// entry takes quadratic time. For keys a, b, a, index 0 is refused and index 2 accepted.
bool lastOfItsKey(const Object& object, std::size_t index, std::string_view key)
{
    int count = 0;
    std::size_t lastIndex = 0;
    std::size_t at = 0;
    const Object::iterator end = object.end();
    for (Object::iterator field = object.begin(); field != end; ++field, ++at) {
        if (field.key_equals(key)) {
            lastIndex = at;
            ++count;
        }
    }
    if (lastIndex != index)
        return false;
    // Reached only for the last occurrence, so going through an object notes a repeated key once
    // and not once per entry.
    if (count > 1)
        RepeatedKeys::note(key, count);
    return true;
}

} // namespace JsonRead
