/*
 * Checks the lower part of a channel strip (fader, MUTE, null arrows and dB readout) against the
 * channel state it shows. Moves come in either through the rig's virtual console or straight from
 * the setters, and clicks go the other way, into the state and out as a switch byte. The fader
 * glides to a new value, so what follows its frames is awaited with QTRY, while the state itself
 * and what the output sent are compared at once. Tests that need no MIDI pass a null output and a
 * channel of their own.
 */
#include "StripTestSupport.h"
#include "VeskerAutomation/Views/Controls/ControlTestSupport.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/FaderTrackView.h"
#include "VeskerAutomation/Views/Strips/AutomatedSwitchBinding.h"
#include "VeskerAutomation/Views/Strips/ChannelStripFader.h"
#include "VeskerAutomation/Views/Strips/NullIndicatorRow.h"

#include "VeskerKit/Models/ChannelState.h"
#include "VeskerKit/Models/FaderDBCalibration.h"

#include <QHBoxLayout>
#include <QTest>

using State = ChannelState::NullMatchState;

// Lets ChannelKind be a test data column, as in muteSendsTheSwitchByte_data. The macro has to
// stand outside any class and before the first use of the type in a column.
Q_DECLARE_METATYPE(ChannelKind)

class TestChannelStripFader : public QObject {
    Q_OBJECT

private slots:
    void aConsoleMoveShowsInItsStrip()
    {
        StripRig rig;
        ChannelState* channel = rig.console.inputs().at(4);
        TestWindow window(QSize(100, 260));
        auto* strip = new ChannelStripFader(channel, QColor(235, 235, 235), rig.output.get(), 78, &window);
        window.showAndWait();

        // Never heard from: faded, at the bottom, no level.
        QCOMPARE(strip->fader()->opacity(), 0.35);
        // The fader has two values: normalizedValue() is the target and jumps with the message,
        // shownFraction() is the drawn position and catches up over the next frames. Only the
        // second needs waiting for.
        QCOMPARE(strip->fader()->shownFraction(), 0.0);
        QCOMPARE(strip->readoutText(), QStringLiteral("-∞"));
        QCOMPARE(strip->nullRow()->matchState(), State::none);

        rig.consoleSends(4, 106); // fader of input 5
        QCOMPARE(strip->fader()->opacity(), 1.0);
        QCOMPARE(strip->fader()->normalizedValue(), 106.0 / 127.0);
        QTRY_COMPARE(strip->fader()->shownFraction(), 106.0 / 127.0);
        QTRY_COMPARE(strip->readoutText(), QStringLiteral("+0.0"));
        // Other channels' messages leave it alone.
        rig.consoleSends(5, 20);
        // 0x18 has bit 5 clear, so it is a mute for the channel of controller 69, the neighbour. A
        // strip that took any switch byte would light here.
        rig.consoleSends(69, 0x18);
        QCOMPARE(strip->fader()->normalizedValue(), 106.0 / 127.0);
        QVERIFY(!strip->muteSwitch()->isOn());
        // Its own switch byte (controller 68): bit 5 clear lights MUTE.
        rig.consoleSends(68, 0x3F);
        QVERIFY(!strip->muteSwitch()->isOn());
        rig.consoleSends(68, 0x1F);
        QVERIFY(channel->chanMuted());
        QVERIFY(strip->muteSwitch()->isOn());
        // A move that came from the console must not be sent back to it, or the two would echo
        // each other.
        QVERIFY(rig.sent().empty());
    }

    // Raw fader values against the dB text. Zero is the only row without a number, and the zero dB
    // point carries a plus sign. 100 lies between two calibration points, so its text comes from
    // interpolation.
    void readout_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << QStringLiteral("-∞");
        QTest::newRow("1") << 1 << QStringLiteral("-60.0");
        QTest::newRow("15, half rounds to even") << 15 << QStringLiteral("-36.2");
        QTest::newRow("100 between points") << 100 << QStringLiteral("-2.0");
        QTest::newRow("106") << 106 << QStringLiteral("+0.0");
        QTest::newRow("127") << 127 << QStringLiteral("+10.0");
    }

    void readout()
    {
        QFETCH(int, raw);
        QFETCH(QString, text);
        ChannelState channel(ChannelKind::input(1), QStringLiteral("1"));
        ChannelStripFader strip(&channel, Qt::white, nullptr, 78);
        // The strip is never shown here, yet the readout follows the channel, so the refresh does
        // not depend on the window being visible.
        channel.setFaderValue(raw);
        QTRY_COMPARE(strip.readoutText(), text);
    }

    void nullArrowsFollowTheTargetAndATapClearsIt()
    {
        ChannelState channel(ChannelKind::input(2), QStringLiteral("2"));
        TestWindow window(QSize(100, 260));
        auto* strip = new ChannelStripFader(&channel, Qt::white, nullptr, 78, &window);
        window.showAndWait();
        const QRect readoutBefore = strip->readoutRect();

        // The arrow tells which way the fader has to go to reach the target of 80: 70 is below it
        // and needs up, 80 matches, 95 is above it and needs down.
        channel.setFaderValue(70);
        channel.setNullTarget(80);
        QTRY_COMPARE(strip->nullRow()->matchState(), State::needsUp);
        channel.setFaderValue(80);
        QTRY_COMPARE(strip->nullRow()->matchState(), State::matched);
        channel.setFaderValue(95);
        QTRY_COMPARE(strip->nullRow()->matchState(), State::needsDown);
        // The row keeps its place, so the readout does not move.
        QCOMPARE(strip->readoutRect(), readoutBefore);

        // The tap clears the target in the channel itself, and the row then falls back to none
        // through the same refresh as for any other change.
        ControlInput::click(strip->nullRow(), QPointF(10, 6));
        QCOMPARE(channel.nullTarget(), std::nullopt);
        QTRY_COMPARE(strip->nullRow()->matchState(), State::none);
    }

    void arrowColours_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QColor>("up");
        QTest::addColumn<QColor>("down");
        // The unlit arrow is translucent black. Without a target both arrows have this colour by
        // the function, though the row then draws nothing.
        const QColor dim = QColor::fromRgbF(0, 0, 0, 0.4f);
        QTest::newRow("none") << State::none << dim << dim;
        QTest::newRow("needsUp") << State::needsUp << SystemColors::lampYellow() << dim;
        QTest::newRow("needsDown") << State::needsDown << dim << SystemColors::lampYellow();
        QTest::newRow("matched") << State::matched << SystemColors::lampGreen() << SystemColors::lampGreen();
    }

    void arrowColours()
    {
        QFETCH(State, state);
        QFETCH(QColor, up);
        QFETCH(QColor, down);
        // The second argument says whether this arrow is the one to follow. In the matched state
        // it is false for both arrows and both still come out green, so the match is decided by
        // the state alone.
        QCOMPARE(NullIndicatorRow::arrowColor(state, state == State::needsUp), up);
        QCOMPARE(NullIndicatorRow::arrowColor(state, state == State::needsDown), down);

        // Drawn: nothing at all without a target.
        NullIndicatorRow row;
        row.resize(NullIndicatorRow::rowWidth, NullIndicatorRow::rowHeight);
        row.setMatchState(state);
        QImage image(row.size(), QImage::Format_ARGB32_Premultiplied);
        // A transparent ground makes alpha 0 mean that nothing was painted at a pixel.
        image.fill(Qt::transparent);
        row.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        // One pixel from inside each arrow, the up arrow on the left and the down arrow on the
        // right. They depend on the row's fixed size and on the arrows' shape, and move with
        // either.
        const QColor upPixel = image.pixelColor(4, 7);
        const QColor downPixel = image.pixelColor(15, 5);
        if (state == State::none) {
            QCOMPARE(upPixel.alpha(), 0);
            QCOMPARE(downPixel.alpha(), 0);
        } else {
            // rgb() leaves the alpha out, so the dim colour compares as plain black.
            QCOMPARE(upPixel.rgb(), up.rgb());
            QCOMPARE(downPixel.rgb(), down.rgb());
        }
    }

    // Controllers count up from 64 for the inputs and from 96 for the groups: input 3 gives 64 + 2
    // = 66, input 32 gives 95, group 2 gives 97. Stereo has 112. The MIDI channel goes only into
    // the status byte and leaves the controller alone.
    void muteSendsTheSwitchByte_data()
    {
        QTest::addColumn<ChannelKind>("kind");
        QTest::addColumn<int>("midiChannel");
        QTest::addColumn<int>("controller");
        QTest::newRow("input 3, channel 1") << ChannelKind::input(3) << 1 << 66;
        QTest::newRow("input 32, channel 16") << ChannelKind::input(32) << 16 << 95;
        QTest::newRow("group 2, channel 5") << ChannelKind::group(2) << 5 << 97;
        QTest::newRow("stereo") << ChannelKind::stereo() << 1 << 112;
    }

    void muteSendsTheSwitchByte()
    {
        QFETCH(ChannelKind, kind);
        QFETCH(int, midiChannel);
        QFETCH(int, controller);
        StripRig rig;
        rig.output->setMidiChannel(midiChannel);
        ChannelState* channel = rig.console.channelState(kind);
        // EQ is put on beforehand to show that a click on MUTE sends the state of the other
        // switches along in the same byte.
        channel->setEqOn(true);
        TestWindow window(QSize(100, 260));
        auto* strip = new ChannelStripFader(channel, Qt::red, rig.output.get(), 76, &window);
        window.showAndWait();
        QVERIFY(channel->neverUpdated());

        const QDateTime before = QDateTime::currentDateTimeUtc();
        ControlInput::click(strip->muteSwitch(), QPointF(8, 6));
        QVERIFY(channel->chanMuted());
        // Not earlier, rather than later: the click can fall in the same millisecond as the time
        // taken before it.
        QVERIFY(channel->lastUpdate() >= before);
        QCOMPARE(strip->fader()->opacity(), 1.0);
        // MIDI channels are counted from 1 here and from 0 in the status byte, so channel 16 gives
        // 0xBF.
        const int status = 0xB0 + midiChannel - 1;
        // EQ on and MUTE: bits 2 and 5 clear.
        QCOMPARE(rig.sent(), (std::vector<StripRig::ControlChange>{{status, controller, 0x1B}}));
        ControlInput::click(strip->muteSwitch(), QPointF(8, 6));
        // Only bit 5 comes back: 0x1B + 0x20 = 0x3B. EQ stays on, with bit 2 clear. sent() emptied
        // the record after the first click, so this is the second message alone.
        QCOMPARE(rig.sent(), (std::vector<StripRig::ControlChange>{{status, controller, 0x3B}}));
        QCOMPARE(rig.sessionChanges(), 0);
    }

    void theBindingStampsAndSendsAlsoWhenUnchanged()
    {
        StripRig rig;
        ChannelState* channel = rig.console.inputs().at(0);
        int seen = 0;
        connect(channel, &ChannelState::auxMutedChanged, this, [&] { ++seen; });
        const ControlBinding<bool> binding = automatedSwitchBinding(channel, AutomatedSwitch::auxMuted,
                                                                    rig.output.get());
        QVERIFY(!binding.value());
        // The switch is already off. The write changes no value and emits no signal, but it still
        // stamps the channel as updated and sends the byte, 0x3F with every switch off.
        binding.write(false);
        QCOMPARE(seen, 0);
        QVERIFY(!channel->neverUpdated());
        QCOMPARE(rig.sent(), (std::vector<StripRig::ControlChange>{{0xB0, 64, 0x3F}}));
        binding.write(true);
        QCOMPARE(seen, 1);
        QVERIFY(binding.value());
        // AUX mute is bit 1 and is lit when clear: 0x3F - 0x02 = 0x3D.
        QCOMPARE(rig.sent(), (std::vector<StripRig::ControlChange>{{0xB0, 64, 0x3D}}));

        // Without an output, or without a destination, only the model changes.
        const ControlBinding<bool> local = automatedSwitchBinding(channel, AutomatedSwitch::monMuted, nullptr);
        local.write(true);
        QVERIFY(channel->monMuted());
        QVERIFY(rig.sent().empty());
        StripRig unconnected(false);
        ChannelState* other = unconnected.console.stereo();
        automatedSwitchBinding(other, AutomatedSwitch::eqOn, unconnected.output.get()).write(true);
        QVERIFY(other->eqOn());
        QVERIFY(!other->neverUpdated());
        // With no destination the message is not even queued, so nothing old can go out once one
        // is chosen.
        QCOMPARE(unconnected.output->pendingMessageCount(), std::size_t(0));
    }

    void layout()
    {
        ChannelState channel(ChannelKind::input(1), QStringLiteral("1"));
        for (int width : {78, 76}) {
            ChannelStripFader strip(&channel, Qt::white, nullptr, width);
            QCOMPARE(strip.size(), QSize(width, 244));
            // The fader is centred: (78 - 46) / 2 = 16 from the left on the wider strip, 15 on the
            // narrower.
            QCOMPARE(strip.fader()->geometry(), QRect((width - 46) / 2, 8, 46, 174));
            QCOMPARE(strip.muteSwitch()->y(), 8 + 174 + 5);
            QCOMPARE(strip.nullRow()->geometry().top(), 8 + 174 + 5 + 13 + 5);
            QCOMPARE(strip.nullRow()->height(), 12);
            // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the 8 of
            // padding. The heights add up from the top: the fader ends at 182, MUTE starts at 187,
            // the null row at 205.
            QCOMPARE(strip.readoutRect().bottom() + 1 + 8, 244);
            QCOMPARE(strip.muteSwitch()->focusPolicy(), Qt::NoFocus);
        }
    }

    void aBurstRefreshesOncePerFrame()
    {
        ChannelState channel(ChannelKind::input(1), QStringLiteral("1"));
        TestWindow window(QSize(100, 260));
        auto* strip = new ChannelStripFader(&channel, Qt::white, nullptr, 78, &window);
        window.showAndWait();
        channel.setNullTarget(64);
        channel.setChanMuted(true);
        // The loop does not return to the event loop, so no frame can come between the 127 moves.
        // Only then does the next check tell one refresh from many.
        for (int value = 1; value <= 127; ++value)
            channel.setFaderValue(value);
        // The first move shows at once with the fader, the rest with the fader's next frame.
        QCOMPARE(strip->readoutText(), FaderDBCalibration::displayString(1));
        QVERIFY(strip->fader()->isAnimating());
        QTRY_COMPARE(strip->readoutText(), QStringLiteral("+10.0"));
        // The null row and MUTE came with the same frame as the readout, so they need no wait of
        // their own: 127 is above the target of 64.
        QCOMPARE(strip->nullRow()->matchState(), State::needsDown);
        QVERIFY(strip->muteSwitch()->isOn());
        // Standing still, a change of the target alone shows at once.
        QTRY_VERIFY(!strip->fader()->isAnimating());
        channel.setNullTarget(127);
        QCOMPARE(strip->nullRow()->matchState(), State::matched);
    }

    void renders()
    {
        VESKER_RENDER_STEP_ONLY();
        StripRig rig;
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        struct Case {
            ChannelState* channel;
            QColor tint;
            int raw;
            std::optional<std::int64_t> target;
        };
        // One strip for each look: never heard from, above the target, below it, on it, then
        // stereo and a group without a target. A raw value of -1 means that the channel is left
        // untouched.
        const Case cases[] = {
            {rig.console.inputs().at(0), QColor::fromRgbF(0.92f, 0.92f, 0.92f), -1, std::nullopt},
            {rig.console.inputs().at(1), QColor::fromRgbF(0.92f, 0.92f, 0.92f), 106, 80},
            {rig.console.inputs().at(2), QColor::fromRgbF(0.92f, 0.92f, 0.92f), 60, 80},
            {rig.console.inputs().at(3), QColor::fromRgbF(0.92f, 0.92f, 0.92f), 80, 80},
            {rig.console.stereo(), SystemColors::lampRed(), 127, std::nullopt},
            {rig.console.groups().at(0), QColor::fromRgbF(0.3412f, 0.3098f, 0.2157f), 40, std::nullopt},
        };
        for (const Case& c : cases) {
            if (c.raw >= 0) {
                c.channel->setFaderValue(c.raw);
                // No console message arrives here, so the time of the last update is set by hand
                // along with the value.
                c.channel->setLastUpdate(QDateTime::currentDateTimeUtc());
            }
            c.channel->setNullTarget(c.target);
            // Inputs are 78 wide, groups and stereo 76.
            layout->addWidget(
                new ChannelStripFader(c.channel, c.tint, nullptr,
                                      c.channel->kind().kindCase() == ChannelKind::Case::input ? 78 : 76));
        }
        rig.console.inputs().at(3)->setChanMuted(true);
        row.adjustSize();
        row.show();
        // Gives the faders time to glide to their values before the pictures are taken.
        QTest::qWait(100);
        QCOMPARE(renderScreenshots(&row, QStringLiteral("channel-strip-faders")).size(), 4);
    }
};

QTEST_MAIN(TestChannelStripFader)
#include "tst_ChannelStripFader.moc"
