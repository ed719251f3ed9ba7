#include "evaluation/TicketEvaluation.h"
#include "support/SyntheticHistory.h"

#include <benchmark/benchmark.h>

#include <QLocale>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

constexpr int kDraws = bench::kBenchDraws;

void BM_EvaluateSixFieldsAllDraws(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::vector<TGewZahlen> draws = bench::syntheticDraws();
    const std::vector<EvaluationTicket> tickets = {{bench::sixFieldTicket(), u"Bench"_s}};
    EvaluationChoice choice;
    choice.start = 0;
    choice.end = kDraws - 1;
    choice.bis = true;
    choice.activeTicket = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        EvaluationResult result = evaluateTickets(draws, tickets, choice);
        rows = result.tickets.front().rows.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_EvaluateSixFieldsAllDraws)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
