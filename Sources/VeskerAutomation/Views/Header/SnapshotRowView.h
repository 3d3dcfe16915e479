#pragma once

#include "VeskerAutomation/Snapshots/Snapshot.h"

#include <QLocale>
#include <QWidget>

class SymbolButton;

// One snapshot of the snapshots list: its name over the time it was taken, then Recall, the
// default star and delete.
class SnapshotRowView final : public QWidget {
    Q_OBJECT

public:
    SnapshotRowView(const Snapshot& snapshot, bool isDefault, bool hasDestination, QWidget* parent = nullptr);

    const Snapshot& snapshot() const { return snapshot_; }
    QString nameText() const { return snapshot_.name; }
    // The time of day it was taken, in the locale's short time format.
    QString timeText() const;
    // A date as a time of day in the locale's short style, without seconds.
    static QString timeOfDay(const QDateTime& date, const QLocale& locale);

    SymbolButton* recallButton() const { return recall_; }
    SymbolButton* starButton() const { return star_; }
    SymbolButton* deleteButton() const { return delete_; }

    QSize sizeHint() const override;

signals:
    void recallClicked();
    void starClicked();
    void deleteClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Snapshot snapshot_;
    SymbolButton* recall_ = nullptr;
    SymbolButton* star_ = nullptr;
    SymbolButton* delete_ = nullptr;
};
