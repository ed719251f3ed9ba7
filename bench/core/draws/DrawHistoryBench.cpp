// Loading the draw history at start: KenoZahlenLesen, MengenBilden and
// ZahlenSortieren on a synthetic history of 8,400 draws (about 23 years of
// daily draws). Target: under 20 ms.

#include "draws/DrawHistory.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDraws = 8400;
constexpr double kFirstDay = 36526.0; // 01.01.2000

// A small fixed generator, so every run and every platform sees the same file.
class SplitMix64
{
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t m_state;
};

std::vector<vx::TGewZahlen> syntheticDraws()
{
    SplitMix64 random(20220103);
    std::vector<vx::TGewZahlen> draws(kDraws);
    std::array<std::uint8_t, 70> pool{};
    for (int i = 0; i < kDraws; ++i) {
        vx::TGewZahlen &d = draws[std::size_t(i)];
        std::iota(pool.begin(), pool.end(), std::uint8_t(1));
        for (int k = 0; k < 20; ++k) { // the first 20 steps of a Fisher-Yates shuffle
            std::swap(pool[std::size_t(k)], pool[std::size_t(k + random.below(70 - k))]);
            d.GZ[std::size_t(k)] = pool[std::size_t(k)];
        }
        QString plus5;
        for (int k = 0; k < 5; ++k)
            plus5 += QChar(u'0' + random.below(10));
        d.setPlus5Text(plus5);
        d.datum = kFirstDay + i;
    }
    return draws;
}

void BM_LoadDrawHistory(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"KenoZahlen.tpp"_s);
    QString error;
    if (!dir.isValid() || !vx::writeDrawHistory(path, syntheticDraws(), &error)) {
        state.SkipWithError("cannot write the synthetic history");
        return;
    }
    for (auto _ : state) {
        vx::DrawHistory history;
        if (!vx::loadDrawHistory(path, history, &error) || history.size() != kDraws) {
            state.SkipWithError("loading failed");
            break;
        }
        benchmark::DoNotOptimize(history.sorted.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}

} // namespace

BENCHMARK(BM_LoadDrawHistory)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
