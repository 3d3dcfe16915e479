#pragma once

#include "VeskerAutomation/Views/Controls/CachedLayer.h"
#include "VeskerAutomation/Views/Controls/ConsoleControl.h"
#include "VeskerAutomation/Views/Controls/ControlBinding.h"
#include "VeskerAutomation/Views/Controls/KnobTravel.h"

#include <QColor>
#include <QString>

#include <functional>

class ClickOutsideDetector;
class ScrollWheelCapture;

// How a knob looks and moves, beyond its caption and range.
struct RotaryKnobOptions {
    qreal diameter = 26;
    bool polarized = false;
    QColor tint = QColor(128, 128, 128);
    bool hasCenterDetent = false;
    bool showsPositionScale = false;
    bool logarithmic = false;
    // The value text when the position scale is off; empty: "%.0f" of the value.
    std::function<QString(double)> valueFormatter = nullptr;
};

// The console's rotary control: a knurled knob whose pointer sweeps 270 degrees over eleven
// ticks, a caption and a value text beneath. It edits its bound number three ways, each
// writing once per step through the binding:
// - a vertical drag (from 1 point of movement on): 150 points sweep the whole range, measured
//   from the value the drag started at;
// - the wheel, only while the knob is selected: 300 wheel units sweep the range, and every
//   wheel event aimed at the main window turns this knob instead of scrolling anything;
// - a double click: the centre of the range (geometric when logarithmic), without detent.
// With the centre detent a drag or wheel step that lands within 2.5 % of the range of its
// arithmetic centre writes the centre. A click on the face (its circle, not the corners of its
// square) selects the knob; a left press anywhere else in the window, or the knob being
// hidden, deselects it. A press elsewhere while the click still waits for the double-click
// interval cancels it, so a click on another knob moves the selection there at once. The
// selection is the knob's own and never stored.
//
// A value outside the range is drawn at the nearest end stop and written back into the range
// by the first drag or wheel step.
//
//   auto* trim = new RotaryKnob(QStringLiteral("MIC"), -67, -25,
//                               {.tint = colorFromHex("ED0707"), .showsPositionScale = true});
//   trim->bindValue(ControlBinding<double>::field(box, &ManualChannelSettings::micTrim)
//                       .then([store] { store->reportChange(); }));
class RotaryKnob : public ConsoleControl {
    Q_OBJECT

public:
    using Options = RotaryKnobOptions;

    RotaryKnob(const QString& label, double lower, double upper, const Options& options = {},
               QWidget* parent = nullptr);
    ~RotaryKnob() override;

    void bindValue(const ControlBinding<double>& binding);
    double value() const { return binding_.value(); }

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    const QString& label() const { return label_; }
    const Options& options() const { return options_; }
    const KnobTravel& travel() const { return travel_; }
    // The text under the caption for the bound value.
    QString valueText() const;
    // The face's square frame (1.3 diameters) in widget coordinates.
    QRectF faceRect() const;

    ScrollWheelCapture* scrollWheelCapture() const { return scrollCapture_; }
    ClickOutsideDetector* clickOutsideDetector() const { return clickOutside_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void selectedChanged(bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    bool hitTest(QPointF position) const override;
    double dragStartValue() const override { return binding_.value(); }
    void dragMoved(const DragStep& step) override;
    void clicked(QPointF position) override;
    void doubleClicked(QPointF position) override;
    void pendingClickChanged() override;

private:
    void updateMonitors();
    void paintStatic(QPainter& painter) const;
    void write(double value);

    QString label_;
    Options options_;
    KnobTravel travel_;
    ControlBinding<double> binding_;
    QMetaObject::Connection connection_;
    bool selected_ = false;
    ScrollWheelCapture* scrollCapture_;
    ClickOutsideDetector* clickOutside_;
    mutable CachedLayer staticLayer_;
    // The value text, drawn again only when it reads differently.
    mutable CachedLayer valueLayer_;
    mutable QString valueLayerText_;
};
