#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerAutomation/Views/Controls/CachedLayer.h"

#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// Text and a curve, which show any scaling of a drawing made at too few pixels.
void draw(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(QRectF(2.5, 2.5, 20, 20));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    painter.drawText(QPointF(28, 17), QStringLiteral("LOCKED 29.97"));
}

// The largest difference of a channel between two renders of one size: blending the kept pixmap
// rounds a premultiplied channel by one step now and then, a scaled one differs by far more.
int difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            most = std::max(
                {most, std::abs(qRed(p[column]) - qRed(q[column])), std::abs(qGreen(p[column]) - qGreen(q[column])),
                 std::abs(qBlue(p[column]) - qBlue(q[column])), std::abs(qAlpha(p[column]) - qAlpha(q[column]))});
        }
    }
    return most;
}

class Drawing : public QWidget {
public:
    explicit Drawing(bool kept) : kept_(kept) { resize(120, 26); }
    CachedLayer layer;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (kept_)
            layer.draw(painter, QPointF(0, 0), size(), draw);
        else
            draw(painter);
    }

private:
    bool kept_;
};

} // namespace

class TestCachedLayer : public QObject {
    Q_OBJECT

private slots:
    // A kept drawing is the one painting directly gives, at the ratio it is rendered at.
    void aKeptDrawingIsAsSharpAsADirectOne_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
        QTest::newRow("1.5x") << 1.5;
    }

    void aKeptDrawingIsAsSharpAsADirectOne()
    {
        QFETCH(qreal, ratio);
        Drawing kept(true);
        Drawing direct(false);
        constexpr int rounding = 2;
        QCOMPARE_LE(difference(renderWidget(&kept, ratio), renderWidget(&direct, ratio)), rounding);
        QCOMPARE_LE(difference(renderWidget(&kept, ratio), renderWidget(&direct, ratio)), rounding);
        QCOMPARE(kept.layer.builds(), 1);
        // Another ratio is made anew, and the first again after it.
        QCOMPARE_LE(difference(renderWidget(&kept, ratio + 1), renderWidget(&direct, ratio + 1)), rounding);
        QCOMPARE_LE(difference(renderWidget(&kept, ratio), renderWidget(&direct, ratio)), rounding);
        QCOMPARE(kept.layer.builds(), 3);
    }
};

QTEST_MAIN(TestCachedLayer)
#include "tst_CachedLayer.moc"
