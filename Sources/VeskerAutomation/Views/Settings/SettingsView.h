#pragma once

#include <QDialog>

class EndpointPicker;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class VeskerAutomationApp;

// The settings sheet: the console's MIDI In and MIDI Out, its MIDI channel and size, the timecode
// source, the transport's destination and device ID, and the theme. Every change acts at once on
// the live objects and, but for the console size, is saved. Opening the sheet changes nothing:
// the pickers show the current choices, and only the user's picks connect or save.
class SettingsView : public QDialog {
    Q_OBJECT

public:
    static constexpr int sheetWidth = 460;
    static constexpr int sheetHeight = 520;

    SettingsView(VeskerAutomationApp& app, QWidget* parent = nullptr);

    EndpointPicker* sourcePicker() const { return sourcePicker_; }
    EndpointPicker* destinationPicker() const { return destinationPicker_; }
    EndpointPicker* timecodeSourcePicker() const { return timecodeSourcePicker_; }
    EndpointPicker* transportDestinationPicker() const { return transportDestinationPicker_; }
    QSpinBox* midiChannelStepper() const { return midiChannelStepper_; }
    QComboBox* modelPicker() const { return modelPicker_; }
    QComboBox* deviceIDPicker() const { return deviceIDPicker_; }
    QButtonGroup* themePicker() const { return themePicker_; }
    QLabel* statusLabel() const { return statusLabel_; }
    QPushButton* doneButton() const { return doneButton_; }

    // The device ID picker's entry for an ID: "All (broadcast)" for 127, else the number.
    static QString deviceIDTitle(int deviceID);

protected:
    void changeEvent(QEvent* event) override;

private:
    void styleSegments();
    void restoreSelections();
    void refreshSources();
    void refreshDestinations();
    void refreshTimecodeSources();
    void refreshTransportDestinations();
    void refreshModel();
    void refreshDeviceID();
    void refreshTheme();
    void refreshMidiChannel();

    VeskerAutomationApp& app_;
    EndpointPicker* sourcePicker_ = nullptr;
    EndpointPicker* destinationPicker_ = nullptr;
    EndpointPicker* timecodeSourcePicker_ = nullptr;
    EndpointPicker* transportDestinationPicker_ = nullptr;
    QSpinBox* midiChannelStepper_ = nullptr;
    QComboBox* modelPicker_ = nullptr;
    QComboBox* deviceIDPicker_ = nullptr;
    QButtonGroup* themePicker_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QPushButton* doneButton_ = nullptr;
    QWidget* segments_ = nullptr;
    bool restylingSegments_ = false;
};
