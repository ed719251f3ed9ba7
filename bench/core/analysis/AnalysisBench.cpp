#include "analysis/CombinationRanking.h"
#include "analysis/CombinationSearch.h"
#include "analysis/NumberStatistics.h"

#include "PlainAnalysis.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

using namespace vx;

namespace {

constexpr int kHistorySize = 8400;

// About 23 years of daily draws, random but the same on every run.
const std::vector<TGewZahlen> &syntheticHistory()
{
    static const std::vector<TGewZahlen> draws = [] {
        std::mt19937 random(8400);
        std::vector<int> pool(70);
        std::iota(pool.begin(), pool.end(), 1);
        std::vector<TGewZahlen> result(kHistorySize);
        for (int i = 0; i < kHistorySize; ++i) {
            std::shuffle(pool.begin(), pool.end(), random);
            for (int j = 0; j < 20; ++j)
                result[std::size_t(i)].GZ[std::size_t(j)] = std::uint8_t(pool[std::size_t(j)]);
            result[std::size_t(i)].datum = 38000.0 + i;
        }
        return result;
    }();
    return draws;
}

void BM_Statistics(benchmark::State &state)
{
    const std::vector<TGewZahlen> &draws = syntheticHistory();
    for (auto _ : state) {
        const NumberStatistics s = computeNumberStatistics(draws, 0, kHistorySize - 1);
        const ScatterScale scale = computeScatterScale(s.drawCount());
        for (StatisticsView view : {StatisticsView::ByNumber, StatisticsView::ByFrequency, StatisticsView::MostAbsent})
            benchmark::DoNotOptimize(layoutStatisticsView(view, s, scale));
    }
}
BENCHMARK(BM_Statistics)->Unit(benchmark::kMillisecond);

void BM_Search20Numbers(benchmark::State &state)
{
    const std::vector<TGewZahlen> &draws = syntheticHistory();
    SearchRequest request;
    for (int n = 1; n <= 20; ++n)
        request.selection.insert(n * 3);
    request.mode = SearchMode::Combinations;
    request.size = int(state.range(0));
    request.start = 0;
    request.end = kHistorySize - 1;
    qint64 rows = 0;
    for (auto _ : state) {
        const SearchResult result = runSearch(draws, request);
        rows = result.rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_Search20Numbers)->Arg(10)->Arg(5)->Unit(benchmark::kMillisecond);

// Arguments: k, threads (0: one per core).
void BM_Ranking(benchmark::State &state)
{
    const std::vector<TGewZahlen> &draws = syntheticHistory();
    RankingRequest request;
    request.size = int(state.range(0));
    request.threads = int(state.range(1));
    request.start = 0;
    request.end = kHistorySize - 1;
    for (auto _ : state) {
        const RankingResult result = runRanking(draws, request);
        benchmark::DoNotOptimize(result.tops.data());
    }
}
BENCHMARK(BM_Ranking)
    ->ArgsProduct({{2, 3, 4, 5}, {0, 1}})
    ->ArgNames({"k", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The speed-up over testing every combination against every draw:
// arguments k and the number of draws.
void BM_RankingSmall(benchmark::State &state)
{
    const std::vector<TGewZahlen> &draws = syntheticHistory();
    RankingRequest request;
    request.size = int(state.range(0));
    request.start = 0;
    request.end = int(state.range(1)) - 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(runRanking(draws, request).tops.data());
}
BENCHMARK(BM_RankingSmall)->Args({3, 1000})->Args({4, 100})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainRanking(benchmark::State &state)
{
    const std::vector<TGewZahlen> &draws = syntheticHistory();
    const int size = int(state.range(0));
    const int end = int(state.range(1)) - 1;
    for (auto _ : state) {
        const plain::Lists lists = plain::insertOneByOne(plain::countByTesting(draws, 0, end, size),
                                                         kRankingListLength);
        benchmark::DoNotOptimize(lists.tops.data());
    }
}
BENCHMARK(BM_PlainRanking)->Args({3, 1000})->Args({4, 100})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
