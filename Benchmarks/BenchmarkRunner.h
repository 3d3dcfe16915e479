#pragma once

#include <benchmark/benchmark.h>

// Runs the benchmarks named on the command line, inside the application the caller made (the
// benchmarks post to the main queue, use Qt timers and paint widgets).
inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
