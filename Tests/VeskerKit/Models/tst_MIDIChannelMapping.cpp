/*
 * Checks the fixed translation between MIDI controller numbers, channel kinds and switch bytes.
 * Tables pin single numbers and bytes in each direction, and two loops then convert every channel
 * and every switch combination there and back. The tables are needed as well as the loops, because
 * an error made equally in both directions would survive a round trip.
 */
#include "VeskerKit/Models/MIDIChannelMapping.h"

#include "ModelTestTypes.h"

#include <QTest>

#include <limits>
#include <vector>

using Flags = MIDIChannelMapping::SwitchFlags;

class TestMIDIChannelMapping : public QObject {
    Q_OBJECT

private slots:
    void controllerNumbers_data()
    {
        QTest::addColumn<qint64>("cc");
        QTest::addColumn<std::optional<ChannelKind>>("fader");
        QTest::addColumn<std::optional<ChannelKind>>("switches");

        // An empty optional means that the number addresses no channel in that role. No row has
        // both columns filled, since a controller is either a fader or a switch number.
        const std::optional<ChannelKind> none;
        QTest::newRow("-1") << qint64(-1) << none << none;
        QTest::newRow("0") << qint64(0) << std::optional(ChannelKind::input(1)) << none;
        QTest::newRow("31") << qint64(31) << std::optional(ChannelKind::input(32)) << none;
        QTest::newRow("32") << qint64(32) << std::optional(ChannelKind::group(1)) << none;
        QTest::newRow("39") << qint64(39) << std::optional(ChannelKind::group(8)) << none;
        QTest::newRow("40") << qint64(40) << none << none;
        QTest::newRow("47") << qint64(47) << none << none;
        QTest::newRow("48") << qint64(48) << std::optional(ChannelKind::stereo()) << none;
        QTest::newRow("49") << qint64(49) << none << none;
        QTest::newRow("63") << qint64(63) << none << none;
        // Switch numbers repeat the fader layout 64 higher: inputs 0 to 31 become 64 to 95, groups
        // 32 to 39 become 96 to 103, and stereo 48 becomes 112.
        QTest::newRow("64") << qint64(64) << none << std::optional(ChannelKind::input(1));
        QTest::newRow("95") << qint64(95) << none << std::optional(ChannelKind::input(32));
        QTest::newRow("96") << qint64(96) << none << std::optional(ChannelKind::group(1));
        QTest::newRow("103") << qint64(103) << none << std::optional(ChannelKind::group(8));
        QTest::newRow("104") << qint64(104) << none << none;
        QTest::newRow("111") << qint64(111) << none << none;
        QTest::newRow("112") << qint64(112) << none << std::optional(ChannelKind::stereo());
        QTest::newRow("113") << qint64(113) << none << none;
        QTest::newRow("127") << qint64(127) << none << none;
        QTest::newRow("128") << qint64(128) << none << none;
        // The lowest qint64 checks that the range test comes before any subtraction or narrowing
        // that could overflow or wrap into a valid channel.
        QTest::newRow("lowest int64") << std::numeric_limits<qint64>::min() << none << none;
    }

    void controllerNumbers()
    {
        QFETCH(qint64, cc);
        QFETCH(std::optional<ChannelKind>, fader);
        QFETCH(std::optional<ChannelKind>, switches);
        QCOMPARE(MIDIChannelMapping::channelKindForFaderCC(cc), fader);
        QCOMPARE(MIDIChannelMapping::channelKindForSwitchCC(cc), switches);
        // The way back is checked only for mapped numbers, because there is no kind to convert
        // otherwise.
        if (fader)
            QCOMPARE(MIDIChannelMapping::faderCC(*fader), cc);
        if (switches)
            QCOMPARE(MIDIChannelMapping::switchCC(*switches), cc);
    }

    void everyChannelMapsBack()
    {
        // Lists all 32 + 8 + 1 = 41 channels, so the ones between the table's edge rows are
        // covered too.
        std::vector<ChannelKind> kinds;
        for (int n = 1; n <= 32; ++n)
            kinds.push_back(ChannelKind::input(n));
        for (int n = 1; n <= 8; ++n)
            kinds.push_back(ChannelKind::group(n));
        kinds.push_back(ChannelKind::stereo());

        for (const ChannelKind& kind : kinds) {
            QCOMPARE(MIDIChannelMapping::channelKindForFaderCC(MIDIChannelMapping::faderCC(kind)), kind);
            QCOMPARE(MIDIChannelMapping::channelKindForSwitchCC(MIDIChannelMapping::switchCC(kind)), kind);
        }
    }

    void decodeSwitchByte_data()
    {
        QTest::addColumn<qint64>("byte");
        QTest::addColumn<Flags>("flags");
        const Flags allOff;
        // The braces fill monitor, aux, EQ and channel in this order, which all the rows below
        // rely on.
        const Flags allOn{true, true, true, true};
        // The bits are active low: a set bit means off. 0x3F has bits 0 to 5 set, so nothing is
        // on.
        QTest::newRow("0x3F") << qint64(0x3F) << allOff;
        QTest::newRow("0x7F") << qint64(0x7F) << allOff;
        QTest::newRow("0x18") << qint64(0x18) << allOn;
        QTest::newRow("0x00") << qint64(0x00) << allOn;
        // Each of these four rows clears one bit of 0x3F: bit 0 for monitor, 1 for aux, 2 for EQ
        // and 5 for channel. Two flags swapped in the decoder would show up here.
        QTest::newRow("0x3E monitor") << qint64(0x3E) << Flags{true, false, false, false};
        QTest::newRow("0x3D aux") << qint64(0x3D) << Flags{false, true, false, false};
        QTest::newRow("0x3B EQ") << qint64(0x3B) << Flags{false, false, true, false};
        QTest::newRow("0x1F channel") << qint64(0x1F) << Flags{false, false, false, true};
        // Bits 3, 4, 6, 7 and higher are not read; values above 127 decode by the same bits.
        QTest::newRow("0xD8 unread bits") << qint64(0xD8) << allOn;
        QTest::newRow("0x9B") << qint64(0x9B) << Flags{false, false, true, true};
        QTest::newRow("0x13F") << qint64(0x13F) << allOff;
        // In two's complement -1 has every bit set, so it decodes to all off without a special
        // case.
        QTest::newRow("-1") << qint64(-1) << allOff;
    }

    void decodeSwitchByte()
    {
        QFETCH(qint64, byte);
        QFETCH(Flags, flags);
        QCOMPARE(MIDIChannelMapping::decodeSwitchByte(byte), flags);
    }

    void encodeSwitchByte_data()
    {
        QTest::addColumn<Flags>("flags");
        QTest::addColumn<int>("byte");
        QTest::newRow("all off") << Flags{} << 0x3F;
        // Starting from 0x3F, the four flags clear 0x01, 0x02, 0x04 and 0x20, together 0x27, and
        // 0x3F - 0x27 = 0x18. Bits 3 and 4 stay set in every encoded byte.
        QTest::newRow("all on") << Flags{true, true, true, true} << 0x18;
        QTest::newRow("EQ only") << Flags{false, false, true, false} << 0x3B;
        QTest::newRow("monitor only") << Flags{true, false, false, false} << 0x3E;
        QTest::newRow("aux only") << Flags{false, true, false, false} << 0x3D;
        QTest::newRow("channel only") << Flags{false, false, false, true} << 0x1F;
    }

    void encodeSwitchByte()
    {
        QFETCH(Flags, flags);
        QFETCH(int, byte);
        // Calls the form with four separate arguments; the loop test below uses the one that takes
        // Flags. Four bools in a row are easy to swap unnoticed, which the rows with a single flag
        // reveal.
        QCOMPARE(MIDIChannelMapping::encodeSwitchByte(flags.monMuted, flags.auxMuted, flags.eqOn, flags.chanMuted),
                 byte);
    }

    void everySwitchByteDecodesBack()
    {
        for (int bits = 0; bits < 16; ++bits) {
            // The loop bits only number the 16 combinations and are not the byte's layout: channel
            // is bit 3 here but bit 5 in the byte. For example, 5 means monitor and EQ, which
            // encodes to 0x3A. The bool() casts are needed because braces do not allow narrowing
            // from int.
            const Flags flags{bool(bits & 1), bool(bits & 2), bool(bits & 4), bool(bits & 8)};
            QCOMPARE(MIDIChannelMapping::decodeSwitchByte(MIDIChannelMapping::encodeSwitchByte(flags)), flags);
        }
    }
};

QTEST_GUILESS_MAIN(TestMIDIChannelMapping)
#include "tst_MIDIChannelMapping.moc"
