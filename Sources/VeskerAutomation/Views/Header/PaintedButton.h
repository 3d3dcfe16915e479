#pragma once

#include <QAbstractButton>

// What the header's painted buttons share: they never take focus (Space and Return stay with
// the window), keep the size they ask for, and repaint when the palette or their enabled state
// changes.
class PaintedButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PaintedButton(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;
};
