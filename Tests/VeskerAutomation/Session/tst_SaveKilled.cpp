// A save killed at a random point (SIGKILL, in a child process that saves over and over): the
// session file is always a whole version, old or new, never a mix, and its ".bak" is a whole
// version, the one before the last save.

#include "Support/SessionStores.h"
#include "Support/TestFiles.h"

#include "VeskerAutomation/Automation/PassStore.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Session/SessionController.h"
#include "VeskerAutomation/Session/SessionDocument.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

constexpr int eventsPerVersion = 40000; // a few MB, so that a kill lands inside a save

struct Session : SessionStores {
    std::unique_ptr<SessionController> controllerOwner = makeController();
    SessionController& controller = *controllerOwner;

    // Version n: a label naming it, and one pass whose every event holds n.
    void becomeVersion(int n)
    {
        labels.update(ChannelLabel{QString("version %1").arg(n), "E0553F"}, "input-1");
        AutomationPass pass;
        pass.id = QUuid(QString("A1B2C3D4-E5F6-4711-8899-AABBCCDDEEFF"));
        pass.name = QString("version %1").arg(n);
        pass.createdAt = SessionDocument::now();
        for (int i = 0; i < eventsPerVersion; ++i)
            pass.events.append({i, ChannelKind::input(1 + i % 32), PassEventValue::fader(n % 128)});
        passes.load({pass});
    }
};

// The version a file holds, or -1 when it is not one whole version.
int versionIn(const QString& path)
{
    const SessionDocument::Decoding decoding = SessionDocument::decode(TestFiles::readAll(path));
    if (!decoding.document || !decoding.fallenBack.isEmpty() || decoding.document->passes.size() != 1)
        return -1;
    const AutomationPass& pass = decoding.document->passes[0];
    const QString label = decoding.document->channelLabels.value("input-1").name;
    if (!label.startsWith("version ") || pass.name != label || pass.events.size() != eventsPerVersion)
        return -1;
    const int version = label.mid(8).toInt();
    for (const TimedEvent& event : pass.events)
        if (event.value != PassEventValue::fader(version % 128))
            return -1;
    return version;
}

// The child: saves versions 1, 2, 3, ... over `path` until it is killed, saying each.
int saveForever(const QString& path)
{
    SavedSettings::useFile(QFileInfo(path).dir().filePath("child-preferences.ini"));
    Session session;
    if (!session.controller.open(path))
        return 2;
    for (int version = 1;; ++version) {
        session.becomeVersion(version);
        if (!session.controller.save())
            return 3;
        std::cout << "saved " << version << std::endl;
    }
}

} // namespace

class TestSaveKilled : public QObject {
    Q_OBJECT

private slots:
    void aKilledSaveLeavesWholeVersions()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        int killedInside = 0;
        for (int round = 0; round < 20; ++round) {
            QTemporaryDir dir;
            SavedSettings::useFile(dir.filePath("preferences.ini"));
            const QString path = dir.filePath("mix.vesker");
            {
                Session first;
                first.becomeVersion(0);
                QVERIFY(first.controller.saveAs(path));
            }
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--save-forever", path});
            QVERIFY(child.waitForStarted(5000));
            // Somewhere in the first few saves.
            QTest::qWait(int(random.bounded(50u, 1500u)));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(5000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            const QList<QByteArray> said = child.readAllStandardOutput().split('\n');
            int lastSaid = 0;
            for (const QByteArray& line : said)
                if (line.startsWith("saved "))
                    lastSaid = line.mid(6).toInt();

            const int version = versionIn(path);
            QVERIFY2(version >= 0, qPrintable(QString("round %1: the file is no whole version").arg(round)));
            // The last save reported is there, or the one after it, which was being made.
            QVERIFY2(version == lastSaid || version == lastSaid + 1,
                     qPrintable(QString("round %1: version %2 after saving %3").arg(round).arg(version).arg(lastSaid)));
            if (version != lastSaid)
                ++killedInside;
            if (version > 0) {
                // The version before the last save, or (killed after the backup was made and
                // before the new text took the name) the file's own version.
                const int backup = versionIn(path + ".bak");
                QVERIFY2(backup == version - 1 || (backup == version && version == lastSaid),
                         qPrintable(QString("round %1: backup %2 of version %3").arg(round).arg(backup).arg(version)));
            }
        }
        qInfo("20 saves killed; in %d the new file had already taken the name", killedInside);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--save-forever") == 0)
        return saveForever(QString::fromLocal8Bit(argv[2]));
    TestSaveKilled test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SaveKilled.moc"
