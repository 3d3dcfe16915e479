#pragma once

#include "VeskerAutomation/Views/Style/Symbols.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"

#include "VeskerAutomation/Views/Header/PaintedButton.h"

// A borderless button that is only its symbol, in one colour. Never takes focus.
class SymbolButton : public PaintedButton {
    Q_OBJECT

public:
    SymbolButton(Symbol symbol, qreal symbolSize, SystemColors::ColorFunction color, QWidget* parent = nullptr);

    Symbol symbol() const { return symbol_; }
    QColor symbolColor() const;
    void setSymbol(Symbol symbol, SystemColors::ColorFunction color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_;
    qreal symbolSize_;
    SystemColors::ColorFunction color_;
};
