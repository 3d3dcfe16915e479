/*
 * Paints a pair of arrows for a match state and reports a completed left click as
 * dismissClicked(). The state comes in through setMatchState() and is not changed by a click, so
 * it is up to the receiver of the signal to clear it.
 */
#include "VeskerAutomation/Views/Strips/NullIndicatorRow.h"

#include "VeskerAutomation/Views/Style/SystemColors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// An arrow of the 8-point symbol size: 7 wide, 6 high, slightly rounded.
constexpr qreal arrowWidth = 7;
constexpr qreal arrowHeight = 6;
constexpr qreal arrowSpacing = 4;

// Builds a closed triangle centred on the given point. An up arrow centred at (10, 5) has its tip
// at (10, 2) and its base from (6.5, 8) to (13.5, 8), as y grows downwards.
QPainterPath arrow(QPointF centre, bool up)
{
    const qreal half = arrowWidth / 2;
    const qreal top = centre.y() - arrowHeight / 2;
    const qreal bottom = centre.y() + arrowHeight / 2;
    QPainterPath path;
    if (up) {
        path.moveTo(centre.x(), top);
        path.lineTo(centre.x() + half, bottom);
        path.lineTo(centre.x() - half, bottom);
    } else {
        path.moveTo(centre.x() - half, top);
        path.lineTo(centre.x() + half, top);
        path.lineTo(centre.x(), bottom);
    }
    path.closeSubpath();
    return path;
}

} // namespace

NullIndicatorRow::NullIndicatorRow(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void NullIndicatorRow::setMatchState(ChannelState::NullMatchState state)
{
    if (state == matchState_)
        return;
    matchState_ = state;
    update();
}

// isOn is tested first and gives yellow. When matched neither arrow is on, so both turn green;
// otherwise the idle arrow is a faint black.
QColor NullIndicatorRow::arrowColor(ChannelState::NullMatchState state, bool isOn)
{
    if (isOn)
        return SystemColors::lampYellow();
    if (state == ChannelState::NullMatchState::matched)
        return SystemColors::lampGreen();
    return QColor::fromRgbF(0, 0, 0, 0.4f);
}

void NullIndicatorRow::paintEvent(QPaintEvent*)
{
    if (matchState_ == ChannelState::NullMatchState::none)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal centreY = height() / 2.0;
    // Centres the 18-wide pair: in a row 30 wide it starts at 6, with arrow centres at 9.5 and
    // 20.5.
    const qreal left = (width() - (2 * arrowWidth + arrowSpacing)) / 2;
    using State = ChannelState::NullMatchState;
    const QPainterPath up = arrow(QPointF(left + arrowWidth / 2, centreY), true);
    const QPainterPath down = arrow(QPointF(left + arrowWidth * 1.5 + arrowSpacing, centreY), false);
    painter.setBrush(arrowColor(matchState_, matchState_ == State::needsUp));
    painter.drawPath(up);
    painter.setBrush(arrowColor(matchState_, matchState_ == State::needsDown));
    painter.drawPath(down);
}

void NullIndicatorRow::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held resets this and cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void NullIndicatorRow::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the row cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit dismissClicked();
}
