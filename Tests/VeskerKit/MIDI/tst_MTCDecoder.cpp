/*
 * Feeds quarter-frame bytes one at a time to MTCDecoder and checks which times come out and which
 * piece it expects next. Pieces 0 to 7 must arrive in order; the last one yields a time two frames
 * later than the one encoded, and anything out of turn abandons the cycle. The table covers whole
 * byte sequences, and a separate test looks at the stored pieces.
 */
#include "TimecodeTestSupport.h"

#include "VeskerKit/MIDI/MTCDecoder.h"

#include <QTest>

#include <vector>

using Bytes = std::vector<int>;
using Positions = std::vector<TimecodePosition>;

namespace {

// The eight quarter-frame bytes that carry one time.
Bytes quarterFrames(int rateCode, int h, int m, int s, int f)
{
    // Each field is split into a low and a high part. Hour 23 is 0x17, giving 0x67 and a 1 in bit
    // 0 of the last byte, just below the rate code. Hours above 31 would spill into the rate bits.
    return {0x00 | (f & 0xF), 0x10 | (f >> 4), 0x20 | (s & 0xF), 0x30 | (s >> 4),
            0x40 | (m & 0xF), 0x50 | (m >> 4), 0x60 | (h & 0xF), 0x70 | (rateCode << 1) | (h >> 4)};
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

class TestMTCDecoder : public QObject {
    Q_OBJECT

private slots:
    void sequences_data()
    {
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<Positions>("expected");
        QTest::addColumn<qint64>("expectedNextPiece");

        QTest::newRow("zero at 25 fps, plus two frames") << Bytes{0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x72}
                                                         << Positions{tc(MTCFrameRate::fps25, 0, 0, 0, 2)} << qint64(0);
        QTest::newRow("01:02:03:04 at 30 fps") << Bytes{0x04, 0x10, 0x23, 0x30, 0x42, 0x50, 0x61, 0x76}
                                               << Positions{tc(MTCFrameRate::fps30, 1, 2, 3, 6)} << qint64(0);
        // 29 + 2 = 31, which at 30 frames a second is one second and frame 1.
        QTest::newRow("frame 29 carries into the next second")
            << quarterFrames(3, 0, 0, 0, 29) << Positions{tc(MTCFrameRate::fps30, 0, 0, 1, 1)} << qint64(0);
        // 28 + 2 = 30 rolls over to second 60 and so to minute 1, frame 0; no frame numbers are
        // skipped at the minute.
        QTest::newRow("drop frame counts like 30")
            << quarterFrames(2, 0, 0, 59, 28) << Positions{tc(MTCFrameRate::fps30Drop, 0, 1, 0, 0)} << qint64(0);
        QTest::newRow("high bits of every field")
            << quarterFrames(0, 23, 59, 59, 21) << Positions{tc(MTCFrameRate::fps24, 23, 59, 59, 23)} << qint64(0);
        // Only bit 0 of the frame's high part counts, so 0x1F adds 16, and 16 + 2 = 18. The 0xC in
        // the seconds and minutes and bit 3 of the last piece are masked away.
        QTest::newRow("ignored value bits") << Bytes{0x00, 0x1F, 0x20, 0x3C, 0x40, 0x5C, 0x60, 0x78}
                                            << Positions{tc(MTCFrameRate::fps24, 0, 0, 0, 18)} << qint64(0);
        QTest::newRow("two cycles") << quarterFrames(1, 0, 0, 0, 0) + quarterFrames(1, 0, 0, 0, 2)
                                    << Positions{tc(MTCFrameRate::fps25, 0, 0, 0, 2),
                                                 tc(MTCFrameRate::fps25, 0, 0, 0, 4)}
                                    << qint64(0);
        // Piece 0 is accepted at any point, even where 7 was due, so piece 1 is expected next.
        QTest::newRow("piece 0 again restarts the cycle")
            << Bytes{0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x05} << Positions{} << qint64(1);
        // The frame comes from the new pieces: 0x05 and 0x11 make 5 + 16 = 21, and 2 more give 23.
        QTest::newRow("a restarted cycle completes")
            << Bytes{0x00, 0x10, 0x20, 0x05} + Bytes{0x11, 0x20, 0x30, 0x40, 0x50, 0x60, 0x72}
            << Positions{tc(MTCFrameRate::fps25, 0, 0, 0, 23)} << qint64(0);
        // Each 0x00 opens a cycle that the following 0x72 breaks. The final 0x00 has no successor,
        // hence the expected 1.
        QTest::newRow("reverse never yields")
            << Bytes{0x72, 0x60, 0x50, 0x40, 0x30, 0x20, 0x10, 0x00, 0x72, 0x60, 0x50, 0x40, 0x30, 0x20, 0x10, 0x00}
            << Positions{} << qint64(1);
        QTest::newRow("piece out of turn drops back to 0") << Bytes{0x00, 0x10, 0x33} << Positions{} << qint64(0);
        // Piece 4 in place of 3 resets the decoder, and the remaining pieces cannot start a cycle.
        QTest::newRow("a gap loses the cycle")
            << Bytes{0x00, 0x10, 0x20, 0x40, 0x50, 0x60, 0x72} << Positions{} << qint64(0);
        QTest::newRow("bit 7 of the byte is not looked at")
            << Bytes{0x80, 0x90, 0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xF2} << Positions{tc(MTCFrameRate::fps25, 0, 0, 0, 2)}
            << qint64(0);
    }
    void sequences()
    {
        QFETCH(Bytes, bytes);
        QFETCH(Positions, expected);
        QFETCH(qint64, expectedNextPiece);

        MTCDecoder decoder;
        Positions produced;
        for (int byte : bytes) {
            // An empty result means the cycle is not complete, so only finished times are
            // collected.
            if (const auto position = decoder.handleQuarterFrame(byte))
                produced.push_back(*position);
        }
        QCOMPARE(produced, expected);
        QCOMPARE(decoder.expectedNextPiece, expectedNextPiece);
    }

    void outOfTurnValueIsDropped()
    {
        MTCDecoder decoder;
        decoder.handleQuarterFrame(0x05);
        decoder.handleQuarterFrame(0x11);
        decoder.handleQuarterFrame(0x3A); // piece 3 while 2 is expected
        QCOMPARE(decoder.expectedNextPiece, qint64(0));
        // The rejected value 0xA was never stored, while piece 0 keeps its 5: falling back to 0
        // resets the expected piece without clearing what was stored.
        QCOMPARE(decoder.pieces[3], std::uint8_t(0));
        QCOMPARE(decoder.pieces[0], std::uint8_t(5));
    }
};

QTEST_GUILESS_MAIN(TestMTCDecoder)
#include "tst_MTCDecoder.moc"
