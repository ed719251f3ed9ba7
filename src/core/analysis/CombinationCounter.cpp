#include "analysis/CombinationCounter.h"

#include "analysis/CombinationIndex.h"
#include "draws/KenoRules.h"

#include <QtGlobal>

#include <array>
#include <atomic>
#include <bit>

namespace vx {

namespace {

constexpr int kNumbers = kHighestNumber;
constexpr int kMaxPrefix = 3; // k - 2 for k = 5

// The numbers 1..70 of a draw as two words: bit n of the pair is number n.
struct DrawMask
{
    std::uint64_t low;
    std::uint64_t high;

    bool contains(int n) const { return n < 64 ? (low >> n & 1) : (high >> (n - 64) & 1); }
};

DrawMask toMask(const NumberSet &set)
{
    return {set.word(0) & ~std::uint64_t(1), set.word(1) & ((std::uint64_t(1) << (kNumbers - 63)) - 1)};
}

// Position of the pair a < b in the enumeration of all pairs of 1..70, minus
// b: pairIndex(a, b) = pairRowBase[a] + b.
struct PairTable
{
    std::array<qint64, kNumbers + 1> rowBase{};
    PairTable()
    {
        qint64 first = 0; // index of the pair (a, a + 1)
        for (int a = 1; a <= kNumbers; ++a) {
            rowBase[std::size_t(a)] = first - (a + 1);
            first += kNumbers - a;
        }
    }
};

const PairTable &pairTable()
{
    static const PairTable t;
    return t;
}

class PrefixCounter
{
public:
    PrefixCounter(std::uint32_t *counts, const std::atomic<bool> &stop, std::atomic<qint64> &done)
        : m_counts(counts)
        , m_stop(stop)
        , m_done(done)
    {
    }

    // Counts the pairs above `last` of every listed draw into the block of
    // combinations whose prefix ends with `last` and that starts at `blockStart`.
    void countPairs(int last, const DrawMask *list, std::size_t n, qint64 blockStart)
    {
        const PairTable &pairs = pairTable();
        if (last + 2 <= kNumbers) {
            // Index of the pair (a, b) in the block: shift + rowBase[a] + b.
            const qint64 shift = blockStart - (pairs.rowBase[std::size_t(last + 1)] + last + 2);
            for (std::size_t d = 0; d < n; ++d) {
                std::array<int, 20> above;
                int m = 0;
                std::uint64_t low = last >= 63 ? 0 : list[d].low & (~std::uint64_t(0) << (last + 1));
                std::uint64_t high = last < 63 ? list[d].high : list[d].high & (~std::uint64_t(0) << (last + 1 - 64));
                while (low && m < 20) {
                    above[std::size_t(m++)] = std::countr_zero(low);
                    low &= low - 1;
                }
                while (high && m < 20) {
                    above[std::size_t(m++)] = 64 + std::countr_zero(high);
                    high &= high - 1;
                }
                for (int i = 0; i + 1 < m; ++i) {
                    const qint64 row = shift + pairs.rowBase[std::size_t(above[std::size_t(i)])];
                    for (int j = i + 1; j < m; ++j)
                        ++m_counts[row + above[std::size_t(j)]];
                }
            }
        }
        m_done.fetch_add(binomial(kNumbers - last, 2), std::memory_order_relaxed);
    }

    // `x` is the newest number of the prefix and `remaining` the prefix
    // numbers still to choose after it; `list` holds the draws that contain
    // the prefix before x, and the combinations below x start at `base`.
    void prefixStep(int remaining, int x, const DrawMask *list, std::size_t n, qint64 base)
    {
        std::vector<DrawMask> &narrowed = m_levels[std::size_t(remaining)];
        narrowed.clear();
        for (std::size_t d = 0; d < n; ++d)
            if (list[d].contains(x))
                narrowed.push_back(list[d]);
        if (narrowed.empty()) {
            m_done.fetch_add(binomial(kNumbers - x, remaining + 2), std::memory_order_relaxed);
            return;
        }
        if (remaining == 0) {
            countPairs(x, narrowed.data(), narrowed.size(), base);
            return;
        }
        for (int y = x + 1; y <= kNumbers - remaining - 1; ++y) {
            if (m_stop.load(std::memory_order_relaxed))
                return;
            prefixStep(remaining - 1, y, narrowed.data(), narrowed.size(), base);
            base += binomial(kNumbers - y, remaining + 1);
        }
    }

private:
    std::uint32_t *m_counts;
    const std::atomic<bool> &m_stop;
    std::atomic<qint64> &m_done;
    std::array<std::vector<DrawMask>, kMaxPrefix> m_levels;
};

} // namespace

bool countCombinations(std::span<const NumberSet> draws, int k, std::vector<std::uint32_t> &counts,
                       const CountingOptions &options)
{
    if (k < 2 || k > 2 + kMaxPrefix) {
        counts.clear();
        return false;
    }
    const qint64 total = binomial(kNumbers, k);
    counts.assign(std::size_t(total), 0);
    std::vector<DrawMask> masks;
    masks.reserve(draws.size());
    for (const NumberSet &set : draws)
        masks.push_back(toMask(set));

    // Work units: the first number of the combinations (one unit for pairs).
    const int lastUnit = k == 2 ? 1 : kNumbers - k + 1;
    std::vector<qint64> unitStart(std::size_t(lastUnit) + 1, 0);
    for (int x = 2; x <= lastUnit; ++x)
        unitStart[std::size_t(x)] = unitStart[std::size_t(x - 1)] + binomial(kNumbers - (x - 1), k - 1);

    std::atomic<bool> stop{false};
    std::atomic<qint64> done{0};
    std::atomic<int> nextUnit{1};
    auto work = [&] {
        PrefixCounter counter(counts.data(), stop, done);
        while (!stop.load(std::memory_order_relaxed)) {
            const int unit = nextUnit.fetch_add(1);
            if (unit > lastUnit)
                break;
            if (k == 2)
                counter.countPairs(0, masks.data(), masks.size(), 0);
            else
                counter.prefixStep(k - 3, unit, masks.data(), masks.size(), unitStart[std::size_t(unit)]);
        }
    };
    return runOnWorkers(
        options.threads, work, stop, [&] { return done.load(); }, total, options.progress, options.interval);
}

} // namespace vx
