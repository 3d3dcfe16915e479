#pragma once

#include "VeskerAutomation/Views/Controls/CachedLayer.h"
#include "VeskerAutomation/Views/Controls/ConsoleControl.h"
#include "VeskerAutomation/Views/Controls/ControlBinding.h"

#include <QBasicTimer>
#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QString>

// A long-throw console fader: dB labels in a column on the left, tick marks across the track,
// a groove and a cap. It fills the size it is given (46 x 174 under a channel, 46 x 150 in an
// effects return).
//
// As a display it shows a position 0 (bottom) to 1 (top), following the model with a 0.06 s
// ease-out: bindNormalizedValue() on a channel's normalizedFader. Bound to an editable raw
// value 0…127 with bindEditableValue() it shows that value at once and a press or drag
// anywhere in the view puts the cap's centre under the pointer, writing the unrounded value
// (clamped to 0…127) on every step. A value beyond the travel (only a session file brings one)
// is drawn just past its end, no further than a tenth of the travel.
//
// While the cap moves it repaints at most once per animation frame (16 ms), however many
// values arrive; the scale, ticks and groove are cached.
class FaderTrackView : public ConsoleControl {
    Q_OBJECT

public:
    struct Dimensions {
        qreal capHeight = 16;
        qreal grooveWidth = 4;
        qreal scaleWidth = 18;
        QList<qreal> tickFractions{0, 0.25, 0.5, 0.75, 1};
    };

    struct ScaleMark {
        QString label;
        qreal fraction;
    };

    explicit FaderTrackView(QWidget* parent = nullptr);

    void setDimensions(const Dimensions& dimensions);
    const Dimensions& dimensions() const { return dimensions_; }

    void setAccentTint(const QColor& tint);
    QColor accentTint() const { return accentTint_; }

    // Opacity of the whole fader (a channel never heard from is drawn at 0.35).
    void setOpacity(qreal opacity);
    qreal opacity() const { return opacity_; }

    // The displayed position, 0 to 1; a change moves the cap with the ease-out.
    void setNormalizedValue(double value);
    double normalizedValue() const { return target_; }
    // Follows a model's position (read-only binding): every change sets it as above.
    void bindNormalizedValue(const ControlBinding<double>& binding);

    // Raw value 0…127 that the view shows and a drag writes; an empty binding makes it a
    // display again.
    void bindEditableValue(const ControlBinding<double>& binding);
    bool isEditable() const { return editable_.isBound(); }

    // The fraction of the travel where the cap's centre is drawn now (animation included),
    // before the clamp to the drawable range.
    double shownFraction() const;
    // Whether the cap is easing towards its position (it then paints once per frame).
    bool isAnimating() const { return frameTimer_.isActive(); }
    // A move came within a frame of the cap's last frame: it draws at the next frame, not now.
    bool waitsForFrame() const { return waitsForFrame_; }
    // One screen frame at 60 Hz, rounded up: the cap never draws twice within one.
    static constexpr int frameMilliseconds = 17;
    qint64 millisecondsSinceLastFrame() const;

    // The 13 dB labels, built once from the fader calibration.
    static const QList<ScaleMark>& scale();
    // The raw value a pointer at `y` asks for: cap centre under the pointer, clamped 0…127.
    static double rawValueAt(qreal y, qreal height, qreal capHeight);
    // The y of a fraction's line: its cap centre, label and tick.
    static qreal lineY(qreal fraction, qreal height, qreal capHeight);
    // A fraction as drawn: within -0.1…1.1 of the travel (NaN as 0).
    static qreal drawableFraction(double fraction);

    QSize sizeHint() const override { return {46, 174}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    double dragStartValue() const override;
    void dragMoved(const DragStep& step) override;

private:
    void paintStatic(QPainter& painter) const;
    void paintCap(QPainter& painter) const;
    QSize capSpriteSize() const;
    double easedValue() const;

    Dimensions dimensions_;
    QColor accentTint_ = QColor(235, 235, 235);
    qreal opacity_ = 1;
    ControlBinding<double> editable_;
    QMetaObject::Connection editableConnection_;
    QMetaObject::Connection normalizedConnection_;

    // The ease-out from `from_` to `target_`, started at `clock_`.
    double from_ = 0;
    double target_ = 0;
    QElapsedTimer clock_;
    QBasicTimer frameTimer_;
    // When the cap last drew a frame of its own, so that no two frames come closer than one.
    QElapsedTimer lastFrame_;
    bool waitsForFrame_ = false;

    mutable CachedLayer staticLayer_;
    mutable CachedLayer capLayer_;
};
