// How close to the recorder's frames READ playback sends each move over JACK: a JackPeer sends
// MIDI Time Code at exact times on its frame clock, the program plays a pass that moves input 1
// every frame (input 2 every 5, input 3's mute every 7), and a second JackPeer stamps what the
// console output sends with JACK frame times. Error = when a move reached the recorder minus when
// its frame began there; reported as mean, p99 and max per period size and rate.
//
// Then a recall of the whole console (82 Control Changes) per period size: the gaps between
// their arrivals at the recording peer (mean, smallest, largest, and the largest departure
// from a DIN cable's 0.96 ms a message).
//
// Starts its own servers (dummy driver, 48 kHz) at 256 and 1024 frames a period. The peer is
// looked for beside the build's tests, or where VESKER_JACK_PEER says.
//
//   build/Benchmarks/bench_PlaybackTiming [seconds per run, default 20]

#include "JackBenchSupport.h"

#include "PlatformMIDI/JackSystem.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const QString peer = JackBench::peerProgram();

    std::printf("%-7s %-18s %6s %9s %9s %9s %9s %s\n", "period", "rate", "moves", "mean ms", "p99 ms", "max ms",
                "min ms", "bound (1/4 frame + period)");
    int failures = 0;
    for (int period : {256, 1024}) {
        JackBench::DummyServer server;
        if (!server.start(QString("vesker-timing-%1-%2").arg(QCoreApplication::applicationPid()).arg(period), period)) {
            std::fprintf(stderr, "jackd could not start a server at %d frames\n", period);
            return 1;
        }
        qputenv("JACK_DEFAULT_SERVER", server.name().toUtf8());
        for (MTCFrameRate rate : {MTCFrameRate(MTCFrameRate::fps24), MTCFrameRate(MTCFrameRate::fps25),
                                  MTCFrameRate(MTCFrameRate::fps30Drop), MTCFrameRate(MTCFrameRate::fps30)}) {
            std::shared_ptr<PlatformMIDI::JackSystem> system = PlatformMIDI::JackSystem::open(
                server.name().toStdString());
            const auto frames = static_cast<std::int64_t>(seconds * TimecodeChase::realFramesPerSecond(rate));
            const std::int64_t start = rate == MTCFrameRate::fps30Drop ? TimecodeChase::realFrame(rate, 1770) : 3600;
            PlaybackScenario::Result result = PlaybackScenario::run(system, peer, rate, start, frames, period);
            system.reset();
            if (!result.failure.isEmpty() || result.errorsMs.empty()) {
                std::printf("%-7d %-18s failed: %s\n", period, qPrintable(rate.description()),
                            qPrintable(result.failure));
                ++failures;
                continue;
            }
            std::vector<double>& errors = result.errorsMs;
            std::sort(errors.begin(), errors.end());
            const double mean = std::accumulate(errors.begin(), errors.end(), 0.0) / double(errors.size());
            const double p99 = errors[std::min(errors.size() - 1, std::size_t(double(errors.size()) * 0.99))];
            std::printf("%-7d %-18s %6zu %9.2f %9.2f %9.2f %9.2f %.2f\n", period, qPrintable(rate.description()),
                        errors.size(), mean, p99, errors.back(), errors.front(),
                        result.quarterFrameMs + result.periodMs);
            std::fflush(stdout);
        }
        std::shared_ptr<PlatformMIDI::JackSystem> system = PlatformMIDI::JackSystem::open(server.name().toStdString());
        const PlaybackScenario::Spacing spacing = PlaybackScenario::runRecall(system, peer, 48000);
        system.reset();
        if (!spacing.failure.isEmpty() || spacing.gapsMs.empty()) {
            std::printf("%-7d recall             failed: %s\n", period, qPrintable(spacing.failure));
            ++failures;
            continue;
        }
        const auto [low, high] = std::minmax_element(spacing.gapsMs.begin(), spacing.gapsMs.end());
        const double messageMs = double(MIDIOutputManager::messageIntervalNs) / 1e6;
        double worst = 0;
        for (double gap : spacing.gapsMs)
            worst = std::max(worst, std::abs(gap - messageMs));
        std::printf("%-7d recall of %zu: gaps mean %.3f ms, from %.3f to %.3f ms, at most %.3f ms off %.2f ms\n",
                    period, spacing.gapsMs.size() + 1,
                    std::accumulate(spacing.gapsMs.begin(), spacing.gapsMs.end(), 0.0) / double(spacing.gapsMs.size()),
                    *low, *high, worst, messageMs);
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
