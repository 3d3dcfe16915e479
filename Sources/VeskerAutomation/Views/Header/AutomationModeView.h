#pragma once

#include "VeskerAutomation/Automation/AutomationMode.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <array>

class ModeButton;
class PassEngine;
class SyncWarningView;

// The automation control of the header: WRITE, UPDATE and READ, the NULL switch, a two-line
// status and, while channels have never been heard from, a sync warning. Everything it shows is
// read from the engine; its buttons ask the engine for a mode and toggle NULL.
//
// The lit switches glow past their plates, so the widget keeps `glowMargin` pixels free on its
// left, top and bottom: the first switch starts `glowMargin` pixels in.
class AutomationModeView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int glowMargin = 6;

    explicit AutomationModeView(PassEngine& engine, QWidget* parent = nullptr);

    ModeButton* modeButton(AutomationMode mode) const;
    ModeButton* nullButton() const { return null_; }
    SyncWarningView* syncWarning() const { return warning_; }
    // The status column's lines, top first, and their colours.
    const QStringList& statusLines() const { return statusLines_; }
    const QList<QColor>& statusColors() const { return statusColors_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void place();
    int contentHeight() const;

    PassEngine& engine_;
    std::array<ModeButton*, 3> modes_{}; // WRITE, UPDATE, READ
    ModeButton* null_ = nullptr;
    SyncWarningView* warning_ = nullptr;
    QStringList statusLines_;
    QList<QColor> statusColors_;
};
