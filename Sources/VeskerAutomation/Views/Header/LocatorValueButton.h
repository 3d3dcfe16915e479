#pragma once

#include "VeskerKit/MIDI/TimecodePosition.h"

#include "VeskerAutomation/Views/Header/PaintedButton.h"

#include <optional>

// A locator's value field: its name and its position (or "--:--:--:--") in a dark well;
// pressing it locates the transport there.
class LocatorValueButton final : public PaintedButton {
    Q_OBJECT

public:
    static constexpr int fieldWidth = 132;

    explicit LocatorValueButton(const QString& label, QWidget* parent = nullptr);

    QString label() const { return text(); }
    void setValue(const std::optional<TimecodePosition>& value);
    const std::optional<TimecodePosition>& value() const { return value_; }
    QString valueText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintButton(QPainter& painter) const;

    std::optional<TimecodePosition> value_;
};
