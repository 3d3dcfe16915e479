/*
 * Checks the drawing groundwork of the views: palettes reaching widgets, translucent colours
 * worked out as opaque ones, fonts at half-pixel sizes, readable contrast and the screenshot
 * helper. Text sizes are measured rather than asked for, by drawing into an enlarged transparent
 * image and finding the outermost inked columns. Contrast is computed from the palettes' colours,
 * with translucent layers first laid over one another. The current palette is shared by the whole
 * process, so the tests that change it finish on the dark one.
 */
#include "ViewTestSupport.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Controls/ControlStyle.h"
#include "VeskerAutomation/Views/Controls/StripSectionLabel.h"
#include "VeskerAutomation/Views/Style/BandFill.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <QWidget>
#include <cmath>

namespace {

// Counts the palette changes a widget is told of. The event is passed on, so the widget still
// handles it as usual.
class PaletteCounter : public QWidget {
public:
    int changes = 0;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

// Images are drawn at four times their size, so a width is known to a quarter of a pixel.
constexpr int inkRatio = 4;

// The width of the ink in an image drawn at four device pixels per pixel, in pixels.
qreal inkWidth(const QImage& image)
{
    // Starting values for an image without ink: right stays below left and the width comes out as
    // 0.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Reads whole 32-bit pixels, so the image must be in a format with 32 bits and alpha, as
        // both callers make it.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Counts pixels more than half covered, which leaves out the faint edge of smoothed
            // glyphs.
            if (qAlpha(line[x]) > 127) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    // Both end columns belong to the ink, hence the + 1: columns 40 to 79 are 40 device pixels, or
    // 10 pixels.
    return right < left ? 0 : qreal(right - left + 1) / inkRatio;
}

// Hands the caller a painter in logical pixels, on 1600 by 60 of them; the image itself has 6400
// by 240. The transparent ground matters, since ink is told from background by alpha alone.
template <typename Draw>
qreal inkWidthOf(Draw&& draw)
{
    QImage image(1600 * inkRatio, 60 * inkRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(inkRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    draw(painter);
    // The painter must be finished before the image is read.
    painter.end();
    return inkWidth(image);
}

// Where the measured texts are drawn. It starts 10 pixels in, so ink that reaches left of the
// text's origin still lands in the image.
const QRectF line(10, 0, 1500, 60);

// Colour arithmetic of the contrast test: a colour laid over another, as the painter blends it,
// and the contrast ratio of two opaque colours by their relative luminance.
QColor over(const QColor& top, const QColor& bottom)
{
    // The bottom colour's own alpha is not used and the result is opaque, so the bottom must be
    // opaque. Black at 0.35 over a grey of 0.2 gives 0.13 in each channel.
    const qreal a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

qreal luminance(const QColor& color)
{
    // sRGB values are not proportional to light, so each channel is made linear before the weights
    // apply. The weights add up to 1, which puts white at 1 and black at 0.
    const auto linear = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

qreal contrast(const QColor& a, const QColor& b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the ratio
    // is at least 1. White on black gives 1.05 / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Layers from the top down, laid over one another; the last is opaque.
QColor flatten(const QList<QColor>& layers)
{
    // Works upwards from the last layer: for three layers the middle is laid over the bottom, then
    // the top over that. The list must not be empty; a single layer comes back unchanged, as the
    // signed index then starts at -1.
    QColor result = layers.constLast();
    for (qsizetype i = layers.size() - 2; i >= 0; --i)
        result = over(layers[i], result);
    return result;
}

} // namespace

class TestViewStyle : public QObject {
    Q_OBJECT

private slots:
    void applyingAPaletteReachesEveryWidget()
    {
        // The widget is never shown, so even a hidden one must hear of the change.
        PaletteCounter widget;
        ViewPalette::apply(Palette::light());
        QCOMPARE(&ViewPalette::current(), &Palette::light());
        QApplication::processEvents();
        QVERIFY(widget.changes >= 1);
        // Applying light may bring more than one event, so the second round is compared with this
        // count and not with a fixed number. Going from light to dark is a real change whatever
        // palette was in place at the start.
        const int before = widget.changes;
        ViewPalette::apply(Palette::dark());
        QApplication::processEvents();
        QVERIFY(widget.changes > before);
        QCOMPARE(ViewPalette::current(), Palette::dark());
    }

    // The strips fill their translucent backgrounds as the colour they make over the channel
    // area: the pixels must be those of the translucent fill.
    void aColourOverAnotherIsTheBlendItself_data()
    {
        QTest::addColumn<QColor>("bottom");
        QTest::addColumn<QColor>("top");
        for (const Palette* palette : {&Palette::dark(), &Palette::light()}) {
            const char* name = palette == &Palette::dark() ? "dark" : "light";
            QTest::addRow("%s strip", name) << palette->panelBackground << palette->channelStripBackground;
            QTest::addRow("%s fader bank", name) << palette->panelBackground << palette->faderBankBackground;
        }
        // A case apart from the palettes: an alpha of 128 gives roughly equal parts of red and
        // blue, where a slip in rounding or channel order would show.
        QTest::newRow("half red over blue") << QColor(Qt::blue) << QColor(255, 0, 0, 128);
    }
    void aColourOverAnotherIsTheBlendItself()
    {
        QFETCH(QColor, bottom);
        QFETCH(QColor, top);
        // The painter blends by the format of the image, so the colour must agree in one with
        // alpha and in one without.
        for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            QImage blended(4, 4, format);
            blended.fill(bottom);
            // Copied before anything is painted, so both images start from the same bottom colour.
            QImage filled = blended;
            {
                QPainter painter(&blended);
                painter.fillRect(blended.rect(), top);
                QPainter(&filled).fillRect(filled.rect(), BandFill::over(bottom, top));
            }
            QCOMPARE(BandFill::over(bottom, top).alpha(), 255);
            // Compares every pixel with no tolerance, so being one step off in a single channel
            // fails.
            QCOMPARE(filled, blended);
        }
    }

    void fontsAreSizedInPixels()
    {
        // pixelSize() is -1 for a font set in points, so this also shows that the size was given
        // in pixels.
        QCOMPARE(ViewFonts::ui(9, QFont::Black).pixelSize(), 9);
        QCOMPARE(ViewFonts::mono(22).pixelSize(), 22);
        // QFontInfo describes the font actually found, so a monospaced request that falls back to
        // a proportional font fails here.
        QVERIFY(QFontInfo(ViewFonts::mono(12)).fixedPitch());
    }

    void halfPixelSizesAreDrawnAtTheirSize_data()
    {
        QTest::addColumn<bool>("mono");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<int>("weight");
        QTest::newRow("fader scale 5.5") << true << 5.5 << int(QFont::Normal);
        QTest::newRow("section label 6.5") << false << 6.5 << int(QFont::Black);
        QTest::newRow("mini fader caption 6.5") << false << 6.5 << int(QFont::Medium);
        QTest::newRow("switch caption 7.5") << false << 7.5 << int(QFont::Medium);
        QTest::newRow("whole 9") << false << 9.0 << int(QFont::Normal);
    }

    // QFont takes whole pixel sizes, so a size such as 6.5 is made from a whole-sized font and a
    // scale, whose product must be the size. The drawn width is then measured against the same
    // text at twice the size.
    void halfPixelSizesAreDrawnAtTheirSize()
    {
        QFETCH(bool, mono);
        QFETCH(qreal, size);
        QFETCH(int, weight);
        const QString text = QStringLiteral("MONITOR AUX SENDS 0123456789 EQUALIZER HI MID LO");
        const ViewFonts::Exact exact = mono ? ViewFonts::exactMono(size, QFont::Weight(weight))
                                            : ViewFonts::exactUi(size, QFont::Weight(weight));
        QCOMPARE(exact.font.pixelSize() * exact.scale, size);
        const qreal drawn = inkWidthOf([&](QPainter& painter) {
            ControlStyle::drawFittedText(painter, line, text, exact, Qt::AlignLeft | Qt::AlignVCenter);
        });
        // Twice the size is a whole number of pixels: the text at the size is half as wide.
        const QFont twice = mono ? ViewFonts::mono(2 * size, QFont::Weight(weight))
                                 : ViewFonts::ui(2 * size, QFont::Weight(weight));
        const qreal reference = inkWidthOf([&](QPainter& painter) {
            painter.setFont(twice);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text);
        });
        const qreal ratio = drawn / reference;
        // Allows 0.49 to 0.51. Text rounded up from 6.5 to 7 pixels would come out near 0.54 and
        // fail.
        QVERIFY2(qAbs(ratio - 0.5) < 0.5 * 0.02, qPrintable(QString::number(ratio)));
    }

    void aSectionLabelIsDrawnAtSixAndAHalfPixels()
    {
        const QString title = QStringLiteral("AUX MASTER");
        StripSectionLabel label(title);
        label.resize(200, 12);
        // Black text gives full alpha, which the ink measure relies on; a translucent text colour
        // could fall below its threshold.
        QPalette black = label.palette();
        black.setColor(QPalette::WindowText, Qt::black);
        label.setPalette(black);
        QImage image(label.size() * inkRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(inkRatio);
        image.fill(Qt::transparent);
        // Draws without the window background flag, so the background does not fill the image and
        // count as ink.
        label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QFont twice = ViewFonts::ui(13, QFont::Black);
        // Spacing of one pixel at twice the size stands for half a pixel at the label's own size,
        // so the label's letter spacing is tested along with its font.
        twice.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
        const qreal reference = inkWidthOf([&](QPainter& painter) {
            painter.setFont(twice);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, title);
        });
        // The tolerance is 3 percent, so ratios from 0.485 to 0.515 pass.
        const qreal ratio = inkWidth(image) / reference;
        QVERIFY2(qAbs(ratio - 0.5) < 0.5 * 0.03, qPrintable(QString::number(ratio)));
    }

    // Each name must also be a key in the test's table of colours, or its row fails there. Fifteen
    // texts in two themes make thirty rows.
    void textsReadAtFourAndAHalfToOne_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("text");
        for (bool dark : {true, false}) {
            const char* theme = dark ? "dark: " : "light: ";
            for (const char* text : {"strip captions and knob values", "master panel captions", "fader scale",
                                     "dB readout", "locator label", "locator value", "header caption", "mode plate off",
                                     "automation status", "popover title", "snapshot row name", "snapshot row time",
                                     "bordered button", "placeholder", "timecode counter"})
                QTest::newRow(qPrintable(theme + QString::fromLatin1(text))) << dark << QString::fromLatin1(text);
        }
    }

    void textsReadAtFourAndAHalfToOne()
    {
        QFETCH(bool, dark);
        QFETCH(QString, text);
        const Palette& p = dark ? Palette::dark() : Palette::light();
        // Applied before the control text colour is read, since that is asked of a widget and not
        // of the palette p.
        ViewPalette::apply(p);
        QWidget control;
        const QColor controlText = SystemColors::controlText(&control);
        const QColor scale = SystemColors::withOpacity(controlText, 0.85);
        const QColor secondary = SystemColors::secondary(p);
        const QColor primary = SystemColors::primary(p);
        const QColor window = p.appBackground;
        const QColor well = QColor::fromRgbF(0, 0, 0, 0.35f);
        // The strip's colour lies on the input panel, which lies on the window, so all three enter
        // the background.
        const QColor strip = flatten({p.channelStripBackground, p.inputPanelBackground, window});
        // In the light theme the fill is solid white, and the window beneath it then has no
        // effect.
        const QColor buttonFill = dark ? QColor::fromRgbF(1, 1, 1, 0.13f) : QColor(Qt::white);
        const QPalette widgets = applicationPalette(p);
        // Text colour first, background second. Backgrounds given without flatten() must be
        // opaque, because the contrast ignores alpha.
        const QMap<QString, std::pair<QColor, QColor>> pairs{
            {"strip captions and knob values", {controlText, strip}},
            {"master panel captions", {controlText, p.masterPanelBackground}},
            {"fader scale", {scale, flatten({p.faderBankBackground, window})}},
            {"dB readout", {controlText, flatten({p.faderBankBackground, window})}},
            {"locator label", {secondary, flatten({well, window})}},
            {"locator value", {primary, flatten({well, window})}},
            {"header caption", {secondary, window}},
            {"mode plate off", {secondary, flatten({QColor::fromRgbF(0, 0, 0, 0.3f), window})}},
            {"automation status", {secondary, window}},
            {"popover title", {secondary, p.panelBackground}},
            {"snapshot row name", {primary, flatten({p.stripBackground, p.panelBackground})}},
            {"snapshot row time", {secondary, flatten({p.stripBackground, p.panelBackground})}},
            {"bordered button", {primary, flatten({buttonFill, window})}},
            {"placeholder",
             {widgets.color(QPalette::PlaceholderText),
              flatten({widgets.color(QPalette::Base), widgets.color(QPalette::Window)})}},
            // Always drawn dark, on white at 0.05.
            {"timecode counter", {SystemColors::secondary(Palette::dark()), QColor::fromRgbF(0.05f, 0.05f, 0.05f)}},
        };
        // Without this check a misspelt name would yield a default pair of invalid colours and a
        // meaningless ratio.
        QVERIFY(pairs.contains(text));
        const auto [ink, background] = pairs.value(text);
        // The text colour may be translucent, so it is first laid over its background, which gives
        // the colour actually seen.
        const qreal ratio = contrast(over(ink, background), background);
        // Dark is put back before the ratio is judged, so a failing row does not leave the light
        // palette to the tests after it.
        ViewPalette::apply(Palette::dark());
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio, 'f', 2)));
    }

    void screenshotsForBothPalettesAndRatios()
    {
        QWidget widget;
        widget.resize(40, 20);
        const QStringList files = renderScreenshots(&widget, QStringLiteral("empty-widget"));
        // Two palettes at two pixel ratios make four pictures.
        QCOMPARE(files.size(), 4);
        for (const QString& file : files)
            QVERIFY(QFileInfo::exists(file));
        // The second file is the one at ratio 2, so the 40 by 20 widget fills 80 by 40 pixels.
        // This fixes the order of the returned list too.
        QCOMPARE(QImage(files.at(1)).size(), QSize(80, 40));
    }
};

// Creates the application object, which widgets and fonts need before any test runs.
QTEST_MAIN(TestViewStyle)
#include "tst_ViewStyle.moc"
