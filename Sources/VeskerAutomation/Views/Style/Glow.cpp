#include "VeskerAutomation/Views/Style/Glow.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// One box-blur pass over the rows (horizontal) or columns of a premultiplied image: each channel
// the sum of the 2 * radius + 1 pixels around it (none beyond the edges) divided by that count.
// A repaint of the timecode counter runs six of these, so the loop keeps to additions and one
// multiplication a channel: for sums below 2^16, (sum * ceil(2^32 / window)) >> 32 is exactly
// sum / window.
void boxBlur(QImage& image, int radius, bool horizontal)
{
    if (radius < 1)
        return;
    const int lines = horizontal ? image.height() : image.width();
    const int length = horizontal ? image.width() : image.height();
    const auto window = static_cast<std::uint32_t>(2 * radius + 1);
    const std::uint64_t reciprocal = ((std::uint64_t(1) << 32) + window - 1) / window;
    // The line with `radius` transparent pixels before it and radius + 1 after.
    std::vector<std::uint32_t> line(static_cast<std::size_t>(length) + window, 0);
    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    const qsizetype step = horizontal ? 1 : stride;
    for (int l = 0; l < lines; ++l) {
        std::uint32_t* first = horizontal ? bits + l * stride : bits + l;
        // Only what lies within `radius` of a pixel that is not transparent can change.
        int from = length;
        int to = -1;
        for (int i = 0; i < length; ++i) {
            const std::uint32_t p = first[i * step];
            line[std::size_t(radius + i)] = p;
            if (p != 0) {
                from = std::min(from, i);
                to = i;
            }
        }
        if (to < 0)
            continue;
        from = std::max(0, from - radius);
        to = std::min(length - 1, to + radius);
#if defined(__SSE2__)
        // The four channels side by side; the reciprocal fits 32 bits, as the window is 3 or more.
        const __m128i zero = _mm_setzero_si128();
        const __m128i multiplier = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(reciprocal)));
        const __m128i oddLanes = _mm_set_epi32(-1, 0, -1, 0);
        const auto channels = [zero](std::uint32_t p) {
            return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), zero), zero);
        };
        __m128i sum = zero;
        for (std::uint32_t i = 0; i + 1 < window; ++i)
            sum = _mm_add_epi32(sum, channels(line[std::size_t(from) + i]));
        for (int i = from; i <= to; ++i) {
            sum = _mm_add_epi32(sum, channels(line[std::size_t(i) + window - 1]));
            const __m128i even = _mm_srli_epi64(_mm_mul_epu32(sum, multiplier), 32);
            const __m128i odd = _mm_and_si128(_mm_mul_epu32(_mm_srli_epi64(sum, 32), multiplier), oddLanes);
            const __m128i quotients = _mm_or_si128(even, odd);
            first[i * step] = static_cast<std::uint32_t>(
                _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(quotients, zero), zero)));
            sum = _mm_sub_epi32(sum, channels(line[std::size_t(i)]));
        }
#else
        std::uint32_t sum[4] = {0, 0, 0, 0};
        const auto add = [&sum](std::uint32_t p) {
            sum[0] += p & 0xFF;
            sum[1] += (p >> 8) & 0xFF;
            sum[2] += (p >> 16) & 0xFF;
            sum[3] += p >> 24;
        };
        for (std::uint32_t i = 0; i + 1 < window; ++i)
            add(line[std::size_t(from) + i]);
        for (int i = from; i <= to; ++i) {
            add(line[std::size_t(i) + window - 1]);
            std::uint32_t p = 0;
            for (int c = 0; c < 4; ++c)
                p |= std::uint32_t((sum[c] * reciprocal) >> 32) << (8 * c);
            first[i * step] = p;
            const std::uint32_t leaving = line[std::size_t(i)];
            sum[0] -= leaving & 0xFF;
            sum[1] -= (leaving >> 8) & 0xFF;
            sum[2] -= (leaving >> 16) & 0xFF;
            sum[3] -= leaving >> 24;
        }
#endif
    }
}

// The shape `draw` paints within `bounds`, blurred, at `ratio`; `area` is where it lies.
template <typename Draw>
QImage blurred(const QRectF& bounds, qreal radius, qreal ratio, QRectF& area, Draw draw)
{
    // A Gaussian of sigma radius / 2, as three box passes.
    const qreal sigma = radius / 2.0 * ratio;
    const int box = int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0));
    const qreal reach = 3.0 * radius;
    area = bounds.adjusted(-reach, -reach, reach, reach);
    const QSize pixels(int(std::ceil(area.width() * ratio)), int(std::ceil(area.height() * ratio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ratio, ratio);
        p.translate(-area.topLeft());
        draw(p);
    }
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(image, box, true);
        boxBlur(image, box, false);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// The shape `draw` paints within `bounds`, blurred, drawn behind what comes next.
template <typename Draw>
void paintBlurred(QPainter& painter, const QRectF& bounds, qreal radius, Draw draw)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QRectF area;
    const QImage image = blurred(bounds, radius, ratio, area, draw);
    painter.drawImage(area.topLeft(), image);
}

} // namespace

namespace Glow {

void paint(QPainter& painter, const QPainterPath& silhouette, const QColor& color, qreal radius, QPointF offset)
{
    if (radius <= 0 || color.alpha() == 0 || silhouette.isEmpty())
        return;
    const QPainterPath shape = silhouette.translated(offset);
    paintBlurred(painter, shape.boundingRect(), radius, [&](QPainter& p) { p.fillPath(shape, color); });
}

TextGlow textGlow(const QFont& font, const QString& text, const QColor& color, qreal radius, qreal ratio)
{
    const QFontMetricsF metrics(font);
    const QRectF box(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
    QRectF area;
    QImage image = blurred(box, radius, ratio, area, [&](QPainter& p) {
        p.setFont(font);
        p.setPen(color);
        p.drawText(QPointF(0, 0), text);
    });
    return {std::move(image), area.topLeft()};
}

} // namespace Glow
