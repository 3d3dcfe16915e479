#pragma once

#include <QString>
#include <QWidget>

// A plain panel of a fixed size that stands where a console view goes until that view is
// built: the strip's background and border with the view's name in small type.
class PlaceholderView : public QWidget {
    Q_OBJECT

public:
    PlaceholderView(const QString& caption, QSize size, QWidget* parent = nullptr);

    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
