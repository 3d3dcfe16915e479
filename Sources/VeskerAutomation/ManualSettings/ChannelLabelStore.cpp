/*
 * Keeps the label map and separates applying a session, which only notifies, from edits, which
 * also call reportChange().
 */
#include "VeskerAutomation/ManualSettings/ChannelLabelStore.h"

ChannelLabelStore::ChannelLabelStore(QObject* parent) : SessionStore(parent) {}

void ChannelLabelStore::setLabelsByChannelID(const QMap<QString, ChannelLabel>& labels)
{
    if (labels_ == labels)
        return;
    labels_ = labels;
    emit labelsByChannelIDChanged();
}

void ChannelLabelStore::update(const ChannelLabel& label, const QString& channelID)
{
    // The map is changed first, so that signal handlers and reportChange() find the new label.
    labels_.insert(channelID, label);
    emit labelsByChannelIDChanged();
    reportChange();
}

void ChannelLabelStore::resetAll()
{
    labels_.clear();
    emit labelsByChannelIDChanged();
    reportChange();
}
