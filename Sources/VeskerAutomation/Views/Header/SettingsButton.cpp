/*
 * Gives the gear button its symbol, object name, symbol size and tooltip, and leaves clicks to its
 * owner.
 */
#include "VeskerAutomation/Views/Header/SettingsButton.h"

SettingsButton::SettingsButton(QWidget* parent) : BorderedButton(Symbol::gear, {}, parent)
{
    setObjectName(QStringLiteral("settingsButton"));
    setSymbolFrame(QSizeF(16, 16), 14);
    setToolTip(QStringLiteral("Rig setup -- MIDI ports, console model, transport, appearance"));
}
