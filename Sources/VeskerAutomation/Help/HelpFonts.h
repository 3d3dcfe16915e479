#pragma once

#include <QFont>

// The manual's typefaces, the window's own: Inter for text, DejaVu Sans Mono for code. Sizes
// are device-independent pixels.
namespace HelpFonts {

QFont ui(qreal pixelSize, QFont::Weight weight = QFont::Normal);
QFont mono(qreal pixelSize, QFont::Weight weight = QFont::Normal);

} // namespace HelpFonts
