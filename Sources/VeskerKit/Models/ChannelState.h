#pragma once

#include "VeskerKit/Models/ChannelKind.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

// The live state of one console channel: fader, the four automated switches, when it was last
// heard from, and the fader position the automation wants (the NULL target). The console model
// creates one per channel and keeps it for the whole run; every holder shares that object.
// Values are stored as received: nothing here clamps or range-checks them.
class ChannelState : public QObject {
    Q_OBJECT

public:
    // Which way the non-motorised fader has to move to reach the NULL target.
    enum class NullMatchState { none, needsUp, needsDown, matched };
    Q_ENUM(NullMatchState)

    ChannelState(ChannelKind kind, QString displayName, QObject* parent = nullptr);

    // The "never heard from" value of lastUpdate: 0001-01-01T00:00:00Z. Readers test for
    // exactly this value.
    static QDateTime distantPast();

    const QString& id() const { return id_; }
    ChannelKind kind() const { return kind_; }
    const QString& displayName() const { return displayName_; }

    std::int64_t faderValue() const { return faderValue_; }
    void setFaderValue(std::int64_t value);

    bool monMuted() const { return monMuted_; }
    void setMonMuted(bool muted);
    bool auxMuted() const { return auxMuted_; }
    void setAuxMuted(bool muted);
    bool eqOn() const { return eqOn_; }
    void setEqOn(bool on);
    bool chanMuted() const { return chanMuted_; }
    void setChanMuted(bool muted);

    const QDateTime& lastUpdate() const { return lastUpdate_; }
    void setLastUpdate(const QDateTime& when);
    // lastUpdate is still distantPast(): the channel has never been heard from nor set.
    bool neverUpdated() const { return lastUpdate_ == distantPast(); }

    std::optional<std::int64_t> nullTarget() const { return nullTarget_; }
    void setNullTarget(std::optional<std::int64_t> target);

    // Worked out on every call from faderValue and nullTarget; observers recompute it on
    // faderValueChanged and nullTargetChanged.
    NullMatchState nullMatchState() const;
    // faderValue / 127, not clamped: the fader views' knob position. Changes with faderValue.
    double normalizedFader() const { return double(faderValue_) / 127.0; }

signals:
    void faderValueChanged();
    void monMutedChanged();
    void auxMutedChanged();
    void eqOnChanged();
    void chanMutedChanged();
    void lastUpdateChanged();
    void nullTargetChanged();

private:
    const ChannelKind kind_;
    const QString id_;
    const QString displayName_;
    std::int64_t faderValue_ = 0;
    bool monMuted_ = false;
    bool auxMuted_ = false;
    bool eqOn_ = false;
    bool chanMuted_ = false;
    QDateTime lastUpdate_;
    std::optional<std::int64_t> nullTarget_;
};
