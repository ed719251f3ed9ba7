// Loading the draw history at start: KenoZahlenLesen on a synthetic history
// of 8,400 draws (about 23 years of daily draws). Target: under 20 ms.
// Saving a long history of 50,000 draws (2 MB) through a temporary file that
// replaces the old one: the save the kill-during-save test interrupts.

#include "draws/DrawHistory.h"
#include "support/SyntheticHistory.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDraws = vx::bench::kBenchDraws;

void BM_LoadDrawHistory(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"KenoZahlen.tpp"_s);
    QString error;
    if (!dir.isValid() || !vx::writeDrawHistory(path, vx::bench::syntheticDraws(), &error)) {
        state.SkipWithError("cannot write the synthetic history");
        return;
    }
    for (auto _ : state) {
        vx::DrawHistory history;
        if (!vx::loadDrawHistory(path, history, &error) || history.size() != kDraws) {
            state.SkipWithError("loading failed");
            break;
        }
        benchmark::DoNotOptimize(history.draws.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}

constexpr int kLongHistory = 50000;

void BM_WriteDrawHistory(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"KenoZahlen.tpp"_s);
    const std::vector<vx::TGewZahlen> draws = vx::bench::syntheticDraws(kLongHistory);
    QString error;
    for (auto _ : state) {
        if (!dir.isValid() || !vx::writeDrawHistory(path, draws, &error)) {
            state.SkipWithError("cannot write the history");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kLongHistory);
    state.SetBytesProcessed(state.iterations() * kLongHistory * vx::TGewZahlen::Size);
}

} // namespace

BENCHMARK(BM_LoadDrawHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDrawHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
