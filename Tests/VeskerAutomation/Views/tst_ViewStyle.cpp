#include "ViewTestSupport.h"

#include "VeskerAutomation/Persistence/ViewFonts.h"
#include "VeskerAutomation/Views/Controls/ControlStyle.h"
#include "VeskerAutomation/Views/Controls/StripSectionLabel.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontInfo>
#include <QPainter>
#include <QTest>
#include <QWidget>

namespace {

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

constexpr int inkRatio = 4;

// The width of the ink in an image drawn at four device pixels per pixel, in pixels.
qreal inkWidth(const QImage& image)
{
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 127) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return right < left ? 0 : qreal(right - left + 1) / inkRatio;
}

template <typename Draw>
qreal inkWidthOf(Draw&& draw)
{
    QImage image(1600 * inkRatio, 60 * inkRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(inkRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    draw(painter);
    painter.end();
    return inkWidth(image);
}

const QRectF line(10, 0, 1500, 60);

} // namespace

class TestViewStyle : public QObject {
    Q_OBJECT

private slots:
    void applyingAPaletteReachesEveryWidget()
    {
        PaletteCounter widget;
        ViewPalette::apply(Palette::light());
        QCOMPARE(&ViewPalette::current(), &Palette::light());
        QApplication::processEvents();
        QVERIFY(widget.changes >= 1);
        const int before = widget.changes;
        ViewPalette::apply(Palette::dark());
        QApplication::processEvents();
        QVERIFY(widget.changes > before);
        QCOMPARE(ViewPalette::current(), Palette::dark());
    }

    void fontsAreSizedInPixels()
    {
        QCOMPARE(ViewFonts::ui(9, QFont::Black).pixelSize(), 9);
        QCOMPARE(ViewFonts::mono(22).pixelSize(), 22);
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
        QVERIFY2(qAbs(ratio - 0.5) < 0.5 * 0.02, qPrintable(QString::number(ratio)));
    }

    void aSectionLabelIsDrawnAtSixAndAHalfPixels()
    {
        const QString title = QStringLiteral("AUX MASTER");
        StripSectionLabel label(title);
        label.resize(200, 12);
        QPalette black = label.palette();
        black.setColor(QPalette::WindowText, Qt::black);
        label.setPalette(black);
        QImage image(label.size() * inkRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(inkRatio);
        image.fill(Qt::transparent);
        label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QFont twice = ViewFonts::ui(13, QFont::Black);
        twice.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
        const qreal reference = inkWidthOf([&](QPainter& painter) {
            painter.setFont(twice);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, title);
        });
        const qreal ratio = inkWidth(image) / reference;
        QVERIFY2(qAbs(ratio - 0.5) < 0.5 * 0.03, qPrintable(QString::number(ratio)));
    }

    void screenshotsForBothPalettesAndRatios()
    {
        QWidget widget;
        widget.resize(40, 20);
        const QStringList files = renderScreenshots(&widget, QStringLiteral("empty-widget"));
        QCOMPARE(files.size(), 4);
        for (const QString& file : files)
            QVERIFY(QFileInfo::exists(file));
        QCOMPARE(QImage(files.at(1)).size(), QSize(80, 40));
    }
};

QTEST_MAIN(TestViewStyle)
#include "tst_ViewStyle.moc"
