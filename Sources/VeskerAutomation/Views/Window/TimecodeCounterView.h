#pragma once

#include <QWidget>

class MTCClock;

// The timecode counter: lock state, frame rate and the position the recorder sends, in a box
// that stays dark in either theme. Green with a glow while timecode runs; a stopped clock keeps
// its last position, dimmed.
class TimecodeCounterView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int boxWidth = 232;

    explicit TimecodeCounterView(MTCClock& clock, QWidget* parent = nullptr);

    QString statusText() const;
    // Empty while there is no position.
    QString rateText() const;
    QString timeText() const;
    bool isLit() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MTCClock& clock_;
};
