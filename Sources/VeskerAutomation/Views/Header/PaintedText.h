#pragma once

#include "VeskerAutomation/Views/Style/SystemColors.h"

#include <QFont>
#include <QWidget>

// One line of text in a fixed font and a palette-following colour, elided when it does not fit.
class PaintedText final : public QWidget {
    Q_OBJECT

public:
    PaintedText(const QString& text, const QFont& font, SystemColors::ColorFunction color, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    QColor color() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString text_;
    QFont font_;
    SystemColors::ColorFunction color_;
};
