#pragma once

#include "VeskerAutomation/ManualSettings/ChannelLabel.h"
#include "VeskerAutomation/Views/Controls/CachedLayer.h"
#include "VeskerAutomation/Views/Controls/ControlBinding.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class ClickOutsideDetector;
class QLineEdit;
class ScribbleFocusCoordinator;
class ScribbleTabHandler;

// A channel's coloured name label. A click turns it into an editor in place: a text field for
// the name (stored on every keystroke) above a row of nine colour swatches. Return, a second
// click on the strip or a left press anywhere else in the window ends editing; Tab and
// Shift-Tab hand editing on along the coordinator's order.
//
// With a coordinator and an identity, "editing" is the coordinator's editingID being this
// strip's identity, so one strip edits at a time; without either the strip keeps its own flag
// and takes no part in the order. Every edit writes the whole label through the binding.
class ScribbleStrip : public QWidget {
    Q_OBJECT

public:
    // The swatch colours, in the order shown; the first is the default label colour.
    static const QStringList& swatchColors();

    ScribbleStrip(const QString& placeholder, QWidget* parent = nullptr);
    ~ScribbleStrip() override;

    void bindLabel(const ControlBinding<ChannelLabel>& binding);
    ChannelLabel label() const { return binding_.value(); }

    // The strip's place in the Tab order; either may be absent.
    void setFocusIdentity(const std::optional<QString>& focusID, ScribbleFocusCoordinator* focus);
    const std::optional<QString>& focusID() const { return focusID_; }
    ScribbleFocusCoordinator* focusCoordinator() const { return focus_; }

    const QString& placeholder() const { return placeholder_; }

    bool isEditing() const;
    void setEditing(bool editing);

    QLineEdit* textField() const { return field_; }
    ClickOutsideDetector* clickOutsideDetector() const { return clickOutside_; }
    ScribbleTabHandler* tabHandler() const { return tabHandler_; }

    // Where swatch `index` (0-8) is drawn while editing: a row that fits the strip's width.
    QRectF swatchRect(int index) const;
    // The swatch under a point, or -1.
    int swatchAt(QPointF position) const;

    QSize sizeHint() const override { return {64, 25}; }
    QSize minimumSizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void labelChanged();
    void editingChanged();
    void setMonitorsActive(bool active);
    void layoutField();
    void writeName(const QString& name);
    void writeColor(const QString& colorHex);
    void paintName(QPainter& painter) const;

    QString placeholder_;
    std::optional<QString> focusID_;
    QPointer<ScribbleFocusCoordinator> focus_;
    QMetaObject::Connection focusConnection_;
    bool localEditing_ = false;

    ControlBinding<ChannelLabel> binding_;
    QMetaObject::Connection labelConnection_;
    // The label as drawn now: a store announcing another channel's edit repaints nothing here.
    ChannelLabel shown_;
    // Whether the editor is up (follows isEditing()).
    bool editorShown_ = false;
    // The plate and name while the editor is down, for the label they were drawn with.
    CachedLayer nameLayer_;
    ChannelLabel layerLabel_;
    bool pressed_ = false;

    QLineEdit* field_;
    ClickOutsideDetector* clickOutside_;
    ScribbleTabHandler* tabHandler_;
};
