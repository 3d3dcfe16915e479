/*
 * Shows a channel label as a painted plate and, while editing, as a text field above painted
 * swatches. Clicks, Return, outside presses and the coordinator's signal lead to editingChanged(),
 * which compares isEditing() with editorShown_ and acts only on a real change. Edits leave through
 * the binding as a whole label; a change the binding announces arrives in labelChanged(), which
 * refreshes shown_, the copy that painting reads. The input monitors run only while the editor is
 * up and the strip is visible.
 */
#include "VeskerAutomation/Views/Strips/ScribbleStrip.h"

#include "VeskerAutomation/Appearance/ColorHex.h"
#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Controls/ClickOutsideDetector.h"
#include "VeskerAutomation/Views/Controls/ControlStyle.h"
#include "VeskerAutomation/Views/Strips/ScribbleFocusCoordinator.h"
#include "VeskerAutomation/Views/Strips/ScribbleTabHandler.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal paddingSide = 3;
constexpr qreal paddingTop = 4;
constexpr qreal cornerRadius = 4;
// While editing: the field, then the swatch row below it.
constexpr qreal fieldTop = 2;
// The field ends at 14 and the swatches start at 15; at their widest they end at 22, within the
// minimum height hint of 24.
constexpr qreal fieldHeight = 12;
constexpr qreal rowGap = 1;
constexpr qreal widestSwatch = 7;
constexpr int swatchCount = 9;

const QFont& nameFont()
{
    static const QFont font = ViewFonts::ui(9, QFont::DemiBold);
    return font;
}

} // namespace

const QStringList& ScribbleStrip::swatchColors()
{
    static const QStringList colors{
        QStringLiteral("8A8A8A"), QStringLiteral("E0553F"), QStringLiteral("E0A83F"),
        QStringLiteral("E0D23F"), QStringLiteral("6FCB4E"), QStringLiteral("4EA8CB"),
        QStringLiteral("6F6FE0"), QStringLiteral("B34EE0"), QStringLiteral("E04EA0"),
    };
    return colors;
}

ScribbleStrip::ScribbleStrip(const QString& placeholder, QWidget* parent)
    : QWidget(parent)
    , placeholder_(placeholder)
    , field_(new QLineEdit(this))
    , clickOutside_(new ClickOutsideDetector(this, this))
    , tabHandler_(new ScribbleTabHandler(this, this))
{
    // The strip itself takes no focus from clicks or Tab; the keyboard belongs to the field.
    setFocusPolicy(Qt::NoFocus);

    field_->setFrame(false);
    field_->setFont(nameFont());
    field_->setAlignment(Qt::AlignCenter);
    field_->setPlaceholderText(placeholder);
    field_->setTextMargins(0, 0, 0, 0);
    field_->setContentsMargins(0, 0, 0, 0);
    field_->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Plain: no border or background of its own, on the strip's colour.
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0px; }"));
    field_->hide();
    // textEdited reports the user's edits but not setText(), so refreshing the field from the
    // binding does not write the label back.
    connect(field_, &QLineEdit::textEdited, this, &ScribbleStrip::writeName);
    connect(field_, &QLineEdit::returnPressed, this, [this] { setEditing(false); });

    connect(clickOutside_, &ClickOutsideDetector::clickedOutside, this, [this] { setEditing(false); });
    connect(tabHandler_, &ScribbleTabHandler::tabPressed, this, [this](bool forward) {
        if (focus_ && focusID_)
            focus_->advance(*focusID_, forward);
    });
}

ScribbleStrip::~ScribbleStrip() = default;

// The old connection is cut first, or a rebound strip would go on reacting to the binding it left.
// The new label is read at once instead of waiting for its next change.
void ScribbleStrip::bindLabel(const ControlBinding<ChannelLabel>& binding)
{
    QObject::disconnect(labelConnection_);
    binding_ = binding;
    labelConnection_ = binding_.follow(this, [this] { labelChanged(); });
    shown_ = binding_.value();
    if (editorShown_ && field_->text() != shown_.name)
        field_->setText(shown_.name);
    update();
}

// Ends in editingChanged() because the new identity may already be the one being edited, or the
// strip may now depend on its own flag.
void ScribbleStrip::setFocusIdentity(const std::optional<QString>& focusID, ScribbleFocusCoordinator* focus)
{
    QObject::disconnect(focusConnection_);
    focusID_ = focusID;
    focus_ = focus;
    if (focus)
        focusConnection_ = connect(focus, &ScribbleFocusCoordinator::editingIDChanged, this,
                                   &ScribbleStrip::editingChanged);
    editingChanged();
}

// focus_ becomes null when the coordinator is destroyed; the strip then answers from
// localEditing_.
bool ScribbleStrip::isEditing() const
{
    if (focus_ && focusID_)
        return focus_->editingID() == focusID_;
    return localEditing_;
}

void ScribbleStrip::setEditing(bool editing)
{
    if (focus_ && focusID_) {
        // Only the coordinator's state changes here; its signal brings this strip, and the one
        // that was editing before, to editingChanged(). When ending, the identity is cleared only
        // if it is still this strip's, so a late stop cannot close an editor that has since opened
        // elsewhere.
        if (editing)
            focus_->setEditingID(focusID_);
        else if (focus_->editingID() == focusID_)
            focus_->setEditingID(std::nullopt);
        return;
    }
    localEditing_ = editing;
    editingChanged();
}

void ScribbleStrip::labelChanged()
{
    const ChannelLabel label = binding_.value();
    if (label == shown_)
        return;
    shown_ = label;
    // Writing the same text back would move the cursor while the user types.
    if (editorShown_ && field_->text() != label.name)
        field_->setText(label.name);
    update();
}

void ScribbleStrip::editingChanged()
{
    const bool editing = isEditing();
    if (editing == editorShown_)
        return;
    editorShown_ = editing;
    if (editing) {
        // labelChanged() leaves the field alone while the editor is down, so its text may be out
        // of date by now.
        if (field_->text() != shown_.name)
            field_->setText(shown_.name);
        layoutField();
        field_->show();
        field_->setFocus(Qt::MouseFocusReason);
        // Once more after the work in hand, which may still move the focus.
        QTimer::singleShot(0, field_, [field = field_] {
            // Editing may have ended before the timer fires, and a hidden field must not claim the
            // focus.
            if (field->isVisible())
                field->setFocus(Qt::MouseFocusReason);
        });
    } else {
        // Focus is given up before hiding, as Qt would otherwise pass it on to the next widget in
        // the focus chain.
        if (field_->hasFocus())
            field_->clearFocus();
        field_->hide();
    }
    // Editing can begin while the strip is hidden; showEvent() then starts the monitors from
    // editorShown_.
    setMonitorsActive(editing && isVisible());
    update();
}

void ScribbleStrip::setMonitorsActive(bool active)
{
    clickOutside_->setActive(active);
    tabHandler_->setActive(active);
}

void ScribbleStrip::showEvent(QShowEvent* event)
{
    setMonitorsActive(editorShown_);
    QWidget::showEvent(event);
}

void ScribbleStrip::hideEvent(QHideEvent* event)
{
    // A strip that leaves the window keeps its editing state but watches no input.
    setMonitorsActive(false);
    QWidget::hideEvent(event);
}

// Starts from the binding's current label, so the name is replaced and the colour stored there is
// kept. writeColor() does the same the other way round.
void ScribbleStrip::writeName(const QString& name)
{
    ChannelLabel label = binding_.value();
    label.name = name;
    binding_.write(label);
}

void ScribbleStrip::writeColor(const QString& colorHex)
{
    ChannelLabel label = binding_.value();
    label.colorHex = colorHex;
    binding_.write(label);
}

void ScribbleStrip::layoutField()
{
    field_->setGeometry(QRectF(paddingSide, fieldTop, width() - 2 * paddingSide, fieldHeight).toRect());
}

void ScribbleStrip::resizeEvent(QResizeEvent* event)
{
    layoutField();
    QWidget::resizeEvent(event);
}

QRectF ScribbleStrip::swatchRect(int index) const
{
    // Nine swatches of 7 with gaps of 2 need 79 points; a narrower strip gets smaller ones, so
    // every swatch stays inside the strip and can be clicked.
    const qreal available = width() - 2 * paddingSide;
    qreal gap = 2;
    qreal diameter = widestSwatch;
    if (swatchCount * diameter + (swatchCount - 1) * gap > available) {
        gap = 1;
        // Rounds down to half points so the row does not outgrow the space. At a width of 64, 58
        // are available: (58 - 8) / 9 is 5.55, which gives 5.5, a row of 57.5 and a left edge at
        // 3.25.
        diameter = std::clamp(std::floor((available - (swatchCount - 1) * gap) / swatchCount * 2) / 2, 2.0,
                              widestSwatch);
    }
    const qreal rowWidth = swatchCount * diameter + (swatchCount - 1) * gap;
    const qreal left = (width() - rowWidth) / 2;
    const qreal top = fieldTop + fieldHeight + rowGap;
    return QRectF(left + index * (diameter + gap), top, diameter, diameter);
}

int ScribbleStrip::swatchAt(QPointF position) const
{
    // With gaps of 1 the widened swatches share an edge; a point on it goes to the lower index.
    for (int i = 0; i < swatchCount; ++i) {
        // Half a gap around each swatch counts, so the row has no dead spots.
        if (swatchRect(i).adjusted(-0.5, -1, 0.5, 1).contains(position))
            return i;
    }
    return -1;
}

void ScribbleStrip::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ScribbleStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs the left button pressed and released on the strip; dragging off before the
    // release cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (!click)
        return;
    // A click on a swatch stores its colour and leaves the editor open; elsewhere on the plate it
    // falls through to the toggle below and closes it.
    if (editorShown_) {
        const int swatch = swatchAt(event->position());
        if (swatch >= 0) {
            writeColor(swatchColors().at(swatch));
            return;
        }
    }
    setEditing(!isEditing());
}

// Drawn into nameLayer_, which paintEvent() invalidates only when shown_ differs from layerLabel_.
// Anything drawn here that depends on other changing state needs its own invalidation.
void ScribbleStrip::paintName(QPainter& painter) const
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, colorFromHex(shown_.colorHex));
    painter.setClipPath(shape);
    painter.setPen(QColor::fromRgbF(0, 0, 0, 0.85f));
    const QRectF content(paddingSide, paddingTop, width() - 2 * paddingSide, height() - 2 * paddingTop);
    ControlStyle::drawFittedText(painter, content, shown_.name.isEmpty() ? placeholder_ : shown_.name, nameFont(),
                                 Qt::AlignCenter, 0.7);
}

void ScribbleStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!editorShown_) {
        // The name and its colour change seldom, the strip repaints with every neighbour.
        if (shown_ != layerLabel_) {
            layerLabel_ = shown_;
            nameLayer_.invalidate();
        }
        nameLayer_.draw(painter, QPointF(0, 0), size(), [this](QPainter& p) { paintName(p); });
        return;
    }
    // The editor is painted directly, without the layer, and leaves out the name because the field
    // shows it.
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, colorFromHex(shown_.colorHex));
    painter.setClipPath(shape);

    const QStringList& colors = swatchColors();
    for (int i = 0; i < colors.size(); ++i) {
        const QRectF swatch = swatchRect(i);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colorFromHex(colors.at(i)));
        painter.drawEllipse(swatch);
        // Compares the hex text exactly, so a colour outside the nine, or one written in lower
        // case, outlines no swatch.
        if (colors.at(i) == shown_.colorHex) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.5f), 1.5));
            painter.drawEllipse(swatch);
        }
    }
}
