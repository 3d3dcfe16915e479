#include "VeskerAutomation/Views/Strips/ChannelStripFader.h"

#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/ControlStyle.h"
#include "VeskerAutomation/Views/Controls/FaderTrackView.h"
#include "VeskerAutomation/Views/Strips/AutomatedSwitchBinding.h"
#include "VeskerAutomation/Views/Strips/NullIndicatorRow.h"
#include "VeskerAutomation/Views/Strips/StripBorderOverlay.h"
#include "VeskerAutomation/Persistence/ViewFonts.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include "VeskerKit/Models/ChannelState.h"
#include "VeskerKit/Models/FaderDBCalibration.h"

#include <QEvent>
#include <QPainter>
#include <QTimerEvent>

namespace {

constexpr int paddingTop = 8;
constexpr int paddingSide = 6;
constexpr int spacing = 5;
constexpr int muteHeight = 13;
constexpr int readoutHeight = 14;
constexpr int frameMilliseconds = 16;

constexpr int muteTop = paddingTop + ChannelStripFader::faderHeight + spacing;
constexpr int nullTop = muteTop + muteHeight + spacing;
constexpr int readoutTop = nullTop + NullIndicatorRow::rowHeight + spacing;

const QFont& readoutFont()
{
    static const QFont font = ViewFonts::mono(9);
    return font;
}

} // namespace

ChannelStripFader::ChannelStripFader(ChannelState* channel, const QColor& accentTint,
                                     MIDIOutputManager* midiOutputManager, int width, QWidget* parent)
    : QWidget(parent),
      channel_(channel),
      fader_(new FaderTrackView(this)),
      mute_(new ConsoleToggle(QStringLiteral("MUTE"), ControlStyle::red(), true, this)),
      nullRow_(new NullIndicatorRow(this))
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(width, sectionHeight);

    fader_->setDimensions({.capHeight = 16, .grooveWidth = 4, .scaleWidth = 18, .tickFractions = {0, 0.25, 0.5, 0.75, 1}});
    fader_->setAccentTint(accentTint);
    fader_->bindNormalizedValue(
        ControlBinding<double>::readOnly(channel, &ChannelState::normalizedFader, &ChannelState::faderValueChanged));
    setMidiOutputManager(midiOutputManager);
    nullRow_->onDismiss = [this] {
        if (channel_)
            channel_->setNullTarget(std::nullopt);
    };

    if (channel) {
        connect(channel, &ChannelState::faderValueChanged, this, &ChannelStripFader::scheduleRefresh);
        connect(channel, &ChannelState::nullTargetChanged, this, &ChannelStripFader::scheduleRefresh);
        connect(channel, &ChannelState::lastUpdateChanged, this, &ChannelStripFader::refreshOpacity);
    }
    refresh();
    refreshOpacity();
    layoutChildren();
}

void ChannelStripFader::setMidiOutputManager(MIDIOutputManager* midiOutputManager)
{
    mute_->bindIsOn(automatedSwitchBinding(channel_, AutomatedSwitch::chanMuted, midiOutputManager));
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
    const int muteWidth = std::min(mute_->sizeHint().width(), width() - 2 * paddingSide);
    mute_->setGeometry((width() - muteWidth) / 2, muteTop, muteWidth, muteHeight);
    nullRow_->setGeometry((width() - NullIndicatorRow::rowWidth) / 2, nullTop, NullIndicatorRow::rowWidth,
                          NullIndicatorRow::rowHeight);
}

void ChannelStripFader::scheduleRefresh()
{
    // The first change of a quiet spell shows at once; later ones wait for the next frame.
    if (frameTimer_.isActive()) {
        refreshPending_ = true;
        return;
    }
    refresh();
    frameTimer_.start(frameMilliseconds, Qt::PreciseTimer, this);
}

void ChannelStripFader::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != frameTimer_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    if (!refreshPending_) {
        frameTimer_.stop();
        return;
    }
    refreshPending_ = false;
    refresh();
}

void ChannelStripFader::refresh()
{
    refreshPending_ = false;
    if (!channel_)
        return;
    const QString text = FaderDBCalibration::displayString(channel_->faderValue());
    if (text != readout_) {
        readout_ = text;
        update(readoutRect());
    }
    nullRow_->setMatchState(channel_->nullMatchState());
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

void ChannelStripFader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ViewPalette::current().faderBankBackground);
    stripBorderOverlay(painter, rect());
    painter.setPen(ControlStyle::secondaryText(this));
    painter.setFont(readoutFont());
    painter.drawText(readoutRect(), Qt::AlignCenter, readout_);
}
