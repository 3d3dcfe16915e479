#include "PlatformMIDI/DefaultSystem.h"
#include "PlatformMIDI/System.h"

#include "VeskerAutomation/Views/Window/MainWindow.h"
#include "VeskerAutomation/Views/Window/VeskerAutomationApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesker Automation"));
    QApplication::setDesktopFileName(QStringLiteral("VeskerAutomation"));
    // Chosen once, before any MIDI client exists; the choice is reported on standard error.
    PlatformMIDI::setCurrentSystem(PlatformMIDI::openDefaultSystem());

    VeskerAutomationApp app;
    MainWindow window(app);
    VeskerAutomationApp::showFirstWindow(window);
    return application.exec();
}
