#pragma once

#include <QMainWindow>
#include <QPointer>

#include <memory>

class AppAppearance;
class ContentView;
#include "VeskerAutomation/Views/Window/FilePanels.h"

#include <QDialog>
class KeyboardArrowHandler;
class QAction;
class VeskerAutomationApp;

// The application's one window: the content, the menus with their shortcuts, the title with its
// edited mark, the settings and help sheets, the open and save panels with their alerts, and the
// question before unsaved work is closed: New, Open, closing the window and quitting ask first
// while the session has unsaved changes or a take waits to be named.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int minimumWidth = 900;
    static constexpr int minimumHeight = 500;

    // Without panels, the file dialogs are used.
    explicit MainWindow(VeskerAutomationApp& app, std::unique_ptr<FilePanels> panels = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    ContentView* content() const { return content_; }
    AppAppearance& appearance() const { return *appearance_; }
    KeyboardArrowHandler& keyboard() const { return *keyboard_; }

    // The window title as the title bar shows it, the edited mark's placeholder included.
    void updateTitle();

    // The menu commands.
    QAction* newSessionAction() const { return newSessionAction_; }
    QAction* openSessionAction() const { return openSessionAction_; }
    QAction* saveSessionAction() const { return saveSessionAction_; }
    QAction* saveSessionAsAction() const { return saveSessionAsAction_; }
    QAction* settingsAction() const { return settingsAction_; }
    QAction* quitAction() const { return quitAction_; }
    QAction* manualAction() const { return manualAction_; }

    // The sheets while they are shown.
    QDialog* settingsSheet() const { return settingsSheet_; }
    QDialog* helpSheet() const { return helpSheet_; }

    void showSettings();
    void showHelp();
    void newSession();
    void openSession();
    // Both return whether the session was written.
    bool saveSession();
    bool saveSessionAs();
    // Whether there is work that closing would lose: unsaved changes, or a recorded take.
    bool hasUnsavedWork() const;
    // Asks to save unsaved work; true when the window may close.
    bool confirmClose();
    // The question before unsaved work goes: nothing to ask or saved, "Don't Save" (the work
    // is to be given up), or cancelled (also by a cancelled save panel or a failed save).
    enum class UnsavedWorkAnswer { nothingLost, dontSave, cancel };
    UnsavedWorkAnswer askAboutUnsavedWork();

    // The title text that shows `text` as it is, "[*]" included.
    static QString escapedTitle(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void alert(const QString& title, const QString& description);

    VeskerAutomationApp& app_;
    std::unique_ptr<FilePanels> panels_;
    AppAppearance* appearance_ = nullptr;
    ContentView* content_ = nullptr;
    KeyboardArrowHandler* keyboard_ = nullptr;
    QPointer<QDialog> settingsSheet_;
    QPointer<QDialog> helpSheet_;

    QAction* newSessionAction_ = nullptr;
    QAction* openSessionAction_ = nullptr;
    QAction* saveSessionAction_ = nullptr;
    QAction* saveSessionAsAction_ = nullptr;
    QAction* settingsAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* manualAction_ = nullptr;
};
