/*
 * Steps a ScribbleFocusCoordinator from one channel ID to its neighbour and checks that it copes
 * with its model being deleted. A table drives one step per row, and the result is read twice:
 * from editingID() and from the indices that moved carries. An empty target in the table stands
 * for a step that must start no editing and emit nothing.
 */
#include "VeskerAutomation/Views/Strips/ScribbleFocusCoordinator.h"

#include "VeskerKit/Models/ConsoleModel.h"

#include <QTest>

#include <memory>

class TestScribbleFocusCoordinator : public QObject {
    Q_OBJECT

private slots:
    void tabRunsThroughTheInputsThenStereoThenTheGroups_data()
    {
        QTest::addColumn<bool>("ch24");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("to");
        // The zero-based place of the target in the visible order, so it depends on the model
        // size: stereo is 32 behind 32 inputs but 24 behind 24.
        QTest::addColumn<int>("index");
        QTest::newRow("next input") << false << "input-16" << true << "input-17" << 16;
        QTest::newRow("last input to stereo") << false << "input-32" << true << "stereo" << 32;
        QTest::newRow("stereo to G1") << false << "stereo" << true << "group-1" << 33;
        QTest::newRow("back from G1") << false << "group-1" << false << "stereo" << 32;
        QTest::newRow("24 inputs") << true << "input-24" << true << "stereo" << 24;
        QTest::newRow("past the last group") << false << "group-8" << true << "" << -1;
        QTest::newRow("before the first input") << false << "input-1" << false << "" << -1;
        QTest::newRow("a hidden input") << true << "input-25" << true << "" << -1;
        QTest::newRow("an unknown id") << false << "input-99" << true << "" << -1;
    }

    void tabRunsThroughTheInputsThenStereoThenTheGroups()
    {
        QFETCH(bool, ch24);
        QFETCH(QString, from);
        QFETCH(bool, forward);
        QFETCH(QString, to);
        QFETCH(int, index);
        ConsoleModel model;
        // Rows without ch24 rely on a new ConsoleModel showing 32 inputs.
        if (ch24)
            model.setModelSize(ConsoleModel::ModelSize::ch24);
        ScribbleFocusCoordinator focus;
        QVERIFY(!focus.editingID());
        QVERIFY(!focus.consoleModel());
        focus.setConsoleModel(&model);
        QList<int> moves;
        QObject::connect(&focus, &ScribbleFocusCoordinator::moved, [&](int i) { moves << i; });
        focus.advance(from, forward);
        if (to.isEmpty()) {
            QVERIFY(!focus.editingID());
            QVERIFY(moves.isEmpty());
        } else {
            QCOMPARE(focus.editingID(), std::optional<QString>(to));
            QCOMPARE(moves, QList<int>{index});
        }
    }

    void theModelIsHeldWeakly()
    {
        ScribbleFocusCoordinator focus;
        auto model = std::make_unique<ConsoleModel>();
        focus.setConsoleModel(model.get());
        // 32 inputs, the stereo channel and 8 groups: 32 + 1 + 8 = 41.
        QCOMPARE(focus.order().size(), 41);
        model.reset();
        // The coordinator has to notice the deletion by itself: with a dangling pointer, the
        // advance below would read a destroyed model.
        QVERIFY(!focus.consoleModel());
        focus.advance(QStringLiteral("input-1"), true);
        QVERIFY(!focus.editingID());
    }
};

QTEST_MAIN(TestScribbleFocusCoordinator)
#include "tst_ScribbleFocusCoordinator.moc"
