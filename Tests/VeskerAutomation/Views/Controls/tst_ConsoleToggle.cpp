/*
 * Checks a two-state switch from three sides: clicks that write through a binding, a model change
 * that shows up in the drawing, and the layout of cap, LED and caption. The interaction test puts
 * the switch in a shown window and counts writes with a callback chained to the binding. The pixel
 * tests draw the widget, or just a text, into a transparent image and read single points. A last
 * slot lays out a column of switches bound to one settings box and renders it for screenshots.
 */
#include "ControlTestSupport.h"
#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerAutomation/Appearance/Palette.h"
#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/ControlStyle.h"
#include "VeskerAutomation/Views/Controls/StripDivider.h"
#include "VeskerAutomation/Views/Controls/StripSectionLabel.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include "VeskerKit/Models/ChannelState.h"

#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The widget alone on a transparent image, without any window background.
QImage renderAlone(QWidget* widget)
{
    // A new QImage holds undefined pixels, so it must be filled first; after that, alpha 0 means
    // the widget painted nothing there.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The empty flags matter: the default ones include DrawWindowBackground, which would cover the
    // transparency the tests look for.
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class TestConsoleToggle : public QObject {
    Q_OBJECT

private slots:
    void aClickFlipsTheBindingOnce()
    {
        // Declared before the window, so the channel outlives the switch that the window owns and
        // that is bound to it.
        ChannelState channel(ChannelKind::input(3), QStringLiteral("3"));
        int stamps = 0;
        TestWindow window;
        auto* mute = new ConsoleToggle(QStringLiteral("MUTE"), SystemColors::lampRed(), ConsoleToggle::LED::shown,
                                       &window);
        mute->setGeometry(10, 10, 66, 13);
        // The chained callback runs once per write, so it tells a double write apart from a single
        // one, which the muted state alone could not.
        mute->bindIsOn(ControlBinding<bool>::property(&channel, &ChannelState::chanMuted, &ChannelState::setChanMuted,
                                                      &ChannelState::chanMutedChanged)
                           .then([&] { ++stamps; }));
        window.showAndWait();
        QCOMPARE(mute->focusPolicy(), Qt::NoFocus);

        // Anywhere on the row, the empty end included.
        ControlInput::click(mute, QPointF(60, 6));
        QVERIFY(channel.chanMuted());
        QCOMPARE(stamps, 1);
        ControlInput::click(mute, QPointF(5, 6));
        QVERIFY(!channel.chanMuted());
        QCOMPARE(stamps, 2);
        // A press released elsewhere, or another button, is no click.
        ControlInput::press(mute, QPointF(5, 6));
        // The row is 13 high, so y = 40 lies outside it and the press is abandoned. The count
        // checked below covers this and the right click together.
        ControlInput::release(mute, QPointF(5, 40));
        ControlInput::click(mute, QPointF(5, 6), Qt::RightButton);
        QCOMPARE(stamps, 2);
        // Two quick clicks are two flips.
        ControlInput::click(mute, QPointF(5, 6));
        ControlInput::click(mute, QPointF(5, 6));
        // Two flips bring the mute back to off, the same state as no flip at all, so the count
        // going from 2 to 4 is the real evidence.
        QCOMPARE(stamps, 4);
        QVERIFY(!channel.chanMuted());
    }

    void itShowsWhateverChangesTheValue()
    {
        ManualChannelSettingsBox box;
        ConsoleToggle solo(QStringLiteral("SOLO"), SystemColors::lampYellow(), ConsoleToggle::LED::shown);
        solo.resize(66, 13);
        solo.bindIsOn(ControlBinding<bool>::field(&box, &ManualChannelSettings::solo));
        const QImage off = renderAlone(&solo);
        // The cap's middle: off fill, then lit.
        const QPoint cap(2 + 6 + 4 + 4, 6);
        QCOMPARE(off.pixelColor(cap).rgba(), ViewPalette::current().switchOffFill.rgba());
        // The value changes on the box and not by a click, so the switch can only learn of it
        // through its binding.
        box.setSolo(true);
        QVERIFY(solo.isOn());
        const QImage on = renderAlone(&solo);
        QColor lit = on.pixelColor(cap);
        // The lit cap is checked by range, which accepts any clear yellow and not one exact shade.
        QVERIFY2(lit.red() > 200 && lit.green() > 150 && lit.blue() < 100, qPrintable(lit.name()));
        // The unlit LED is a half-transparent black dot without glow.
        QCOMPARE(off.pixelColor(QPoint(5, 6)).rgba(), qRgba(0, 0, 0, 128));
        QCOMPARE(off.pixelColor(QPoint(1, 1)).alpha(), 0);
        // Column 1 is left of the dot's centre at x = 5; with the lamp on, the glow has to reach
        // it.
        QVERIFY(on.pixelColor(QPoint(1, 6)).alpha() > 0);
    }

    void aSwitchWithoutLEDBeginsWithItsCap()
    {
        ConsoleToggle pad(QStringLiteral("PAD"));
        pad.resize(40, 13);
        const QImage image = renderAlone(&pad);
        // With an LED the dot sits near this spot, as the test above reads it at x = 5. Without
        // one the cap's fill has to be there already.
        QCOMPARE(image.pixelColor(QPoint(6, 6)).rgba(), ViewPalette::current().switchOffFill.rgba());
        // Both switches carry the same caption, so the difference in width can come only from the
        // LED.
        QVERIFY(pad.sizeHint().width()
                < ConsoleToggle(QStringLiteral("PAD"), Qt::green, ConsoleToggle::LED::shown).sizeHint().width());
    }

    void aLongCaptionShrinksThenStopsAtItsEdge()
    {
        // The image is 10 columns wider than the 30 wide text rectangle, so overflowing text lands
        // in columns 30 to 39 instead of being cut off by the image.
        QImage image(40, 12, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block destroys the painter, which ends painting before the pixels are
            // read.
            QPainter painter(&image);
            painter.setPen(Qt::black);
            ControlStyle::drawFittedText(painter, QRectF(0, 0, 30, 12), QStringLiteral("A VERY LONG CAPTION INDEED"),
                                         ViewFonts::ui(7.5, QFont::Medium), Qt::AlignLeft | Qt::AlignVCenter);
        }
        bool inside = false;
        for (int x = 0; x < 40; ++x) {
            for (int y = 0; y < 12; ++y) {
                // Even a faint antialiased pixel counts as text.
                if (image.pixelColor(x, y).alpha() == 0)
                    continue;
                QVERIFY2(x < 30, qPrintable(QString::number(x)));
                inside = true;
            }
        }
        // Without this the test would also pass if nothing had been drawn.
        QVERIFY(inside);
    }

    void renders()
    {
        VESKER_RENDER_STEP_ONLY();
        ManualChannelSettingsBox box;
        box.setPhantomPower(true);
        box.setSolo(true);
        box.setBypass(true);
        QWidget panel;
        panel.setAutoFillBackground(true);
        // The margins take 6 on either side, which leaves the switches the same 66 points of width
        // as in the tests above.
        panel.setFixedWidth(78);
        auto* column = new QVBoxLayout(&panel);
        column->setContentsMargins(6, 8, 6, 10);
        column->setSpacing(2);
        column->addWidget(new StripSectionLabel(QStringLiteral("CONTROL ROOM")));
        struct Row {
            const char* label;
            // A pointer to member lets a single loop bind each row to its own field of the same
            // box.
            bool ManualChannelSettings::*field;
            QColor color;
            bool led;
        };
        const Row rows[] = {
            {"PWR", &ManualChannelSettings::phantomPower, SystemColors::lampRed(), false},
            {"PAD", &ManualChannelSettings::pad, SystemColors::lampGreen(), false},
            {"MUTE", &ManualChannelSettings::manualMute, SystemColors::lampOrange(), true},
            {"SOLO", &ManualChannelSettings::solo, SystemColors::lampYellow(), true},
            {"STEREO MONITOR", &ManualChannelSettings::lineSource, SystemColors::lampGreen(), false},
            {"BYPASS", &ManualChannelSettings::bypass, SystemColors::lampGreen(), true},
        };
        for (const Row& row : rows) {
            auto* toggle = new ConsoleToggle(QString::fromLatin1(row.label), row.color,
                                             row.led ? ConsoleToggle::LED::shown : ConsoleToggle::LED::none);
            toggle->bindIsOn(ControlBinding<bool>::field(&box, row.field));
            // The layout is installed on the panel, so adding a widget makes the panel its parent
            // and owner.
            column->addWidget(toggle);
            if (row.field == &ManualChannelSettings::pad)
                column->addWidget(new StripDivider);
        }
        // The panel is never shown here, so it needs its size set from the layout before it is
        // drawn.
        panel.resize(panel.sizeHint());
        QCOMPARE(renderScreenshots(&panel, QStringLiteral("switches")).size(), 4);
    }
};

QTEST_MAIN(TestConsoleToggle)
#include "tst_ConsoleToggle.moc"
