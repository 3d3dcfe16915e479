/*
 * Makes the fonts, caches them, and reaches fractional sizes by pairing a larger whole-pixel font
 * with a factor that shrinks it. ui and mono keep a cache each, so equal sizes and weights of the
 * two families cannot collide. The exact variants go through ui and mono and so share those
 * caches.
 */
#include "VeskerAutomation/Appearance/ViewFonts.h"

#include <QFontMetricsF>
#include <QHash>

#include <cmath>

namespace ViewFonts {

namespace {

using Make = QFont (*)(qreal, QFont::Weight);

Exact exact(Make make, qreal pixelSize, QFont::Weight weight)
{
    // The smallest multiple of the size that is a whole number of pixels, which QFont holds.
    for (int factor = 1; factor <= 4; ++factor) {
        // For 6.5 the first factor gives 6.5 and fails, the second gives 13: a 13 pixel font with
        // scale 0.5.
        const qreal scaled = pixelSize * factor;
        if (std::abs(scaled - std::round(scaled)) < 1e-6)
            return {make(scaled, weight), 1.0 / factor};
    }
    // A size such as 6.1 has no whole multiple up to four, so it falls back to the rounded font, 6
    // pixels, unscaled.
    return {make(pixelSize, weight), 1};
}

// Each font is made once: views ask for theirs on every paint.
template <typename Build>
const QFont& cached(QHash<int, QFont>& cache, int pixelSize, QFont::Weight weight, Build build)
{
    // Weights stay below 1024, so size and weight cannot run into each other: 13 pixels at weight
    // 400 gives 13712.
    const int key = pixelSize * 1024 + int(weight);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.insert(key, build(pixelSize, weight));
    // This refers into the hash, where a later insert may move entries; ui and mono copy the font
    // out at once.
    return *found;
}

QFont makeUi(int pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("Inter"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QFont makeMono(int pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

QFont ui(qreal pixelSize, QFont::Weight weight)
{
    static QHash<int, QFont> fonts;
    // QFont needs a pixel size above zero, so 0.4, which rounds to 0, becomes 1.
    return cached(fonts, qMax(1, qRound(pixelSize)), weight, &makeUi);
}

QFont mono(qreal pixelSize, QFont::Weight weight)
{
    static QHash<int, QFont> fonts;
    return cached(fonts, qMax(1, qRound(pixelSize)), weight, &makeMono);
}

qreal Exact::horizontalAdvance(const QString& text) const
{
    // Measured at the enlarged size, then brought back to the size asked for.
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
