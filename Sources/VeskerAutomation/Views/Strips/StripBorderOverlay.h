#pragma once

#include <QRect>

class QPainter;

// The trailing border of a strip section: its last point column filled with the palette's
// strip border colour, over whatever the section drew there.
void stripBorderOverlay(QPainter& painter, const QRect& section);
