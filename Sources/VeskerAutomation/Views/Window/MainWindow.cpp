/*
 * Ties the content, menus, keys and title to the session, and guards unsaved work. New, Open and
 * closing the window first go through askAboutUnsavedWork, and an answer of cancel stops them
 * before anything is changed. Its Save answer runs the same saving as the menu, where a cancelled
 * panel or a failed write counts as cancel. A take that was not kept is dropped only after the
 * session has been replaced.
 */
#include "VeskerAutomation/Views/Window/MainWindow.h"

#include "VeskerAutomation/App/VeskerAutomationApp.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Views/Header/DialogFrame.h"
#include "VeskerAutomation/Views/Settings/SettingsView.h"
#include "VeskerAutomation/Views/Window/AppAppearance.h"
#include "VeskerAutomation/Views/Window/ConsoleViewFactory.h"
#include "VeskerAutomation/Views/Window/ContentView.h"
#include "VeskerAutomation/Views/Window/DialogFilePanels.h"
#include "VeskerAutomation/Views/Window/KeyboardArrowHandler.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

MainWindow::MainWindow(VeskerAutomationApp& app, std::unique_ptr<FilePanels> panels, QWidget* parent)
    : QMainWindow(parent)
    , app_(app)
    , panels_(panels ? std::move(panels) : std::make_unique<DialogFilePanels>())
{
    // The font and palette first, so that every view is built in them.
    appearance_ = new AppAppearance(*app_.themeStore, this);
    setMinimumSize(minimumWidth, minimumHeight);
    content_ = new ContentView(app_, this);
    setCentralWidget(content_);
    // The menu bar and the content fill all of the window between them: the window's own fill
    // beneath was a tenth of a full repaint, painted over at once.
    setAttribute(Qt::WA_NoSystemBackground);
    buildMenus();
    connect(content_, &ContentView::settingsRequested, this, &MainWindow::showSettings);

    keyboard_ = new KeyboardArrowHandler(this, this);
    // `content_` is the context object, so the connection ends when the content is destroyed.
    connect(keyboard_, &KeyboardArrowHandler::leftPressed, content_, [this] { content_->pageInputs(false); });
    connect(keyboard_, &KeyboardArrowHandler::rightPressed, content_, [this] { content_->pageInputs(true); });
    connect(keyboard_, &KeyboardArrowHandler::playStopPressed, content_, &ContentView::playOrStop);
    connect(keyboard_, &KeyboardArrowHandler::returnToStartPressed, content_, &ContentView::returnToStart);

    SessionController* session = app_.sessionController.get();
    connect(session, &SessionController::fileURLChanged, this, &MainWindow::updateTitle);
    connect(app_.loadedItem.get(), &LoadedItem::changed, this, &MainWindow::updateTitle);
    connect(session, &SessionController::hasUnsavedChangesChanged, this,
            [this, session] { setWindowModified(session->hasUnsavedChanges()); });
    // The signal reports later changes only; the state at construction has to be set by hand.
    setWindowModified(session->hasUnsavedChanges());
    updateTitle();
}

MainWindow::~MainWindow() = default;

// Qt reads "[*]" in a title as the place of the modified mark, and a doubled one as the plain
// characters. A session called "Mix[*]" becomes "Mix[*][*]", and updateTitle adds the one real
// placeholder after it.
QString MainWindow::escapedTitle(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

void MainWindow::updateTitle()
{
    // The placeholder has to be there for setWindowModified to show anything; it is added after
    // the escaping, which would otherwise double it.
    setWindowTitle(escapedTitle(content_->windowTitle()) + QStringLiteral("[*]"));
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    const auto command = [this](QMenu* menu, const QString& title, const char* keys, auto action) {
        QAction* item = menu->addAction(title);
        item->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        // The shortcuts act only while this window is the active one.
        item->setShortcutContext(Qt::WindowShortcut);
        connect(item, &QAction::triggered, this, action);
        return item;
    };
    newSessionAction_ = command(file, QStringLiteral("New Session"), "Ctrl+N", &MainWindow::newSession);
    openSessionAction_ = command(file, QStringLiteral("Open Session\u2026"), "Ctrl+O", &MainWindow::openSession);
    file->addSeparator();
    saveSessionAction_ = command(file, QStringLiteral("Save Session"), "Ctrl+S", [this] { saveSession(); });
    saveSessionAsAction_ = command(file, QStringLiteral("Save Session As\u2026"), "Ctrl+Shift+S",
                                   [this] { saveSessionAs(); });
    file->addSeparator();
    settingsAction_ = command(file, QStringLiteral("Settings\u2026"), "Ctrl+,", &MainWindow::showSettings);
    file->addSeparator();
    // Quit closes the window rather than ending the application directly, so closeEvent can still
    // ask about unsaved work.
    quitAction_ = command(file, QStringLiteral("Quit"), "Ctrl+Q", [this] { close(); });
    quitAction_->setMenuRole(QAction::QuitRole);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    manualAction_ = command(help, QStringLiteral("Vesker Automation Manual"), "Ctrl+?", &MainWindow::showHelp);
    // F1 as well, the help key of desktop programs here.
    manualAction_->setShortcuts({QKeySequence(QStringLiteral("Ctrl+?")), QKeySequence(QStringLiteral("F1"))});
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Reached at every show, not just the first; firstAppearance is written to be repeated.
    content_->firstAppearance();
}

void MainWindow::showSettings()
{
    // One sheet at a time: a second request while it is open does nothing.
    if (settingsSheet_)
        return;
    auto* sheet = new SettingsView(app_, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    settingsSheet_ = sheet;
    // open() returns at once and leaves the sheet on screen, so it lives on the heap and deletes
    // itself when closed.
    sheet->open();
}

void MainWindow::showHelp()
{
    if (helpSheet_)
        return;
    QDialog* sheet = ConsoleViewFactory::helpSheet(this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    helpSheet_ = sheet;
    sheet->open();
}

void MainWindow::newSession()
{
    const UnsavedWorkAnswer answer = askAboutUnsavedWork();
    // Cancel also stands for a save that failed or was called off, so the session is replaced only
    // when its work is saved or given up.
    if (answer == UnsavedWorkAnswer::cancel)
        return;
    app_.sessionController->newSession();
    // After Save the take has already been finished as a pass; only a refused one is still there
    // to be dropped.
    if (answer == UnsavedWorkAnswer::dontSave)
        app_.passEngine->setRecordingPass(std::nullopt);
}

void MainWindow::openSession()
{
    const UnsavedWorkAnswer answer = askAboutUnsavedWork();
    if (answer == UnsavedWorkAnswer::cancel)
        return;
    // Where the open session lies, else where the last one opened lay.
    const std::optional<QUrl>& open = app_.sessionController->fileURL();
    const std::optional<QString> last = open ? open->toLocalFile() : SavedSettings::lastSessionPath();
    // absolutePath gives the folder that holds the file. With no path known the string is empty,
    // and the panel starts in the home folder.
    const QString path = panels_->openSessionPath(this, last ? QFileInfo(*last).absolutePath() : QString());
    if (path.isEmpty())
        return;
    QString error;
    // If opening fails, or the panel was cancelled above, the function returns before the take is
    // dropped, so even after Don't Save the take is still there.
    if (!app_.sessionController->open(path, &error)) {
        alert(SessionController::openFailedTitle, error);
        return;
    }
    // The take belonged to the session just given up.
    if (answer == UnsavedWorkAnswer::dontSave)
        app_.passEngine->setRecordingPass(std::nullopt);
}

// True only when the session has been written. A session without a file goes through the Save As
// panel, and false covers both a cancelled panel and a failed write.
bool MainWindow::saveSession()
{
    if (!app_.sessionController->fileURL())
        return saveSessionAs();
    QString error;
    if (app_.sessionController->save(&error))
        return true;
    alert(SessionController::saveFailedTitle, error);
    return false;
}

bool MainWindow::saveSessionAs()
{
    const QString path = panels_->saveSessionPath(this, app_.sessionController->displayName());
    // Cancelling is not an error and shows no message, but it still returns false, so that a close
    // or a new session waiting on this save does not go ahead.
    if (path.isEmpty())
        return false;
    QString error;
    if (app_.sessionController->saveAs(path, &error))
        return true;
    alert(SessionController::saveFailedTitle, error);
    return false;
}

void MainWindow::alert(const QString& title, const QString& description)
{
    QMessageBox box(QMessageBox::Warning, title, title, QMessageBox::NoButton, this);
    DialogFrame::fix(&box);
    box.setInformativeText(description);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setWindowModality(Qt::WindowModal);
    DialogFrame::fitTitle(box);
    // Blocks until the box is answered, which is why it can live on the stack.
    box.exec();
}

bool MainWindow::hasUnsavedWork() const
{
    const auto& take = app_.passEngine->recordingPass();
    // A take counts as soon as it has one event, even when the session itself is unchanged; an
    // empty take is not worth a question.
    return app_.sessionController->hasUnsavedChanges() || (take && !take->events.isEmpty());
}

bool MainWindow::confirmClose()
{
    return askAboutUnsavedWork() != UnsavedWorkAnswer::cancel;
}

// Returns nothingLost when there was nothing to save or all of it was saved, dontSave when the
// user gives the work up, and cancel when the caller has to stop. The function drops nothing
// itself; after dontSave that is left to the caller.
MainWindow::UnsavedWorkAnswer MainWindow::askAboutUnsavedWork()
{
    if (!hasUnsavedWork())
        return UnsavedWorkAnswer::nothingLost;
    const auto& take = app_.passEngine->recordingPass();
    // Read once, so that the text shown and the step taken after Save agree on whether there is a
    // take.
    const bool takeWaits = take && !take->events.isEmpty();
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("Save changes?"),
        QStringLiteral("Do you want to save the changes to \u201C%1\u201D?").arg(app_.sessionController->displayName()),
        QMessageBox::NoButton, this);
    DialogFrame::fix(&box);
    box.setInformativeText(takeWaits ? QStringLiteral("The last take has not been saved as a pass yet. Save keeps it "
                                                      "as a pass with the proposed name. Your changes are lost if "
                                                      "you don't save them.")
                                     : QStringLiteral("Your changes are lost if you don't save them."));
    QPushButton* save = box.addButton(QStringLiteral("Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Don't Save"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape counts as Cancel, never as Don't Save.
    box.setEscapeButton(cancel);
    box.setWindowModality(Qt::WindowModal);
    DialogFrame::fitTitle(box);
    box.exec();
    if (box.clickedButton() == discard)
        return UnsavedWorkAnswer::dontSave;
    // Any result other than the two buttons counts as cancel, so work is given up only by an
    // explicit click on Don't Save.
    if (box.clickedButton() != save)
        return UnsavedWorkAnswer::cancel;
    // The take becomes a pass before the session is saved, so that the pass store already holds it
    // by then. If the save is then cancelled or fails, the pass is not taken back.
    if (takeWaits)
        app_.passEngine->finishRecording(app_.passStore->proposedName(), *app_.passStore);
    return saveSession() ? UnsavedWorkAnswer::nothingLost : UnsavedWorkAnswer::cancel;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // An ignored close event leaves the window open with its work as it was.
    if (confirmClose())
        event->accept();
    else
        event->ignore();
}
