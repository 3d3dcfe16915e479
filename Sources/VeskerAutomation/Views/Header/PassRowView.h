#pragma once

#include "VeskerAutomation/Automation/AutomationPass.h"

#include <QWidget>

class SymbolButton;

// One pass of the passes list: the selection mark, its name over its length and event count,
// and delete. A click anywhere else on the row selects the pass.
class PassRowView final : public QWidget {
    Q_OBJECT

public:
    PassRowView(const AutomationPass& pass, bool isSelected, QWidget* parent = nullptr);

    const AutomationPass& pass() const { return pass_; }
    bool isSelected() const { return selected_; }
    QString nameText() const { return pass_.name; }
    // "1:05 · 42 events".
    QString detailText() const;

    SymbolButton* deleteButton() const { return delete_; }

    QSize sizeHint() const override;

signals:
    void selectClicked();
    void deleteClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    AutomationPass pass_;
    bool selected_;
    bool pressed_ = false;
    SymbolButton* delete_ = nullptr;
};
