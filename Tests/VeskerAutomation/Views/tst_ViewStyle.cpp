#include "ViewTestSupport.h"

#include "VeskerAutomation/Persistence/ViewFonts.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontInfo>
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
