#include "VeskerAutomation/Views/Window/ConsoleViewFactory.h"

#include "VeskerAutomation/Views/Window/PlaceholderToggle.h"
#include "VeskerAutomation/Views/Window/PlaceholderView.h"

#include "VeskerKit/Models/ChannelState.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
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
    auto* sheet = new QDialog(mainWindow);
    sheet->setWindowTitle(QStringLiteral("Vesker Automation Manual"));
    sheet->setWindowModality(Qt::WindowModal);
    sheet->resize(720, 520);
    auto* layout = new QVBoxLayout(sheet);
    auto* text = new QLabel(QStringLiteral("The manual is not part of this version yet."), sheet);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text, 1);
    auto* buttons = new QDialogButtonBox(sheet);
    QPushButton* done = buttons->addButton(QStringLiteral("Done"), QDialogButtonBox::AcceptRole);
    done->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, sheet, &QDialog::accept);
    layout->addWidget(buttons);
    return sheet;
}

} // namespace ConsoleViewFactory
