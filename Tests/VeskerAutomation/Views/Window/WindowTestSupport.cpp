/*
 * Runs the application for window tests without a user. A temporary preferences file and a virtual
 * MIDI system are put in place before the application is built, prepared answers stand in for the
 * file panels, and a timer answers message boxes. Tests act, then let settle() deliver queued work
 * before they check.
 */
#include "WindowTestSupport.h"

#include "VeskerAutomation/Persistence/SavedSettings.h"

#include "PlatformMIDI/System.h"
#include "VeskerKit/MIDI/MainQueue.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

QString ScriptedFilePanels::openSessionPath(QWidget*, const QString& folder)
{
    ++openCalls;
    openFolders << folder;
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

QString ScriptedFilePanels::saveSessionPath(QWidget*, const QString& proposedName)
{
    proposedNames << proposedName;
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

WindowRig::WindowRig(const std::function<void(PlatformMIDI::VirtualSystem&)>& beforeStart)
    : midi(std::make_shared<PlatformMIDI::VirtualSystem>())
{
    // File and system are set before `beforeStart`, so preferences it saves land in the temporary
    // file, and before the application is built on them.
    SavedSettings::useFile(dir.filePath(QStringLiteral("preferences.ini")));
    PlatformMIDI::setCurrentSystem(midi);
    if (beforeStart)
        beforeStart(*midi);
    app = std::make_unique<VeskerAutomationApp>();
    auto scripted = std::make_unique<ScriptedFilePanels>();
    panels = scripted.get();
    window = std::make_unique<MainWindow>(*app, std::move(scripted));
}

WindowRig::~WindowRig()
{
    // The window goes first: it was built on a reference to the application.
    window.reset();
    app.reset();
    settle();
}

bool WindowRig::showWindow()
{
    VeskerAutomationApp::showFirstWindow(*window);
    return QTest::qWaitForWindowActive(window.get());
}

void WindowRig::settle()
{
    // One pass may not be enough: a drained task can post an event whose handler queues another
    // task.
    for (int i = 0; i < 3; ++i) {
        MainQueue::drain();
        QApplication::processEvents();
    }
}

MessageBoxAnswerer::MessageBoxAnswerer(const QString& buttonText) : buttonText_(buttonText)
{
    // A modal box holds its caller in an event loop of its own, where this timer still fires.
    connect(&timer_, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
    timer_.start(10);
}

void MessageBoxAnswerer::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == buttonText_) {
            text = box->text();
            informativeText = box->informativeText();
            ++answered;
            // Stopped before the click, so a box that the click opens is not answered too.
            timer_.stop();
            if (onShown)
                onShown(*box);
            button->click();
            return;
        }
    }
}

void useLargeOffscreenScreen()
{
    const QString path = QDir::temp().filePath(
        QStringLiteral("vesker-screens-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(R"({"screens":[{"name":"main","x":0,"y":0,"width":1920,"height":1080,)"
                   R"("logicalDpi":96,"logicalBpi":96,"dpr":1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + path.toLocal8Bit());
}

QStringList pickerTitles(const QComboBox* picker)
{
    QStringList all;
    for (int i = 0; i < picker->count(); ++i)
        all << picker->itemText(i);
    return all;
}

void pickAsTheUser(QComboBox* picker, const QString& title)
{
    const int index = picker->findText(title);
    QVERIFY2(index >= 0, qPrintable(title));
    picker->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for the user's choice. A failed
    // check above returns from this function alone, so callers ask currentTestFailed().
    emit picker->activated(index);
}
