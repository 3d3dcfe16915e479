/*
 * Builds the two fonts and, for sizes that are not whole pixels, an enlarged font paired with the
 * scale that brings its metrics back to the size asked for.
 */
#include "VeskerAutomation/Persistence/ViewFonts.h"

#include <QFontMetricsF>

#include <cmath>

namespace ViewFonts {

namespace {

using Make = QFont (*)(qreal, QFont::Weight);

Exact exact(Make make, qreal pixelSize, QFont::Weight weight)
{
    // The smallest multiple of the size that is a whole number of pixels, which QFont holds.
    for (int factor = 1; factor <= 4; ++factor) {
        const qreal scaled = pixelSize * factor;
        // 12.5 fails at factor 1 and passes at 2, giving a 25-pixel font with scale 0.5. The
        // tolerance absorbs floating-point error in the product.
        if (std::abs(scaled - std::round(scaled)) < 1e-6)
            return {make(scaled, weight), 1.0 / factor};
    }
    // No factor up to 4 fits, as with 10.2 (40.8 at the last), so the font is made at the rounded
    // size, here 10.
    return {make(pixelSize, weight), 1};
}

} // namespace

QFont ui(qreal pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("Inter"));
    font.setStyleHint(QFont::SansSerif);
    // QFont needs a pixel size above zero: 0.3 rounds to 0 and is raised to 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(weight);
    return font;
}

QFont mono(qreal pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(weight);
    return font;
}

qreal Exact::horizontalAdvance(const QString& text) const
{
    // Measured on the enlarged font, then scaled back: 200 at scale 0.5 is 100.
    return QFontMetricsF(font).horizontalAdvance(text) * scale;
}

qreal Exact::height() const
{
    return QFontMetricsF(font).height() * scale;
}

Exact exactUi(qreal pixelSize, QFont::Weight weight)
{
    return exact(&ui, pixelSize, weight);
}

Exact exactMono(qreal pixelSize, QFont::Weight weight)
{
    return exact(&mono, pixelSize, weight);
}

} // namespace ViewFonts
