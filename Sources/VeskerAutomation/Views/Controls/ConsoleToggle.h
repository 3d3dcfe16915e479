#pragma once

#include "VeskerAutomation/Views/Controls/CachedLayer.h"
#include "VeskerAutomation/Views/Controls/ConsoleControl.h"
#include "VeskerAutomation/Views/Controls/ControlBinding.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"

#include <QColor>
#include <QString>

// The console's latching push switch in miniature: an optional LED, a square cap and a caption
// in one row, starting at the leading edge and taking the width it is given. A click anywhere
// on the row flips the bound Bool once (write of the negated current value); the switch sends
// nothing itself: whatever else follows belongs to the binding's setter. It repaints when the
// binding's signal fires, whoever changed the value.
//
//   auto* mute = new ConsoleToggle(QStringLiteral("MUTE"), SystemColors::lampRed(), ConsoleToggle::LED::shown);
//   mute->bindIsOn(ControlBinding<bool>::field(box, &ManualChannelSettings::manualMute)
//                      .then([store] { store->reportChange(); }));
//
// The row is 13 high: the 9-point cap with room for its glow.
class ConsoleToggle : public ConsoleControl {
    Q_OBJECT

public:
    // Whether a lamp (LED) lights beside the cap, as on the console's MUTE and SOLO.
    enum class LED { none, shown };

    explicit ConsoleToggle(const QString& label, const QColor& color = SystemColors::lampGreen(), LED led = LED::none,
                           QWidget* parent = nullptr);

    void bindIsOn(const ControlBinding<bool>& binding);
    bool isOn() const { return binding_.value(); }

    const QString& label() const { return label_; }
    const QColor& color() const { return color_; }
    bool showsLED() const { return showsLED_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void clicked(QPointF position) override;

private:
    void paintRow(QPainter& painter, bool on) const;

    QString label_;
    QColor color_;
    bool showsLED_;
    ControlBinding<bool> binding_;
    QMetaObject::Connection connection_;
    mutable CachedLayer offLayer_;
    mutable CachedLayer onLayer_;
};
