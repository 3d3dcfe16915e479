// What the program costs while timecode runs and there is little to do: the real application and
// window (offscreen, 1920x1080) on a private JACK server (dummy driver, 48 kHz, 256-frame periods),
// a JackPeer sending MIDI Time Code at 30 fps into the timecode input, exactly as a recorder would.
// Over the measured seconds (30 unless told) it reads the process's CPU time (getrusage: every
// thread, the JACK client threads included) and the main thread's, and reports them as shares of
// one core:
// - NoTimecode: mode OFF, no timecode (the floor: the JACK cycles of the program's clients);
// - Off: mode OFF with timecode running;
// - ReadNothingToPlay: READ on a pass without events;
// - WriteArmed: WRITE, recording a take in which nothing moves.
//
//   build/Benchmarks/bench_IdleClock [--seconds=N] [Google Benchmark options]
//
// The peer is looked for beside the build's tests, or where VESKER_JACK_PEER says.
#include "BenchmarkRunner.h"
#include "JackBenchSupport.h"
#include "OffscreenScreen.h"

#include "PlatformMIDI/JackSystem.h"
#include "VeskerAutomation/App/VeskerAutomationApp.h"
#include "VeskerAutomation/Automation/AutomationPass.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Views/Window/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>

namespace {

constexpr int timecodeRate = 3; // the peer's code for 30 fps
constexpr int warmUpSeconds = 2;
int measuredSeconds = 30;
QString serverName;

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The main loop as the program runs it, with no timer of the benchmark's own waking it.
void runIdle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

enum class Scene { noTimecode, off, readNothingToPlay, writeArmed };

void IdleClock(benchmark::State& state, Scene scene)
{
    QTemporaryDir dir;
    SavedSettings::useFile(dir.filePath(QStringLiteral("preferences.ini")));
    std::shared_ptr<PlatformMIDI::JackSystem> system = PlatformMIDI::JackSystem::open(serverName.toStdString());
    if (!system) {
        state.SkipWithError("the JACK server does not answer");
        return;
    }
    PlatformMIDI::setCurrentSystem(system);
    {
        auto app = std::make_unique<VeskerAutomationApp>();
        auto window = std::make_unique<MainWindow>(*app);
        VeskerAutomationApp::showFirstWindow(*window);
        window->setGeometry(0, 0, 1920, 1080);

        PlaybackScenario::PeerProcess timecode(JackBench::peerProgram(),
                                               QString("vesker-idle-mtc-%1").arg(QCoreApplication::applicationPid()));
        if (!timecode.start()) {
            state.SkipWithError("the timecode peer did not start");
            return;
        }
        MIDIInputConnection* input = app->mtcClock->connection();
        std::optional<std::int32_t> source;
        PlaybackScenario::spin(
            [&] {
                input->refreshSources();
                for (const MIDISourceInfo& each : input->availableSources())
                    if (each.name == timecode.name() + ":out")
                        source = each.uniqueID;
                return source.has_value();
            },
            10000);
        if (!source) {
            state.SkipWithError("the timecode peer's port is not listed");
            return;
        }
        input->selectSource(source);
        timecode.write("wait-connected");
        if (!timecode.waitForLine("connected", 5000)) {
            state.SkipWithError("the timecode input does not connect");
            return;
        }

        PassEngine& engine = *app->passEngine;
        if (scene == Scene::readNothingToPlay) {
            AutomationPass pass;
            pass.id = QUuid::createUuid();
            pass.name = QStringLiteral("Nothing");
            pass.frameRate = MTCFrameRate(MTCFrameRate::fps30);
            pass.startTimecode = TimecodePosition(pass.frameRate, 0);
            engine.select(pass);
            engine.setMode(AutomationMode::read);
        } else if (scene == Scene::writeArmed) {
            engine.setMode(AutomationMode::write);
        }

        const int totalSeconds = warmUpSeconds + measuredSeconds + 1;
        if (scene != Scene::noTimecode) {
            timecode.write(QString("mtc %1 %2 %3").arg(timecodeRate).arg(3600 * 30).arg(totalSeconds * 30));
            if (!timecode.waitForLine("mtc ", 5000)) {
                state.SkipWithError("the timecode did not start");
                return;
            }
        }
        PlaybackScenario::spin([] { return false; }, warmUpSeconds * 1000);
        if (scene != Scene::noTimecode && !app->mtcClock->isRunning()) {
            state.SkipWithError("the clock does not run");
            return;
        }

        for (auto _ : state) {
            QElapsedTimer wall;
            wall.start();
            const double processBefore = processCpuSeconds();
            const double mainBefore = threadCpuSeconds();
            runIdle(measuredSeconds * 1000);
            const double elapsed = double(wall.nsecsElapsed()) / 1e9;
            state.SetIterationTime(elapsed);
            state.counters["cpu_percent"] = 100.0 * (processCpuSeconds() - processBefore) / elapsed;
            state.counters["main_thread_percent"] = 100.0 * (threadCpuSeconds() - mainBefore) / elapsed;
        }
        state.counters["running"] = app->mtcClock->isRunning() ? 1 : 0;
        state.counters["mode_kept"] = engine.mode()
                                      == (scene == Scene::readNothingToPlay ? AutomationMode::read
                                          : scene == Scene::writeArmed      ? AutomationMode::write
                                                                            : AutomationMode::off);
        if (scene != Scene::noTimecode)
            timecode.waitForLine("mtc-done", 10000);
        // A take that ended asks for its name: it is thrown away with the window.
        engine.setMode(AutomationMode::off);
    }
    PlatformMIDI::setCurrentSystem(nullptr);
}
BENCHMARK_CAPTURE(IdleClock, NoTimecode, Scene::noTimecode)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleClock, Off, Scene::off)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleClock, ReadNothingToPlay, Scene::readNothingToPlay)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleClock, WriteArmed, Scene::writeArmed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    // --seconds=N is ours; the rest is Google Benchmark's.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seconds=", 10) == 0)
            measuredSeconds = std::max(1, std::atoi(argv[i] + 10));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;

    useOffscreenScreen(QStringLiteral("vesker-idle-screens.json"));
    QApplication application(argc, argv);

    JackBench::DummyServer server;
    serverName = QString("vesker-idle-%1").arg(QCoreApplication::applicationPid());
    if (!server.start(serverName, 256)) {
        std::fprintf(stderr, "jackd could not start a server\n");
        return 1;
    }
    qputenv("JACK_DEFAULT_SERVER", serverName.toUtf8());
    return runBenchmarks(argc, argv);
}
