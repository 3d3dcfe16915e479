/*
 * Drives the manual's sheet through a real main window: opening it, closing it, searching,
 * choosing topics and switching the theme. Most tests build a WindowRig, show its window and call
 * openedSheet, which opens the manual and waits until the sheet is visible and active. Closing
 * hides the sheet, and its deletion may wait for a deferred event, so tests that need it gone call
 * flushDeletes. Two tests read actions without showing the window.
 */
#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "VeskerAutomation/Appearance/Palette.h"
#include "VeskerAutomation/Help/HelpMarkdown.h"
#include "VeskerAutomation/Help/HelpSheet.h"
#include "VeskerAutomation/Help/HelpTopics.h"
#include "VeskerAutomation/Help/HelpView.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QWindow>

namespace {

// The manual as the program opens it: the main window's Help menu command, its shortcut or F1.
enum class Opening { menu, ctrlQuestion, f1 };

// The window must have been shown, as the key presses go to its native handle. A failed check here
// leaves this function but not the test that called it, so callers have to check for the sheet
// themselves.
void open(WindowRig& rig, Opening how)
{
    MainWindow& window = *rig.window;
    // Window shortcuts reach only the active window, which the offscreen platform does not
    // activate again when a sheet closes, as a window manager does.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    switch (how) {
    case Opening::menu: {
        QMenu* help = nullptr;
        // The ampersand marks the mnemonic and is part of the action's text. Were there no such
        // menu, help would stay null and the check below would stop before using it.
        for (QAction* top : window.menuBar()->actions())
            if (top->text() == QStringLiteral("&Help"))
                help = top->menu();
        QVERIFY(help);
        QCOMPARE(help->actions().size(), 1);
        help->actions().constFirst()->trigger();
        break;
    }
    case Opening::ctrlQuestion:
        // Sent to the native window and not to a widget, so that the key passes through shortcut
        // handling as a typed one does.
        QTest::keyClick(window.windowHandle(), Qt::Key_Question, Qt::ControlModifier);
        break;
    case Opening::f1:
        QTest::keyClick(window.windowHandle(), Qt::Key_F1);
        break;
    }
}

// Null when the window has no sheet and also when its sheet is hidden, so a closed sheet that
// still awaits deletion does not count as shown.
HelpSheet* shownSheet(WindowRig& rig)
{
    auto* sheet = qobject_cast<HelpSheet*>(rig.window->helpSheet());
    return sheet && sheet->isVisible() ? sheet : nullptr;
}

// Counts hidden sheets too, so one that was closed but not deleted is noticed.
int sheetCount(WindowRig& rig)
{
    return int(rig.window->findChildren<HelpSheet*>().size());
}

// The test macros leave by a plain return, which a function returning a pointer cannot contain, so
// they run inside lambdas. A failure is recorded there but this function goes on: it returns null
// if no sheet appeared, and callers must check before using it.
HelpSheet* openedSheet(WindowRig& rig, Opening how = Opening::menu)
{
    open(rig, how);
    HelpSheet* sheet = nullptr;
    // The condition is tried again while events run, and the assignment inside it keeps the sheet
    // found by the last try.
    [&] { QTRY_VERIFY((sheet = shownSheet(rig))); }();
    if (sheet)
        [&] { QVERIFY(QTest::qWaitForWindowActive(sheet)); }();
    return sheet;
}

// Objects released with deleteLater are not destroyed by an ordinary processEvents call, so their
// events are sent here by type.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reads what the list itself marks, so it can be checked apart from the view's selection().
QStringList highlighted(const HelpView& view)
{
    QStringList out;
    for (QListWidgetItem* item : view.topicList()->selectedItems())
        out << item->text();
    return out;
}

// The lines a title takes when wrapped at word boundaries in a width.
int wrappedLines(const QString& text, const QFont& font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    // An invalid line means the text is used up. The width has to be set before the next line is
    // created, since it decides where that line begins. A single word wider than the width still
    // counts as one line.
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

} // namespace

// Lets an Opening be stored in a test data column and fetched again.
Q_DECLARE_METATYPE(Opening)

class TestHelpSheet : public QObject {
    Q_OBJECT

private slots:
    void theCommandIsTheManualOnCtrlQuestionAndF1()
    {
        WindowRig rig;
        QAction* manual = rig.window->manualAction();
        QCOMPARE(manual->text(), QStringLiteral("Vesker Automation Manual"));
        // The order counts, as the first shortcut is the one a menu shows. The extra parentheses
        // keep the commas of the list from splitting the macro's arguments.
        QCOMPARE(manual->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+?")), QKeySequence(Qt::Key_F1)}));
    }

    void eachWayOpensOneWindowModalSheet_data()
    {
        QTest::addColumn<Opening>("how");
        QTest::newRow("Help menu") << Opening::menu;
        QTest::newRow("Ctrl+?") << Opening::ctrlQuestion;
        QTest::newRow("F1") << Opening::f1;
    }

    void eachWayOpensOneWindowModalSheet()
    {
        QFETCH(Opening, how);
        WindowRig rig;
        QVERIFY(rig.showWindow());
        // Shows that the sheet found next comes from this opening.
        QCOMPARE(shownSheet(rig), nullptr);
        HelpSheet* sheet = openedSheet(rig, how);
        QVERIFY(sheet);
        QCOMPARE(sheet->parentWidget(), rig.window.get());
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Vesker Automation Manual"));

        // Again while it is shown, in the sheet or on the window: nothing changes.
        QTest::keyClick(sheet, Qt::Key_F1);
        QTest::keyClick(sheet, Qt::Key_Question, Qt::ControlModifier);
        // In the menu row the action is triggered directly, which a modal sheet does not block, so
        // the program itself has to keep to one sheet.
        open(rig, how);
        QApplication::processEvents();
        QCOMPARE(shownSheet(rig), sheet);
        QCOMPARE(sheetCount(rig), 1);
    }

    void doneAndEscapeCloseIt_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Done") << false;
        QTest::newRow("Escape") << true;
    }

    void doneAndEscapeCloseIt()
    {
        QFETCH(bool, escape);
        WindowRig rig;
        QVERIFY(rig.showWindow());
        // The pointer turns null when the sheet is destroyed, so the checks below hold whether
        // closing deletes it at once or later.
        QPointer<HelpSheet> sheet = openedSheet(rig);
        QVERIFY(sheet);
        // Escape goes to the search field to show that typing there does not keep the key from
        // closing the sheet.
        if (escape)
            QTest::keyClick(sheet->view()->searchField(), Qt::Key_Escape);
        else
            QTest::mouseClick(sheet->view()->doneButton(), Qt::LeftButton);
        QVERIFY(!sheet || !sheet->isVisible());
        QCOMPARE(shownSheet(rig), nullptr);
        // Hiding is not enough: once deferred deletions have run, no sheet may be left under the
        // window.
        flushDeletes();
        QVERIFY(!sheet);
        QCOMPARE(sheetCount(rig), 0);
    }

    void returnInTheSearchFieldDoesNotCloseIt()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        HelpSheet* sheet = openedSheet(rig, Opening::f1);
        QVERIFY(sheet);
        QTest::keyClicks(sheet->view()->searchField(), "tab");
        // In a dialog Return commonly presses the default button, which here would end the search
        // by closing the manual.
        QTest::keyClick(sheet->view()->searchField(), Qt::Key_Return);
        QVERIFY(sheet->isVisible());
        // The spy starts after Return was pressed, so its one signal comes from the click on Done.
        QSignalSpy done(sheet->view(), &HelpView::doneClicked);
        QTest::mouseClick(sheet->view()->doneButton(), Qt::LeftButton);
        QCOMPARE(done.size(), 1);
        QVERIFY(!sheet->isVisible());
    }

    void reopeningStartsOver()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        HelpSheet* first = openedSheet(rig);
        QVERIFY(first);
        // Both a topic and a query are set, so that either one surviving into the next sheet would
        // show below.
        first->view()->setSelection(QStringLiteral("Troubleshooting"));
        first->view()->setQuery(QStringLiteral("recorder"));
        QTest::mouseClick(first->view()->doneButton(), Qt::LeftButton);
        flushDeletes();

        HelpSheet* second = openedSheet(rig, Opening::ctrlQuestion);
        QVERIFY(second);
        QCOMPARE(second->view()->query(), QString());
        // With no selection and an empty query the pane falls back to the first topic of the
        // table, Overview.
        QCOMPARE(second->view()->selection(), std::nullopt);
        QCOMPARE(second->view()->topicList()->selectedItems().size(), 0);
        QCOMPARE(second->view()->titleLabel()->text(), QStringLiteral("Overview"));
    }

    void followsTheTheme()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        HelpSheet* sheet = openedSheet(rig);
        QVERIFY(sheet);
        // The sheet stays open during both switches, so the colours must reach widgets that
        // already exist. The title label is checked against the theme's own background, the sheet
        // against the text colour of the light application palette.
        rig.app->themeStore->setTheme(AppTheme::light);
        QApplication::processEvents();
        QCOMPARE(sheet->view()->titleLabel()->palette().color(QPalette::Window), Palette::light().appBackground);
        QCOMPARE(sheet->palette().color(QPalette::WindowText), QColor(28, 28, 28));
        rig.app->themeStore->setTheme(AppTheme::dark);
        QApplication::processEvents();
        QCOMPARE(sheet->view()->titleLabel()->palette().color(QPalette::Window), Palette::dark().appBackground);
    }

    void everyShortcutOfTheWindowIsInTheKeyboardTopic()
    {
        WindowRig rig;
        QStringList listed;
        // The topic's body is a single table, so its first block holds every row.
        const QList<HelpMarkdown::Block> blocks = HelpMarkdown::blocks(
            HelpTopics::matching(QStringLiteral("Keyboard Shortcuts")).constFirst().body);
        QCOMPARE(blocks.size(), 1);
        // A row may name several keys: "Ctrl+? / F1" becomes "Ctrl+?" and "F1", which are then
        // looked up one by one.
        for (const QStringList& row : blocks[0].rows)
            listed << row[0].split(QStringLiteral(" / "));
        int shortcuts = 0;
        for (QAction* action : rig.window->findChildren<QAction*>()) {
            for (const QKeySequence& keys : action->shortcuts()) {
                ++shortcuts;
                // The portable form does not change with the language or platform, so it can be
                // compared with the manual's text.
                QVERIFY2(listed.contains(keys.toString(QKeySequence::PortableText)),
                         qPrintable(action->text() + u' ' + keys.toString()));
            }
        }
        // Without a count the loop would also pass if no actions were found. The number has to
        // change whenever a shortcut is added or removed.
        QCOMPARE(shortcuts, 8);
        // The keys of the window itself.
        for (const char* key : {"Space", "Return", "←", "→", "Tab", "Shift+Tab"})
            QVERIFY2(listed.contains(QString::fromUtf8(key)), key);
    }

    void theSidebarShowsEveryTitleWhole()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        HelpSheet* sheet = openedSheet(rig);
        QVERIFY(sheet);
        // Wrapping depends on the width, so the size is fixed before the titles are measured.
        QCOMPARE(sheet->size(), QSize(940, 680));
        QListWidget* list = sheet->view()->topicList();
        // Item views leave this margin on both sides of the text. With a metric of 2 it is 3, so a
        // row 200 wide has 194 left for its title.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        int wrapped = 0;
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            const QRect rect = list->visualItemRect(item);
            QVERIFY2(rect.right() < list->viewport()->width(), qPrintable(item->text()));
            const qreal width = rect.width() - 2 * margin;
            const int lines = wrappedLines(item->text(), list->font(), width);
            wrapped += lines > 1;
            // A title of two lines at a spacing of 17 needs a row at least 34 high, or its second
            // line would be cut off.
            QVERIFY2(rect.height() >= lines * QFontMetrics(list->font()).lineSpacing(), qPrintable(item->text()));
        }
        // The long titles take two lines; the others keep one.
        QVERIFY(wrapped > 0);
        QVERIFY(wrapped < 6);
    }

    void aDeselectedTopicLeavesThePaneToTheFirstListed()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        HelpSheet* sheet = openedSheet(rig);
        QVERIFY(sheet);
        HelpView& view = *sheet->view();
        QListWidget* list = view.topicList();
        QListWidgetItem* item = list->findItems(QStringLiteral("Troubleshooting"), Qt::MatchExactly).constFirst();
        // Item rectangles are in viewport coordinates, so a row scrolled out of sight could not be
        // hit by the click.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCOMPARE(highlighted(view), QStringList{"Troubleshooting"});
        QCOMPARE(view.titleLabel()->text(), QStringLiteral("Troubleshooting"));

        // Control and click takes a selected row out of the selection, leaving the list with none.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(item).center());
        QCOMPARE(highlighted(view), QStringList());
        QCOMPARE(view.selection(), std::nullopt);
        QCOMPARE(view.titleLabel()->text(), QStringLiteral("Overview"));

        // Chosen again: shown again.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCOMPARE(view.titleLabel()->text(), QStringLiteral("Troubleshooting"));
    }
};

VESKER_WINDOW_TEST_MAIN(TestHelpSheet)
#include "tst_HelpSheet.moc"
