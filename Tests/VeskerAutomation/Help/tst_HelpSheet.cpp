#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerAutomation/Help/HelpSheet.h"
#include "VeskerAutomation/Help/HelpView.h"
#include "VeskerAutomation/Persistence/Palette.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// A stand-in for the main window, carrying the manual's command as the window will.
struct Window {
    QWidget widget;
    QAction* manual = nullptr;

    Window()
    {
        widget.resize(1100, 800);
        manual = HelpSheet::createMenuAction(&widget);
        widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&widget));
    }

    int sheetCount() const { return int(widget.findChildren<HelpSheet*>().size()); }
};

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestHelpSheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setPalette(applicationPalette(Palette::dark())); }

    void theCommandIsTheManual()
    {
        Window window;
        QCOMPARE(window.manual->text(), QStringLiteral("Vesker Automation Manual"));
        QCOMPARE(window.manual->shortcut(), QKeySequence(QStringLiteral("Ctrl+?")));
        QVERIFY(window.widget.actions().contains(window.manual));
    }

    void menuOpensAWindowModalSheetOnce()
    {
        Window window;
        QCOMPARE(HelpSheet::shown(&window.widget), nullptr);
        window.manual->trigger();
        HelpSheet* sheet = HelpSheet::shown(&window.widget);
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QCOMPARE(sheet->parentWidget(), &window.widget);
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Vesker Automation Manual"));

        // Again while it is shown: nothing changes.
        window.manual->trigger();
        QCOMPARE(HelpSheet::shown(&window.widget), sheet);
        QCOMPARE(window.sheetCount(), 1);
    }

    void shortcutOpensItAndDoesNothingWhileShown()
    {
        Window window;
        QTest::keyClick(&window.widget, Qt::Key_Question, Qt::ControlModifier);
        QPointer<HelpSheet> sheet = HelpSheet::shown(&window.widget);
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        QTest::keyClick(sheet, Qt::Key_Question, Qt::ControlModifier);
        QTest::keyClick(&window.widget, Qt::Key_Question, Qt::ControlModifier);
        QCOMPARE(window.sheetCount(), 1);
        QCOMPARE(HelpSheet::shown(&window.widget), sheet.data());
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
        Window window;
        window.manual->trigger();
        QPointer<HelpSheet> sheet = HelpSheet::shown(&window.widget);
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        if (escape)
            QTest::keyClick(sheet->view()->searchField(), Qt::Key_Escape);
        else
            QTest::mouseClick(sheet->view()->doneButton(), Qt::LeftButton);
        QVERIFY(!sheet || !sheet->isVisible());
        QCOMPARE(HelpSheet::shown(&window.widget), nullptr);
        flushDeletes();
        QVERIFY(!sheet);
        QCOMPARE(window.sheetCount(), 0);
    }

    void reopeningStartsOver()
    {
        Window window;
        window.manual->trigger();
        HelpSheet* first = HelpSheet::shown(&window.widget);
        QVERIFY(QTest::qWaitForWindowActive(first));
        first->view()->setSelection(QStringLiteral("Troubleshooting"));
        first->view()->setQuery(QStringLiteral("recorder"));
        QTest::mouseClick(first->view()->doneButton(), Qt::LeftButton);
        flushDeletes();

        QTest::keyClick(&window.widget, Qt::Key_Question, Qt::ControlModifier);
        HelpSheet* second = HelpSheet::shown(&window.widget);
        QVERIFY(second);
        QCOMPARE(second->view()->query(), QString());
        QCOMPARE(second->view()->selection(), std::nullopt);
        QCOMPARE(second->view()->topicList()->selectedItems().size(), 0);
        QCOMPARE(second->view()->titleLabel()->text(), QStringLiteral("Overview"));
    }

    void followsTheApplicationPalette()
    {
        Window window;
        window.manual->trigger();
        HelpSheet* sheet = HelpSheet::shown(&window.widget);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QApplication::setPalette(applicationPalette(Palette::light()));
        QApplication::processEvents();
        QCOMPARE(sheet->view()->titleLabel()->palette().color(QPalette::Window), Palette::light().appBackground);
        QCOMPARE(sheet->palette().color(QPalette::WindowText), QColor(28, 28, 28));
        QApplication::setPalette(applicationPalette(Palette::dark()));
        QApplication::processEvents();
        QCOMPARE(sheet->view()->titleLabel()->palette().color(QPalette::Window), Palette::dark().appBackground);
    }
};

QTEST_MAIN(TestHelpSheet)
#include "tst_HelpSheet.moc"
