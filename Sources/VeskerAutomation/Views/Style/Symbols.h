#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// The symbols of the window's buttons and signs, drawn as paths so that they look the same on
// every machine and stay sharp at any pixel ratio.
enum class Symbol {
    play,
    stop,
    pause,
    record, // a filled circle
    rewind,
    fastForward,
    goToStart,
    goToEnd,
    cameraAperture,
    waveform,
    arrowCounterclockwise,
    star,
    starFill,
    trash,
    plusCircleFill,
    circle,
    largeCircleFillCircle,   // a ring around a filled circle: the selected mark
    smallCircleFilledCircle, // a ring around a dot: capture
    xmarkCircle,
    warningTriangle,
    gear,
    arrowDownCircleFill,
};

namespace Symbols {

// The symbol in a 24 x 24 square, filled.
const QPainterPath& path(Symbol symbol);

// Paints the symbol centred in `rect`, as large as the rect's shorter side, in one colour.
void paint(QPainter& painter, Symbol symbol, const QRectF& rect, const QColor& color);

} // namespace Symbols
