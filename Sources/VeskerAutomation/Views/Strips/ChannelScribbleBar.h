#pragma once

#include "VeskerAutomation/ManualSettings/ChannelLabel.h"
#include "VeskerAutomation/Views/Controls/CachedLayer.h"
#include "VeskerAutomation/Views/Controls/ControlBinding.h"
#include "VeskerAutomation/Views/Style/StripMetrics.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class ChannelLabelStore;
class ChannelState;
class ScribbleFocusCoordinator;
class ScribbleStrip;

// The light grey bar between a strip's upper section and its fader: the channel's scribble
// strip above a plate naming the channel (the input's number, or a dark badge with the group's
// number or "STEREO"). Its greys are the console's own and do not follow the theme. `width`
// by 52.
class ChannelScribbleBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int barHeight = StripMetrics::scribbleBarHeight;

    ChannelScribbleBar(ChannelState* channel, ChannelLabelStore* channelLabelStore,
                       ScribbleFocusCoordinator* scribbleFocus, int width, QWidget* parent = nullptr);

    // The store the strip reads and writes; the strip shows that store's label at once.
    void setChannelLabelStore(ChannelLabelStore* channelLabelStore);

    // The channel's label in a store: its entry, or the default label when the store or the
    // entry is absent. Writing stores the label under the channel's id (and marks the session
    // as changed); without a store the write is dropped.
    static ControlBinding<ChannelLabel> labelBinding(ChannelLabelStore* channelLabelStore, const QString& channelID);

    ChannelState* channel() const { return channel_; }
    ScribbleStrip* scribbleStrip() const { return strip_; }
    // The plate's text: "12" for input 12, "3" for group 3, "STEREO".
    QString plateText() const;
    // Whether the plate is the dark badge (groups and the stereo channel).
    bool plateIsBadge() const;
    QRectF plateRect() const;

    QSize sizeHint() const override { return {width(), barHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintBar(QPainter& painter) const;

    QPointer<ChannelState> channel_;
    ScribbleStrip* strip_;
    mutable CachedLayer barLayer_;
};
