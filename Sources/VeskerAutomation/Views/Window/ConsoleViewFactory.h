#pragma once

#include <QColor>

class ChannelLabelStore;
class ChannelState;
class ManualChannelSettingsBox;
class ManualSettingsStore;
class MasterSectionStore;
class MIDIOutputManager;
class QDialog;
class QWidget;
class ScribbleFocusCoordinator;

// Makes the console views that the main window lays out, one function per view, each with the
// arguments that view takes. The sizes the window relies on are in StripMetrics.
namespace ConsoleViewFactory {

// The fader caps' tints: inputs, the stereo channel, the groups.
QColor inputAccentTint();
QColor stereoAccentTint();
QColor groupAccentTint();

// The manual-control section of one input strip: `width` wide, as tall as its controls.
QWidget* channelStripUpper(ChannelState& channel, ManualSettingsStore& manualSettingsStore,
                           MIDIOutputManager& midiOutputManager, int width, QWidget* parent);
// The scribble strip and number plate: `width` by 52.
QWidget* channelScribbleBar(ChannelState& channel, ChannelLabelStore& channelLabelStore,
                            ScribbleFocusCoordinator& scribbleFocus, int width, QWidget* parent);
// The fader section: `width` by the fader row's height.
QWidget* channelStripFader(ChannelState& channel, const QColor& accentTint, MIDIOutputManager& midiOutputManager,
                           int width, QWidget* parent);
// The master section with the four effects returns: 684 wide, as tall as its controls.
QWidget* masterSectionView(MasterSectionStore& store, QWidget* parent);
// The BYPASS switch of a master-column channel, bound to the box's `bypass`.
QWidget* bypassToggle(ManualChannelSettingsBox& box, ManualSettingsStore& store, QWidget* parent);

// The built-in manual as a window-modal sheet of the main window, not yet shown.
QDialog* helpSheet(QWidget* mainWindow);

} // namespace ConsoleViewFactory
