#pragma once

// Diagnostic lines collected in place of standard error while a LogCapture exists. The sink may
// be called from any thread (MIDI threads log too).

#include "VeskerKit/MIDI/DiagnosticLog.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

class LogCapture {
public:
    LogCapture() : state_(std::make_shared<State>())
    {
        previous_ = DiagnosticLog::setSink([state = state_](std::string_view text) {
            QString line = QString::fromUtf8(text.data(), qsizetype(text.size()));
            if (line.endsWith(QLatin1Char('\n')))
                line.chop(1);
            else
                line += QStringLiteral("<no line feed>");
            std::lock_guard lock(state->mutex);
            state->lines.append(line);
        });
    }
    ~LogCapture() { DiagnosticLog::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Each line without its line feed; a line not ending in one is kept with a marker.
    QStringList lines() const
    {
        std::lock_guard lock(state_->mutex);
        return state_->lines;
    }
    void clear()
    {
        std::lock_guard lock(state_->mutex);
        state_->lines.clear();
    }

private:
    struct State {
        std::mutex mutex;
        QStringList lines;
    };
    std::shared_ptr<State> state_;
    DiagnosticLog::Sink previous_;
};
