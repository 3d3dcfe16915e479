#pragma once

#include <QAbstractButton>
#include <QPointer>

class ManualChannelSettingsBox;
class ManualSettingsStore;

// The BYPASS switch of a master-column channel until the console switch is built: a latching
// switch bound to the `bypass` field of the channel's manual record. A click writes the negated
// value through the box and then reports the edit to the store.
class PlaceholderToggle : public QAbstractButton {
    Q_OBJECT

public:
    PlaceholderToggle(ManualChannelSettingsBox& box, ManualSettingsStore& store, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {64, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    QPointer<ManualChannelSettingsBox> box_;
    ManualSettingsStore& store_;
};
