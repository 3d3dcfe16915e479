#pragma once

#include <QWidget>

#include <cstdint>

// "n channels not synced" in orange with a warning sign, and a tooltip that says why it
// matters and how to sync.
class SyncWarningView final : public QWidget {
    Q_OBJECT

public:
    explicit SyncWarningView(QWidget* parent = nullptr);

    void setCount(std::int64_t count);
    QString text() const { return text_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString text_;
};
