#pragma once

#include "VeskerAutomation/Views/Style/SystemColors.h"

#include "VeskerAutomation/Views/Header/PaintedButton.h"

// A lit switch of the automation panel (WRITE, UPDATE, READ, NULL): a text in heavy 9 px type
// on a small rounded plate, filled with its colour when lit. Its glow is painted by the panel
// behind it, since a glow reaches past the plate.
class ModeButton final : public PaintedButton {
    Q_OBJECT

public:
    static constexpr int plateHeight = 20;

    ModeButton(const QString& text, int width, SystemColors::ColorFunction litFill, QColor litText,
               QWidget* parent = nullptr);

    bool isLit() const { return lit_; }
    void setLit(bool lit);
    QColor litFill() const;
    // The text's colour now.
    QColor textColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int width_;
    SystemColors::ColorFunction litFill_;
    QColor litText_;
    bool lit_ = false;
};
