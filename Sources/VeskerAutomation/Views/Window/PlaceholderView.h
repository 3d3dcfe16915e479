#pragma once

#include <QString>
#include <QWidget>

// A plain panel that stands where a console view goes until that view is built: the strip's
// background and border with the view's name in small type. It takes the given size; in a
// crowded row of a layout it may become narrower, never lower.
class PlaceholderView : public QWidget {
    Q_OBJECT

public:
    PlaceholderView(const QString& caption, QSize size, QWidget* parent = nullptr);

    const QString& caption() const { return caption_; }
    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QSize size_;
};
