#pragma once

#include "VeskerAutomation/Views/Controls/CachedLayer.h"
#include "VeskerAutomation/Views/Style/Glow.h"

#include <QHash>
#include <QStaticText>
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
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintStatus(QPainter& painter) const;

    MTCClock& clock_;
    // The box and the status row, for the lock state and rate they were drawn with.
    CachedLayer statusLayer_;
    bool statusLayerLit_ = false;
    QString statusLayerRate_;
    QString paintedTime_;
    // The running time's glow, a character at a time: blurring the whole time again on every
    // frame was most of what the program did while timecode ran.
    QHash<QChar, Glow::TextGlow> glows_;
    QHash<QChar, QStaticText> glyphs_;
    qreal glowsRatio_ = 0;
};
