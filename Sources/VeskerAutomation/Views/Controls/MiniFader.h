#pragma once

#include "VeskerAutomation/Views/Controls/CachedLayer.h"
#include "VeskerAutomation/Views/Controls/ConsoleControl.h"
#include "VeskerAutomation/Views/Controls/ControlBinding.h"

#include <QList>
#include <QString>

// The fader area of a mini fader (the caption goes below it).
struct MiniFaderDimensions {
    qreal height = 60;
    qreal capHeight = 8;
    qreal trackWidth = 14;
    qreal scaleWidth = 13;
};

// The console's short vertical fader in miniature: a dB scale on the left, a groove with a
// grey cap, a caption below. Dragged only (from 1 point of movement on, anywhere in the fader
// area, scale included): one point of pointer movement moves the cap one point, measured from
// the value the drag started at, clamped to the range, never rounded. A click, the wheel and
// double clicks do nothing. A bound value outside the range is drawn just past the end of the
// track (no further than a tenth of the travel) and stays as it is until dragged.
//
//   auto* level = new MiniFader(QStringLiteral("LEVEL"), 0, 127, {});
//   level->bindValue(ControlBinding<double>::field(box, &ManualChannelSettings::monitorFaderLevel)
//                        .then([store] { store->reportChange(); }));
class MiniFader : public ConsoleControl {
    Q_OBJECT

public:
    using Dimensions = MiniFaderDimensions;

    struct ScaleMark {
        QString label;
        qreal fraction;
    };

    MiniFader(const QString& label, double lower, double upper, const Dimensions& dimensions = {},
              QWidget* parent = nullptr);

    void bindValue(const ControlBinding<double>& binding);
    double value() const { return binding_.value(); }

    const QString& label() const { return label_; }
    double lower() const { return lower_; }
    double upper() const { return upper_; }
    const Dimensions& dimensions() const { return dimensions_; }

    // The eight marks of the scale (-30 … +10 and "-∞"), built once from the fader calibration;
    // their fractions are of 0…127, whatever the range.
    static const QList<ScaleMark>& scale();
    // The value a drag by `dy` points (down positive) from `start` gives, clamped to the range.
    static double dragValue(double start, qreal dy, double lower, double upper, const Dimensions& dimensions);
    // The y of the cap's centre for a value (drawn within a tenth of the travel past the ends).
    static qreal capCentreY(double value, double lower, double upper, const Dimensions& dimensions);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitTest(QPointF position) const override;
    double dragStartValue() const override { return binding_.value(); }
    void dragMoved(const DragStep& step) override;

private:
    QRectF faderArea() const;
    void paintStatic(QPainter& painter) const;

    QString label_;
    double lower_;
    double upper_;
    Dimensions dimensions_;
    ControlBinding<double> binding_;
    QMetaObject::Connection connection_;
    mutable CachedLayer staticLayer_;
};
