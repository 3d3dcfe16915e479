#pragma once

#include "VeskerAutomation/Views/Style/Symbols.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"

#include "VeskerAutomation/Views/Header/PaintedButton.h"
#include <QSizeF>

// The header's small bordered button: a symbol, optionally followed by a text in the interface
// font at 11 px, semibold, on a rounded bezel. Never takes focus, so Space and Return stay with
// the window.
class BorderedButton : public PaintedButton {
    Q_OBJECT

public:
    static constexpr int bezelHeight = 20;

    explicit BorderedButton(Symbol symbol, const QString& text = {}, QWidget* parent = nullptr);

    Symbol symbol() const { return symbol_; }
    void setSymbol(Symbol symbol);
    // The symbol's colour (the primary text colour unless set).
    void setSymbolColor(SystemColors::ColorFunction color);
    QColor symbolColor() const;
    // The box the symbol is centred in, and the symbol's size within it.
    void setSymbolFrame(const QSizeF& frame, qreal symbolSize);

    // Only the symbol, its text then being the tooltip (unless one is set).
    void setSymbolOnly(bool symbolOnly);
    bool isSymbolOnly() const { return symbolOnly_; }
    QString helpText() const;

    QSize sizeHint() const override;
    // The size with or without the text, whatever is shown now.
    QSize sizeHintFor(bool symbolOnly) const;

protected:
    bool event(QEvent* event) override;

    void paintEvent(QPaintEvent* event) override;

private:
    void paintButton(QPainter& painter, const QColor& symbol) const;
    bool showsText() const { return !symbolOnly_ && !text().isEmpty(); }

    Symbol symbol_;
    SystemColors::ColorFunction symbolColor_ = &SystemColors::primary;
    QSizeF symbolFrame_{13, 13};
    qreal symbolSize_ = 12;
    bool symbolOnly_ = false;
};
