#pragma once

#include <QWidget>

// The 1-point rule between the sections of a strip or the panels of a column, in the palette's
// divider colour, as wide as it is given.
class StripDivider : public QWidget {
    Q_OBJECT

public:
    explicit StripDivider(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {1, 1}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
