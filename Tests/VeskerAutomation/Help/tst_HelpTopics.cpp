/*
 * Checks the manual's table of topics and the search over it. The contents tests compare titles,
 * their order and chosen phrases of the bodies; the others cover what a query lists, how text is
 * compared, and which topic is shown for a selection. These last steps build on one another:
 * matching yields the listed topics, and shown picks one of them. Bodies are searched as raw
 * markup, before HelpMarkdown splits them into blocks.
 */
#include "VeskerAutomation/Help/HelpMarkdown.h"
#include "VeskerAutomation/Help/HelpTopics.h"

#include <QTest>

#include <optional>

using OptionalTitle = std::optional<QString>;
// Lets the data columns hold a title that may be absent, which differs from an empty title.
Q_DECLARE_METATYPE(OptionalTitle)

namespace {

QStringList titles(const QList<HelpTopic>& topics)
{
    QStringList out;
    for (const HelpTopic& topic : topics)
        out << topic.title;
    return out;
}

// Works out an expected result from the table itself, so that it stays right when the manual's
// text changes. It looks at bodies alone and minds letter case, which suits a query made of stars.
QStringList titlesWithBodyContaining(const QString& text)
{
    QStringList out;
    for (const HelpTopic& topic : HelpTopics::all())
        if (topic.body.contains(text))
            out << topic.title;
    return out;
}

// Serves as the expected table and as the expected result of queries that list every topic. A
// topic that is added, renamed or moved must be changed here too.
const QStringList tableOrder{
    "Overview",
    "What You Need",
    "Installing and First Launch",
    "Setting Up MIDI",
    "Sessions, Snapshots and Passes",
    "Getting Your Console State Into the App",
    "The Main Window",
    "Channel Strips",
    "The Master Section",
    "Scribble Strips and Channel Names",
    "Transport and Timecode",
    "Recording Automation (WRITE and UPDATE)",
    "Playing Back Automation (READ)",
    "Nulling Faders (NULL)",
    "Zeroing the Console",
    "Keyboard Shortcuts",
    "Troubleshooting",
    "Limitations and Known Issues",
};

// The title must match exactly. An unknown one ends the whole test program, as qFatal does not
// return, so callers need no check.
const HelpTopic& topic(const QString& title)
{
    for (const HelpTopic& each : HelpTopics::all())
        if (each.title == title)
            return each;
    qFatal("no topic %s", qPrintable(title));
}

} // namespace

class TestHelpTopics : public QObject {
    Q_OBJECT

private slots:
    void tableHoldsTheEighteenTopicsInOrder()
    {
        QCOMPARE(titles(HelpTopics::all()), tableOrder);
        for (const HelpTopic& each : HelpTopics::all()) {
            QVERIFY2(!each.body.trimmed().isEmpty(), qPrintable(each.title));
            // Shortcuts are written the way this desktop writes them.
            for (QChar symbol : {QChar(0x2318), QChar(0x21E7), QChar(0x2325)})
                QVERIFY2(!each.body.contains(symbol), qPrintable(each.title));
        }
    }

    void shortcutsAreOneTable()
    {
        const QList<HelpMarkdown::Block> blocks = HelpMarkdown::blocks(topic("Keyboard Shortcuts").body);
        // The body must hold nothing but the table: even a line feed at its end would add a spacer
        // and make two blocks.
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks[0].kind, HelpMarkdown::Block::Kind::table);
        QCOMPARE(blocks[0].header, QStringList({"Key", "Action"}));
        const QList<QStringList> rows{
            {"Space", "Play / Stop"},
            {"Return", "Go to START locator (or zero)"},
            {QStringLiteral("← / →"), "Nudge the channel view left / right"},
            {"Tab / Shift+Tab", "Next / previous scribble strip while editing"},
            {"Ctrl+N", "New session"},
            {"Ctrl+O", "Open session"},
            {"Ctrl+S", "Save session"},
            {"Ctrl+Shift+S", "Save session as"},
            {"Ctrl+,", "Settings"},
            {"Ctrl+? / F1", "Open this manual"},
            {"Ctrl+Q", "Quit"},
        };
        QCOMPARE(blocks[0].rows, rows);
        // Parsing drops the separator row and the spacing of the cells, so the raw text is checked
        // as well.
        QVERIFY(
            topic("Keyboard Shortcuts").body.startsWith("| Key | Action |\n| --- | --- |\n| Space | Play / Stop |\n"));
    }

    void knobValuesAndDeviceIDAreDescribedAsTheyAre()
    {
        // Not every knob reads 0 to 127: gains read decibels, frequencies hertz, pans a side.
        const QString strips = topic("Channel Strips").body;
        QVERIFY(strips.contains("from -15 to +15"));
        QVERIFY(strips.contains("400 to 13.0K"));
        QVERIFY(strips.contains("C at the centre"));
        // The 0 is the recorder's own default; this program starts at the broadcast ID.
        const QString midi = topic("Setting Up MIDI").body;
        // The stars are part of the phrase because the body still holds its inline markup.
        QVERIFY(midi.contains("*All (broadcast)*, ID 127, until you choose another ID"));
        QVERIFY(midi.contains("on such recorders is usually 0 by default"));
    }

    void searchFollowsTitlesThenBodies_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("empty lists every topic") << "" << tableOrder;
        QTest::newRow("other letter case") << "keyboard SHORTCUTS" << QStringList{"Keyboard Shortcuts"};
        // No title contains this word, so both topics are found through their bodies, and they
        // come in table order.
        QTest::newRow("found only in bodies") << "jack_lsp" << QStringList{"Setting Up MIDI", "Troubleshooting"};
        QTest::newRow("title or body, in table order") << "nulling" << QStringList{"Nulling Faders (NULL)"};
        QTest::newRow("nothing") << "xylophone" << QStringList{};
        // The space is searched for like other text. "Overview" has none in its title, so that
        // topic is listed because of its body.
        QTest::newRow("single space is a query") << " " << tableOrder;
        // The space at the end counts, so even the topic with this very title is not found.
        QTest::newRow("not trimmed") << "Overview " << QStringList{};
        QTest::newRow("markup is searched as written") << "**" << titlesWithBodyContaining("**");
        // Finds the cell with its bars, which are gone once the body has been split into blocks.
        QTest::newRow("table bars") << "| Ctrl+S |" << QStringList{"Keyboard Shortcuts"};
    }

    void searchFollowsTitlesThenBodies()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        QCOMPARE(titles(HelpTopics::matching(query)), expected);
    }

    void containmentIgnoresCaseNotAccents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("found");

        QTest::newRow("case") << "Scribble Strips"
                              << "sCRIBBLE" << true;
        QTest::newRow("accented letter in other case") << QStringLiteral("Café") << QStringLiteral("CAFÉ") << true;
        // Letter case is ignored but accents are not: a plain e does not match é.
        QTest::newRow("accents count") << "Cafe" << QStringLiteral("café") << false;
        // An e followed by a combining accent and the single character é are the same text in
        // Unicode and must match, though their code units differ.
        QTest::newRow("composed and decomposed") << QStringLiteral("Cafe\u0301") << QStringLiteral("café") << true;
        // Greek writes a small sigma differently at the end of a word. Both forms must match the
        // capital, which plain lower-casing does not ensure.
        QTest::newRow("final sigma") << QStringLiteral("ΟΔΟΣ") << QStringLiteral("οδος") << true;
    }

    void containmentIgnoresCaseNotAccents()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(bool, found);
        QCOMPARE(HelpTopics::contains(text, query), found);
    }

    void shownTopicFollowsSelectionWhileListed_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<OptionalTitle>("selection");
        QTest::addColumn<OptionalTitle>("shown");

        QTest::newRow("no selection shows the first") << "" << OptionalTitle() << OptionalTitle("Overview");
        QTest::newRow("selected topic") << "" << OptionalTitle("Troubleshooting") << OptionalTitle("Troubleshooting");
        // Overview is selected, but the query does not list it, so the first listed topic is shown
        // instead.
        QTest::newRow("selection filtered out")
            << "jack_lsp" << OptionalTitle("Overview") << OptionalTitle("Setting Up MIDI");
        // Unlike a search, a selection minds letter case, so this title matches no topic and the
        // first one is shown.
        QTest::newRow("titles compare exactly") << "" << OptionalTitle("troubleshooting") << OptionalTitle("Overview");
        // A selection cannot bring back a topic that the query has filtered out, and with an empty
        // list there is no first topic to fall back on.
        QTest::newRow("nothing listed") << "xylophone" << OptionalTitle("Overview") << OptionalTitle();
    }

    void shownTopicFollowsSelectionWhileListed()
    {
        QFETCH(QString, query);
        QFETCH(OptionalTitle, selection);
        QFETCH(OptionalTitle, shown);
        const std::optional<HelpTopic> topic = HelpTopics::shown(HelpTopics::matching(query), selection);
        // An absent topic becomes an absent title, so the row with nothing listed is compared in
        // the same way as the others.
        QCOMPARE(topic ? OptionalTitle(topic->title) : OptionalTitle(), shown);
    }
};

QTEST_MAIN(TestHelpTopics)
#include "tst_HelpTopics.moc"
