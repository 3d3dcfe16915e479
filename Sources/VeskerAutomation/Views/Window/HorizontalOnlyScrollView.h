#pragma once

#include <QScrollArea>

class HorizontalScrollController;

// The input strips' scroll area: it scrolls only sideways, and turns every wheel and touchpad
// gesture, vertical ones included, into sideways movement. The vertical offset never changes.
class HorizontalOnlyScrollView : public QScrollArea {
    Q_OBJECT

public:
    // A wheel notch (120 eighths of a degree) without a pixel delta moves this far: Qt's own
    // step for scroll areas, three lines of 20 pixels, as in other Qt and GTK programs.
    static constexpr int pixelsPerNotch = 60;

    // With a controller, the controller acts on this area from now on.
    explicit HorizontalOnlyScrollView(HorizontalScrollController* controller, bool showsScrollers = true,
                                      QWidget* parent = nullptr);

    // The distance of a wheel event along one axis in pixels: the pixel delta when the device
    // gives one, else the angle turned in notches. Positive moves towards the start.
    static int wheelDistance(const QWheelEvent* event, Qt::Orientation orientation);

protected:
    void wheelEvent(QWheelEvent* event) override;
    // Focus moving by Tab does not scroll; only the window's reveal does.
    bool focusNextPrevChild(bool next) override;
};
