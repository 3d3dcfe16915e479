#pragma once

#include "VeskerAutomation/MIDI/MMCCommand.h"
#include "VeskerAutomation/Views/Style/Symbols.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"

#include "VeskerKit/MIDI/TimecodePosition.h"

#include <QWidget>

#include <optional>

class BorderedButton;
class LocatorStore;
class LocatorValueButton;
class MTCClock;
class PassEngine;
class SymbolButton;
class TimecodeCounterView;
class TransportManager;

// The left end of the header: the timecode counter, the START and END locators and the
// transport buttons that drive the recorder by MIDI Machine Control. It keeps nothing of its
// own: it shows the clock, the locators and the selected pass, and every edit goes back to the
// locator store.
class TransportPanelView final : public QWidget {
    Q_OBJECT

public:
    TransportPanelView(MTCClock& clock, TransportManager& transport, LocatorStore& locators, PassEngine& engine,
                       QWidget* parent = nullptr);

    TimecodeCounterView* counter() const { return counter_; }

    struct LocatorRow {
        LocatorValueButton* field = nullptr;
        SymbolButton* capture = nullptr;
        SymbolButton* clear = nullptr;
    };
    const LocatorRow& startRow() const { return start_; }
    const LocatorRow& endRow() const { return end_; }

    BorderedButton* goToStartButton() const { return goToStart_; }
    BorderedButton* rewindButton() const { return rewind_; }
    BorderedButton* fastForwardButton() const { return fastForward_; }
    BorderedButton* goToEndButton() const { return goToEnd_; }
    BorderedButton* stopButton() const { return stop_; }
    BorderedButton* playButton() const { return play_; }
    BorderedButton* recordButton() const { return record_; }

private:
    LocatorRow makeRow(const QString& label, bool isStart);
    BorderedButton* makeButton(Symbol symbol, const char* name, SystemColors::ColorFunction tint);
    BorderedButton* commandButton(MMCCommand command, const char* name, const QString& help,
                                  SystemColors::ColorFunction tint);
    void refresh();
    void locate(const std::optional<TimecodePosition>& position);

    MTCClock& clock_;
    TransportManager& transport_;
    LocatorStore& locators_;
    PassEngine& engine_;

    TimecodeCounterView* counter_ = nullptr;
    LocatorRow start_;
    LocatorRow end_;
    BorderedButton* goToStart_ = nullptr;
    BorderedButton* rewind_ = nullptr;
    BorderedButton* fastForward_ = nullptr;
    BorderedButton* goToEnd_ = nullptr;
    BorderedButton* stop_ = nullptr;
    BorderedButton* play_ = nullptr;
    BorderedButton* record_ = nullptr;
    bool refreshedWithPosition_ = false;
};
