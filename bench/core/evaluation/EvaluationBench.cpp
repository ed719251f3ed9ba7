#include "evaluation/Balance.h"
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

// The balance of 50 six-field tickets playing Plus 5, each with its numbers
// moved on by its position, over every draw; with the expectation and the
// table of hits seen.
void BM_Balance50TicketsAllDraws(benchmark::State &state)
{
    const std::vector<TGewZahlen> draws = bench::syntheticDraws();
    std::vector<TSchein> tickets(50, bench::sixFieldTicket());
    for (std::size_t t = 0; t < tickets.size(); ++t)
        for (std::uint8_t &n : tickets[t].Z)
            if (n != 0)
                n = std::uint8_t((n - 1 + t) % 70 + 1);
    qint64 winnings = 0;
    for (auto _ : state) {
        const BalanceResult result = computeBalance(draws, 0, kDraws - 1, tickets);
        winnings = result.winningsCents;
        benchmark::DoNotOptimize(result);
    }
    state.counters["winnings_euro"] = double(winnings / 100);
}
BENCHMARK(BM_Balance50TicketsAllDraws)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
