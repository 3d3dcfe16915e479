#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

// Names one console channel: input n, group n, or the stereo master. Compared by value (same
// case, same number); no ordering, no hash. The number is not restricted here; the console model
// only knows inputs 1–32 and groups 1–8 and finds nothing for other numbers.
class ChannelKind {
public:
    enum class Case { input, group, stereo };

    static ChannelKind input(std::int64_t number) { return {Case::input, number}; }
    static ChannelKind group(std::int64_t number) { return {Case::group, number}; }
    static ChannelKind stereo() { return {Case::stereo, 0}; }

    Case kindCase() const { return case_; }
    // The input or group number; 0 for stereo.
    std::int64_t number() const { return number_; }
    bool hasNumber() const { return case_ != Case::stereo; }

    // The key of the channel in every per-channel table: "input-7", "group-2", "stereo".
    QString id() const;

    friend bool operator==(const ChannelKind&, const ChannelKind&) = default;

    // --- Coded form in the session file ---
    // An object with exactly one key, the case name, holding an object of the case's values:
    // {"input":{"_0":5}}, {"group":{"_0":2}}, {"stereo":{}}.

    // "input", "group" or "stereo": the outer key.
    static std::string_view caseName(Case c);
    // The case named by an outer key; nothing for any other key (such keys are ignored).
    static std::optional<Case> caseForName(std::string_view key);

    // The compact JSON text of the coded form, for writers that emit their own text.
    QByteArray toJSON() const;

    // What a JSON reader found in a coded object. The reader fills it from the object's keys;
    // the rules of the coded form are applied by decode() alone.
    struct Coded {
        // Which of the three case keys the object holds (other keys are ignored).
        bool hasInput = false;
        bool hasGroup = false;
        bool hasStereo = false;
        // Whether the value of the (single) case key is a JSON object.
        bool valueIsObject = true;
        // The JSON integer under "_0" of that object; absent when "_0" is missing or not an
        // integer. Not read for stereo.
        std::optional<std::int64_t> number;
    };

    // The kind, or the error text.
    struct Decoded;
    static Decoded decode(const Coded& coded);

    // The error text when none, or more than one, of the three case keys is present.
    static QString invalidKeyCountMessage();

private:
    ChannelKind(Case c, std::int64_t number) : case_(c), number_(number) {}

    Case case_;
    std::int64_t number_;
};

struct ChannelKind::Decoded {
    std::optional<ChannelKind> kind;
    QString error; // empty when kind is present
};
