// The main window's start-up and painting, offscreen on a 1920x1080 screen with the virtual
// MIDI system (so that no MIDI server is needed):
// - ProcessStartToFirstFrame: from starting a new process of this program until the window's
//   first paint has finished (the child prints a line and exits then);
// - FullRepaint: one full repaint of the window at 1920x1080, every widget in it painted;
// - FullRepaintBaseline: the same window in the same run with every widget hidden but the
//   window's own background, so that a loaded machine still gives a ratio.
// Both report the main thread's CPU time per repaint (cpu_ms) beside the wall time.
#include "BenchmarkRunner.h"
#include "OffscreenScreen.h"

#include "PlatformMIDI/System.h"
#include "PlatformMIDI/VirtualSystem.h"
#include "VeskerAutomation/App/VeskerAutomationApp.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Views/Window/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

QString programPath;

// Counts the window's paints: the first one ends the child process.
class PaintWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }
    bool painted = false;
};

struct Application {
    Application()
    {
        SavedSettings::useFile(dir.filePath(QStringLiteral("preferences.ini")));
        PlatformMIDI::setCurrentSystem(std::make_shared<PlatformMIDI::VirtualSystem>());
        app = std::make_unique<VeskerAutomationApp>();
        window = std::make_unique<MainWindow>(*app);
    }
    QTemporaryDir dir;
    std::unique_ptr<VeskerAutomationApp> app;
    std::unique_ptr<MainWindow> window;
};

int firstFrameChild()
{
    Application application;
    PaintWatcher watcher;
    application.window->installEventFilter(&watcher);
    VeskerAutomationApp::showFirstWindow(*application.window);
    return QApplication::exec();
}

void ProcessStartToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess child;
        QElapsedTimer clock;
        clock.start();
        child.start(programPath, {QStringLiteral("--first-frame")});
        if (!child.waitForFinished(30000) || !child.readAllStandardOutput().contains("painted")) {
            state.SkipWithError("the child did not paint its window");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(ProcessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void repaint(benchmark::State& state, bool baseline)
{
    Application application;
    MainWindow& window = *application.window;
    VeskerAutomationApp::showFirstWindow(window);
    window.setGeometry(0, 0, 1920, 1080);
    QApplication::processEvents();
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    if (baseline) {
        // The content covers the window, which then leaves its own fill out: the baseline fills it.
        window.setAttribute(Qt::WA_NoSystemBackground, false);
        for (QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            widget->hide();
        QApplication::processEvents();
    }
    // Every widget dirty, then one pass of the event loop paints them: QWidget::repaint() of the
    // window alone would leave its children out.
    double cpu = 0;
    for (auto _ : state) {
        const double before = threadCpuMs();
        for (QWidget* widget : widgets)
            widget->update();
        window.update();
        QApplication::processEvents();
        cpu += threadCpuMs() - before;
    }
    state.counters["cpu_ms"] = cpu / double(state.iterations());
    state.counters["width"] = window.width();
    state.counters["height"] = window.height();
    state.counters["widgets"] = double(widgets.size());
}

void FullRepaint(benchmark::State& state)
{
    repaint(state, false);
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

void FullRepaintBaseline(benchmark::State& state)
{
    repaint(state, true);
}
BENCHMARK(FullRepaintBaseline)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    useOffscreenScreen(QStringLiteral("vesker-bench-screens.json"));
    QApplication qtApplication(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--first-frame") == 0)
        return firstFrameChild();
    programPath = QCoreApplication::applicationFilePath();
    return runBenchmarks(argc, argv);
}
