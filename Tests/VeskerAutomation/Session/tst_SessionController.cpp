/*
 * Exercises a controller that joins six stores to one session file: marking changes, opening,
 * starting anew, saving, keeping a backup and naming. Each test gets a fresh temporary folder with
 * its own preferences file and a copy of the valid fixture. A test builds a Session, edits stores
 * or patches the fixture's text, calls the controller, then compares the stores, the unsaved flag,
 * the files on disk and the captured log. Process-wide state such as the current folder, the log
 * sink or a resource limit is put back before the checks that could leave the test early.
 */
#include "VeskerAutomation/SessionTestSupport.h"

#include "VeskerAutomation/Automation/PassStore.h"
#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Session/SessionController.h"

#include "Support/LogCapture.h"
#include "Support/SessionStores.h"
#include "Support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

// The six stores and a controller over them, with a clock that only moves when told.
struct Session : SessionStores {
    // Kept to whole seconds, as the dates in the file are, so a date saved from it compares equal
    // after reading back.
    QDateTime now = utc("2025-05-05T12:00:00Z");
    // Being a member of the derived struct, the controller is destroyed before the stores in the
    // base. It also goes before now, which its clock reads.
    std::unique_ptr<SessionController> controller;

    // The clock is set after makeController(), so the creation date of the first session still
    // comes from the system time; newSession() and saves later use now. The lambda holds this, so
    // a Session has to stay where it was built.
    Session()
    {
        controller = makeController();
        controller->setClock([this] { return now; });
    }

    // The whole session as one value, so a single comparison covers all parts. It includes
    // modifiedAt, which a save sets, so tests that compare across a save have to allow for that
    // date.
    SessionDocument stored() const { return controller->currentDocument(); }
};

using TestFiles::readAll;
using TestFiles::writeAll;

// Reads the preferences file that init() chose for the running test, not the user's own.
QString lastSessionPath()
{
    return SavedSettings::defaults().value("lastSessionPath").toString();
}

// A new id on each call: passing the result to remove() finds nothing to remove, and saving twice
// gives two different snapshots.
Snapshot someSnapshot()
{
    return Snapshot{QUuid::createUuid(), "S", utc("2025-01-01T00:00:00Z"), {}};
}

} // namespace

// QTest calls init() before each test function and again before each data row, so rows don't see
// each other's files. A _data function runs before the init() of its rows, so it can't rely on
// dir_ or valid_.
class TestSessionController : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Path of the test's own copy, which tests overwrite freely; the fixture in the source tree
    // stays as it is.
    QString valid_;

    // Needs dir_, so it can be called from init() onwards but not from a _data function.
    QString path(const QString& name) const { return dir_->filePath(name); }

private slots:
    // Assigning dir_ deletes the folder of the previous test. The preferences are redirected
    // before a Session exists, so the last session path lands in this folder too; that is why
    // preferences.ini shows up in the folder listings further down.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        SavedSettings::useFile(path("preferences.ini"));
        valid_ = path("valid.vesker");
        QVERIFY(QFile::copy(QStringLiteral(VESKER_TEST_SOURCE_DIR "/fixtures/valid.vesker"), valid_));
    }

    // Both bounds come from SessionDocument::now() because creation dates carry no milliseconds. A
    // bound of 12:00:00.700 would wrongly lie after a session created in the same second and dated
    // 12:00:00.000.
    void startsAsAnUntitledUnchangedSession()
    {
        const QDateTime before = SessionDocument::now();
        Session s;
        QCOMPARE(s.controller->displayName(), QStringLiteral("Untitled"));
        QVERIFY(!s.controller->fileURL());
        QVERIFY(!s.controller->hasUnsavedChanges());
        QVERIFY(s.controller->createdAt() >= before && s.controller->createdAt() <= SessionDocument::now());
        QCOMPARE(s.controller->createdAt().time().msec(), 0);
    }

    // Each row is an edit to run on a Session. Several change no content, such as removing what
    // isn't there or clearing an end locator that is already unset, and must still count as a
    // change. The lambdas are wrapped by hand since a row takes the type of what is streamed in,
    // and a bare closure would not match the column's type.
    void everyStoreEditMarksTheSessionAsChanged_data()
    {
        QTest::addColumn<std::function<void(Session&)>>("edit");
        QTest::newRow("snapshot saved") << std::function<void(Session&)>(
            [](Session& s) { s.snapshots.save(someSnapshot()); });
        QTest::newRow("missing snapshot removed")
            << std::function<void(Session&)>([](Session& s) { s.snapshots.remove(someSnapshot()); });
        QTest::newRow("default cleared") << std::function<void(Session&)>(
            [](Session& s) { s.snapshots.setDefault(nullptr); });
        QTest::newRow("pass saved") << std::function<void(Session&)>(
            [](Session& s) { s.passes.save(AutomationPass{}); });
        QTest::newRow("missing pass removed")
            << std::function<void(Session&)>([](Session& s) { s.passes.remove(AutomationPass{}); });
        QTest::newRow("label edited") << std::function<void(Session&)>(
            [](Session& s) { s.labels.update(ChannelLabel{}, "input-1"); });
        QTest::newRow("labels reset") << std::function<void(Session&)>([](Session& s) { s.labels.resetAll(); });
        QTest::newRow("manual records reset") << std::function<void(Session&)>([](Session& s) { s.manual.resetAll(); });
        QTest::newRow("manual control written") << std::function<void(Session&)>([](Session& s) {
            // The value goes into the box and the store is then told through reportChange(); the
            // row performs both steps, as the master section row does.
            s.manual.box("input-1")->setMicTrim(-67);
            s.manual.reportChange();
        });
        QTest::newRow("master section written") << std::function<void(Session&)>([](Session& s) {
            s.master.setSettings(MasterSectionSettings{});
            s.master.reportChange();
        });
        QTest::newRow("same locator captured again")
            << std::function<void(Session&)>([](Session& s) { s.locators.setEnd(std::nullopt); });
    }

    // The edit runs twice. The first run turns the flag on and emits once; the second finds it
    // already on, so the count has to stay at 1.
    void everyStoreEditMarksTheSessionAsChanged()
    {
        QFETCH(std::function<void(Session&)>, edit);
        Session s;
        QSignalSpy changed(s.controller.get(), &SessionController::hasUnsavedChangesChanged);
        edit(s);
        QVERIFY(s.controller->hasUnsavedChanges());
        edit(s);
        QCOMPARE(changed.count(), 1);
    }

    // Four assignments give four reports, but the signals follow the value. Setting the start
    // twice to 1:00:00:00 at 25 fps emits once, the same fields at 24 fps emit a second time, and
    // clearing an end that was never set emits nothing.
    void locatorsReportEveryAssignmentButNotifyOnlyChanges()
    {
        LocatorStore locators;
        int reported = 0;
        locators.setOnChange([&] { ++reported; });
        QSignalSpy startChanged(&locators, &LocatorStore::startChanged);
        const TimecodePosition at(MTCFrameRate::fps25, 1, 0, 0, 0);
        locators.setStart(at);
        locators.setStart(at);
        QCOMPARE(startChanged.count(), 1);
        // The same fields at another rate are another position.
        locators.setStart(TimecodePosition(MTCFrameRate::fps24, 1, 0, 0, 0));
        QCOMPARE(startChanged.count(), 2);
        QSignalSpy endChanged(&locators, &LocatorStore::endChanged);
        locators.setEnd(std::nullopt);
        QCOMPARE(endChanged.count(), 0);
        QCOMPARE(reported, 4);
    }

    // The stores live on after the controller is gone, so a callback it left behind must not reach
    // the destroyed object. There is nothing to compare; the test passes when both calls return.
    void storeCallbacksOutliveTheControllerHarmlessly()
    {
        Session s;
        s.controller.reset();
        s.labels.resetAll();
        s.locators.setStart(std::nullopt);
    }

    // The stores first get content the file lacks, a label on input-30 and a solo on input-7, so
    // that a merge would show up where a full replacement is required.
    void openHandsEveryPartToItsStore()
    {
        Session s;
        s.labels.update(ChannelLabel{"Old", "000000"}, "input-30");
        ManualChannelSettingsBox* box7 = s.manual.box("input-7");
        box7->setSolo(true);
        int loaded = 0;
        // The checks in this hook prove that the stores are already filled when sessionLoaded is
        // emitted. A failing QCOMPARE returns from the lambda alone, yet still marks the test as
        // failed.
        QObject::connect(s.controller.get(), &SessionController::sessionLoaded, [&] {
            ++loaded;
            QCOMPARE(s.snapshots.snapshots().size(), 1);
            QVERIFY(s.locators.end());
            // Whatever the loaded hook does, the session counts as unchanged afterwards.
            s.snapshots.setDefault(nullptr);
        });

        QString error;
        QVERIFY(s.controller->open(valid_, &error));
        QCOMPARE(loaded, 1);
        // The expected values come from decoding the file a second time, apart from the
        // controller, so the comparisons below don't depend on what the controller did with them.
        const SessionDocument file = SessionDocument::decode(readAll(valid_)).document.value();
        QCOMPARE(s.snapshots.snapshots(), file.snapshots);
        QCOMPARE(s.passes.passes(), file.passes);
        QCOMPARE(s.labels.labelsByChannelID(), file.channelLabels);
        QCOMPARE(s.manual.settings("input-1"), file.manualSettings.value("input-1"));
        // Loading resets the box in place. Whoever holds a pointer to it keeps a valid one and
        // sees default settings, since the file has no record for input-7.
        QCOMPARE(s.manual.box("input-7"), box7);
        QCOMPARE(box7->settings(), ManualChannelSettings{});
        QCOMPARE(s.master.settings(), file.masterSection);
        QCOMPARE(s.locators.start(), file.startLocator);
        QCOMPARE(s.locators.end(), file.endLocator);
        QCOMPARE(s.controller->fileURL(), QUrl::fromLocalFile(valid_));
        QCOMPARE(s.controller->createdAt(), file.createdAt);
        QCOMPARE(s.controller->displayName(), QStringLiteral("valid"));
        QVERIFY(!s.controller->hasUnsavedChanges());
        QCOMPARE(lastSessionPath(), valid_);

        // The locator store was detached only while loading.
        s.locators.setStart(file.startLocator);
        // The same locator is assigned again, so the flag can come on only if the store reports to
        // the controller once more after loading.
        QVERIFY(s.controller->hasUnsavedChanges());
    }

    // The error column is a fragment of the message, not its full text. Empty contents mean that
    // no file is written, which is how the first row gets a path to nothing.
    void aFailedOpenChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing file") << "missing.vesker" << QByteArray() << "couldn't be read";
        QTest::newRow("no JSON") << "text.vesker" << QByteArray("session?") << "isn't JSON text";
        QTest::newRow("a picture") << "picture.png" << QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200")
                                   << "isn't JSON text";
        QTest::newRow("top level array") << "array.vesker" << QByteArray("[{}]") << "not a JSON object";
        // One key is unknown and the other has the wrong type, so no session key can be read and
        // the open is refused instead of giving an empty session.
        QTest::newRow("no key of a session")
            << "other.json" << QByteArray(R"({"hello": "world", "snapshots": 5})") << "isn't a session";
    }

    // A good file is opened and then edited, so there is something to lose: a failed open that
    // cleared the stores, the unsaved flag, the file URL or the last session path would be caught.
    void aFailedOpenChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, error);
        if (!contents.isEmpty())
            writeAll(path(name), contents);
        Session s;
        QVERIFY(s.controller->open(valid_));
        s.labels.resetAll();
        const SessionDocument before = s.stored();
        int loaded = 0;
        QObject::connect(s.controller.get(), &SessionController::sessionLoaded, [&] { ++loaded; });

        QString description;
        QVERIFY(!s.controller->open(path(name), &description));
        QVERIFY2(description.contains(name) && description.contains(error), qPrintable(description));
        QCOMPARE(loaded, 0);
        QCOMPARE(s.stored(), before);
        QCOMPARE(s.controller->fileURL(), QUrl::fromLocalFile(valid_));
        QVERIFY(s.controller->hasUnsavedChanges());
        QCOMPARE(lastSessionPath(), valid_);
    }

    // The changed column separates what counts as a loss. An unreadable version or date leaves the
    // session unchanged, while a lost start locator marks it as changed.
    void aFallenBackKeyWithoutUserDataIsReportedOnly_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("changed");
        QTest::newRow("formatVersion") << QByteArray(R"("formatVersion": 1)") << QByteArray(R"("formatVersion": "one")")
                                       << "formatVersion" << false;
        QTest::newRow("createdAt") << QByteArray(R"("createdAt": "2024-03-03T16:05:00Z")")
                                   << QByteArray(R"("createdAt": "yesterday")") << "createdAt" << false;
        // The replacement ends inside the string, so the old date stays behind the x and the value
        // becomes text that is no date.
        QTest::newRow("modifiedAt") << QByteArray(R"("modifiedAt": ")") << QByteArray(R"("modifiedAt": "x)")
                                    << "modifiedAt" << false;
        // The number takes the place of the locator and the old object moves under the unknown key
        // x. That keeps the text well-formed JSON, so one key falls back and the file still opens.
        QTest::newRow("startLocator") << QByteArray(R"("startLocator": {)")
                                      << QByteArray(R"("startLocator": 5, "x": {)") << "startLocator" << true;
    }

    void aFallenBackKeyWithoutUserDataIsReportedOnly()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, key);
        QFETCH(bool, changed);
        QByteArray text = readAll(valid_);
        // Without this check a find text that no longer matches would leave the file as it was,
        // and the test would fail later for a less obvious reason.
        QVERIFY2(text.contains(from), from.constData());
        text.replace(from, to);
        writeAll(valid_, text);
        QStringList lines;
        // The sink writes into the local list, so the previous one has to be back before a failing
        // QVERIFY can leave the function; hence the result of open() is kept and checked
        // afterwards.
        const DiagnosticLog::Sink previous = DiagnosticLog::setSink(
            [&](std::string_view line) { lines << QString::fromUtf8(line.data(), qsizetype(line.size())); });
        Session s;
        const bool opened = s.controller->open(valid_);
        DiagnosticLog::setSink(previous);
        QVERIFY(opened);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("[SessionController] \"" + key + "\""), qPrintable(lines[0]));
        QCOMPARE(s.controller->hasUnsavedChanges(), changed);
    }

    // A label without its colour costs the whole channelLabels key, so no label is left, while the
    // snapshots survive even though the default snapshot's id is unreadable. The log has one line
    // per key that fell back, here labels before default id.
    void aKeyThatFellBackIsReportedAndKeepsTheSessionChanged()
    {
        QByteArray text = readAll(valid_);
        text.replace(R"({"name":"Snare","colorHex":"3FA9E0"})", R"({"name":"Snare"})");
        text.replace(R"("defaultSnapshotID": "6F9619FF)", R"("defaultSnapshotID": "XF9619FF)");
        writeAll(valid_, text);
        LogCapture log;
        Session s;
        const bool opened = s.controller->open(valid_);

        QVERIFY(opened);
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(R"([SessionController] "channelLabels" of )" + valid_), qPrintable(lines[0]));
        QVERIFY(lines[0].endsWith("channelLabels.input-2: No value for key \"colorHex\"."));
        QVERIFY(lines[1].startsWith(R"([SessionController] "defaultSnapshotID")"));
        QVERIFY(s.controller->hasUnsavedChanges());
        QVERIFY(s.labels.labelsByChannelID().isEmpty());
        QCOMPARE(s.snapshots.snapshots().size(), 1);
    }

    // In the first row the real list comes last, so the pass and the fader value of 100 are kept.
    // In the second the fader is written as 100 and then 50, so 50 must be read.
    void aRepeatedKeyIsReadFromItsLastOccurrence_data()
    {
        QTest::addColumn<QByteArray>("find");
        QTest::addColumn<QByteArray>("replace");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("faderValue");
        // An empty list before the real one: reading the first would lose every pass on save.
        QTest::newRow("top level") << QByteArray(R"("passes": [)") << QByteArray(R"("passes": [], "passes": [)")
                                   << "passes" << qint64(100);
        QTest::newRow("inside a record") << QByteArray(R"("faderValue":100,)")
                                         << QByteArray(R"("faderValue":100,"faderValue":50,)")
                                         << "snapshots[0].channels[0].faderValue" << qint64(50);
    }

    void aRepeatedKeyIsReadFromItsLastOccurrence()
    {
        QFETCH(QByteArray, find);
        QFETCH(QByteArray, replace);
        QFETCH(QString, key);
        QFETCH(qint64, faderValue);
        QByteArray text = readAll(valid_);
        // The find text must occur exactly once, since replace() changes all matches and a second
        // one would add more repeated keys than the single one expected.
        QCOMPARE(text.count(find), 1);
        text.replace(find, replace);
        writeAll(valid_, text);
        LogCapture log;
        Session s;
        const bool opened = s.controller->open(valid_);

        QVERIFY(opened);
        const QStringList lines = log.lines();
        QCOMPARE(s.passes.passes().size(), 1);
        QCOMPARE(s.passes.passes()[0].events.size(), 3);
        QCOMPARE(s.snapshots.snapshots()[0].channels[0].faderValue, faderValue);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0],
                 "[SessionController] \"" + key + "\" of " + valid_ + " stands 2 times; the last one was read");
        // The earlier occurrence would be gone after a save, so the session counts as changed
        // although the file opened.
        QVERIFY(s.controller->hasUnsavedChanges());
    }

    // Dates are written in UTC with a four-digit year, and the offsets push these two over the
    // edge: 9999-12-31T23:59:59 at -00:01 is 10000-01-01T00:00:59Z, and 0001-01-01T00:00:00 at
    // +00:01 is the last day of year 0.
    void aDateTheFileCannotHoldIsRefusedAtTheFirstOpen_data()
    {
        QTest::addColumn<QByteArray>("find");
        QTest::addColumn<QByteArray>("replace");
        QTest::addColumn<QString>("key");
        QTest::newRow("snapshot date in year 10000")
            << QByteArray(R"("2024-03-03T16:10:00Z")") << QByteArray(R"("9999-12-31T23:59:59-00:01")") << "snapshots";
        QTest::newRow("pass date in year 0")
            << QByteArray(R"("2024-03-03T17:00:00Z")") << QByteArray(R"("0001-01-01T00:00:00+00:01")") << "passes";
    }

    // The first open says what it cannot keep, so the second open after a save finds nothing new
    // missing: never a list that vanishes silently between two opens.
    void aDateTheFileCannotHoldIsRefusedAtTheFirstOpen()
    {
        QFETCH(QByteArray, find);
        QFETCH(QByteArray, replace);
        QFETCH(QString, key);
        QByteArray text = readAll(valid_);
        QCOMPARE(text.count(find), 1);
        text.replace(find, replace);
        writeAll(valid_, text);
        LogCapture log;
        Session first;
        QVERIFY(first.controller->open(valid_));
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("[SessionController] \"" + key + "\" of "), qPrintable(lines[0]));
        QVERIFY(first.controller->hasUnsavedChanges());
        const SessionDocument opened = first.stored();
        QVERIFY(first.controller->save());
        // Drops the lines of the first open, so the check below sees those of the second alone.
        log.clear();
        Session second;
        QVERIFY(second.controller->open(valid_));
        QCOMPARE(log.lines(), QStringList());
        QVERIFY(!second.controller->hasUnsavedChanges());
        SessionDocument reopened = second.stored();
        // The save stamped a new modification date. It is levelled here so that the comparison
        // covers the rest of the session.
        reopened.modifiedAt = opened.modifiedAt;
        QCOMPARE(reopened, opened);
    }

    void openingThroughARelativePathStoresTheAbsolutePath()
    {
        // The current folder belongs to the whole process, so it is restored before the result is
        // checked. The save further down then runs from another folder than the open did.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_->path()));
        Session s;
        const bool opened = s.controller->open("valid.vesker");
        QDir::setCurrent(previous);
        QVERIFY(opened);
        QCOMPARE(s.controller->fileURL(), QUrl::fromLocalFile(valid_));
        QCOMPARE(lastSessionPath(), valid_);
        // The saved file is the one opened, wherever the program stands now.
        s.labels.resetAll();
        QVERIFY(s.controller->save());
        QVERIFY(SessionDocument::decode(readAll(valid_)).document.value().channelLabels.isEmpty());
    }

    // The session is changed first, so the flag has to be cleared by newSession() itself. Moving
    // the clock shows that the new creation date comes from it. The box obtained earlier stays the
    // same object, and the last session path still names the file opened before.
    void newSessionEmptiesEveryStore()
    {
        Session s;
        QVERIFY(s.controller->open(valid_));
        ManualChannelSettingsBox* box = s.manual.box("input-1");
        s.now = utc("2025-06-01T00:00:00Z");
        int loaded = 0;
        QObject::connect(s.controller.get(), &SessionController::sessionLoaded, [&] { ++loaded; });
        s.labels.resetAll();

        s.controller->newSession();
        QCOMPARE(loaded, 1);
        QVERIFY(s.snapshots.snapshots().isEmpty());
        QVERIFY(!s.snapshots.defaultSnapshotID());
        QVERIFY(s.passes.passes().isEmpty());
        QVERIFY(s.labels.labelsByChannelID().isEmpty());
        QCOMPARE(box->settings(), ManualChannelSettings{});
        QCOMPARE(s.master.settings(), MasterSectionSettings{});
        QVERIFY(!s.locators.start() && !s.locators.end());
        QVERIFY(!s.controller->fileURL());
        QVERIFY(!s.controller->hasUnsavedChanges());
        QCOMPARE(s.controller->createdAt(), s.now);
        QCOMPARE(s.controller->displayName(), QStringLiteral("Untitled"));
        QCOMPARE(lastSessionPath(), valid_);
    }

    void displayNameDropsTheLastExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("session") << "Mix 3.vesker"
                                 << "Mix 3";
        QTest::newRow("no extension") << "Mix"
                                      << "Mix";
        QTest::newRow("two dots") << "a.b.vesker"
                                  << "a.b";
        QTest::newRow("other extension") << "mix.json"
                                         << "mix";
    }

    // The file holds just a format version, which is enough to count as a session. Only the part
    // after the last dot is dropped: a.b.vesker shows as a.b.
    void displayNameDropsTheLastExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        writeAll(path(name), R"({"formatVersion": 1})");
        Session s;
        QVERIFY(s.controller->open(path(name)));
        QCOMPARE(s.controller->displayName(), shown);
    }

    // Another extension is kept and added to, not replaced. Anything else would cut a name such as
    // Mix 1.5 down to Mix 1.
    void saveAsAddsTheExtensionUnlessTheNameEndsInIt_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "mix"
                                      << "mix.vesker";
        QTest::newRow("a dot in the name") << "Mix 1.5"
                                           << "Mix 1.5.vesker";
        QTest::newRow("another extension") << "mix.json"
                                           << "mix.json.vesker";
        QTest::newRow("already there") << "mix.vesker"
                                       << "mix.vesker";
    }

    void saveAsAddsTheExtensionUnlessTheNameEndsInIt()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        Session s;
        QVERIFY(s.controller->saveAs(path(chosen)));
        QVERIFY(QFile::exists(path(written)));
        QCOMPARE(s.controller->fileURL(), QUrl::fromLocalFile(path(written)));
    }

    void saveAsWritesTheSessionAndMakesItTheSessionsFile()
    {
        Session s;
        s.labels.update(ChannelLabel{"Kick", "E0553F"}, "input-1");
        s.locators.setStart(TimecodePosition(MTCFrameRate::fps25, 0, 1, 0, 0));
        const QDateTime created = s.controller->createdAt();
        // Moved after the creation date was noted, so the file must show the old creation date
        // beside the new modification date.
        s.now = utc("2025-05-05T13:14:15Z");
        QSignalSpy fileChanged(s.controller.get(), &SessionController::fileURLChanged);

        QString error;
        QVERIFY2(s.controller->saveAs(path("mix"), &error), qPrintable(error));
        const QString written = path("mix.vesker");
        QCOMPARE(s.controller->fileURL(), QUrl::fromLocalFile(written));
        QCOMPARE(fileChanged.count(), 1);
        QCOMPARE(s.controller->displayName(), QStringLiteral("mix"));
        QVERIFY(!s.controller->hasUnsavedChanges());
        QCOMPARE(lastSessionPath(), written);
        // There was no earlier file under this name, so there is nothing to back up.
        QVERIFY(!QFile::exists(written + ".bak"));

        const SessionDocument document = SessionDocument::decode(readAll(written)).document.value();
        QCOMPARE(document.createdAt, created);
        QCOMPARE(document.modifiedAt, s.now);
        QCOMPARE(document, s.stored());
    }

    void saveReplacesTheFileAndKeepsTheOldOneAsBackup()
    {
        Session s;
        QVERIFY(s.controller->open(valid_));
        const QByteArray original = readAll(valid_);
        s.labels.resetAll();

        QString error;
        QVERIFY2(s.controller->save(&error), qPrintable(error));
        QVERIFY(!s.controller->hasUnsavedChanges());
        QCOMPARE(readAll(valid_ + ".bak"), original);
        const SessionDocument saved = SessionDocument::decode(readAll(valid_)).document.value();
        QVERIFY(saved.channelLabels.isEmpty());
        QCOMPARE(saved.createdAt, utc("2024-03-03T16:05:00Z"));
        // Lists the whole folder, so a temporary file left over from the save would fail the test
        // as well.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files),
                 (QStringList{"preferences.ini", "valid.vesker", "valid.vesker.bak"}));
    }

    void saveWithoutAFileAsksForSaveAs()
    {
        Session s;
        QString error;
        QVERIFY(!s.controller->save(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!s.controller->fileURL());
    }

    void aFailedSaveChangesNothing()
    {
        Session s;
        QVERIFY(s.controller->open(valid_));
        s.labels.resetAll();
        // A plain file stands where the path needs a folder, so the save fails whatever rights the
        // user running the test has.
        writeAll(path("plain"), "a file, not a folder");

        QString error;
        QVERIFY(!s.controller->saveAs(path("plain/mix.vesker"), &error));
        QVERIFY2(error.contains("“mix.vesker” couldn't be saved"), qPrintable(error));
        QCOMPARE(s.controller->fileURL(), QUrl::fromLocalFile(valid_));
        QVERIFY(s.controller->hasUnsavedChanges());
        QCOMPARE(lastSessionPath(), valid_);
    }

    // A folder occupies the name of the backup. The save has to stop there and leave the session
    // file as it was, since going on would replace the old contents with no copy kept.
    void aBackupThatCannotBeKeptFailsTheSave()
    {
        Session s;
        QVERIFY(s.controller->open(valid_));
        const QByteArray original = readAll(valid_);
        s.labels.resetAll();
        QVERIFY(QDir(dir_->path()).mkdir("valid.vesker.bak"));

        QString error;
        QVERIFY(!s.controller->save(&error));
        QVERIFY2(error.contains("couldn't be kept as backup"), qPrintable(error));
        QCOMPARE(readAll(valid_), original);
        QVERIFY(QFileInfo(valid_ + ".bak").isDir());
        QVERIFY(s.controller->hasUnsavedChanges());
    }

    void aFullDiskLeavesTheOldFileWhole()
    {
        Session s;
        QVERIFY(s.controller->open(valid_));
        const QByteArray original = readAll(valid_);
        AutomationPass take;
        take.id = QUuid::createUuid();
        take.createdAt = s.now;
        // At well over 60 characters an event, 20000 of them come to more than a megabyte, far
        // past the limit set below. The remainders keep channels in 1 to 32 and fader values in 0
        // to 127.
        for (int i = 0; i < 20000; ++i)
            take.events.append({i, ChannelKind::input(1 + i % 32), PassEventValue::fader(i % 128)});
        s.passes.save(take);

        // Files may grow to 64 KiB only: the old file fits, the new one does not.
        rlimit previous{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        // The default action of SIGXFSZ ends the process. With the signal ignored, a write past
        // the limit fails with an error that the save can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft
        // one again without special rights.
        small.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool saved = s.controller->save(&error);
        // Both settings hold for the whole process, so they are restored before a check can return
        // and before later tests write files.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!saved);
        QVERIFY2(error.contains("couldn't be saved"), qPrintable(error));
        QCOMPARE(readAll(valid_), original);
        // The backup was already made when writing the new file failed, so both names now hold the
        // old contents, and no partly written file remains beside them.
        QCOMPARE(readAll(valid_ + ".bak"), original);
        QVERIFY(s.controller->hasUnsavedChanges());
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files),
                 (QStringList{"preferences.ini", "valid.vesker", "valid.vesker.bak"}));
    }

    // The sample goes through an open, a save under another name and a second open. Comparing with
    // sampleDocument() too catches a loss in the first open, which both sessions would share. Only
    // modifiedAt may differ, being the clock's time at the save.
    void aSavedSessionOpensAgainAsTheSame()
    {
        writeAll(path("sample.vesker"), QByteArray::fromStdString(sampleDocument().encode()));
        Session first;
        QVERIFY(first.controller->open(path("sample.vesker")));
        QVERIFY(first.controller->saveAs(path("copy.vesker")));

        Session second;
        QVERIFY(second.controller->open(path("copy.vesker")));
        QCOMPARE(second.stored(), first.stored());
        SessionDocument expected = sampleDocument();
        expected.modifiedAt = first.now;
        QCOMPARE(second.stored(), expected);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// below it.
QTEST_GUILESS_MAIN(TestSessionController)
#include "tst_SessionController.moc"
