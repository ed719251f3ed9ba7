#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

namespace vx::bench {

// The main of a window benchmark: windows run offscreen.
inline int runWindowBenchmarks(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vx::bench
