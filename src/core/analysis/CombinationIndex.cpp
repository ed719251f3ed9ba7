#include "analysis/CombinationIndex.h"

#include <array>
#include <limits>

namespace vx {

namespace {

constexpr int kMaxN = 70;

struct BinomialTable
{
    std::array<std::array<qint64, kMaxN + 1>, kMaxN + 1> c{};
    BinomialTable()
    {
        for (int n = 0; n <= kMaxN; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= n; ++k) {
                // The middle of the table passes 64 bits (C(70, 35) is about
                // 1.1e20); those entries hold the largest value instead.
                if (__builtin_add_overflow(c[n - 1][k - 1], k < n ? c[n - 1][k] : 0, &c[n][k]))
                    c[n][k] = std::numeric_limits<qint64>::max();
            }
        }
    }
};

const BinomialTable &table()
{
    static const BinomialTable t;
    return t;
}

} // namespace

qint64 binomial(int n, int k)
{
    if (n < 0 || n > kMaxN || k < 0 || k > n)
        return 0;
    return table().c[n][k];
}

qint64 lexRank(std::span<const int> numbers, int n)
{
    const int k = int(numbers.size());
    qint64 rank = 0;
    int previous = 0;
    for (int j = 0; j < k; ++j) {
        // Every combination that agrees up to j and has a smaller number at j
        // comes first: those starting with v leave k - j - 1 numbers above v.
        for (int v = previous + 1; v < numbers[j]; ++v)
            rank += binomial(n - v, k - j - 1);
        previous = numbers[j];
    }
    return rank;
}

void lexUnrank(qint64 rank, std::span<int> out, int n)
{
    const int k = int(out.size());
    int v = 1;
    for (int j = 0; j < k; ++j) {
        for (;; ++v) {
            const qint64 block = binomial(n - v, k - j - 1);
            if (rank < block)
                break;
            rank -= block;
        }
        out[j] = v++;
    }
}

} // namespace vx
