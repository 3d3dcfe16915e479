/*
 * Builds the application's long-lived objects and places its first window. The constructor makes
 * the model, the clock and the stores before the engine, controller and watcher that borrow them
 * by dereference or raw pointer. Ownership stays with the unique_ptr members, so a borrower must
 * not outlive this object. The two window functions are static and use none of those objects:
 * showFirstWindow finds a screen and takes its frame from initialFrame.
 */
#include "VeskerAutomation/App/VeskerAutomationApp.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

VeskerAutomationApp::VeskerAutomationApp()
{
    themeStore = std::make_unique<ThemeStore>();
    consoleModel = std::make_unique<ConsoleModel>();
    midiOutputManager = std::make_unique<MIDIOutputManager>();
    mtcClock = std::make_unique<MTCClock>(QStringLiteral("VeskerAutomation Timecode"));
    snapshotStore = std::make_unique<SnapshotStore>();
    passStore = std::make_unique<PassStore>();
    manualSettingsStore = std::make_unique<ManualSettingsStore>();
    channelLabelStore = std::make_unique<ChannelLabelStore>();
    masterSectionStore = std::make_unique<MasterSectionStore>();
    locatorStore = std::make_unique<LocatorStore>();
    // Four owners are dereferenced here, so they must be filled by now; moving this line above any
    // of them would dereference a null pointer.
    passEngine = std::make_unique<PassEngine>(*consoleModel, *mtcClock, *midiOutputManager, *snapshotStore);
    transportManager = std::make_unique<TransportManager>();
    // get() on a store not made yet would pass null without any error at this line, so all six
    // stores come first.
    sessionController = std::make_unique<SessionController>(snapshotStore.get(), passStore.get(),
                                                            manualSettingsStore.get(), channelLabelStore.get(),
                                                            masterSectionStore.get(), locatorStore.get());
    midiManager = std::make_unique<MIDIManager>(consoleModel.get(), QStringLiteral("VeskerAutomation"));
    loadedItem = std::make_unique<LoadedItem>();
    takeEndWatcher = std::make_unique<TakeEndWatcher>(*passEngine);
}

// Members go in the reverse order: the engine and the controller before the objects they use.
VeskerAutomationApp::~VeskerAutomationApp() = default;

QRect VeskerAutomationApp::initialFrame(const QRect& availableGeometry, const QSize& minimumSize)
{
    constexpr int inset = 80;
    // An area of 1920 by 1040 at (0, 0) gives 1760 by 880 at (80, 80).
    QRect frame = availableGeometry.adjusted(inset, inset, -inset, -inset);
    const int width = std::max(frame.width(), minimumSize.width());
    const int height = std::max(frame.height(), minimumSize.height());
    if (width == frame.width() && height == frame.height())
        return frame;
    // With an area of 1000 by 700 and a minimum of 900 by 600, the inset frame of 840 by 540 is
    // too small, so the result is 900 by 600 at (50, 50). The max with 0 keeps the top left corner
    // inside the area when the minimum is larger than the area.
    const int x = availableGeometry.x() + std::max(0, (availableGeometry.width() - width) / 2);
    const int y = availableGeometry.y() + std::max(0, (availableGeometry.height() - height) / 2);
    return QRect(x, y, width, height);
}

void VeskerAutomationApp::showFirstWindow(QWidget& window)
{
    QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Set before show(), so that the window first appears with this frame.
    if (screen)
        window.setGeometry(initialFrame(screen->availableGeometry(), window.minimumSize()));
    window.show();
    // The offscreen platform (tests, benchmarks) has no stacking order and says so on each call.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window.raise();
    window.activateWindow();
}
