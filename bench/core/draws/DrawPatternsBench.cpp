// The tables of the draw history views for 8,400 draws (about 23 years of
// daily draws): the run length of every number at every draw, the runs of
// consecutive numbers per draw and the repeater counts, built once at
// start; a saved draw appended and a corrected one, which the views follow;
// Sondieren on them, run on every change of its length.

#include "draws/DrawPatterns.h"
#include "support/SyntheticHistory.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<vx::TGewZahlen> benchHistory()
{
    return vx::bench::syntheticDraws();
}

void BM_BuildDrawPatterns(benchmark::State &state)
{
    const std::vector<vx::TGewZahlen> draws = benchHistory();
    for (auto _ : state) {
        const vx::DrawPatterns patterns(draws);
        benchmark::DoNotOptimize(patterns.runLength(patterns.drawCount() - 1, 70));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(draws.size()));
}
BENCHMARK(BM_BuildDrawPatterns)->Unit(benchmark::kMillisecond);

// The newest draw appended to the patterns of all the others.
void BM_AppendSavedDraw(benchmark::State &state)
{
    const std::vector<vx::TGewZahlen> draws = benchHistory();
    const vx::DrawPatterns before(std::vector<vx::TGewZahlen>(draws.begin(), draws.end() - 1));
    for (auto _ : state) {
        state.PauseTiming();
        vx::DrawPatterns patterns = before;
        state.ResumeTiming();
        patterns.append(draws);
        benchmark::DoNotOptimize(patterns.runLength(patterns.drawCount() - 1, 70));
    }
}
BENCHMARK(BM_AppendSavedDraw)->Unit(benchmark::kMicrosecond);

// A draw in the middle corrected to the numbers of the one before, and back.
void BM_CorrectDraw(benchmark::State &state)
{
    std::vector<vx::TGewZahlen> draws = benchHistory();
    const std::size_t middle = draws.size() / 2;
    const vx::TGewZahlen original = draws[middle];
    vx::DrawPatterns patterns(draws);
    bool corrected = false;
    for (auto _ : state) {
        corrected = !corrected;
        draws[middle].GZ = corrected ? draws[middle - 1].GZ : original.GZ;
        benchmark::DoNotOptimize(patterns.correct(draws, int(middle)));
    }
}
BENCHMARK(BM_CorrectDraw)->Unit(benchmark::kMicrosecond);

void BM_Sondieren(benchmark::State &state)
{
    const vx::DrawPatterns patterns(benchHistory());
    for (auto _ : state)
        benchmark::DoNotOptimize(patterns.Sondieren(int(state.range(0))));
    state.counters["found"] = double(patterns.Sondieren(int(state.range(0))).size());
    state.SetItemsProcessed(state.iterations() * patterns.drawCount());
}
BENCHMARK(BM_Sondieren)->Arg(3)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
