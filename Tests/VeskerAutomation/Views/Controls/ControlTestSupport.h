#pragma once

#include <QPoint>
#include <QPointF>
#include <QWidget>

#include <memory>

class QWindow;

// Input as the platform delivers it: to the top-level window, which hands it to the widget
// under the pointer (so application event filters see it at the window first).
namespace ControlInput {

// The window handle of the widget's top-level.
QWindow* windowOf(QWidget* widget);
// A point of a widget in its window's coordinates.
QPoint inWindow(QWidget* widget, QPointF local);

void press(QWidget* widget, QPointF local, Qt::MouseButton button = Qt::LeftButton);
void move(QWidget* widget, QPointF local);
void release(QWidget* widget, QPointF local, Qt::MouseButton button = Qt::LeftButton);
void click(QWidget* widget, QPointF local, Qt::MouseButton button = Qt::LeftButton);
// Press at `from`, move in `steps` steps to `to`, release there.
void drag(QWidget* widget, QPointF from, QPointF to, int steps = 4);
// A spontaneous wheel event at a point of the widget: angleDelta in eighths of a degree (120
// per notch), pixelDelta for precise devices.
void wheel(QWidget* widget, QPointF local, QPoint angleDelta, QPoint pixelDelta = {});
void key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

} // namespace ControlInput

// A shown top-level window for driven tests; the widgets under test are its children.
class TestWindow : public QWidget {
public:
    explicit TestWindow(QSize size = QSize(320, 240));
    void showAndWait();

    int wheelEventsSeen = 0;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
