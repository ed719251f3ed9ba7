#include "support/SyntheticHistory.h"

#include <QString>

#include <array>
#include <numeric>

namespace vx::bench {

namespace {

// A small fixed generator, the same on every platform.
class SplitMix64
{
public:
    explicit SplitMix64(std::uint64_t seed)
        : m_state(seed)
    {
    }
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

} // namespace

std::vector<TGewZahlen> syntheticDraws(int count, std::uint64_t seed)
{
    SplitMix64 random(seed);
    std::vector<TGewZahlen> draws(static_cast<std::size_t>(count));
    std::array<std::uint8_t, 70> pool{};
    for (int i = 0; i < count; ++i) {
        TGewZahlen &d = draws[std::size_t(i)];
        std::iota(pool.begin(), pool.end(), std::uint8_t(1));
        for (int k = 0; k < 20; ++k) { // the first 20 steps of a Fisher-Yates shuffle
            std::swap(pool[std::size_t(k)], pool[std::size_t(k + random.below(70 - k))]);
            d.GZ[std::size_t(k)] = pool[std::size_t(k)];
        }
        QString plus5;
        for (int k = 0; k < 5; ++k)
            plus5 += QChar(u'0' + random.below(10));
        d.setPlus5Text(plus5);
        d.datum = 36526.0 + i; // 01.01.2000
    }
    return draws;
}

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

} // namespace vx::bench
