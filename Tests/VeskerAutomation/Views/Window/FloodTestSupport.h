#pragma once

// What the window's tests on the real MIDI systems share: the whole application on one, counts
// of the strips' paints and of the order the faders showed their values in, and the flood.

#include "Peers/StressTestSupport.h"
#include "VeskerAutomation/App/VeskerAutomationApp.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Views/Strips/ChannelStripFader.h"
#include "VeskerAutomation/Views/Window/MainWindow.h"
#include "VeskerKit/Models/ChannelState.h"
#include "VeskerKit/Models/ConsoleModel.h"
#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

namespace FloodTestSupport {

// Counts the paints of the strips' fader sections.
class FaderPaints : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<ChannelStripFader*>(watched))
            ++count;
        return false;
    }
    long count = 0;
};

// What each fader channel of the model showed, against the flood's numbering: controller c gets
// the values 0, 1, ..., 127 in a row, so every change a fader shows is one up (modulo 128) from
// the last unless messages were lost (a few up) or came out of order (back).
class FaderOrder {
public:
    explicit FaderOrder(ConsoleModel& model)
    {
        for (std::int64_t cc = 0; cc < 120; ++cc) {
            const std::optional<ChannelKind> kind = MIDIChannelMapping::channelKindForFaderCC(cc);
            if (!kind)
                continue;
            ChannelState* channel = model.channelState(*kind);
            last_[channel] = channel->faderValue();
            QObject::connect(channel, &ChannelState::faderValueChanged, channel, [this, channel] {
                const std::int64_t value = channel->faderValue();
                const std::int64_t step = ((value - last_[channel]) % 128 + 128) % 128;
                if (step == 0 || step > 64)
                    ++backwards;
                else
                    skipped += step - 1;
                last_[channel] = value;
                ++changes;
            });
        }
    }
    long changes = 0;
    long skipped = 0;
    long backwards = 0;

private:
    std::map<ChannelState*, std::int64_t> last_;
};

// The whole application on a real MIDI system, its window shown, with preferences in a file of
// its own.
struct RealSystemApp {
    explicit RealSystemApp(const std::shared_ptr<PlatformMIDI::System>& system)
    {
        SavedSettings::useFile(dir.filePath(QStringLiteral("preferences.ini")));
        PlatformMIDI::setCurrentSystem(system);
        app = std::make_unique<VeskerAutomationApp>();
        window = std::make_unique<MainWindow>(*app);
        VeskerAutomationApp::showFirstWindow(*window);
    }
    ~RealSystemApp()
    {
        window.reset();
        app.reset();
        PlatformMIDI::setCurrentSystem(nullptr);
    }
    bool shown() { return QTest::qWaitForWindowActive(window.get()); }

    QTemporaryDir dir;
    std::unique_ptr<VeskerAutomationApp> app;
    std::unique_ptr<MainWindow> window;
};

struct FloodFigures {
    long count = 0;
    bool all = false; // everything came, at the port and in the model
    double wallSeconds = 0;
    long received = 0;
    long skipped = 0;
    long backwards = 0;
    long firstWrong = -1;
    long modelCount = 0;
    long faderChanges = 0;
    long faderSkipped = 0;
    long faderBackwards = 0;
    long paints = 0;
    qint64 worstGapNs = 0;
    qint64 memoryAtStart = 0;
    qint64 memoryPeak = 0;
};

// About 1,000 three-byte messages a second fit a DIN cable: the console source (`peer`) sends
// ten times that for StressTestSupport::stressSeconds() through the application's own event
// loop, as it runs for the user, while a second input checks what arrives. Prints the figures.
inline void floodAtTenTimesTheDINRate(RealSystemApp& rig, const std::shared_ptr<PlatformMIDI::System>& system,
                                      JackTestSupport::Peer& peer, FloodFigures& figures)
{
    using namespace StressTestSupport;
    const int seconds = stressSeconds();
    figures.count = 10'000L * seconds;
    SequenceCheck check;
    MIDIInputConnection recorder("VeskerAutomation Check", check.handler(), system);
    QVERIFY(peer.start());
    QVERIFY(choose(*rig.app->midiManager->connection(), peer));
    QVERIFY(choose(recorder, peer));
    QVERIFY(peer.command("wait-connected 2", "connected"));
    ConsoleModel& model = *rig.app->consoleModel;
    const std::int64_t modelBefore = model.messageCount();
    FaderOrder order(model);
    FaderPaints paints;
    qApp->installEventFilter(&paints);

    TimerWatch watch;
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The first seconds fill the caches and queues that are then reused.
        if (figures.memoryAtStart == 0 && elapsed.elapsed() > 5000)
            figures.memoryAtStart = residentKiB();
        if (figures.memoryAtStart != 0)
            figures.memoryPeak = std::max(figures.memoryPeak, residentKiB());
        figures.all = check.received.load() >= figures.count && model.messageCount() - modelBefore >= figures.count;
        if (figures.all || elapsed.elapsed() > (seconds + 10) * 1000LL)
            loop.quit();
    });
    poll.start(100);
    peer.write(QString("flood %1 100").arg(figures.count));
    loop.exec();
    poll.stop();
    qApp->removeEventFilter(&paints);
    figures.wallSeconds = double(elapsed.elapsed()) / 1000.0;
    QVERIFY(peer.waitForLine("sent", 30000));

    figures.received = check.received.load();
    figures.skipped = check.skipped.load();
    figures.backwards = check.backwards.load();
    figures.firstWrong = check.firstWrong.load();
    figures.modelCount = long(model.messageCount() - modelBefore);
    figures.faderChanges = order.changes;
    figures.faderSkipped = order.skipped;
    figures.faderBackwards = order.backwards;
    figures.paints = paints.count;
    figures.worstGapNs = watch.worstGapNs;
    qInfo("window flood: %ld messages in %.1f s; received %ld (%ld skipped, %ld out of order); model %ld, "
          "fader changes %ld (%ld skipped, %ld out of order); fader paints %ld; "
          "10 ms timer worst gap %.1f ms; memory %lld KiB after 5 s, peak %lld KiB after",
          figures.count, figures.wallSeconds, figures.received, figures.skipped, figures.backwards, figures.modelCount,
          figures.faderChanges, figures.faderSkipped, figures.faderBackwards, figures.paints,
          double(figures.worstGapNs) / 1e6, (long long)figures.memoryAtStart, (long long)figures.memoryPeak);
}

} // namespace FloodTestSupport
