#include "evaluation/TicketEvaluation.h"

#include <benchmark/benchmark.h>

#include <QLocale>

#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

constexpr int kDraws = 8400;

// A history of 8,400 draws on consecutive days with random numbers and
// Plus 5 numbers from a fixed seed.
std::vector<TGewZahlen> syntheticHistory()
{
    std::mt19937 random(20250716);
    std::vector<TGewZahlen> draws(kDraws);
    std::array<int, 70> pool{};
    for (int i = 0; i < 70; ++i)
        pool[std::size_t(i)] = i + 1;
    for (int d = 0; d < kDraws; ++d) {
        std::shuffle(pool.begin(), pool.end(), random);
        for (int i = 0; i < 20; ++i)
            draws[std::size_t(d)].GZ[std::size_t(i)] = std::uint8_t(pool[std::size_t(i)]);
        draws[std::size_t(d)].datum = 36526.0 + d;
        draws[std::size_t(d)].setPlus5Text(QString::number(10000 + int(random() % 90000)));
    }
    return draws;
}

// Six fields of types 10, 9, 8, 7, 6, 5 at every stake, playing Plus 5.
TSchein sixFieldTicket()
{
    TSchein ticket;
    const int types[6] = {10, 9, 8, 7, 6, 5};
    for (int j = 0; j < 6; ++j) {
        ticket.kenotyp[std::size_t(j)] = std::uint8_t(types[j]);
        ticket.einsatz[std::size_t(j)] = std::uint8_t(j % 4 + 1);
        for (int i = 0; i < types[j]; ++i)
            ticket.Z[std::size_t(j * 10 + i)] = std::uint8_t(1 + (j * 11 + i * 7) % 70);
    }
    ticket.plus = {5, '1', '2', '3', '4', '5'};
    ticket.mit = 1;
    return ticket;
}

void BM_EvaluateSixFieldsAllDraws(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::vector<TGewZahlen> draws = syntheticHistory();
    const std::vector<EvaluationTicket> tickets = {{sixFieldTicket(), u"Bench"_s}};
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
