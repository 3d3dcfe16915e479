/*
 * Drives a help view with real clicks and key presses, then reads back which topics are listed,
 * which one is chosen and which page is shown. Those are separate states: a page can be shown with
 * nothing chosen, and a choice can outlive a search that hides it. ShownView gives a test its own
 * visible view plus the helpers that click, scroll and measure, so no search or choice leaks from
 * one test to the next. The scroll checks depend on settled layout, which is why events are
 * processed, or the comparison retried, before a position is trusted. The rendering tests put the
 * view in a sheet and check the image files it yields.
 */
#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerAutomation/Appearance/Palette.h"
#include "VeskerAutomation/Help/HelpSheet.h"
#include "VeskerAutomation/Help/HelpTopics.h"
#include "VeskerAutomation/Help/HelpView.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// The shown title's text. A view that shows none (a fault) reads as a marker, so that the check
// fails instead of crashing the run.
QString titleOf(const HelpView& view)
{
    return view.titleLabel() ? view.titleLabel()->text() : QStringLiteral("(no title shown)");
}

// A manual shown at its usual size.
struct ShownView {
    HelpView view;

    // The view has to be exposed before rows can be clicked or scroll ranges read. A QVERIFY that
    // fails in here or in the other helpers returns from the helper itself, with the test already
    // marked as failed.
    ShownView()
    {
        view.resize(view.sizeHint());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    QScrollBar* scroller() const { return view.detailArea()->verticalScrollBar(); }

    // Clicks the row as a user would, so the list's own selection handling runs. Exactly one match
    // is required first: with none, first() would have no item to return, and with two the click
    // could land on the wrong topic.
    void choose(const QString& title)
    {
        QListWidget* list = view.topicList();
        const QList<QListWidgetItem*> found = list->findItems(title, Qt::MatchExactly);
        QVERIFY(found.size() == 1);
        // visualItemRect is in viewport coordinates, so a row that is scrolled out of sight would
        // put the click outside the viewport.
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }

    // Scrolled as far down as the page goes, and far enough to matter.
    void scrollDown()
    {
        // Pending layout work can still change the page's height, and with it the scroll bar's
        // maximum.
        QApplication::processEvents();
        // A chosen topic's title sits at 28, so a page that scrolled no further than that would
        // look the same at its end as at its title, and a later return to the title would prove
        // nothing.
        QVERIFY2(scroller()->maximum() > 28, qPrintable(QString::number(scroller()->maximum())));
        scroller()->setValue(scroller()->maximum());
    }

    // Measured against the scrolled content, not the viewport, so the result stays the same
    // wherever the page is scrolled. Without a title it is -1, which no scroll position can equal.
    int titleTop() const
    {
        return view.titleLabel() ? view.titleLabel()->mapTo(view.detailArea()->widget(), QPoint()).y() : -1;
    }

    QStringList highlighted() const
    {
        QStringList out;
        for (QListWidgetItem* item : view.topicList()->selectedItems())
            out << item->text();
        return out;
    }
};

// The titles in the manual's own order, which is what an unfiltered list has to show.
QStringList allTitles()
{
    QStringList out;
    for (const HelpTopic& topic : HelpTopics::all())
        out << topic.title;
    return out;
}

} // namespace

class TestHelpView : public QObject {
    Q_OBJECT

private slots:
    // Runs before the first test, so the views are built with the dark palette already in place.
    void initTestCase() { QApplication::setPalette(applicationPalette(Palette::dark())); }

    void opensOnTheFirstTopicWithNothingChosen()
    {
        ShownView shown;
        QCOMPARE(shown.view.query(), QString());
        QCOMPARE(shown.view.searchField()->placeholderText(), QStringLiteral("Search the manual"));
        QCOMPARE(shown.view.listedTitles(), allTitles());
        QCOMPARE(shown.highlighted(), QStringList());
        // The first topic's page is shown, yet it doesn't count as a choice: no row is highlighted
        // and the page stays at 0 instead of moving down to its title.
        QCOMPARE(shown.view.selection(), std::nullopt);
        QCOMPARE(titleOf(shown.view), QStringLiteral("Overview"));
        QCOMPARE(shown.scroller()->value(), 0);
        QVERIFY(shown.view.minimumWidth() >= 860 && shown.view.minimumHeight() >= 560);
    }

    void choosingATopicShowsItFromItsTitle()
    {
        ShownView shown;
        shown.choose("Channel Strips");
        QCOMPARE(shown.view.selection(), std::optional<QString>("Channel Strips"));
        QCOMPARE(shown.highlighted(), QStringList{"Channel Strips"});
        QCOMPARE(titleOf(shown.view), QStringLiteral("Channel Strips"));

        shown.scrollDown();
        shown.choose("Setting Up MIDI");
        QCOMPARE(titleOf(shown.view), QStringLiteral("Setting Up MIDI"));
        // The scroll may follow in a later turn of the event loop, hence the retry. A page too
        // short to bring its title to the top stops at its maximum, hence qMin; the plain 28 below
        // also requires this page to be long enough.
        QTRY_COMPARE(shown.scroller()->value(), qMin(shown.titleTop(), shown.scroller()->maximum()));
        QCOMPARE(shown.titleTop(), 28);
        QCOMPARE(shown.scroller()->value(), 28);
    }

    void searchKeepsTheSelectionWhileItIsHidden()
    {
        ShownView shown;
        shown.choose("Channel Strips");
        shown.scrollDown();

        // The typed text occurs in two topics, and the chosen one is not among them. The choice is
        // kept without a highlight while the first hit takes over the pane.
        QTest::keyClicks(shown.view.searchField(), "jack_lsp");
        QCOMPARE(shown.view.listedTitles(), QStringList({"Setting Up MIDI", "Troubleshooting"}));
        QCOMPARE(shown.view.selection(), std::optional<QString>("Channel Strips"));
        QCOMPARE(shown.highlighted(), QStringList());
        QCOMPARE(titleOf(shown.view), QStringLiteral("Setting Up MIDI"));
        QTRY_COMPARE(shown.scroller()->value(), qMin(28, shown.scroller()->maximum()));

        // Moves away from the title first, so that arriving at 28 after the search is cleared
        // shows a real scroll and not a leftover position.
        shown.scrollDown();
        shown.view.searchField()->clear();
        QCOMPARE(shown.view.listedTitles(), allTitles());
        QCOMPARE(shown.highlighted(), QStringList{"Channel Strips"});
        QCOMPARE(titleOf(shown.view), QStringLiteral("Channel Strips"));
        QTRY_COMPARE(shown.scroller()->value(), 28);
    }

    void aQueryThatKeepsTheTopicLeavesThePaneAlone()
    {
        ShownView shown;
        shown.choose("Channel Strips");
        shown.scrollDown();
        // This is above 28 because of scrollDown, so a jump back to the title or to the top would
        // show up in the comparison below.
        const int scrolled = shown.scroller()->value();
        // Guarded: a pane built again deletes the label, and a failed comparison prints both.
        const QPointer<QLabel> title = shown.view.titleLabel();
        shown.view.setQuery("MUTE");
        QApplication::processEvents();
        QVERIFY2(!title.isNull(), "the topic's pane was built again");
        QCOMPARE(shown.view.titleLabel(), title.data());
        QCOMPARE(shown.scroller()->value(), scrolled);
    }

    void noResultsSaysSoForTheQuery()
    {
        ShownView shown;
        shown.view.setQuery("xylophone");
        QCOMPARE(shown.view.listedTitles(), QStringList());
        QCOMPARE(shown.view.shownTopic(), std::nullopt);
        QCOMPARE(shown.view.titleLabel(), nullptr);
        QStringList texts;
        for (QLabel* label : shown.view.detailArea()->widget()->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.contains(QStringLiteral("No Results for \u201Cxylophone\u201D")), qPrintable(texts.join('|')));
        // Neither query has hits, so the list stays empty across the change; the message must
        // still be rewritten for the new query.
        shown.view.setQuery("xylophones");
        texts.clear();
        for (QLabel* label : shown.view.detailArea()->widget()->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("No Results for \u201Cxylophones\u201D")));

        // Nothing was chosen in this test, so an emptied search falls back to the first topic.
        shown.view.setQuery("");
        QCOMPARE(titleOf(shown.view), QStringLiteral("Overview"));
    }

    // An empty title means that no topic is chosen, which leaves the page the sheet opens with.
    // The name is what the screenshots are saved under.
    void rendersLongAndTableTopicsInBothThemes_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("on opening") << ""
                                    << "help-opening";
        QTest::newRow("long") << "Channel Strips"
                              << "help-channel-strips";
        QTest::newRow("code spans") << "Installing and First Launch"
                                    << "help-installing";
        QTest::newRow("steps and note") << "Getting Your Console State Into the App"
                                        << "help-console-state";
        QTest::newRow("table") << "Keyboard Shortcuts"
                               << "help-keyboard-shortcuts";
    }

    void rendersLongAndTableTopicsInBothThemes()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        // Declared before the sheet, so the sheet is destroyed first. The other way round, the
        // window would try to delete a child that lives on the stack.
        QWidget window;
        window.resize(1000, 760);
        window.show();
        HelpSheet sheet(&window);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        if (!title.isEmpty())
            sheet.view()->setSelection(title);
        QApplication::processEvents();
        QCOMPARE(sheet.size(), QSize(940, 680));
        QCOMPARE(titleOf(*sheet.view()), title.isEmpty() ? QStringLiteral("Overview") : title);
        const QStringList files = renderScreenshots(&sheet, name);
        QCOMPARE(files.size(), 4);
        for (const QString& file : files)
            QVERIFY(QFileInfo(file).size() > 0);
    }

    void renders()
    {
        VESKER_RENDER_STEP_ONLY();
        HelpSheet sheet(nullptr);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        // Set before rendering, so the images show the page for a search without hits, which the
        // rows of the test above don't reach.
        sheet.view()->setQuery("xylophone");
        QCOMPARE(renderScreenshots(&sheet, "help-no-results").size(), 4);
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestHelpView)
#include "tst_HelpView.moc"
