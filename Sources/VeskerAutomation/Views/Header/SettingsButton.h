#pragma once

#include "VeskerAutomation/Views/Header/BorderedButton.h"

// The header's gear: opens the rig setup (the window connects clicked()).
class SettingsButton final : public BorderedButton {
    Q_OBJECT

public:
    explicit SettingsButton(QWidget* parent = nullptr);
};
