#pragma once

#include "VeskerAutomation/Session/SessionStore.h"

#include "VeskerKit/MIDI/TimecodePosition.h"

#include <optional>

// The START and END locators of the transport. Every assignment reports, also one that leaves
// the value as it was (capturing the same position again still marks the session as changed);
// observers hear only of real changes. The session controller detaches onChange while it loads.
class LocatorStore final : public SessionStore {
    Q_OBJECT

public:
    explicit LocatorStore(QObject* parent = nullptr);

    const std::optional<TimecodePosition>& start() const { return start_; }
    void setStart(const std::optional<TimecodePosition>& position);
    const std::optional<TimecodePosition>& end() const { return end_; }
    void setEnd(const std::optional<TimecodePosition>& position);

signals:
    void startChanged();
    void endChanged();

private:
    std::optional<TimecodePosition> start_;
    std::optional<TimecodePosition> end_;
};
