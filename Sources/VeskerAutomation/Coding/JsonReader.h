#pragma once

// Strict reading of the session file's values over a parsed simdjson document. A value that is
// missing or of the wrong form throws a DecodeError; containers add their key or index to its
// path on the way out, so the message says where in the file the fault is.

#include "VeskerAutomation/Coding/JsonCoding.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <simdjson.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DecodeError {
public:
    explicit DecodeError(std::string description) : description_(std::move(description)) {}

    // "passes[2].events[10].value"
    const std::string& path() const { return path_; }
    const std::string& description() const { return description_; }
    // "path: description", or the description alone at the top.
    std::string message() const;

    void prependKey(std::string_view key);
    void prependIndex(std::size_t index);

private:
    std::string path_;
    std::string description_;
};

namespace JsonRead {

using Object = simdjson::dom::object;

// Parses a whole text. The parser refuses integer digits beyond the 64-bit range; such a number
// reads as the floating-point number it is (an integer field then says it does not fit).
// `padded`: the text has simdjson::SIMDJSON_PADDING readable bytes past its end.
simdjson::error_code parse(simdjson::dom::parser& parser, std::string_view text, bool padded, JsonValue& root);

// Every reader takes a key that stands more than once in an object from its last occurrence.
// While a RepeatedKeys lives, the keys read on its thread that stand more than once are listed
// in it by their path ("snapshots[0].channels[2].faderValue"), since what their other
// occurrences held is gone on the next save.
class RepeatedKeys {
public:
    struct Key {
        std::string path;
        int count = 0;
    };

    RepeatedKeys();
    ~RepeatedKeys();
    RepeatedKeys(const RepeatedKeys&) = delete;
    RepeatedKeys& operator=(const RepeatedKeys&) = delete;

    const std::vector<Key>& keys() const { return keys_; }
    // Forgets the keys listed since keys().size() was `count`: those of a value given up on.
    void truncate(std::size_t count) { keys_.resize(count); }

    // The one listing on this thread, if any.
    static RepeatedKeys* current() { return current_; }
    static void note(std::string_view key, int count);

    // Adds the key or index of a container to the paths of the keys listed within it.
    class Within {
    public:
        explicit Within(std::string_view key) : list_(current()), from_(list_ ? list_->keys_.size() : 0), key_(key) {}
        explicit Within(std::size_t index)
            : list_(current())
            , from_(list_ ? list_->keys_.size() : 0)
            , index_(index)
            , isIndex_(true)
        {}
        ~Within()
        {
            if (list_ && list_->keys_.size() > from_)
                prefixPaths();
        }
        Within(const Within&) = delete;
        Within& operator=(const Within&) = delete;

    private:
        void prefixPaths();

        RepeatedKeys* list_;
        std::size_t from_;
        std::string_view key_;
        std::size_t index_ = 0;
        bool isIndex_ = false;
    };

private:
    std::vector<Key> keys_;
    RepeatedKeys* previous_;
    static constinit thread_local RepeatedKeys* current_;
};

[[noreturn]] void fail(std::string description);

Object object(const JsonValue& value);
std::int64_t integer(const JsonValue& value);
double number(const JsonValue& value);
bool boolean(const JsonValue& value);
std::string_view utf8(const JsonValue& value);
QString string(const JsonValue& value);
QUuid uuid(const JsonValue& value);
QDateTime date(const JsonValue& value);

// The value of a key's last occurrence; false when the key is not there.
bool last(const Object& object, std::string_view key, JsonValue& value);
// The value under a key that must be there (null counts as there: it fails as a wrong type).
JsonValue required(const Object& object, std::string_view key);
// The value under an optional key; a missing key and null both read as absent.
std::optional<JsonValue> optional(const Object& object, std::string_view key);

// Reads a required key's value with decode, adding the key to the path of a failure.
template <typename Decode>
auto field(const Object& object, std::string_view key, Decode&& decode)
{
    const JsonValue value = required(object, key);
    const RepeatedKeys::Within within(key);
    try {
        return decode(value);
    } catch (DecodeError& error) {
        error.prependKey(key);
        throw;
    }
}

template <typename Decode>
auto optionalField(const Object& object, std::string_view key, Decode&& decode)
    -> std::optional<decltype(decode(std::declval<const JsonValue&>()))>
{
    const std::optional<JsonValue> value = optional(object, key);
    if (!value)
        return std::nullopt;
    const RepeatedKeys::Within within(key);
    try {
        return decode(*value);
    } catch (DecodeError& error) {
        error.prependKey(key);
        throw;
    }
}

inline std::int64_t integerField(const Object& o, std::string_view key)
{
    return field(o, key, integer);
}
inline double numberField(const Object& o, std::string_view key)
{
    return field(o, key, number);
}
inline bool booleanField(const Object& o, std::string_view key)
{
    return field(o, key, boolean);
}
inline QString stringField(const Object& o, std::string_view key)
{
    return field(o, key, string);
}

inline void readScalar(const Object& o, std::string_view key, bool& into)
{
    into = booleanField(o, key);
}
inline void readScalar(const Object& o, std::string_view key, double& into)
{
    into = numberField(o, key);
}

simdjson::dom::array array(const JsonValue& value);

// A JSON array of records; one bad element fails the whole list.
template <typename T, typename Decode>
QList<T> list(const JsonValue& value, Decode&& decode)
{
    const simdjson::dom::array elements = array(value);
    QList<T> result;
    result.reserve(qsizetype(elements.size()));
    std::size_t index = 0;
    for (const JsonValue element : elements) {
        const RepeatedKeys::Within within(index);
        try {
            result.push_back(decode(element));
        } catch (DecodeError& error) {
            error.prependIndex(index);
            throw;
        }
        ++index;
    }
    return result;
}

// Whether the entry at `index` is the last of its key, noting a key that stands more than once
// when it is.
bool lastOfItsKey(const Object& object, std::size_t index, std::string_view key);

// A JSON object from text keys (channel ids) to records; one bad entry fails the whole map.
template <typename T, typename Decode>
QMap<QString, T> dictionary(const JsonValue& value, Decode&& decode)
{
    const Object entries = object(value);
    QMap<QString, T> result;
    std::size_t index = 0;
    for (const auto [key, element] : entries) {
        if (!lastOfItsKey(entries, index++, key))
            continue;
        const RepeatedKeys::Within within(key);
        try {
            result.insert(QString::fromUtf8(key.data(), qsizetype(key.size())), decode(element));
        } catch (DecodeError& error) {
            error.prependKey(key);
            throw;
        }
    }
    return result;
}

} // namespace JsonRead
