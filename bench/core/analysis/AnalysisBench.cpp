#include "analysis/CombinationCounter.h"
#include "analysis/CombinationRanking.h"
#include "analysis/CombinationSearch.h"
#include "analysis/LookBack.h"
#include "analysis/NumberStatistics.h"

#include "PlainAnalysis.h"
#include "support/SyntheticHistory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace vx;

namespace {

constexpr int kHistorySize = bench::kBenchDraws;

const std::vector<TGewZahlen> &syntheticHistory()
{
    static const std::vector<TGewZahlen> draws = bench::syntheticDraws();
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

// The synthetic history of 8,400 draws or ten times as many (230 years).
const std::vector<TGewZahlen> &syntheticHistoryOf(int draws)
{
    static const std::vector<TGewZahlen> tenfold = bench::syntheticDraws(10 * kHistorySize);
    return draws == kHistorySize ? syntheticHistory() : tenfold;
}

// Arguments: k, threads (0: one per core), draws.
void BM_Ranking(benchmark::State &state)
{
    const std::vector<TGewZahlen> &draws = syntheticHistoryOf(int(state.range(2)));
    RankingRequest request;
    request.size = int(state.range(0));
    request.threads = int(state.range(1));
    request.start = 0;
    request.end = int(draws.size()) - 1;
    for (auto _ : state) {
        const RankingResult result = runRanking(draws, request);
        benchmark::DoNotOptimize(result.tops.data());
    }
}
BENCHMARK(BM_Ranking)
    ->ArgsProduct({{2, 3, 4, 5}, {0, 1}, {kHistorySize}})
    ->Args({4, 0, 10 * kHistorySize})
    ->Args({5, 0, 10 * kHistorySize})
    ->ArgNames({"k", "threads", "draws"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The Tops and Flops of all 12,103,014 counts of five numbers at once, for
// the share of selecting in a ranking (which selects while it counts).
void BM_SelectTopsAndFlopsOfFives(benchmark::State &state)
{
    std::vector<NumberSet> sets;
    for (const TGewZahlen &d : syntheticHistory())
        sets.push_back(d.numberSet());
    std::vector<std::uint32_t> counts;
    countCombinations(sets, 5, counts);
    for (auto _ : state) {
        const RankingLists lists = selectTopsAndFlops(counts, kRankingListLength);
        benchmark::DoNotOptimize(lists.tops.data());
    }
}
BENCHMARK(BM_SelectTopsAndFlopsOfFives)->Unit(benchmark::kMillisecond);

// How long an abort takes to end a run of five-number combinations: the
// callback asks to stop once a third is done.
void BM_RankingAbort(benchmark::State &state)
{
    const std::vector<TGewZahlen> &draws = syntheticHistory();
    RankingRequest request;
    request.size = 5;
    request.start = 0;
    request.end = kHistorySize - 1;
    double worstMs = 0.0;
    for (auto _ : state) {
        std::chrono::steady_clock::time_point asked;
        request.progress = [&](qint64 done, qint64 total) {
            if (done * 3 < total)
                return true;
            asked = std::chrono::steady_clock::now();
            return false;
        };
        const RankingResult result = runRanking(draws, request);
        const std::chrono::duration<double, std::milli> latency = std::chrono::steady_clock::now() - asked;
        worstMs = std::max(worstMs, latency.count());
        if (result.outcome != RankingOutcome::Aborted)
            state.SkipWithError("not aborted");
    }
    state.counters["abort_ms"] = worstMs;
}
BENCHMARK(BM_RankingAbort)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Testing every combination against every draw, for the speed-up against
// BM_Ranking: arguments k and the number of draws.
void BM_PlainRanking(benchmark::State &state)
{
    const std::vector<TGewZahlen> &draws = syntheticHistory();
    const int size = int(state.range(0));
    const int end = int(state.range(1)) - 1;
    for (auto _ : state) {
        const plain::Lists lists
            = plain::insertOneByOne(plain::countByTesting(draws, 0, end, size), kRankingListLength);
        benchmark::DoNotOptimize(lists.tops.data());
    }
}
BENCHMARK(BM_PlainRanking)->Args({3, 8400})->Args({4, 8400})->Unit(benchmark::kMillisecond)->Iterations(1);

// The look back over 8,400 draws, the frequencies of the 100 draws before
// each, 100 seeds: arguments the method 0..3 and the threads (0: one per
// core).
void BM_LookBack(benchmark::State &state)
{
    static const std::vector<TGewZahlen> draws = bench::syntheticDraws(kHistorySize + 100);
    LookBackRequest request;
    request.type = 10;
    request.method = int(state.range(0));
    request.lookBack = 100;
    request.start = 100;
    request.end = kHistorySize + 99;
    request.seeds = 100;
    request.threads = int(state.range(1));
    for (auto _ : state) {
        const LookBackResult result = runLookBack(draws, request);
        if (result.outcome != LookBackOutcome::Finished)
            state.SkipWithError("not finished");
        benchmark::DoNotOptimize(result.runs.data());
    }
}
BENCHMARK(BM_LookBack)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"method", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
