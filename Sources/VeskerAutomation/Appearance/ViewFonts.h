#pragma once

#include <QFont>
#include <QString>

// The window's two typefaces, for its views and the manual alike. Each size and weight is made
// once and then copied (QFont is shared), so a view may ask for its fonts on every paint. Main
// thread only.
namespace ViewFonts {

// The interface font (Inter, else the default sans serif) at a pixel size and weight. QFont
// holds whole pixels only: a fraction is rounded.
QFont ui(qreal pixelSize, QFont::Weight weight = QFont::Normal);

// Monospaced digits (DejaVu Sans Mono, else the default monospace).
QFont mono(qreal pixelSize, QFont::Weight weight = QFont::Normal);

// A font at a size of its own that may be a fraction of a pixel (6.5): `font` is at a whole
// multiple of it and is drawn scaled by `scale` (1, or 1/2 for a half pixel).
struct Exact {
    QFont font;
    qreal scale = 1;

    qreal horizontalAdvance(const QString& text) const;
    qreal height() const;
};

Exact exactUi(qreal pixelSize, QFont::Weight weight = QFont::Normal);
Exact exactMono(qreal pixelSize, QFont::Weight weight = QFont::Normal);

} // namespace ViewFonts
