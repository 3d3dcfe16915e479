#pragma once

#include <QString>

#include <functional>
#include <string_view>

// Diagnostic lines on standard error. Each line is written whole, in one call, on the calling
// thread (the MIDI receive thread logs too), so lines from two threads never interleave.
class DiagnosticLog {
public:
    // Receives the complete UTF-8 text of one line, line feed included.
    using Sink = std::function<void(std::string_view text)>;

    // Writes `line` followed by a line feed.
    static void write(std::string_view line);
    static void write(const QString& line);

    // Replaces where lines go (tests capture them here); an empty sink restores standard error.
    // Returns the sink that was installed before.
    static Sink setSink(Sink sink);
};
