/*
 * Draws a channel's metal bar with its number plate and places an editable scribble strip above
 * the plate. The strip reads and writes its label through a binding on the label store, keyed by
 * the channel's ID, while the bar itself is painted through a cached layer. The layout follows
 * from the padding constants and the widget's width, so a resize moves the strip and invalidates
 * the layer.
 */
#include "VeskerAutomation/Views/Strips/ChannelScribbleBar.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/ManualSettings/ChannelLabelStore.h"
#include "VeskerAutomation/Views/Controls/ControlStyle.h"
#include "VeskerAutomation/Views/Strips/ScribbleFocusCoordinator.h"
#include "VeskerAutomation/Views/Strips/ScribbleStrip.h"

#include "VeskerKit/Models/ChannelState.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int paddingSide = 4;
constexpr int paddingTop = 4;
constexpr int paddingBottom = 5;
constexpr int spacing = 2;
constexpr int plateHeight = 16;
// What the fixed bar height leaves after 4 + 5 of padding, the gap of 2 and the plate of 16, so
// barHeight must stay above 27.
constexpr int stripHeight = ChannelScribbleBar::barHeight - paddingTop - paddingBottom - spacing - plateHeight;
constexpr qreal badgeInset = 9;

const QFont& plateFont()
{
    static const QFont font = ViewFonts::ui(11, QFont::Bold);
    return font;
}

QColor grey(float white, float alpha = 1)
{
    return QColor::fromRgbF(white, white, white, alpha);
}

} // namespace

ChannelScribbleBar::ChannelScribbleBar(ChannelState* channel, ChannelLabelStore* channelLabelStore,
                                       ScribbleFocusCoordinator* scribbleFocus, int width, QWidget* parent)
    : QWidget(parent)
    , channel_(channel)
    , strip_(new ScribbleStrip(QStringLiteral("\u2014"), this))
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(width, barHeight);
    // Without a channel the strip gets no focus identity, and its label binding uses an empty ID.
    strip_->setFocusIdentity(channel ? std::optional<QString>(channel->id()) : std::nullopt, scribbleFocus);
    setChannelLabelStore(channelLabelStore);
    // Set here as well as in resizeEvent, because Qt holds back the resize event of a hidden
    // widget until it is shown.
    strip_->setGeometry(paddingSide, paddingTop, width - 2 * paddingSide, stripHeight);
}

// Builds the binding from a reader, a writer and a follower. Each holds the store weakly: once it
// is gone, reads give a default label, writes are dropped and following returns an empty
// connection. A channel without a stored label also reads as the default.
ControlBinding<ChannelLabel> ChannelScribbleBar::labelBinding(ChannelLabelStore* channelLabelStore,
                                                              const QString& channelID)
{
    QPointer<ChannelLabelStore> store(channelLabelStore);
    return ControlBinding<ChannelLabel>(
        [store, channelID] {
            if (!store)
                return ChannelLabel();
            return store->labelsByChannelID().value(channelID, ChannelLabel());
        },
        [store, channelID](ChannelLabel label) {
            if (store)
                store->update(label, channelID);
        },
        [store](QObject* context, std::function<void()> onChange) {
            if (!store)
                return QMetaObject::Connection();
            // The signal covers the whole map, so onChange also runs when another channel's label
            // changes.
            return QObject::connect(store.data(), &ChannelLabelStore::labelsByChannelIDChanged, context,
                                    [onChange] { onChange(); });
        });
}

void ChannelScribbleBar::setChannelLabelStore(ChannelLabelStore* channelLabelStore)
{
    strip_->bindLabel(labelBinding(channelLabelStore, channel_ ? channel_->id() : QString()));
}

QString ChannelScribbleBar::plateText() const
{
    if (!channel_)
        return QString();
    const ChannelKind kind = channel_->kind();
    if (kind.kindCase() == ChannelKind::Case::stereo)
        return QStringLiteral("STEREO");
    return QString::number(kind.number());
}

bool ChannelScribbleBar::plateIsBadge() const
{
    // Input channels show a plain engraved number; the other kinds, stereo included, get the dark
    // badge.
    return channel_ && channel_->kind().kindCase() != ChannelKind::Case::input;
}

QRectF ChannelScribbleBar::plateRect() const
{
    return QRectF(paddingSide, paddingTop + stripHeight + spacing, width() - 2 * paddingSide, plateHeight);
}

void ChannelScribbleBar::resizeEvent(QResizeEvent* event)
{
    // The cached picture was drawn for the old size.
    barLayer_.invalidate();
    strip_->setGeometry(paddingSide, paddingTop, width() - 2 * paddingSide, stripHeight);
    QWidget::resizeEvent(event);
}

void ChannelScribbleBar::paintBar(QPainter& painter) const
{
    const QRectF bar(rect());
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setColorAt(0, grey(0.86f));
    fill.setColorAt(1.0 / 3, grey(0.76f));
    fill.setColorAt(2.0 / 3, grey(0.70f));
    fill.setColorAt(1, grey(0.78f));
    painter.fillRect(bar, fill);
    painter.fillRect(QRectF(0, 0, bar.width(), 1), grey(1, 0.65f));
    painter.fillRect(QRectF(0, bar.height() - 1, bar.width(), 1), grey(0, 0.35f));
    painter.fillRect(QRectF(bar.width() - 1, 0, 1, bar.height()), grey(0, 0.22f));

    const QRectF plate = plateRect();
    const QString text = plateText();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!plateIsBadge()) {
        painter.setFont(plateFont());
        painter.setPen(grey(1, 0.5f));
        // The light copy, half a pixel lower, must come first: the dark text then covers it except
        // for a thin lower edge, which makes the number look engraved.
        painter.drawText(plate.translated(0, 0.5), Qt::AlignCenter, text);
        painter.setPen(grey(0, 0.8f));
        painter.drawText(plate, Qt::AlignCenter, text);
        return;
    }
    const qreal textHeight = std::ceil(QFontMetricsF(plateFont()).height());
    // One pixel of room above and below the text, but never taller than the plate: a text height
    // of 13 gives 15, while 15 would give 17 and is cut to 16.
    const qreal badgeHeight = std::min(plate.height(), textHeight + 2);
    // Centred vertically and inset by 9 on both sides. A bar 60 wide has a plate of 52 and a badge
    // of 34.
    const QRectF badge(plate.left() + badgeInset, plate.center().y() - badgeHeight / 2, plate.width() - 2 * badgeInset,
                       badgeHeight);
    QPainterPath shape;
    shape.addRoundedRect(badge, 2, 2);
    painter.fillPath(shape, grey(0, 0.88f));
    painter.setPen(grey(0.9f));
    ControlStyle::drawFittedText(painter, badge.adjusted(1, 0, -1, 0), text, plateFont(), Qt::AlignCenter, 0.6);
}

void ChannelScribbleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Label edits need no new bar picture, since paintBar reads only the size and the channel's
    // kind.
    barLayer_.draw(painter, QPointF(0, 0), size(), [this](QPainter& p) { paintBar(p); });
}
