#pragma once

#include "VeskerAutomation/ManualSettings/ChannelLabel.h"
#include "VeskerAutomation/Session/SessionStore.h"

#include <QMap>
#include <QString>

// The scribble-strip labels by channel id. Only labelled channels have an entry; ids are not
// checked, so labels of channels hidden by a smaller console stay for when they show again.
class ChannelLabelStore final : public SessionStore {
    Q_OBJECT

public:
    explicit ChannelLabelStore(QObject* parent = nullptr);

    const QMap<QString, ChannelLabel>& labelsByChannelID() const { return labels_; }
    // Applying a session; notifies only when the map differs and never reports.
    void setLabelsByChannelID(const QMap<QString, ChannelLabel>& labels);

    // A scribble strip's edit: store the label (always notifies), then reportChange().
    void update(const ChannelLabel& label, const QString& channelID);
    // Zero Console: no labels (always notifies), then reportChange().
    void resetAll();

signals:
    void labelsByChannelIDChanged();

private:
    QMap<QString, ChannelLabel> labels_;
};
