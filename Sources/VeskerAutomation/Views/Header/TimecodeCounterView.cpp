#include "VeskerAutomation/Views/Header/TimecodeCounterView.h"

#include "VeskerAutomation/Appearance/Palette.h"
#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Style/Glow.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include "VeskerKit/MIDI/MIDIInputConnection.h"
#include "VeskerKit/MIDI/MTCClock.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>

#include <cmath>

namespace {

constexpr qreal paddingX = 12;
constexpr qreal paddingY = 6;
constexpr qreal rowSpacing = 2;
constexpr qreal dotSize = 6;

// The fonts and their line heights, made once: a paint while timecode runs only looks them up.
const QFont& statusFont(bool bold)
{
    static const QFont regular = ViewFonts::ui(8, QFont::Normal);
    static const QFont heavy = ViewFonts::ui(8, QFont::Bold);
    return bold ? heavy : regular;
}

const QFont& timeFont()
{
    static const QFont font = ViewFonts::mono(30, QFont::Medium);
    return font;
}

qreal statusRowHeight()
{
    static const qreal height = qMax(dotSize, QFontMetricsF(statusFont(true)).height());
    return height;
}

const QFontMetricsF& timeMetrics()
{
    static const QFontMetricsF metrics(timeFont());
    return metrics;
}

qreal timeHeight()
{
    return timeMetrics().height();
}

} // namespace

TimecodeCounterView::TimecodeCounterView(MTCClock& clock, QWidget* parent) : QWidget(parent), clock_(clock)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // It paints every pixel, its corners in the window's colour, so that a new time repaints the
    // counter alone and not the header beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A position that reads the same (a locate to where it is) leaves the counter as it is.
    connect(&clock_, &MTCClock::currentPositionChanged, this, [this] {
        if (timeText() != paintedTime_ || rateText() != statusLayerRate_)
            update();
    });
    connect(&clock_, &MTCClock::isRunningChanged, this, qOverload<>(&QWidget::update));
    // The MIDI system going away (a JACK server stopped) shows here, where the loss of timecode
    // would otherwise be all the window says.
    if (MIDIInputConnection* connection = clock_.connection()) {
        connect(connection, &MIDIInputConnection::midiSystemAbsenceChanged, this, [this, connection] {
            const QString absence = connection->midiSystemAbsence();
            setToolTip(absence.isEmpty() ? QString()
                                         : QStringLiteral("No MIDI: ") + absence
                                               + QStringLiteral(". The program connects again when it is back."));
            statusLayer_.invalidate();
            update();
        });
    }
}

QString TimecodeCounterView::statusText() const
{
    if (const MIDIInputConnection* connection = clock_.connection();
        connection && !connection->midiSystemAbsence().isEmpty())
        return QStringLiteral("NO MIDI SYSTEM");
    return clock_.isRunning() ? QStringLiteral("LOCKED") : QStringLiteral("NO TIMECODE");
}

QString TimecodeCounterView::rateText() const
{
    const auto position = clock_.currentPosition();
    return position ? position->frameRate.description() : QString();
}

QString TimecodeCounterView::timeText() const
{
    const auto position = clock_.currentPosition();
    return position ? position->displayString() : QStringLiteral("--:--:--:--");
}

bool TimecodeCounterView::isLit() const
{
    return clock_.isRunning();
}

QSize TimecodeCounterView::sizeHint() const
{
    return {boxWidth, int(std::ceil(2 * paddingY + statusRowHeight() + rowSpacing + timeHeight()))};
}

void TimecodeCounterView::resizeEvent(QResizeEvent* event)
{
    statusLayer_.invalidate();
    QWidget::resizeEvent(event);
}

void TimecodeCounterView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        statusLayer_.invalidate();
        update();
    }
    QWidget::changeEvent(event);
}

// The box and the status row change only with the lock state, the rate and the MIDI system's
// presence; the time below them changes with every frame.
void TimecodeCounterView::paintStatus(QPainter& painter) const
{
    // Always the dark scheme, whatever the window's theme.
    const Palette& dark = Palette::dark();
    const QColor green = SystemColors::green(dark);
    const QColor secondary = SystemColors::secondary(dark);
    const bool running = isLit();

    painter.fillRect(rect(), ViewPalette::current().appBackground);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(dark.panelBorder, 1));
    painter.setBrush(QColor::fromRgbF(0.05f, 0.05f, 0.05f));
    painter.drawRoundedRect(box, 6, 6);

    const qreal left = paddingX;
    const qreal right = width() - paddingX;
    const qreal rowHeight = statusRowHeight();
    const qreal y = paddingY;

    const QRectF dot(left, y + (rowHeight - dotSize) / 2, dotSize, dotSize);
    QPainterPath dotPath;
    dotPath.addEllipse(dot);
    if (running)
        Glow::paint(painter, dotPath, SystemColors::withOpacity(green, 0.8), 3);
    painter.fillPath(dotPath, running ? green : SystemColors::withOpacity(secondary, 0.4));

    // No MIDI system in the warning colour: nothing reaches the console or the recorder.
    const MIDIInputConnection* connection = clock_.connection();
    painter.setPen(connection && !connection->midiSystemAbsence().isEmpty() ? SystemColors::orange(dark) : secondary);
    painter.setFont(statusFont(true));
    painter.drawText(QRectF(dot.right() + 6, y, right - dot.right() - 6, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     statusText());
    if (!statusLayerRate_.isEmpty()) {
        painter.setFont(statusFont(false));
        painter.drawText(QRectF(left, y, right - left, rowHeight), Qt::AlignRight | Qt::AlignVCenter, statusLayerRate_);
    }
}

void TimecodeCounterView::paintEvent(QPaintEvent*)
{
    const bool running = isLit();
    const QString rate = rateText();
    if (running != statusLayerLit_ || rate != statusLayerRate_) {
        statusLayerLit_ = running;
        statusLayerRate_ = rate;
        statusLayer_.invalidate();
    }
    QPainter painter(this);
    statusLayer_.draw(painter, QPointF(0, 0), size(), [this](QPainter& p) { paintStatus(p); });

    const Palette& dark = Palette::dark();
    const QColor green = SystemColors::green(dark);
    const QColor secondary = SystemColors::secondary(dark);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont& font = timeFont();
    const QFontMetricsF& metrics = timeMetrics();
    const QString time = timeText();
    paintedTime_ = time;
    const QPointF baseline(paddingX, paddingY + statusRowHeight() + rowSpacing + metrics.ascent());
    if (running) {
        const qreal ratio = painter.device()->devicePixelRatioF();
        if (ratio != glowsRatio_) {
            glows_.clear();
            glowsRatio_ = ratio;
        }
        qreal x = baseline.x();
        for (const QChar c : time) {
            auto glow = glows_.find(c);
            if (glow == glows_.end())
                glow = glows_.insert(c, Glow::textGlow(font, QString(c), SystemColors::withOpacity(green, 0.35), 5,
                                                       ratio));
            painter.drawImage(QPointF(x, baseline.y()) + glow->offset, glow->image);
            x += metrics.horizontalAdvance(c);
        }
    }
    // A character at a time from its kept layout: the time's digits never kern, and shaping the
    // whole line again on every frame cost more than drawing it.
    painter.setFont(font);
    painter.setPen(running ? green : secondary);
    qreal x = baseline.x();
    for (const QChar c : time) {
        auto glyph = glyphs_.find(c);
        if (glyph == glyphs_.end()) {
            QStaticText text{QString(c)};
            text.setTextFormat(Qt::PlainText);
            text.setPerformanceHint(QStaticText::AggressiveCaching);
            glyph = glyphs_.insert(c, text);
        }
        painter.drawStaticText(QPointF(x, baseline.y() - metrics.ascent()), *glyph);
        x += metrics.horizontalAdvance(c);
    }
}
