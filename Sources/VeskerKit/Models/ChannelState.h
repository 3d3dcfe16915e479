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

    const QString& id() const { return m_id; }
    ChannelKind kind() const { return m_kind; }
    const QString& displayName() const { return m_displayName; }

    std::int64_t faderValue() const { return m_faderValue; }
    void setFaderValue(std::int64_t value);

    bool monMuted() const { return m_monMuted; }
    void setMonMuted(bool muted);
    bool auxMuted() const { return m_auxMuted; }
    void setAuxMuted(bool muted);
    bool eqOn() const { return m_eqOn; }
    void setEqOn(bool on);
    bool chanMuted() const { return m_chanMuted; }
    void setChanMuted(bool muted);

    const QDateTime& lastUpdate() const { return m_lastUpdate; }
    void setLastUpdate(const QDateTime& when);
    // lastUpdate is still distantPast(): the channel has never been heard from nor set.
    bool neverUpdated() const { return m_lastUpdate == distantPast(); }

    std::optional<std::int64_t> nullTarget() const { return m_nullTarget; }
    void setNullTarget(std::optional<std::int64_t> target);

    // Worked out on every call from faderValue and nullTarget; observers recompute it on
    // faderValueChanged and nullTargetChanged.
    NullMatchState nullMatchState() const;
    // faderValue / 127, not clamped: the fader views' knob position. Changes with faderValue.
    double normalizedFader() const { return double(m_faderValue) / 127.0; }

signals:
    void faderValueChanged();
    void monMutedChanged();
    void auxMutedChanged();
    void eqOnChanged();
    void chanMutedChanged();
    void lastUpdateChanged();
    void nullTargetChanged();

private:
    const ChannelKind m_kind;
    const QString m_id;
    const QString m_displayName;
    std::int64_t m_faderValue = 0;
    bool m_monMuted = false;
    bool m_auxMuted = false;
    bool m_eqOn = false;
    bool m_chanMuted = false;
    QDateTime m_lastUpdate;
    std::optional<std::int64_t> m_nullTarget;
};
