#include "PlatformMIDI/DefaultSystem.h"
#include "PlatformMIDI/System.h"

#include "VeskerAutomation/App/VeskerAutomationApp.h"
#include "VeskerAutomation/MIDI/ApplicationPorts.h"
#include "VeskerAutomation/Views/Window/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The desktop matches the window to its entry by these: the X11 window class is the
    // application name, the Wayland app id the desktop file name.
    QApplication::setApplicationName(QStringLiteral(VESKER_APP_ID));
    QApplication::setDesktopFileName(QStringLiteral(VESKER_APP_ID));
    // Chosen once, before any MIDI client exists; the choice is reported on standard error.
    PlatformMIDI::setCurrentSystem(PlatformMIDI::openDefaultSystem(ApplicationPorts::patchbayNames()));

    VeskerAutomationApp app;
    MainWindow window(app);
    VeskerAutomationApp::showFirstWindow(window);
    return application.exec();
}
