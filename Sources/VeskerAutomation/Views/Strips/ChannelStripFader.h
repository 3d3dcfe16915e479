#pragma once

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
// most one frame per 16 ms; the readout and the arrows are refreshed on the same cadence, so a
// burst of console messages costs the strip at most one repaint per frame.
class ChannelStripFader : public QWidget {
    Q_OBJECT

public:
    static constexpr int faderWidth = 46;
    static constexpr int faderHeight = 174;
    // 8 + 174 + 5 + 13 (MUTE) + 5 + 12 (NULL) + 5 + 14 (readout) + 8.
    static constexpr int sectionHeight = 244;

    ChannelStripFader(ChannelState* channel, const QColor& accentTint, MIDIOutputManager* midiOutputManager,
                      int width, QWidget* parent = nullptr);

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

private:
    void layoutChildren();
    void scheduleRefresh();
    void refresh();
    void refreshOpacity();

    QPointer<ChannelState> channel_;
    FaderTrackView* fader_;
    ConsoleToggle* mute_;
    NullIndicatorRow* nullRow_;
    QString readout_;
    // Set while a refresh waits for the next frame.
    bool refreshPending_ = false;
    QBasicTimer frameTimer_;
};
