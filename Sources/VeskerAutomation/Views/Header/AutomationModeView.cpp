/*
 * Shows a PassEngine's automation state as a row of switches, a status column and a sync warning,
 * and passes clicks on to the engine. A click lights nothing by itself: the engine's signals run
 * refresh(), which reads the whole state again, places the children and asks for a repaint.
 * Switches and warning are child widgets, while the glows and the status text are painted by the
 * view itself. place(), sizeHint() and paintEvent() work out the same row from the constants
 * below, so a change to its parts has to be made in all three.
 */
#include "VeskerAutomation/Views/Header/AutomationModeView.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Automation/PassEngine.h"
#include "VeskerAutomation/Views/Header/ModeButton.h"
#include "VeskerAutomation/Views/Header/SyncWarningView.h"
#include "VeskerAutomation/Views/Style/Glow.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int modeWidth = 52;
constexpr int nullWidth = 44;
constexpr int modeSpacing = 4;
constexpr int partSpacing = 8;
constexpr int statusWidth = 92;
constexpr qreal glowRadius = 4;

// Parallel by index to modes_ and to the texts, colours and names in the constructor; reordering
// one means reordering all of them.
const std::array<AutomationMode, 3> buttonModes{AutomationMode::write, AutomationMode::update, AutomationMode::read};

QFont statusFont(bool bold)
{
    return ViewFonts::ui(8, bold ? QFont::Bold : QFont::Normal);
}

// The bold face is measured for both lines, although only the first is bold, and rounded up so
// that the rows advance by whole pixels.
int lineHeight()
{
    return int(std::ceil(QFontMetricsF(statusFont(true)).height()));
}

QString modeHelp(AutomationMode mode)
{
    switch (mode) {
    case AutomationMode::write:
        return QStringLiteral("Record a new pass -- captures fader/switch moves as absolute positions");
    case AutomationMode::update:
        return QStringLiteral("Play the selected pass and record fader moves as offsets from it");
    case AutomationMode::read:
        return QStringLiteral("Play the selected pass back to the console");
    // Off has no button of its own, so it has no help and yields an empty string.
    case AutomationMode::off:
        break;
    }
    return {};
}

// What a mode button says while the engine would refuse its click.
std::optional<QString> refusalHelp(PassEngine::ModeRefusal refusal)
{
    switch (refusal) {
    case PassEngine::ModeRefusal::needsPass:
        return QStringLiteral("Select a pass in the Passes list first");
    case PassEngine::ModeRefusal::takeRecording:
        return QStringLiteral("A take is being recorded -- stop timecode to end it first");
    case PassEngine::ModeRefusal::takeUnsaved:
        return QStringLiteral("Save or discard the last take first");
    case PassEngine::ModeRefusal::none:
        break;
    }
    // No refusal gives no text, which lets refresh() fall back to the mode's ordinary help.
    return std::nullopt;
}

} // namespace

AutomationModeView::AutomationModeView(PassEngine& engine, QWidget* parent) : QWidget(parent), engine_(engine)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const std::array<const char*, 3> texts{"WRITE", "UPDATE", "READ"};
    const std::array<SystemColors::ColorFunction, 3> colors{&SystemColors::red, &SystemColors::orange,
                                                            &SystemColors::green};
    const std::array<const char*, 3> names{"writeButton", "updateButton", "readButton"};
    for (std::size_t i = 0; i < modes_.size(); ++i) {
        modes_[i] = new ModeButton(QString::fromLatin1(texts[i]), modeWidth, colors[i], Qt::white, this);
        modes_[i]->setObjectName(QString::fromLatin1(names[i]));
        const AutomationMode mode = buttonModes[i];
        // The mode is captured by value because the loop's constant is gone by the time of a
        // click.
        connect(modes_[i], &QAbstractButton::clicked, this, [this, mode] { engine_.clickModeButton(mode); });
        // A lit switch's glow is painted here, behind it.
        connect(modes_[i], &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    }
    null_ = new ModeButton(QStringLiteral("NULL"), nullWidth, &SystemColors::yellow, Qt::black, this);
    null_->setObjectName(QStringLiteral("nullButton"));
    connect(null_, &QAbstractButton::clicked, this, [this] { engine_.setNullEnabled(!engine_.nullEnabled()); });
    warning_ = new SyncWarningView(this);
    warning_->setObjectName(QStringLiteral("syncWarning"));

    // The braced list deduces one type, so these signals must share a signature; one with other
    // parameters needs a connect of its own.
    for (auto signal : {&PassEngine::modeChanged, &PassEngine::selectedPassChanged, &PassEngine::recordingPassChanged,
                        &PassEngine::nullEnabledChanged, &PassEngine::isRollingChanged,
                        &PassEngine::recordedEventCountChanged, &PassEngine::unsyncedChannelCountChanged})
        connect(&engine_, signal, this, &AutomationModeView::refresh);
    // The signals report later changes only, so the starting state is read here, once all the
    // children refresh() touches exist.
    refresh();
}

// Gives nullptr for a mode without a button, such as off.
ModeButton* AutomationModeView::modeButton(AutomationMode mode) const
{
    for (std::size_t i = 0; i < buttonModes.size(); ++i) {
        if (buttonModes[i] == mode)
            return modes_[i];
    }
    return nullptr;
}

void AutomationModeView::refresh()
{
    const AutomationMode mode = engine_.mode();
    for (std::size_t i = 0; i < modes_.size(); ++i) {
        const AutomationMode m = buttonModes[i];
        // The lit button of a mode whose pass was deselected stays lit but unavailable.
        const PassEngine::ModeRefusal refusal = m.needsPass() && !engine_.selectedPass()
                                                    ? PassEngine::ModeRefusal::needsPass
                                                    : engine_.modeButtonRefusal(m);
        // Lit and enabled are set independently: lit follows the engine's mode, enabled follows
        // whether a click would be accepted.
        modes_[i]->setLit(mode == m);
        modes_[i]->setEnabled(refusal == PassEngine::ModeRefusal::none);
        modes_[i]->setToolTip(refusalHelp(refusal).value_or(modeHelp(m)));
    }

    const bool available = mode == AutomationMode::read || mode == AutomationMode::update;
    // The engine's NULL flag can be set while the mode is off or WRITE; the switch is then dark
    // and disabled, and lights when READ or UPDATE is engaged with the flag still set.
    null_->setLit(engine_.nullEnabled() && available);
    null_->setEnabled(available);
    null_->setToolTip(available ? QStringLiteral("Hold playback off the app's fader position so the channel arrows "
                                                 "show which way to move the physical fader to match the automation")
                                : QStringLiteral("NULL works with READ or UPDATE engaged"));

    // Each line is added together with its colour, since paintEvent() uses one index for both
    // lists.
    statusLines_.clear();
    statusColors_.clear();
    // Off is tested first, so rolling timecode does not show as ACTIVE without a mode.
    if (mode == AutomationMode::off) {
        statusLines_ << QStringLiteral("AUTOMATION OFF");
        statusColors_ << SystemColors::secondary();
    } else if (engine_.isRolling()) {
        statusLines_ << QStringLiteral("ACTIVE");
        statusColors_ << SystemColors::green();
        if (mode.records()) {
            statusLines_ << QString::number(engine_.recordedEventCount()) + QStringLiteral(" events");
            statusColors_ << SystemColors::secondary();
        }
    } else {
        statusLines_ << QStringLiteral("ARMED") << QStringLiteral("waiting for timecode");
        statusColors_ << SystemColors::orange() << SystemColors::secondary();
    }

    const std::int64_t unsynced = engine_.unsyncedChannelCount();
    // The count goes in before place(), which asks the warning for its size.
    warning_->setCount(unsynced);
    // READ hides the warning even with unsynced channels; off and the recording modes show it from
    // one channel up.
    warning_->setVisible(unsynced >= 1 && (mode == AutomationMode::off || mode.records()));
    place();
    // Showing or hiding the warning changes sizeHint(), so the parent has to be told to lay out
    // again.
    updateGeometry();
    update();
}

int AutomationModeView::contentHeight() const
{
    return std::max({int(ModeButton::plateHeight), 2 * lineHeight() + 1, warning_->sizeHint().height()});
}

// The switches start at x = 6, 62 and 118, NULL at 178, and the warning at 330 after the 92 pixels
// kept for the painted status column.
void AutomationModeView::place()
{
    const int content = contentHeight();
    const int top = glowMargin;
    int x = glowMargin;
    for (ModeButton* button : modes_) {
        button->move(x, top + (content - ModeButton::plateHeight) / 2);
        x += modeWidth + modeSpacing;
    }
    // The loop has already added a modeSpacing after READ; this widens that gap to partSpacing,
    // taking x from 174 to 178.
    x += partSpacing - modeSpacing;
    null_->move(x, top + (content - ModeButton::plateHeight) / 2);
    x += nullWidth + partSpacing + statusWidth + partSpacing;
    const QSize warning = warning_->sizeHint();
    warning_->setGeometry(x, top + (content - warning.height()) / 2, warning.width(), warning.height());
}

QSize AutomationModeView::sizeHint() const
{
    // There is a margin on the left but none on the right: without the warning the sum is 322,
    // where the status column ends.
    int width = glowMargin + 3 * modeWidth + 2 * modeSpacing + partSpacing + nullWidth + partSpacing + statusWidth;
    // isHidden() tells whether the warning itself was hidden; isVisible() would also be false
    // while the window is not yet shown and would leave the warning out of the width.
    if (!warning_->isHidden())
        width += partSpacing + warning_->sizeHint().width();
    return {width, contentHeight() + 2 * glowMargin};
}

// A parent paints before its children, so glows drawn here lie behind the switches and can spread
// past their edges.
void AutomationModeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (ModeButton* button : {modes_[0], modes_[1], modes_[2], null_}) {
        if (!button->isLit())
            continue;
        QPainterPath plate;
        plate.addRoundedRect(QRectF(button->geometry()), 3, 3);
        // A lit switch that is unavailable keeps a fainter glow.
        painter.setOpacity(button->isEnabled() ? 1.0 : 0.4);
        Glow::paint(painter, plate, SystemColors::withOpacity(button->litFill(), 0.7), glowRadius);
    }
    // The last glow may have left the painter at 0.4, which would dim the status text.
    painter.setOpacity(1.0);

    const int content = contentHeight();
    const int line = lineHeight();
    // One line of 10 makes a block of 10, two make 21. refresh() leaves at least one line, so the
    // gap count does not go negative.
    const int block = int(statusLines_.size()) * line + int(statusLines_.size() - 1);
    qreal y = glowMargin + (content - block) / 2.0;
    // QRect::right() is the last pixel inside the rectangle, hence the 1: a switch 44 wide at 178
    // has right() 221, and the text starts at 230.
    const qreal x = null_->geometry().right() + 1 + partSpacing;
    for (qsizetype i = 0; i < statusLines_.size(); ++i) {
        painter.setFont(statusFont(i == 0));
        painter.setPen(statusColors_[i]);
        painter.drawText(QRectF(x, y, statusWidth, line), Qt::AlignLeft | Qt::AlignVCenter, statusLines_[i]);
        y += line + 1;
    }
}

void AutomationModeView::changeEvent(QEvent* event)
{
    // statusColors_ holds finished colours, not functions, so they have to be fetched again when
    // the palette changes.
    if (event->type() == QEvent::PaletteChange)
        refresh();
    QWidget::changeEvent(event);
}
