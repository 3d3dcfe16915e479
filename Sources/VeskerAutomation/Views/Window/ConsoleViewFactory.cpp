/*
 * Creates the console's larger widgets and hands them back as plain QWidget or QDialog pointers,
 * so the layout code needs none of the concrete classes. The functions keep no state: each call
 * makes a new widget, passes on the stores and managers it is given, and leaves placing and
 * showing it to the caller. The tints are fixed colours that do not depend on the palette.
 */
#include "VeskerAutomation/Views/Window/ConsoleViewFactory.h"

#include "VeskerAutomation/Help/HelpSheet.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Master/MasterSectionView.h"
#include "VeskerAutomation/Views/Strips/ChannelScribbleBar.h"
#include "VeskerAutomation/Views/Strips/ChannelStripFader.h"
#include "VeskerAutomation/Views/Strips/ChannelStripUpper.h"
#include "VeskerAutomation/Views/Style/StripMetrics.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"

#include "VeskerKit/Models/ChannelState.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace ConsoleViewFactory {

QColor inputAccentTint()
{
    return QColor::fromRgbF(0.92f, 0.92f, 0.92f);
}

QColor stereoAccentTint()
{
    return QColor(255, 59, 48);
}

QColor groupAccentTint()
{
    // In steps of 255 this is about 87, 79, 55.
    return QColor::fromRgbF(0.3412f, 0.3098f, 0.2157f);
}

QWidget* channelStripUpper(ChannelState& channel, ManualSettingsStore& manualSettingsStore,
                           MIDIOutputManager& midiOutputManager, int width, QWidget* parent)
{
    return new ChannelStripUpper(&channel, &manualSettingsStore, &midiOutputManager, width, parent);
}

QWidget* channelScribbleBar(ChannelState& channel, ChannelLabelStore& channelLabelStore,
                            ScribbleFocusCoordinator& scribbleFocus, int width, QWidget* parent)
{
    return new ChannelScribbleBar(&channel, &channelLabelStore, &scribbleFocus, width, parent);
}

QWidget* channelStripFader(ChannelState& channel, const QColor& accentTint, MIDIOutputManager& midiOutputManager,
                           int width, QWidget* parent)
{
    return new ChannelStripFader(&channel, accentTint, &midiOutputManager, width, parent);
}

QWidget* masterSectionView(MasterSectionStore& store, QWidget* parent)
{
    auto* view = new MasterSectionView(store, parent);
    // Sized here because the channel area only moves this view and computes its bottom-aligned
    // position from the width and height it already has.
    view->resize(StripMetrics::masterSectionWidth, view->sizeHint().height());
    return view;
}

QWidget* bypassToggle(ManualChannelSettingsBox& box, ManualSettingsStore& store, QWidget* parent)
{
    auto* toggle = new ConsoleToggle(QStringLiteral("BYPASS"), SystemColors::lampGreen(), ConsoleToggle::LED::shown,
                                     parent);
    // The callback may run after the store is gone. QPointer then reads as null and the report is
    // skipped, where a plain reference would dangle.
    QPointer<ManualSettingsStore> guard(&store);
    // The toggle is bound to the box's own bypass field, not to the store, so the store has to be
    // told of a change separately through reportChange().
    toggle->bindIsOn(ControlBinding<bool>::field(&box, &ManualChannelSettings::bypass).then([guard] {
        if (guard)
            guard->reportChange();
    }));
    return toggle;
}

QDialog* helpSheet(QWidget* mainWindow)
{
    return new HelpSheet(mainWindow);
}

} // namespace ConsoleViewFactory
