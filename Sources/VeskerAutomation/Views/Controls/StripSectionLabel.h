#pragma once

#include <QString>
#include <QWidget>

// The small caption at the head of a panel: heavy, tracked, dimmed, from the leading edge of
// the width it is given, shown verbatim.
class StripSectionLabel : public QWidget {
    Q_OBJECT

public:
    explicit StripSectionLabel(const QString& title, QWidget* parent = nullptr);

    const QString& title() const { return title_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};
