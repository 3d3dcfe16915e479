#pragma once

#include "VeskerAutomation/App/VeskerAutomationApp.h"
#include "VeskerAutomation/Views/Window/FilePanels.h"
#include "VeskerAutomation/Views/Window/MainWindow.h"

#include "PlatformMIDI/VirtualSystem.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

// Answers the open and save panels for the user: each call takes the next prepared answer (an
// empty path, that is Cancel, when none is left) and is recorded.
class ScriptedFilePanels final : public FilePanels {
public:
    QStringList openAnswers;
    QStringList saveAnswers;
    int openCalls = 0;
    QStringList openFolders;
    QStringList proposedNames;

    QString openSessionPath(QWidget*, const QString& folder) override;
    QString saveSessionPath(QWidget*, const QString& proposedName) override;
};

// The whole application on the virtual MIDI system, with preferences in a file of its own.
// `beforeStart` runs before any object is made: it may add endpoints and save preferences.
struct WindowRig {
    explicit WindowRig(const std::function<void(PlatformMIDI::VirtualSystem&)>& beforeStart = {});
    ~WindowRig();

    // Shows the window at the screen's first frame and waits until it is active.
    bool showWindow();
    // Lets the main queue and queued signals run.
    static void settle();
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    std::shared_ptr<PlatformMIDI::VirtualSystem> midi;
    std::unique_ptr<VeskerAutomationApp> app;
    ScriptedFilePanels* panels = nullptr; // owned by the window
    std::unique_ptr<MainWindow> window;
};

// Clicks a button of the next message box that opens (while `within` runs, or later) and keeps
// what it said.
class MessageBoxAnswerer final : public QObject {
public:
    explicit MessageBoxAnswerer(const QString& buttonText);

    int answered = 0;
    QString text;
    QString informativeText;
    // Runs with the box as it is shown, before the button is clicked.
    std::function<void(QMessageBox&)> onShown;

private:
    void poll();

    QString buttonText_;
    QTimer timer_;
};

// A picker's entries, in order.
QStringList pickerTitles(const QComboBox* picker);
// Picks the entry with that title as the user does (a check fails when there is none).
void pickAsTheUser(QComboBox* picker, const QString& title);

// Writes the screen configuration (one 1920x1080 screen) and selects the offscreen platform with
// it; to be called before the QApplication exists.
void useLargeOffscreenScreen();

#define VESKER_WINDOW_TEST_MAIN(TestObject)     \
    int main(int argc, char** argv)             \
    {                                           \
        useLargeOffscreenScreen();              \
        QApplication app(argc, argv);           \
        TestObject test;                        \
        return QTest::qExec(&test, argc, argv); \
    }
