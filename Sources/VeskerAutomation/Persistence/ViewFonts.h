#pragma once

#include <QFont>

// The window's two typefaces, for its views and the manual alike.
namespace ViewFonts {

// The interface font (Inter, else the default sans serif) at a pixel size and weight.
QFont ui(qreal pixelSize, QFont::Weight weight = QFont::Normal);

// Monospaced digits (DejaVu Sans Mono, else the default monospace).
QFont mono(qreal pixelSize, QFont::Weight weight = QFont::Normal);

} // namespace ViewFonts
