#pragma once

#include <QScrollArea>

// The tall upper sections of the input strips: scrolls up and down without scroll bars and
// hands sideways gestures on to the enclosing strip area. A gesture counts as vertical when it
// moves at least as far vertically as sideways; those are always kept here, also at either end,
// so that the strips never move sideways from a vertical wheel over them.
class VerticalOnlyScrollView : public QScrollArea {
    Q_OBJECT

public:
    explicit VerticalOnlyScrollView(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};
