#pragma once

#include "VeskerAutomation/ManualSettings/ManualChannelSettings.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class ChannelState;
class ManualChannelSettingsBox;
class ManualSettingsStore;
class MIDIOutputManager;
class MiniFader;
class RotaryKnob;
class StripDivider;

// The manual-control section at the top of an input strip: input, EQ, AUX, MONITOR and OUTPUT
// controls in one column with a rule between sections, and BYPASS at the foot. Every knob, the
// monitor level and every switch but three edit one field of the channel's manual record and
// mark the session as changed on every write; EQ and the AUX and MONITOR mutes are the
// console's automated switches of the channel.
//
// The controls are made once and bound to the box the store keeps for the channel; without a
// store they are hidden and the section is a blank panel of its width.
class ChannelStripUpper : public QWidget {
    Q_OBJECT

public:
    ChannelStripUpper(ChannelState* channel, ManualSettingsStore* manualSettingsStore,
                      MIDIOutputManager* midiOutputManager, int width, QWidget* parent = nullptr);
    ~ChannelStripUpper() override;

    // Rebinds every control (the store's box for this channel, or no controls without a store).
    void setManualSettingsStore(ManualSettingsStore* manualSettingsStore);
    // Rebinds the three automated switches.
    void setMidiOutputManager(MIDIOutputManager* midiOutputManager);

    ChannelState* channel() const { return channel_; }
    // The box the controls are bound to; none without a store.
    ManualChannelSettingsBox* box() const { return box_; }

    // "400", "999", "1.0K", "13.0K": below 1000 the whole number, else kHz with one decimal.
    static QString eqFrequencyText(double value);
    // "C" near the centre, else "L"/"R" and the truncated percent.
    static QString pan(double value);

    // In the column's order.
    const QList<RotaryKnob*>& knobs() const { return knobs_; }
    const QList<ConsoleToggle*>& toggles() const { return toggles_; }
    MiniFader* monitorLevel() const { return monitorLevel_; }
    const QList<StripDivider*>& dividers() const { return dividers_; }
    ConsoleToggle* eqSwitch() const { return eqSwitch_; }
    ConsoleToggle* auxMuteSwitch() const { return auxMute_; }
    ConsoleToggle* monitorMuteSwitch() const { return monitorMute_; }

    QSize sizeHint() const override { return {width(), contentHeight_}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Item {
        QWidget* widget;
        bool fullWidth;
        // The gap above it: 4 inside a section, 6 between a section and a rule.
        int gapAbove;
    };

    void build();
    // A switch on one field of the manual record.
    struct ToggleSpec {
        const char* label;
        QColor color;
        ConsoleToggle::LED led = ConsoleToggle::LED::none;
        bool ManualChannelSettings::*field = nullptr;
    };
    // A knob on one field of the manual record: its range, cap tint, scale and value text.
    struct KnobSpec {
        const char* label;
        double lower;
        double upper;
        const char* tint;
        double ManualChannelSettings::*field = nullptr;
        bool polarized = false;
        bool positionScale = false;
        bool logarithmic = false;
        bool centerDetent = false;
        QString (*text)(double) = nullptr;
    };

    void addToggle(const ToggleSpec& entry);
    void addKnob(const KnobSpec& entry);
    void addDivider();
    void addItem(QWidget* widget, bool fullWidth);
    void bindManualControls();
    void layoutItems();

    QPointer<ChannelState> channel_;
    QPointer<ManualSettingsStore> store_;
    QPointer<MIDIOutputManager> output_;
    QPointer<ManualChannelSettingsBox> box_;
    QMetaObject::Connection boxesConnection_;

    QList<Item> items_;
    bool nextStartsSection_ = false;
    QList<RotaryKnob*> knobs_;
    QList<ConsoleToggle*> toggles_;
    QList<StripDivider*> dividers_;
    MiniFader* monitorLevel_ = nullptr;
    ConsoleToggle* eqSwitch_ = nullptr;
    ConsoleToggle* auxMute_ = nullptr;
    ConsoleToggle* monitorMute_ = nullptr;
    // What each manual control edits, in the order of knobs_ and of the manual toggles.
    QList<double ManualChannelSettings::*> knobFields_;
    QList<QPair<ConsoleToggle*, bool ManualChannelSettings::*>> toggleFields_;
    int contentHeight_ = 0;
};
