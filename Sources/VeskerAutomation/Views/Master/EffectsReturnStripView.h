#pragma once

#include "VeskerAutomation/ManualSettings/MasterSectionSettings.h"
#include "VeskerAutomation/Views/Controls/ControlBinding.h"

#include <QString>
#include <QWidget>

class ConsoleToggle;
class FaderTrackView;
class RotaryKnob;

// One effects return of the master module, 56 wide: its number, the level fader, the five
// routing switches, pan, solo and mute. Each control edits one field of the bound record and
// writes the whole record back through the binding; the strip keeps no state and sends
// nothing. Its height is that of its content (sizeHint).
class EffectsReturnStripView : public QWidget {
    Q_OBJECT

public:
    static constexpr int stripWidth = 56;

    EffectsReturnStripView(const QString& label, const ControlBinding<EffectsReturnSettings>& settings,
                           QWidget* parent = nullptr);

    const QString& label() const { return label_; }

    // The pan knob's text: "C" near the centre, else "L" or "R" and the truncated percent.
    static QString pan(double value);

    FaderTrackView* levelFader() const { return level_; }
    RotaryKnob* panKnob() const { return pan_; }
    // The switches top to bottom: "1-2", "3-4", "5-6", "7-8", "L-R", "SOLO", "MUTE".
    const QList<ConsoleToggle*>& switches() const { return switches_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label_;
    FaderTrackView* level_;
    RotaryKnob* pan_;
    QList<ConsoleToggle*> switches_;
};
