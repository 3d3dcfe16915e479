#pragma once

#include "VeskerAutomation/Views/Style/StripMetrics.h"
#include "VeskerAutomation/Views/Window/HorizontalScrollController.h"

#include <QString>
#include <QWidget>

class ChannelAreaView;
class HeaderView;
class ScribbleFocusCoordinator;
class VeskerAutomationApp;

// The content of the main window: the header (transport panel, automation mode panel, the Zero
// Console, Snapshots and Passes menus, the settings button), a divider, and the channel area.
// Beyond the layout it builds the window title, restores the saved MIDI endpoints the first
// time it is shown, makes every applied session recall its default snapshot, connects the
// scribble strips' Tab order to the strip scroller, and pages the strips and drives the
// transport for the window's keys. It owns no model data.
class ContentView : public QWidget {
    Q_OBJECT

public:
    static constexpr int channelStripSpacing = 6;
    static constexpr int popoverListWidth = 260;
    // One page of the arrow keys: a strip and the spacing between strips.
    static constexpr int pageStep = StripMetrics::inputStripWidth + channelStripSpacing;

    static inline const QString automationCaption = QStringLiteral("AUTOMATION (THIS APP)");

    explicit ContentView(VeskerAutomationApp& app, QWidget* parent = nullptr);
    ~ContentView() override;

    // The session's name, then "  —  Snapshot: name" or "  —  Pass: name" after a recall or a
    // pass selection.
    QString windowTitle() const;

    // What the window does each time it comes on screen: the restore (once), the Tab order's
    // model and callback, the recall of each applied session's default snapshot.
    void firstAppearance();
    // The saved endpoints that are listed now, and a saved MIDI channel in 1-16; once.
    void restoreSavedMIDIConnections();
    bool hasRestoredMIDI() const { return hasRestoredMIDI_; }
    void recallDefaultSnapshot();

    // The keys.
    void pageInputs(bool forward);
    void playOrStop();
    void returnToStart();

    HorizontalScrollController& allInputsScrollController() { return allInputsScrollController_; }
    ScribbleFocusCoordinator& scribbleFocus() const { return *scribbleFocus_; }
    ChannelAreaView* channelArea() const { return channelArea_; }
    HeaderView* header() const { return header_; }
    // The header's six items, in the row's order.
    QWidget* transportPanel() const { return transportPanel_; }
    QWidget* automationModeView() const { return automationModeView_; }
    QWidget* resetMenu() const { return resetMenu_; }
    QWidget* snapshotsMenu() const { return snapshotsMenu_; }
    QWidget* passesMenu() const { return passesMenu_; }
    QWidget* settingsButton() const { return settingsButton_; }

    // A captioned group of the header: the caption over a row of the content.
    static QWidget* headerGroup(const QString& caption, QWidget* content, QWidget* parent);

signals:
    void settingsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildHeader();
    // Brings the input strip of that index into view (the one Tab moved the editing to).
    void revealInput(int index);

    VeskerAutomationApp& app_;
    HorizontalScrollController allInputsScrollController_;
    ScribbleFocusCoordinator* scribbleFocus_ = nullptr;
    bool hasRestoredMIDI_ = false;

    HeaderView* header_ = nullptr;
    QWidget* transportPanel_ = nullptr;
    QWidget* automationModeView_ = nullptr;
    QWidget* resetMenu_ = nullptr;
    QWidget* snapshotsMenu_ = nullptr;
    QWidget* passesMenu_ = nullptr;
    QWidget* settingsButton_ = nullptr;
    ChannelAreaView* channelArea_ = nullptr;
};
