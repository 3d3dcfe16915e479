/*
 * Shows one channel's fader, MUTE switch, NULL arrows and dB readout, and limits how often they
 * repaint. The channel's signals either run refresh() at once or set refreshPending_, and the
 * waiting refresh is then carried out by the fader's own timer events, seen through eventFilter(),
 * or by frameTimer_. refresh() copies the channel's state into the readout, the arrows and MUTE
 * and repaints only what differs. The fader's position reaches it through its own binding, and its
 * opacity is set by refreshOpacity() outside this pacing.
 */
#include "VeskerAutomation/Views/Strips/ChannelStripFader.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/FaderTrackView.h"
#include "VeskerAutomation/Views/Strips/AutomatedSwitchBinding.h"
#include "VeskerAutomation/Views/Strips/NullIndicatorRow.h"
#include "VeskerAutomation/Views/Strips/StripBorderOverlay.h"
#include "VeskerAutomation/Views/Style/BandFill.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include "VeskerKit/Models/ChannelState.h"
#include "VeskerKit/Models/FaderDBCalibration.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimerEvent>

namespace {

constexpr int paddingTop = 8;
constexpr int paddingSide = 6;
constexpr int spacing = 5;
constexpr int muteHeight = 13;
constexpr int readoutHeight = 14;
constexpr int frameMilliseconds = FaderTrackView::frameMilliseconds;

// The rows stack from the top, each starting one spacing below the last: MUTE begins at 8 + 174 +
// 5 = 187 and the NULL row at 187 + 13 + 5 = 205.
constexpr int muteTop = paddingTop + ChannelStripFader::faderHeight + spacing;
constexpr int nullTop = muteTop + muteHeight + spacing;
constexpr int readoutTop = nullTop + NullIndicatorRow::rowHeight + spacing;

const QFont& readoutFont()
{
    static const QFont font = ViewFonts::mono(9);
    return font;
}

} // namespace

// The order of the connections to faderValueChanged matters, because Qt calls slots in the order
// they were connected. faderValueWillChange() has to be connected before the fader is bound and
// faderValueChanged() after it, so that one sees the fader before it reacts and the other sees it
// afterwards.
ChannelStripFader::ChannelStripFader(ChannelState* channel, const QColor& accentTint,
                                     MIDIOutputManager* midiOutputManager, int width, QWidget* parent)
    : QWidget(parent)
    , channel_(channel)
    , fader_(new FaderTrackView(this))
    , mute_(new ConsoleToggle(QStringLiteral("MUTE"), SystemColors::lampRed(), ConsoleToggle::LED::shown, this))
    , nullRow_(new NullIndicatorRow(this))
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(width, sectionHeight);

    fader_->setDimensions(
        {.capHeight = 16, .grooveWidth = 4, .scaleWidth = 18, .tickFractions = {0, 0.25, 0.5, 0.75, 1}});
    fader_->setAccentTint(accentTint);
    // Heard before the fader moves its cap, and after.
    if (channel)
        connect(channel, &ChannelState::faderValueChanged, this, &ChannelStripFader::faderValueWillChange);
    fader_->bindNormalizedValue(
        ControlBinding<double>::readOnly(channel, &ChannelState::normalizedFader, &ChannelState::faderValueChanged));
    // Lets eventFilter() see the fader's timer events, on which a refresh left waiting by a moving
    // fader depends.
    fader_->installEventFilter(this);
    setMidiOutputManager(midiOutputManager);
    // Only the channel's target is cleared here; the arrows follow through nullTargetChanged and
    // scheduleRefresh().
    connect(nullRow_, &NullIndicatorRow::dismissClicked, this, [this] {
        if (channel_)
            channel_->setNullTarget(std::nullopt);
    });

    if (channel) {
        connect(channel, &ChannelState::faderValueChanged, this, &ChannelStripFader::faderValueChanged);
        connect(channel, &ChannelState::nullTargetChanged, this, &ChannelStripFader::scheduleRefresh);
        connect(channel, &ChannelState::chanMutedChanged, this, &ChannelStripFader::scheduleRefresh);
        connect(channel, &ChannelState::lastUpdateChanged, this, &ChannelStripFader::refreshOpacity);
    }
    refresh();
    refreshOpacity();
    layoutChildren();
}

void ChannelStripFader::setMidiOutputManager(MIDIOutputManager* midiOutputManager)
{
    // The switch repaints with the strip's frames, not on every change of the flag.
    const ControlBinding<bool> binding = automatedSwitchBinding(channel_, AutomatedSwitch::chanMuted,
                                                                midiOutputManager);
    // The binding is captured by value, so the two lambdas stay valid after this method returns.
    // The third argument is left empty, which is why refresh() has to ask for the switch's repaint
    // itself.
    mute_->bindIsOn(
        ControlBinding<bool>([binding] { return binding.value(); }, [binding](bool on) { binding.write(on); }, {}));
}

QSize ChannelStripFader::sizeHint() const
{
    return QSize(width(), sectionHeight);
}

QRect ChannelStripFader::readoutRect() const
{
    return QRect(paddingSide, readoutTop, width() - 2 * paddingSide, readoutHeight);
}

void ChannelStripFader::layoutChildren()
{
    fader_->setGeometry((width() - faderWidth) / 2, paddingTop, faderWidth, faderHeight);
    // A switch wider than the padded strip is cut down to it: at a width of 60 it gets at most 60
    // - 12 = 48.
    const int muteWidth = std::min(mute_->sizeHint().width(), width() - 2 * paddingSide);
    mute_->setGeometry((width() - muteWidth) / 2, muteTop, muteWidth, muteHeight);
    nullRow_->setGeometry((width() - NullIndicatorRow::rowWidth) / 2, nullTop, NullIndicatorRow::rowWidth,
                          NullIndicatorRow::rowHeight);
}

// Keeps the state from before the new value, since by the time faderValueChanged() runs the fader
// may already have started to move because of it.
void ChannelStripFader::faderValueWillChange()
{
    faderWasAnimating_ = fader_->isAnimating();
}

void ChannelStripFader::faderValueChanged()
{
    // A fader at rest has just drawn its new position: the rest of the strip goes with it. A
    // moving one, or one whose last frame was too recent, draws on its next frame, and so does
    // the rest.
    if (!faderWasAnimating_ && !fader_->waitsForFrame())
        refresh();
    else
        refreshPending_ = true;
}

// Paces changes other than fader moves. While the fader moves or the timer runs, a change only
// sets the flag, so several changes within a frame end in a single refresh.
void ChannelStripFader::scheduleRefresh()
{
    if (fader_->isAnimating() || frameTimer_.isActive()) {
        refreshPending_ = true;
        return;
    }
    // The first change of a quiet spell shows at once, unless the cap has just drawn a frame;
    // later ones wait for the next frame.
    const qint64 sinceCapFrame = fader_->millisecondsSinceLastFrame();
    if (sinceCapFrame < frameMilliseconds) {
        refreshPending_ = true;
        shortFrame_ = true;
        // Waits only for what is left of the cap's frame: with 16 ms frames and a cap drawn 5 ms
        // ago, the timer runs for 11 ms.
        frameTimer_.start(int(frameMilliseconds - sinceCapFrame), Qt::PreciseTimer, this);
        return;
    }
    refresh();
    // Started after the refresh so that changes in the coming frame are gathered; the first tick
    // that finds nothing pending stops it.
    frameTimer_.start(frameMilliseconds, Qt::PreciseTimer, this);
}

// The filter sees the event before the fader does and passes on the base class's result, so the
// fader still receives its own timer event.
bool ChannelStripFader::eventFilter(QObject* watched, QEvent* event)
{
    // The fader's frame: what waits is drawn in the same pass as the cap.
    if (watched == fader_ && event->type() == QEvent::Timer && refreshPending_)
        refresh();
    return QWidget::eventFilter(watched, event);
}

void ChannelStripFader::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != frameTimer_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // A whole frame without changes ends the cadence, and the next change can be shown at once
    // again.
    if (!refreshPending_) {
        frameTimer_.stop();
        return;
    }
    // While the fader moves its frames carry the refresh.
    if (!fader_->isAnimating())
        refresh();
    // The first tick came after a shortened wait, so the timer is restarted at the full frame
    // length; otherwise it would keep repeating the short interval.
    if (shortFrame_) {
        shortFrame_ = false;
        frameTimer_.start(frameMilliseconds, Qt::PreciseTimer, this);
    }
}

void ChannelStripFader::refresh()
{
    // Cleared before the channel is checked, so a deleted channel leaves no refresh pending and
    // the timer can stop.
    refreshPending_ = false;
    if (!channel_)
        return;
    const QString text = FaderDBCalibration::displayString(channel_->faderValue());
    if (text != readout_) {
        readout_ = text;
        update(readoutRect());
    }
    nullRow_->setMatchState(channel_->nullMatchState());
    // shownMute_ holds the state last passed on for painting, so an unchanged flag costs no
    // repaint.
    if (channel_->chanMuted() != shownMute_) {
        shownMute_ = channel_->chanMuted();
        mute_->update();
    }
}

void ChannelStripFader::refreshOpacity()
{
    fader_->setOpacity(channel_ && channel_->neverUpdated() ? 0.35 : 1.0);
}

void ChannelStripFader::resizeEvent(QResizeEvent* event)
{
    layoutChildren();
    QWidget::resizeEvent(event);
}

void ChannelStripFader::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const Palette& palette = ViewPalette::current();
    BandFill::fillRect(painter, rect(), BandFill::over(palette.panelBackground, palette.faderBankBackground));
    stripBorderOverlay(painter, rect());
    // The background is filled on every paint, but the text is drawn only when the exposed area
    // touches it, so a repaint confined to the fader or MUTE skips it.
    if (!event->rect().intersects(readoutRect()))
        return;
    painter.setPen(SystemColors::controlText(this));
    painter.setFont(readoutFont());
    painter.drawText(readoutRect(), Qt::AlignCenter, readout_);
}
