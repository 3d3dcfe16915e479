/*
 * Checks how EventList splits words into packets and how the code that reads them copes with a
 * packet whose stated count is too large. The first tests append messages and look at where packet
 * borders fall. The last one hands a single malformed list to allWords, the byte converter, a
 * further append and a VirtualSystem in both directions, and expects each to agree on where the
 * packet's readable words end.
 */
#include "MIDITestSupport.h"
#include "PlatformMIDI/UMPConverter.h"
#include "PlatformMIDI/VirtualSystem.h"

#include <QTest>

#include <limits>

using namespace PlatformMIDI;

class TestEventList : public QObject {
    Q_OBJECT

private slots:
    void messagesNeverStraddlePackets()
    {
        EventList list;
        // Leaves one free word in a packet of 64.
        for (int i = 0; i < 63; ++i)
            list.appendWord(0x2090407F);
        const std::uint32_t sysEx[2] = {0x30010100, 0};
        // Two words do not fit in the one slot left, so the message moves whole to a new packet.
        // The single word after it joins that packet, making 3, although the first still has room.
        list.appendMessage(sysEx, 2);
        list.appendWord(0x10F80000);

        QCOMPARE(list.packets.size(), std::size_t(2));
        QCOMPARE(list.packets[0].wordCount, 63u);
        QCOMPARE(list.packets[1].wordCount, 3u);
        QCOMPARE(list.packets[1].words[0], 0x30010100u);
    }

    void timeStampsStartNewPackets()
    {
        EventList list;
        // Equal stamps share a packet, since a packet has one stamp for all its words; the 20 has
        // to open another.
        list.appendWord(0x2090407F, 10);
        list.appendWord(0x2080407F, 10);
        list.appendWord(0x10F80000, 20);
        QCOMPARE(list.packets.size(), std::size_t(2));
        QCOMPARE(list.packets[0].wordCount, 2u);
        QCOMPARE(list.packets[1].timeStamp, std::uint64_t(20));
    }

    void emptyAndOversizedMessagesAreIgnored()
    {
        EventList list;
        const std::vector<std::uint32_t> tooMany(EventPacket::maxWords + 1, 0x2090407F);
        list.appendMessage(tooMany.data(), 0);
        // 65 words can never fit one packet, and the message is dropped whole, not cut to 64 or
        // split. Exactly 64 is still accepted below.
        list.appendMessage(tooMany.data(), tooMany.size());
        QVERIFY(list.empty());

        list.appendMessage(tooMany.data(), EventPacket::maxWords);
        QCOMPARE(list.packets.size(), std::size_t(1));
        QCOMPARE(list.packets[0].wordCount, std::uint32_t(EventPacket::maxWords));
    }

    void readersStayWithinThePacket_data()
    {
        QTest::addColumn<std::uint32_t>("statedCount");
        // The first count past the limit; the largest possible one would expose arithmetic that
        // wraps when something is added to it.
        QTest::newRow("65") << std::uint32_t(65);
        QTest::newRow("1000") << std::uint32_t(1000);
        QTest::newRow("largest") << std::numeric_limits<std::uint32_t>::max();
    }

    // A sender may state more words than a packet holds. Every reader of the layer stops at
    // the 64th word; the stated count travels unchanged for those that count it.
    void readersStayWithinThePacket()
    {
        QFETCH(std::uint32_t, statedCount);

        EventList list;
        list.packets.resize(2);
        // The reference stays valid because `list.packets` is not resized after this; the append
        // further down works on a copy.
        EventPacket& big = list.packets[0];
        big.words.fill(0x2090407F);
        big.words.back() = 0x30160102; // a SysEx start whose second word would lie past the end
        big.wordCount = statedCount;
        list.packets[1].wordCount = 1;
        list.packets[1].words[0] = 0x2080407F;

        QCOMPARE(big.readableWordCount(), EventPacket::maxWords);
        const std::vector<std::uint32_t> words = list.allWords();
        // 64 words from the first packet and 1 from the second. The last one shows that reading
        // goes on properly after the oversized packet.
        QCOMPARE(words.size(), EventPacket::maxWords + 1);
        QCOMPARE(words.back(), 0x2080407Fu);

        std::vector<std::uint8_t> bytes;
        umpToBytes(list, bytes);
        // The 63 complete note-ons give 3 bytes each, the cut-off SysEx gives none, and the second
        // packet's note-off adds 3: 192 in all.
        QCOMPARE(bytes.size(), 3 * (EventPacket::maxWords - 1) + 3);
        QCOMPARE(MIDITest::hexBytes({bytes.end() - 6, bytes.end()}), QStringLiteral("90 40 7F 80 40 7F"));

        // Appending after such a packet opens a new one instead of writing past the end.
        EventList appended = list;
        // Removes the well-formed packet so that the oversized one is last, where the append would
        // otherwise add its word.
        appended.packets.pop_back();
        appended.appendWord(0x10F80000);
        QCOMPARE(appended.packets.size(), std::size_t(2));
        QCOMPARE(appended.packets[1].wordCount, 1u);

        VirtualSystem system;
        ClientRef client = 0;
        PortRef input = 0;
        PortRef output = 0;
        std::vector<std::uint32_t> receivedCounts;
        QCOMPARE(system.createClient("test", {}, &client), StatusCode::noError);
        QCOMPARE(system.createInputPort(
                     client, "in",
                     [&](const EventList& events, EndpointRef) {
                         // Takes the raw wordCount, not the readable one, to see whether the
                         // sender's figure survives delivery.
                         for (const EventPacket& packet : events.packets)
                             receivedCounts.push_back(packet.wordCount);
                     },
                     &input),
                 StatusCode::noError);
        QCOMPARE(system.createOutputPort(client, "out", &output), StatusCode::noError);
        const EndpointRef source = system.addSource(1, "source");
        const EndpointRef destination = system.addDestination(2, "destination");

        QCOMPARE(system.connectSource(input, source), StatusCode::noError);
        QCOMPARE(system.inject(source, list), StatusCode::noError);
        // Compared with no wait, so the virtual system has to run the callback before inject
        // returns.
        QCOMPARE(receivedCounts, (std::vector<std::uint32_t>{statedCount, 1u}));

        QCOMPARE(system.send(output, destination, list), StatusCode::noError);
        // The sending side keeps both views: the collected words stop at the packet's end, while
        // the stored packet still has the stated count.
        QCOMPARE(system.sentWordsTo(destination), words);
        QCOMPARE(system.sentTo(destination).at(0).packets.at(0).wordCount, statedCount);
    }
};

QTEST_GUILESS_MAIN(TestEventList)
#include "tst_EventList.moc"
