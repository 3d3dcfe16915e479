#pragma once

#include "VeskerAutomation/ManualSettings/ManualChannelSettings.h"
#include "VeskerAutomation/Session/SessionStore.h"

#include <QHash>
#include <QMap>
#include <QString>

class ManualChannelSettingsBox;

// The manual records of the session, one box per channel id. Boxes are made on first demand
// (a strip being built, a recall, a load) and are never removed or replaced, so views stay
// bound to the same box across loads and resets.
class ManualSettingsStore final : public SessionStore {
    Q_OBJECT

public:
    explicit ManualSettingsStore(QObject* parent = nullptr);

    // The channel's box, made from the defaults when it has none yet (boxesChanged).
    ManualChannelSettingsBox* box(const QString& channelID);
    // The channel's record, or the defaults when it has no box; makes no box.
    ManualChannelSettings settings(const QString& channelID) const;
    // Every box's record, by channel id: what a session file holds.
    QMap<QString, ManualChannelSettings> allSettings() const;

    // Zero Console: every box back to the defaults, then reportChange().
    void resetAll();
    // Applying a session: boxes not in the map go back to the defaults, the others take the
    // map's records (made when missing). Never reports.
    void load(const QMap<QString, ManualChannelSettings>& settingsByChannelID);

signals:
    void boxesChanged();

private:
    QHash<QString, ManualChannelSettingsBox*> boxes_;
};
