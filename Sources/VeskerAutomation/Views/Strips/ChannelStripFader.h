#pragma once

#include "VeskerAutomation/Views/Style/StripMetrics.h"

#include <QBasicTimer>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class ChannelState;
class ConsoleToggle;
class FaderTrackView;
class MIDIOutputManager;
class NullIndicatorRow;

// The fader section of a channel strip: the fader (faded to 35 % while the channel has never
// been heard from), the channel MUTE switch, the NULL arrows and the dB readout, from top to
// bottom on the fader bank's background with the strip's trailing border.
//
// It follows the channel's own signals only. The fader eases to each new position and draws at
// most one frame per 16 ms; the readout, the arrows and MUTE are refreshed with the fader's own
// frames while it moves (and on a 16 ms cadence of their own while it stands), so a burst of
// console messages costs the strip at most one repaint per frame.
//
// It fills all of itself with one opaque colour, the fader bank's over the panel background the
// channel area lies on, without telling Qt so: an opaque widget is painted apart from the rest of
// a full repaint of the window, and its children once more with the rest.
class ChannelStripFader : public QWidget {
    Q_OBJECT

public:
    static constexpr int faderWidth = 46;
    static constexpr int faderHeight = 174;
    static constexpr int sectionHeight = StripMetrics::faderSectionHeight;

    ChannelStripFader(ChannelState* channel, const QColor& accentTint, MIDIOutputManager* midiOutputManager, int width,
                      QWidget* parent = nullptr);

    ChannelState* channel() const { return channel_; }
    // The console output the MUTE switch sends through (rebinds the switch).
    void setMidiOutputManager(MIDIOutputManager* midiOutputManager);

    FaderTrackView* fader() const { return fader_; }
    ConsoleToggle* muteSwitch() const { return mute_; }
    NullIndicatorRow* nullRow() const { return nullRow_; }
    const QString& readoutText() const { return readout_; }
    QRect readoutRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutChildren();
    void faderValueWillChange();
    void faderValueChanged();
    void scheduleRefresh();
    void refresh();
    void refreshOpacity();

    QPointer<ChannelState> channel_;
    FaderTrackView* fader_;
    ConsoleToggle* mute_;
    NullIndicatorRow* nullRow_;
    QString readout_;
    bool shownMute_ = false;
    bool faderWasAnimating_ = false;
    // Set while a refresh waits for the next frame.
    bool refreshPending_ = false;
    QBasicTimer frameTimer_;
    // The timer runs to the end of the cap's frame first, then a frame at a time.
    bool shortFrame_ = false;
};
