#include "VeskerAutomation/Views/Window/ConsoleViewFactory.h"

#include "VeskerAutomation/Help/HelpSheet.h"

#include "VeskerAutomation/Views/Window/PlaceholderToggle.h"
#include "VeskerAutomation/Views/Window/PlaceholderView.h"

#include "VeskerKit/Models/ChannelState.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace ConsoleViewFactory {

namespace {

// Heights of the views whose height is their content's, until those views exist.
constexpr int upperStripHeight = 720;
constexpr int masterSectionHeight = 560;

} // namespace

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
    return QColor::fromRgbF(0.3412f, 0.3098f, 0.2157f);
}

QWidget* channelStripUpper(ChannelState& channel, ManualSettingsStore&, MIDIOutputManager&, int width,
                           QWidget* parent)
{
    return new PlaceholderView(QStringLiteral("Upper ") + channel.displayName(), QSize(width, upperStripHeight), parent);
}

QWidget* channelScribbleBar(ChannelState& channel, ChannelLabelStore&, ScribbleFocusCoordinator&, int width,
                            QWidget* parent)
{
    return new PlaceholderView(channel.displayName(), QSize(width, scribbleBarHeight), parent);
}

QWidget* channelStripFader(ChannelState& channel, const QColor&, MIDIOutputManager&, int width, QWidget* parent)
{
    return new PlaceholderView(QStringLiteral("Fader ") + channel.displayName(), QSize(width, faderRowHeight), parent);
}

QWidget* masterSectionView(MasterSectionStore&, QWidget* parent)
{
    return new PlaceholderView(QStringLiteral("Master Section"), QSize(masterSectionWidth, masterSectionHeight), parent);
}

QWidget* bypassToggle(ManualChannelSettingsBox& box, ManualSettingsStore& store, QWidget* parent)
{
    return new PlaceholderToggle(box, store, parent);
}

QDialog* helpSheet(QWidget* mainWindow)
{
    return new HelpSheet(mainWindow);
}

} // namespace ConsoleViewFactory
