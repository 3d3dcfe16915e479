#include "VeskerAutomation/Views/Controls/ControlTestSupport.h"
#include "VeskerAutomation/Views/ViewTestSupport.h"
#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/RotaryKnob.h"
#include "VeskerAutomation/Views/Controls/StripSectionLabel.h"
#include "VeskerAutomation/Views/Master/EffectsReturnStripView.h"
#include "VeskerAutomation/Views/Master/MasterSectionView.h"
#include "VeskerAutomation/Views/Window/ChannelAreaView.h"
#include "VeskerAutomation/Views/Window/ContentView.h"

#include <QTest>

namespace {

MasterSectionView* masterSectionOf(ChannelAreaView* area)
{
    return qobject_cast<MasterSectionView*>(area->masterSection());
}

// Where a child stands in the master section's frame.
QRect inFrame(ChannelAreaView* area, QWidget* child)
{
    return QRect(child->mapTo(area->masterSectionFrame(), QPoint(0, 0)), child->size());
}

} // namespace

class TestMasterColumn : public QObject {
    Q_OBJECT

private slots:
    void theWindowShowsTheSessionsMasterSection()
    {
        WindowRig rig;
        QVERIFY(rig.showWindow());
        ChannelAreaView* area = rig.window->content()->channelArea();
        MasterSectionView* view = masterSectionOf(area);
        QVERIFY(view);
        QCOMPARE(view->store(), rig.app->masterSectionStore.get());
        QCOMPARE(view->width(), 684);
        QCOMPARE(view->x(), 0);
        QCOMPARE(view->geometry().bottom(), area->masterSectionFrame()->height() - 1);

        // An edit marks the session as changed.
        QVERIFY(!rig.app->sessionController->hasUnsavedChanges());
        auto* dim = view->findChild<ConsoleToggle*>(QStringLiteral("crDim"));
        ControlInput::click(dim, QPointF(6, 6));
        QVERIFY(rig.app->masterSectionStore->settings().crDim);
        QVERIFY(rig.app->sessionController->hasUnsavedChanges());

        // Saving, starting a new session and opening it again: each shows at once, and neither
        // counts as an edit.
        auto* aux = view->findChild<RotaryKnob*>(QStringLiteral("aux4Level"));
        MasterSectionSettings record = rig.app->masterSectionStore->settings();
        record.aux4Level = 100;
        record.effectsReturns[3].pan = 0.5;
        rig.app->masterSectionStore->setSettings(record);
        const QString path = rig.path(QStringLiteral("Master.vesker"));
        QVERIFY(rig.app->sessionController->saveAs(path));
        rig.app->sessionController->newSession();
        QCOMPARE(aux->valueText(), QStringLiteral("0"));
        QVERIFY(!dim->isOn());
        QVERIFY(rig.app->sessionController->open(path));
        QCOMPARE(aux->valueText(), QStringLiteral("100"));
        QVERIFY(dim->isOn());
        QCOMPARE(view->effectsReturnStrips().at(3)->panKnob()->valueText(), QStringLiteral("R50"));
        QVERIFY(!rig.app->sessionController->hasUnsavedChanges());
    }

    // The frame is max(U - 20, 40) high; the section stands on its bottom edge and a low frame
    // cuts its top off, never its bottom.
    void aLowWindowLosesTheTopFirst_data()
    {
        QTest::addColumn<int>("areaHeight");
        QTest::newRow("tall") << 1000;
        QTest::newRow("exact") << 0;
        QTest::newRow("low") << 600;
        QTest::newRow("lowest") << 300;
    }

    void aLowWindowLosesTheTopFirst()
    {
        QFETCH(int, areaHeight);
        WindowRig rig;
        ContentView* content = rig.window->content();
        ChannelAreaView area(*rig.app, content->allInputsScrollController(), content->scribbleFocus());
        MasterSectionView* view = masterSectionOf(&area);
        const int natural = view->sizeHint().height();
        // The area height at which the frame holds the section exactly.
        if (areaHeight == 0)
            areaHeight = natural + 20 + 52 + 244 + 18;
        area.resize(1400, areaHeight);
        area.show();
        QApplication::processEvents();

        const int frame = ChannelAreaView::metrics(area.size(), 32).masterSectionHeight;
        QCOMPARE(area.masterSectionFrame()->height(), frame);
        QCOMPARE(view->height(), natural);
        QCOMPARE(view->geometry(), QRect(0, frame - natural, 684, natural));
        // The returns' MUTE switches stand 10 above the frame's bottom edge, whatever its height.
        auto* mute = view->effectsReturnStrips().at(0)->findChild<ConsoleToggle*>(QStringLiteral("mute"));
        QCOMPARE(inFrame(&area, mute).bottom(), frame - 10 - 1);
        QVERIFY(!mute->visibleRegion().isEmpty());
        // The first caption is inside the frame only when the frame is high enough.
        auto* caption = view->findChildren<StripSectionLabel*>().first();
        const bool captionShown = inFrame(&area, caption).top() >= 0;
        QCOMPARE(captionShown, frame >= natural);
        if (!captionShown && inFrame(&area, caption).bottom() < 0)
            QVERIFY(caption->visibleRegion().isEmpty());

        renderScreenshots(area.masterColumn(), QStringLiteral("MasterColumn-%1").arg(QTest::currentDataTag()));
    }
};

VESKER_WINDOW_TEST_MAIN(TestMasterColumn)
#include "tst_MasterColumn.moc"
