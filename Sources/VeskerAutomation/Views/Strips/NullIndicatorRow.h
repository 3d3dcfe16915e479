#pragma once

#include "VeskerKit/Models/ChannelState.h"

#include <QColor>
#include <QWidget>

// The NULL arrows of a fader section: which way the console's fader has to move to reach the
// channel's NULL target. The up arrow lights yellow while the fader must go up, the down arrow
// while it must come down, both are green once matched and dim otherwise. Without a target the
// row is invisible but keeps its place. A click on the row emits dismissClicked.
class NullIndicatorRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int rowWidth = 20;
    static constexpr int rowHeight = 12;

    explicit NullIndicatorRow(QWidget* parent = nullptr);

    ChannelState::NullMatchState matchState() const { return matchState_; }
    // Repaints only when the state differs.
    void setMatchState(ChannelState::NullMatchState state);

    // The colour of an arrow: yellow when lit, green when the row is matched, else black at 40 %.
    static QColor arrowColor(ChannelState::NullMatchState state, bool isOn);

    QSize sizeHint() const override { return {rowWidth, rowHeight}; }

signals:
    void dismissClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ChannelState::NullMatchState matchState_ = ChannelState::NullMatchState::none;
    bool pressed_ = false;
};
