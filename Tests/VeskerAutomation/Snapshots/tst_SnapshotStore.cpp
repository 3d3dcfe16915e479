/*
 * Loads snapshots and passes into their stores, then saves, removes and sets defaults, and checks
 * the order newest first and how changes are reported. Two kinds of report are counted apart: the
 * onChange callback, which stays quiet on load and runs once for a save, a removal or a choice of
 * default, and the Qt signals, which can come more or less often than that.
 */
#include "VeskerAutomation/SessionTestSupport.h"

#include "VeskerAutomation/Automation/PassStore.h"
#include "VeskerAutomation/Snapshots/SnapshotStore.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The default argument is evaluated at every call, so snapshots made without an id get different
// ones. They hold no channels.
Snapshot snapshot(const char* name, const char* created, QUuid id = QUuid::createUuid())
{
    return Snapshot{id, QString::fromLatin1(name), utc(created), {}};
}

QStringList names(const QList<Snapshot>& snapshots)
{
    QStringList result;
    for (const Snapshot& each : snapshots)
        result << each.name;
    return result;
}

} // namespace

class TestSnapshotStore : public QObject {
    Q_OBJECT

private slots:
    void keepsSnapshotsNewestFirstAndEqualTimesInTheirOrder()
    {
        SnapshotStore store;
        int reported = 0;
        store.setOnChange([&] { ++reported; });
        // a and b share a time and keep the order they were given in; old comes first and new
        // last, which shows that load sorts.
        store.load({snapshot("old", "2024-01-01T00:00:00Z"), snapshot("a", "2024-05-01T00:00:00Z"),
                    snapshot("b", "2024-05-01T00:00:00Z"), snapshot("new", "2024-09-01T00:00:00Z")},
                   std::nullopt);
        QCOMPARE(names(store.snapshots()), (QStringList{"new", "a", "b", "old"}));
        QCOMPARE(reported, 0);

        // Saved last among equal times.
        store.save(snapshot("c", "2024-05-01T00:00:00Z"));
        QCOMPARE(names(store.snapshots()), (QStringList{"new", "a", "b", "c", "old"}));
        QCOMPARE(reported, 1);
    }

    void savingAnIDAgainReplacesEveryCopy()
    {
        SnapshotStore store;
        const QUuid id = QUuid::createUuid();
        // A file may hold one id twice; both are kept and the first is the default.
        store.load({snapshot("first", "2024-03-01T00:00:00Z", id), snapshot("twin", "2024-02-01T00:00:00Z", id),
                    snapshot("other", "2024-01-01T00:00:00Z")},
                   id);
        QCOMPARE(store.defaultSnapshot()->name, QStringLiteral("first"));

        QSignalSpy changed(&store, &SnapshotStore::snapshotsChanged);
        // The new date counts: 2023 puts the saved snapshot behind other, although both copies it
        // replaces were newer. One save gives three signals here, so a listener must not take one
        // signal for one save.
        store.save(snapshot("renamed", "2023-01-01T00:00:00Z", id));
        QCOMPARE(names(store.snapshots()), (QStringList{"other", "renamed"}));
        QCOMPARE(changed.count(), 3);
    }

    void removingTakesTheDefaultAlongAndAlwaysReports()
    {
        SnapshotStore store;
        int reported = 0;
        store.setOnChange([&] { ++reported; });
        const Snapshot keep = snapshot("keep", "2024-01-01T00:00:00Z");
        const Snapshot gone = snapshot("gone", "2024-02-01T00:00:00Z");
        store.load({keep, gone}, gone.id);

        store.remove(keep);
        QCOMPARE(store.defaultSnapshotID(), gone.id);
        store.remove(gone);
        QVERIFY(!store.defaultSnapshotID());
        // Created after the first two removals, so the one signal counted comes from removing a
        // snapshot that is already gone. The callback runs for that too, which makes three.
        QSignalSpy changed(&store, &SnapshotStore::snapshotsChanged);
        store.remove(gone);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reported, 3);
    }

    // Choosing the current default again clears it. The calls set a, clear it, set a, set b, clear
    // and clear again: the last one changes nothing and gives no signal but is still reported,
    // hence five signals and six reports.
    void setDefaultToggles()
    {
        SnapshotStore store;
        int reported = 0;
        store.setOnChange([&] { ++reported; });
        const Snapshot a = snapshot("a", "2024-01-01T00:00:00Z");
        const Snapshot b = snapshot("b", "2024-01-01T00:00:00Z");
        store.load({a, b}, std::nullopt);
        QSignalSpy changed(&store, &SnapshotStore::defaultSnapshotIDChanged);

        store.setDefault(&a);
        QCOMPARE(store.defaultSnapshotID(), a.id);
        store.setDefault(&a);
        QVERIFY(!store.defaultSnapshotID());
        store.setDefault(&a);
        store.setDefault(&b);
        QCOMPARE(store.defaultSnapshot()->name, QStringLiteral("b"));
        store.setDefault(nullptr);
        store.setDefault(nullptr);
        QVERIFY(!store.defaultSnapshotID());
        QCOMPARE(changed.count(), 5);
        QCOMPARE(reported, 6);
    }

    void aDefaultIDOfNoSnapshotIsKept()
    {
        SnapshotStore store;
        const QUuid id = QUuid::createUuid();
        store.load({snapshot("a", "2024-01-01T00:00:00Z")}, id);
        QCOMPARE(store.defaultSnapshotID(), id);
        // The lookup finds nothing and gives null, so a set id is no promise that a default
        // snapshot exists.
        QVERIFY(!store.defaultSnapshot());
    }

    void passStoreKeepsPassesNewestFirstByIdentity()
    {
        PassStore store;
        int reported = 0;
        store.setOnChange([&] { ++reported; });
        AutomationPass first;
        first.id = QUuid::createUuid();
        first.createdAt = utc("2024-01-01T00:00:00Z");
        AutomationPass second = first;
        second.id = QUuid::createUuid();
        second.createdAt = utc("2024-02-01T00:00:00Z");
        store.load({first, second});
        QCOMPARE(store.passes()[0].id, second.id);
        QCOMPARE(reported, 0);

        first.name = "Take 1";
        first.createdAt = utc("2024-03-01T00:00:00Z");
        QSignalSpy changed(&store, &PassStore::passesChanged);
        // The same id with a later date: the pass is replaced, not added, and moves from second
        // place to first.
        store.save(first);
        QCOMPARE(store.passes().size(), 2);
        QCOMPARE(store.passes()[0].name, QStringLiteral("Take 1"));
        QCOMPARE(changed.count(), 3);

        store.remove(second);
        store.remove(second);
        QCOMPARE(store.passes().size(), 1);
        // One save and two removals, the second of a pass no longer there.
        QCOMPARE(reported, 3);
    }
};

QTEST_GUILESS_MAIN(TestSnapshotStore)
#include "tst_SnapshotStore.moc"
