/*
 * Builds the settings sheet and keeps its controls in step with the live objects of the
 * application. An edit goes from a control's user signal to the manager or store behind it; a
 * change made elsewhere comes back as that object's signal and runs one of the refresh methods.
 * The refreshes fill their controls without setting off the edit handlers, which keeps the two
 * directions from feeding each other. The constructor first lays out the sections, then makes the
 * connections, and last loads the current state through the same refresh methods that later
 * changes use.
 */
#include "VeskerAutomation/Views/Settings/SettingsView.h"

#include "VeskerAutomation/App/VeskerAutomationApp.h"
#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Views/Settings/EndpointPicker.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Works for sources and destinations alike: Info needs only a uniqueID and a name. The order of
// the list is kept, so the picker shows the endpoints as the connection lists them.
template <typename Info>
std::vector<EndpointPicker::Entry> entriesOf(const std::vector<Info>& listed)
{
    std::vector<EndpointPicker::Entry> entries;
    entries.reserve(listed.size());
    for (const Info& info : listed)
        entries.push_back({info.uniqueID, info.name});
    return entries;
}

// Connects or lets go first, then saves the choice or removes its key.
void saveChoice(SavedSettings::Key key, std::optional<std::int32_t> uniqueID)
{
    // None is stored as a missing key and not as a special number, so it can't be confused with an
    // endpoint's ID.
    if (uniqueID)
        SavedSettings::setUniqueID(key, *uniqueID);
    else
        SavedSettings::removeUniqueID(key);
}

// Makes a titled box and points `form` at its new layout, which the box owns. The constructor
// passes the same variable for each section, so an addRow call lands in the section made last;
// rows must follow their own section call. The caller still has to put the returned box into a
// layout.
QGroupBox* section(const QString& title, QFormLayout*& form, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

// The order of the picker's entries: broadcast first, then the single addresses 0 to 7.
// refreshDeviceID adds an ID outside this list when it is the current one.
constexpr int deviceIDs[] = {127, 0, 1, 2, 3, 4, 5, 6, 7};

} // namespace

SettingsView::SettingsView(VeskerAutomationApp& app, QWidget* parent) : QDialog(parent), app_(app)
{
    setWindowTitle(QStringLiteral("Settings"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(sheetWidth, sheetHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* form = new QWidget(this);
    auto* sections = new QVBoxLayout(form);
    // Tight enough for a second line of status in the fixed height.
    sections->setContentsMargins(16, 12, 16, 8);
    sections->setSpacing(8);
    layout->addWidget(form, 1);

    QFormLayout* rows = nullptr;
    sections->addWidget(section(QStringLiteral("Console"), rows, form));
    sourcePicker_ = new EndpointPicker(form);
    sourcePicker_->setToolTip(QStringLiteral("Receives fader/mute/EQ moves from the console"));
    rows->addRow(QStringLiteral("MIDI In"), sourcePicker_);
    destinationPicker_ = new EndpointPicker(form);
    destinationPicker_->setToolTip(QStringLiteral("Sends snapshot recall and Zero Console data to the console"));
    rows->addRow(QStringLiteral("MIDI Out"), destinationPicker_);
    midiChannelStepper_ = new QSpinBox(form);
    midiChannelStepper_->setRange(1, 16);
    midiChannelStepper_->setPrefix(QStringLiteral("MIDI Channel: "));
    midiChannelStepper_->setToolTip(QStringLiteral("Must match the console's own Basic Channel setting"));
    rows->addRow(midiChannelStepper_);
    modelPicker_ = new QComboBox(form);
    // Each item carries its size's enum value as data. The edit handler and refreshModel go by
    // that value, so the order of the items can change without touching either.
    for (ConsoleModel::ModelSize size : ConsoleModel::allModelSizes)
        modelPicker_->addItem(ConsoleModel::rawValue(size), QVariant::fromValue(int(size)));
    modelPicker_->setToolTip(QStringLiteral("Sets the channel count -- not a MIDI connection"));
    rows->addRow(QStringLiteral("Model"), modelPicker_);
    auto* statusTitle = new QLabel(QStringLiteral("Status"), form);
    statusLabel_ = new QLabel(form);
    statusLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A failure's text carries the MIDI system's reason, longer than the sheet is wide.
    statusLabel_->setWordWrap(true);
    for (QLabel* caption : {statusTitle, statusLabel_})
        caption->setFont(ViewFonts::ui(10));
    rows->addRow(statusTitle, statusLabel_);

    sections->addWidget(section(QStringLiteral("Timecode"), rows, form));
    timecodeSourcePicker_ = new EndpointPicker(form);
    timecodeSourcePicker_->setToolTip(QStringLiteral(
        "Deliberately separate from Console In -- timecode often arrives from another device (e.g. a hard-disk "
        "recorder) on its own cable"));
    rows->addRow(QStringLiteral("MTC Source"), timecodeSourcePicker_);

    sections->addWidget(section(QStringLiteral("Transport (MMC Out)"), rows, form));
    transportDestinationPicker_ = new EndpointPicker(form);
    transportDestinationPicker_->setToolTip(QStringLiteral(
        "Which device receives Play/Stop/Locate -- e.g. a hard-disk recorder, not necessarily the console"));
    rows->addRow(QStringLiteral("Send To"), transportDestinationPicker_);
    deviceIDPicker_ = new QComboBox(form);
    deviceIDPicker_->setToolTip(QStringLiteral(
        "Some machines ignore the broadcast ID and only respond when addressed directly. Many hard-disk recorders "
        "are among them -- set this to match the device ID in the unit's MIDI setup (0 by default)."));
    rows->addRow(QStringLiteral("Device ID"), deviceIDPicker_);

    sections->addWidget(section(QStringLiteral("Appearance"), rows, form));
    auto* segments = new QWidget(form);
    auto* segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(0, 0, 0, 0);
    segmentRow->setSpacing(0);
    // The member must be set before styleSegments runs, because that method uses it without a null
    // check.
    segments_ = segments;
    styleSegments();
    themePicker_ = new QButtonGroup(this);
    themePicker_->setExclusive(true);
    for (AppTheme theme : allAppThemes) {
        auto* segment = new QPushButton(appThemeTitle(theme), segments);
        segment->setCheckable(true);
        // Push buttons in a dialog are auto-default, so a focused segment would take the Enter
        // key. Switched off, Enter stays with Done, the default button.
        segment->setAutoDefault(false);
        // The theme's enum value is the button's ID in the group: idClicked hands it back as the
        // new theme, and refreshTheme finds the segment by it.
        themePicker_->addButton(segment, int(theme));
        segmentRow->addWidget(segment);
    }
    rows->addRow(QStringLiteral("Theme"), segments);
    sections->addStretch(1);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    layout->addWidget(divider);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(12, 12, 12, 12);
    buttonRow->addStretch(1);
    doneButton_ = new QPushButton(QStringLiteral("Done"), this);
    doneButton_->setDefault(true);
    buttonRow->addWidget(doneButton_);
    layout->addLayout(buttonRow);
    connect(doneButton_, &QPushButton::clicked, this, &QDialog::accept);

    // What the user does.
    MIDIInputConnection* console = app_.midiManager->connection();
    // The handlers below capture both connections as plain pointers, so these objects must live at
    // least as long as the sheet.
    MIDIInputConnection* timecode = app_.mtcClock->connection();
    // An empty ID means the user picked None: the source is let go and its saved key removed. The
    // other three pickers follow the same pattern, each with its own key.
    connect(sourcePicker_, &EndpointPicker::chosen, this, [console](std::optional<std::int32_t> id) {
        console->selectSource(id);
        saveChoice(SavedSettings::Key::consoleSourceID, id);
    });
    connect(destinationPicker_, &EndpointPicker::chosen, this, [this](std::optional<std::int32_t> id) {
        app_.midiOutputManager->selectDestination(id);
        saveChoice(SavedSettings::Key::midiOutDestinationID, id);
    });
    connect(timecodeSourcePicker_, &EndpointPicker::chosen, this, [timecode](std::optional<std::int32_t> id) {
        timecode->selectSource(id);
        saveChoice(SavedSettings::Key::timecodeSourceID, id);
    });
    connect(transportDestinationPicker_, &EndpointPicker::chosen, this, [this](std::optional<std::int32_t> id) {
        app_.transportManager->selectDestination(id);
        saveChoice(SavedSettings::Key::transportDestinationID, id);
    });
    // valueChanged also fires when code sets the box, so refreshMidiChannel has to block it. This
    // handler saves nothing itself; the save hangs on midiChannelChanged below, which also covers
    // changes made outside the sheet.
    connect(midiChannelStepper_, &QSpinBox::valueChanged, this,
            [this](int channel) { app_.midiOutputManager->setMidiChannel(channel); });
    // `activated` is emitted for the user's choice only, so setting the index in refreshModel
    // can't come back here as an edit.
    connect(modelPicker_, &QComboBox::activated, this, [this](int index) {
        app_.consoleModel->setModelSize(ConsoleModel::ModelSize(modelPicker_->itemData(index).toInt()));
    });
    // The item data is 127, a number from 0 to 7, or an ID that came from the transport manager
    // itself, so the narrowing to one byte keeps the value.
    connect(deviceIDPicker_, &QComboBox::activated, this, [this](int index) {
        app_.transportManager->setDeviceID(std::uint8_t(deviceIDPicker_->itemData(index).toInt()));
    });
    // idClicked follows clicks, not checks made by code, so refreshTheme doesn't set the theme
    // again.
    connect(themePicker_, &QButtonGroup::idClicked, this,
            [this](int theme) { app_.themeStore->setTheme(AppTheme(theme)); });

    // What changes elsewhere while the sheet is open.
    connect(console, &MIDIInputConnection::availableSourcesChanged, this, &SettingsView::refreshSources);
    connect(console, &MIDIInputConnection::statusTextChanged, this,
            [this, console] { statusLabel_->setText(console->statusText()); });
    // New lists replace only a picker's entries. A chosen endpoint that has gone stays selected as
    // an unavailable entry and becomes a normal one again once it is listed.
    connect(app_.midiOutputManager.get(), &MIDIOutputSide::availableDestinationsChanged, this,
            &SettingsView::refreshDestinations);
    connect(timecode, &MIDIInputConnection::availableSourcesChanged, this, &SettingsView::refreshTimecodeSources);
    // A source connected from a patchbay is the choice now (the window saves it).
    connect(console, &MIDIInputConnection::sourceChosenFromOutside, this, [this, console] {
        sourcePicker_->setSelection(console->connectedSourceID(), console->connectedSourceName());
    });
    connect(timecode, &MIDIInputConnection::sourceChosenFromOutside, this, [this, timecode] {
        timecodeSourcePicker_->setSelection(timecode->connectedSourceID(), timecode->connectedSourceName());
    });
    connect(app_.transportManager.get(), &MIDIOutputSide::availableDestinationsChanged, this,
            &SettingsView::refreshTransportDestinations);
    // Every change of the channel is saved while the sheet is open, whoever made it.
    connect(app_.midiOutputManager.get(), &MIDIOutputManager::midiChannelChanged, this, [this] {
        SavedSettings::setMidiChannel(app_.midiOutputManager->midiChannel());
        refreshMidiChannel();
    });
    connect(app_.consoleModel.get(), &ConsoleModel::modelSizeChanged, this, &SettingsView::refreshModel);
    connect(app_.transportManager.get(), &TransportManager::deviceIDChanged, this, &SettingsView::refreshDeviceID);
    connect(app_.themeStore.get(), &ThemeStore::themeChanged, this, &SettingsView::refreshTheme);

    // Loading comes last, when every control exists. Nothing is connected or saved by it, since
    // the pickers report only user picks and the other refreshes block signals.
    restoreSelections();
    statusLabel_->setText(console->statusText());
    refreshMidiChannel();
    refreshModel();
    refreshDeviceID();
    refreshTheme();
}

void SettingsView::styleSegments()
{
    // The chosen segment in the selection colour, as a segmented control shows it. A style sheet
    // keeps the palette it was set with, so it is set again when the palette changes.
    restylingSegments_ = true;
    // Cleared first, so that the palette() colours are taken from the current palette and not from
    // the one kept with the old sheet. The flag around both calls stops a palette change caused by
    // the restyling from starting it again through changeEvent.
    segments_->setStyleSheet(QString());
    segments_->setStyleSheet(QStringLiteral("QPushButton:checked { background-color: palette(highlight); "
                                            "color: palette(highlighted-text); border: 1px solid palette(highlight); "
                                            "border-radius: 3px; padding: 3px; }"));
    restylingSegments_ = false;
}

void SettingsView::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // segments_ is still null for events that arrive early in the constructor, before the theme
    // row exists.
    if (event->type() == QEvent::PaletteChange && segments_ && !restylingSegments_)
        styleSegments();
}

QString SettingsView::deviceIDTitle(int deviceID)
{
    return deviceID == 127 ? QStringLiteral("All (broadcast)") : QString::number(deviceID);
}

// Hands each picker its choice together with the endpoint's name, then the list. The name matters
// when the endpoint isn't listed: the entry can then show it instead of the bare ID. Each call
// rebuilds the picker, so the list decides in the end whether the choice appears as a normal
// entry.
void SettingsView::restoreSelections()
{
    MIDIInputConnection* console = app_.midiManager->connection();
    MIDIInputConnection* timecode = app_.mtcClock->connection();
    sourcePicker_->setSelection(console->connectedSourceID(), console->connectedSourceName());
    destinationPicker_->setSelection(app_.midiOutputManager->connectedDestinationID(),
                                     app_.midiOutputManager->connectedDestinationName());
    timecodeSourcePicker_->setSelection(timecode->connectedSourceID(), timecode->connectedSourceName());
    transportDestinationPicker_->setSelection(app_.transportManager->connectedDestinationID(),
                                              app_.transportManager->connectedDestinationName());
    refreshSources();
    refreshDestinations();
    refreshTimecodeSources();
    refreshTransportDestinations();
}

// The selection is left alone here, as in the other three list refreshes; only restoreSelections
// and the outside-choice handlers set it.
void SettingsView::refreshSources()
{
    sourcePicker_->setEntries(entriesOf(app_.midiManager->connection()->availableSources()));
}

void SettingsView::refreshDestinations()
{
    destinationPicker_->setEntries(entriesOf(app_.midiOutputManager->availableDestinations()));
}

void SettingsView::refreshTimecodeSources()
{
    timecodeSourcePicker_->setEntries(entriesOf(app_.mtcClock->connection()->availableSources()));
}

void SettingsView::refreshTransportDestinations()
{
    transportDestinationPicker_->setEntries(entriesOf(app_.transportManager->availableDestinations()));
}

void SettingsView::refreshMidiChannel()
{
    const QSignalBlocker blocker(midiChannelStepper_);
    // Clamped as a 64-bit value before the narrowing to int, so a huge number can't wrap into the
    // valid range. A channel of 0 shows as 1 and 20 as 16. With signals blocked, the limited value
    // is only displayed and not written back to the manager.
    midiChannelStepper_->setValue(int(std::clamp<std::int64_t>(app_.midiOutputManager->midiChannel(), 1, 16)));
}

void SettingsView::refreshModel()
{
    const QSignalBlocker blocker(modelPicker_);
    // findData gives -1 for a size without an item, which leaves the box with no current entry.
    modelPicker_->setCurrentIndex(modelPicker_->findData(int(app_.consoleModel->modelSize())));
}

// Builds the list anew each time, so an unusual ID disappears once it is no longer current. With
// ID 42 the nine usual entries are followed by "42" at index 9; after a change to 3 only the nine
// remain and index 4 is current.
void SettingsView::refreshDeviceID()
{
    const QSignalBlocker blocker(deviceIDPicker_);
    const int current = app_.transportManager->deviceID();
    deviceIDPicker_->clear();
    for (int id : deviceIDs)
        deviceIDPicker_->addItem(deviceIDTitle(id), id);
    // Another ID (set by hand in the preferences) shows as it is, after the usual ones.
    if (deviceIDPicker_->findData(current) < 0)
        deviceIDPicker_->addItem(deviceIDTitle(current), current);
    // Looked up again because the ID may have just been appended; by now it is always found.
    deviceIDPicker_->setCurrentIndex(deviceIDPicker_->findData(current));
}

void SettingsView::refreshTheme()
{
    // Blocks the group's own signals, not those of the buttons. The group is exclusive, so
    // checking one segment unchecks the previous one. A theme without a segment leaves the checks
    // as they are.
    const QSignalBlocker blocker(themePicker_);
    if (QAbstractButton* segment = themePicker_->button(int(app_.themeStore->theme())))
        segment->setChecked(true);
}
