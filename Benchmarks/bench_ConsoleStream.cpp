// The whole console moving at a DIN cable's full rate through the real window, offscreen on a
// 1920x1080 screen with the virtual MIDI system delivering on its own receive thread:
// 1,000 Control Change messages a second for ten seconds, round-robin over the 41 channels
// (every tenth message a switch byte, the rest fader moves). It reports
// - how busy the main thread was (its CPU time over the wall time of the run);
// - whether every message reached the console model, in order, per channel;
// - how often each strip was repainted within one screen frame (16.7 ms): the most repaint
//   passes of the window that touched one strip in one frame, and the shortest time between two
//   repaint passes of one strip (the strips draw on a 16 ms frame, so a 16.7 ms bin now and
//   then holds two of them).
// Usage: bench_ConsoleStream [seconds]
#include "OffscreenScreen.h"
#include "PlatformMIDI/System.h"
#include "PlatformMIDI/VirtualSystem.h"
#include "VeskerAutomation/App/VeskerAutomationApp.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Views/Strips/ChannelScribbleBar.h"
#include "VeskerAutomation/Views/Strips/ChannelStripFader.h"
#include "VeskerAutomation/Views/Strips/ChannelStripUpper.h"
#include "VeskerAutomation/Views/Window/MainWindow.h"

#include "VeskerKit/Models/ChannelState.h"
#include "VeskerKit/Models/ConsoleModel.h"
#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

constexpr std::int32_t consoleSourceID = 41;
constexpr double frameMs = 1000.0 / 60.0;

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Which strip a painted widget belongs to: its fader section, scribble bar or upper section.
QWidget* stripOf(QObject* object)
{
    for (QObject* o = object; o; o = o->parent()) {
        if (qobject_cast<ChannelStripFader*>(o) || qobject_cast<ChannelScribbleBar*>(o)
            || qobject_cast<ChannelStripUpper*>(o))
            return static_cast<QWidget*>(o);
    }
    return nullptr;
}

// Counts the window's repaint passes and, per strip, the frames and passes it was painted in.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) { clock_.start(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!counting)
            return false;
        if (event->type() == QEvent::UpdateRequest && watched == window_)
            ++pass_;
        else if (event->type() == QEvent::Paint) {
            if (QWidget* strip = stripOf(watched)) {
                const double ms = double(clock_.nsecsElapsed()) / 1e6;
                const long frame = long(ms / frameMs);
                passes_[{strip, frame}].insert(pass_);
                ++paints;
                auto [last, inserted] = lastPass_.try_emplace(strip, std::pair<long, double>{pass_, ms});
                if (!inserted && last->second.first != pass_) {
                    const double gap = ms - last->second.second;
                    minimumGap = std::min(minimumGap, gap);
                    shortGaps += gap < 12 ? 1 : 0;
                    ++gaps;
                    last->second = {pass_, ms};
                }
            }
        }
        return false;
    }

    // The most passes one strip was painted in within one frame, and how many strip-frames
    // had more than one.
    std::pair<std::size_t, std::size_t> worst() const
    {
        std::size_t most = 0;
        std::size_t over = 0;
        for (const auto& [key, passes] : passes_) {
            most = std::max(most, passes.size());
            over += passes.size() > 1 ? 1 : 0;
        }
        return {most, over};
    }
    std::size_t stripFrames() const { return passes_.size(); }

    bool counting = false;
    long paints = 0;
    // Between two repaint passes of one strip.
    double minimumGap = 1e9;
    long shortGaps = 0;
    long gaps = 0;

private:
    QWidget* window_;
    QElapsedTimer clock_;
    long pass_ = 0;
    std::map<std::pair<QWidget*, long>, std::set<long>> passes_;
    std::map<QWidget*, std::pair<long, double>> lastPass_;
};

// Every channel of the model in its order (inputs 1–32, groups 1–8, stereo): 41 fader
// controllers and switch controllers.
std::vector<ChannelKind> allKinds(const ConsoleModel& model)
{
    std::vector<ChannelKind> kinds;
    for (const QList<ChannelState*>& channels : {model.inputs(), model.groups(), QList<ChannelState*>{model.stereo()}})
        for (const ChannelState* channel : channels)
            kinds.push_back(channel->kind());
    return kinds;
}

} // namespace

int main(int argc, char** argv)
{
    useOffscreenScreen(QStringLiteral("vesker-stream-screens.json"));
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    QTemporaryDir dir;
    SavedSettings::useFile(dir.filePath(QStringLiteral("preferences.ini")));
    auto midi = std::make_shared<PlatformMIDI::VirtualSystem>(PlatformMIDI::VirtualSystem::Delivery::threaded);
    const PlatformMIDI::EndpointRef source = midi->addSource(consoleSourceID, std::string("Desk Out"));
    PlatformMIDI::setCurrentSystem(midi);
    auto app = std::make_unique<VeskerAutomationApp>();
    auto window = std::make_unique<MainWindow>(*app);
    VeskerAutomationApp::showFirstWindow(*window);
    window->setGeometry(0, 0, 1920, 1080);
    app->midiManager->connection()->selectSource(consoleSourceID);
    QApplication::processEvents();

    // What each channel's fader was told, and what the model showed, in order.
    const std::vector<ChannelKind> kinds = allKinds(*app->consoleModel);
    std::vector<std::vector<int>> sentValues(kinds.size());
    std::vector<std::vector<int>> seenValues(kinds.size());
    std::vector<std::vector<int>> sentSwitches(kinds.size());
    std::vector<std::vector<int>> seenSwitches(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        ChannelState* channel = app->consoleModel->channelState(kinds[i]);
        QObject::connect(channel, &ChannelState::faderValueChanged, channel,
                         [&, i, channel] { seenValues[i].push_back(int(channel->faderValue())); });
        QObject::connect(channel, &ChannelState::chanMutedChanged, channel,
                         [&, i, channel] { seenSwitches[i].push_back(channel->chanMuted() ? 1 : 0); });
    }

    PaintCounter counter(window.get());
    application.installEventFilter(&counter);

    const long total = 1000L * seconds;
    std::atomic<bool> feederDone{false};
    const std::int64_t countBefore = app->consoleModel->messageCount();

    // Messages for channel i: faders step through values that always differ from the last;
    // every tenth message toggles the channel's MUTE instead.
    std::vector<int> nextValue(kinds.size(), 0);
    std::vector<int> muted(kinds.size(), 0);
    std::vector<std::uint32_t> words;
    words.reserve(std::size_t(total));
    for (long k = 0; k < total; ++k) {
        const std::size_t i = std::size_t(k % long(kinds.size()));
        std::uint32_t controller;
        std::uint32_t value;
        if (k % 10 == 9) {
            muted[i] ^= 1;
            controller = std::uint32_t(MIDIChannelMapping::switchCC(kinds[i]));
            value = std::uint32_t(MIDIChannelMapping::encodeSwitchByte(false, false, false, muted[i] != 0));
            sentSwitches[i].push_back(muted[i]);
        } else {
            nextValue[i] = (nextValue[i] + 7) % 128;
            controller = std::uint32_t(MIDIChannelMapping::faderCC(kinds[i]));
            value = std::uint32_t(nextValue[i]);
            sentValues[i].push_back(nextValue[i]);
        }
        words.push_back((0x2u << 28) | (0xB0u << 16) | (controller << 8) | value);
    }

    counter.counting = true;
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = threadCpuSeconds();
    std::thread feeder([&] {
        // One message a millisecond, as the cable carries them.
        const auto start = std::chrono::steady_clock::now();
        for (long k = 0; k < total; ++k) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(1000 * k));
            PlatformMIDI::EventList events;
            events.appendWord(words[std::size_t(k)]);
            midi->inject(source, events);
        }
        midi->waitUntilDelivered();
        feederDone = true;
    });

    // Run the event loop until every message has been handled (or a generous deadline).
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if ((feederDone && app->consoleModel->messageCount() - countBefore >= total)
            || wall.elapsed() > (seconds + 5) * 1000)
            QCoreApplication::quit();
    });
    poll.start(20);
    QApplication::exec();
    const double cpu = threadCpuSeconds() - cpuBefore;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    counter.counting = false;
    feeder.join();

    const std::int64_t handled = app->consoleModel->messageCount() - countBefore;
    std::size_t mismatched = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        mismatched += (sentValues[i] != seenValues[i] || sentSwitches[i] != seenSwitches[i]) ? 1 : 0;
    const auto [most, over] = counter.worst();

    std::printf("messages sent %ld, handled %lld, channels out of order or short %zu\n", total,
                static_cast<long long>(handled), mismatched);
    std::printf("wall %.2f s, main thread CPU %.2f s: %.1f %% busy\n", elapsed, cpu, 100.0 * cpu / elapsed);
    std::printf("strip paints %ld over %zu strip-frames; most repaint passes of one strip in one frame: %zu; "
                "strip-frames with more than one: %zu\n",
                counter.paints, counter.stripFrames(), most, over);
    std::printf("repaints of one strip follow each other after %.1f ms at least; %ld of %ld within 12 ms\n",
                counter.minimumGap, counter.shortGaps, counter.gaps);

    window.reset();
    app.reset();
    return handled == total && mismatched == 0 ? 0 : 1;
}
