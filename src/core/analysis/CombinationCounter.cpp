#include "analysis/CombinationCounter.h"

#include "analysis/CombinationIndex.h"
#include "common/WorkerThreads.h"
#include "draws/KenoRules.h"

#include <QtGlobal>

#include <array>
#include <atomic>
#include <bit>
#include <mutex>
#include <thread>

// The pair counts are bit counts. A build for any x86-64 processor does not
// assume the processor's own instruction for them; this picks it when the
// processor has it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VX_WITH_POPCNT [[gnu::target_clones("popcnt", "default")]]
#else
#define VX_WITH_POPCNT
#endif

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

// Calls fn(n) for every number n > last of the draw, ascending.
template <class Fn>
inline void forEachAbove(const DrawMask &draw, int last, Fn fn)
{
    std::uint64_t low = last >= 63 ? 0 : draw.low & (~std::uint64_t(0) << (last + 1));
    std::uint64_t high = last < 63 ? draw.high : draw.high & (~std::uint64_t(0) << (last + 1 - 64));
    for (; low; low &= low - 1)
        fn(std::countr_zero(low));
    for (; high; high &= high - 1)
        fn(64 + std::countr_zero(high));
}

// Adds up, for the columns 0..n-1 and the pairs d < e in lexicographic
// order, the bits that columns d and e share in `Rows` rows of n words each
// (word w of column c at w * n + c); the first rows set out.
template <int Rows>
inline void addSharedBits(const std::uint64_t *rows, int n, std::uint32_t *out, bool first)
{
    for (int d = 0; d + 1 < n; ++d) {
        std::array<std::uint64_t, Rows> column;
        for (int r = 0; r < Rows; ++r)
            column[std::size_t(r)] = rows[std::ptrdiff_t(r) * n + d];
        for (int e = d + 1; e < n; ++e) {
            std::uint32_t shared = first ? 0 : *out;
            for (int r = 0; r < Rows; ++r)
                shared += std::uint32_t(std::popcount(column[std::size_t(r)] & rows[std::ptrdiff_t(r) * n + e]));
            *out++ = shared;
        }
    }
}

// The number of bits that columns d < e share, for the columns 0..n-1 of
// `words` words each, stored row by row (word w of column c at w * n + c).
VX_WITH_POPCNT void countSharedBits(const std::uint64_t *rows, int n, int words, std::uint32_t *out)
{
    for (int w = 0; w < words; w += 4) {
        const std::uint64_t *from = rows + std::ptrdiff_t(w) * n;
        switch (std::min(words - w, 4)) {
        case 1: addSharedBits<1>(from, n, out, w == 0); break;
        case 2: addSharedBits<2>(from, n, out, w == 0); break;
        case 3: addSharedBits<3>(from, n, out, w == 0); break;
        default: addSharedBits<4>(from, n, out, w == 0); break;
        }
    }
}

// One worker's counting. The sink takes the counts in enumeration order:
// take(first, counts) for a run of counts, zeros(first, n) for a run of
// combinations no draw holds.
template <class Sink>
class PartCounter
{
public:
    PartCounter(int k, Sink &sink, const std::atomic<bool> &stop, std::atomic<qint64> &done)
        : m_k(k)
        , m_sink(sink)
        , m_stop(stop)
        , m_done(done)
    {
    }

    // The combinations starting with `first` (all pairs for k = 2, with
    // first = 0), which start at `start` in the enumeration.
    void countPart(int first, std::span<const DrawMask> draws, qint64 start)
    {
        if (m_k == 2) {
            countBelow(0, 0, draws.data(), draws.size(), start);
            return;
        }
        // Kept branch-free: every draw is written, those holding `first` kept.
        m_partDraws.resize(draws.size());
        std::size_t n = 0;
        for (const DrawMask &d : draws) {
            m_partDraws[n] = d;
            n += d.contains(first) ? 1 : 0;
        }
        countBelow(m_k - 3, first, m_partDraws.data(), n, start);
    }

private:
    // The combinations whose prefix so far ends with `last`, `remaining`
    // prefix numbers still to choose; `list` holds the draws with that
    // prefix, and the combinations start at `base`.
    void countBelow(int remaining, int last, const DrawMask *list, std::size_t n, qint64 base)
    {
        if (n == 0) {
            emitZeros(base, binomial(kNumbers - last, remaining + 2));
            return;
        }
        if (remaining == 0) {
            countPairs(last, list, n, base);
            return;
        }
        if (remaining == 1) {
            countPairsOfEach(last, list, n, base);
            return;
        }
        // A next number must leave room for the rest of the prefix and a pair.
        const int highest = kNumbers - remaining - 1;
        std::array<std::vector<DrawMask>, kNumbers + 1> &buckets = m_buckets[std::size_t(remaining - 2)];
        for (int y = last + 1; y <= highest; ++y)
            buckets[std::size_t(y)].clear();
        for (std::size_t d = 0; d < n; ++d)
            forEachAbove(list[d], last, [&](int y) {
                if (y <= highest)
                    buckets[std::size_t(y)].push_back(list[d]);
            });
        for (int y = last + 1; y <= highest; ++y) {
            if (m_stop.load(std::memory_order_relaxed))
                return;
            const std::vector<DrawMask> &bucket = buckets[std::size_t(y)];
            countBelow(remaining - 1, y, bucket.data(), bucket.size(), base);
            base += binomial(kNumbers - y, remaining + 1);
        }
    }

    // The pairs above `last` of the n draws in `list`, which hold the whole
    // prefix: bit t of column d says whether draw t holds the number d.
    void countPairs(int last, const DrawMask *list, std::size_t n, qint64 base)
    {
        const int columns = kNumbers - last;
        const auto words = std::ptrdiff_t((n + 63) / 64);
        m_columns.assign(std::size_t(columns * words), 0);
        std::uint64_t *const bits = m_columns.data();
        for (std::size_t t = 0; t < n; ++t) {
            // Word t / 64 of the column of number d is at row + d.
            const std::ptrdiff_t row = std::ptrdiff_t(t / 64) * columns - (last + 1);
            const std::uint64_t bit = std::uint64_t(1) << (t % 64);
            forEachAbove(list[t], last, [=](int d) { bits[row + d] |= bit; });
        }
        emitPairs(bits, columns, int(words), base);
    }

    // The pairs above each prefix that ends with `last` and one more number
    // y: the columns of every y are written in one pass over the draws of
    // `list`, each draw holding y being the next bit of y's columns.
    void countPairsOfEach(int last, const DrawMask *list, std::size_t n, qint64 base)
    {
        const int highest = kNumbers - 2; // leaves room for a pair
        std::array<int, kNumbers + 1> holding{};
        for (std::size_t t = 0; t < n; ++t)
            forEachAbove(list[t], last, [&](int y) { ++holding[std::size_t(y)]; });
        std::array<std::ptrdiff_t, kNumbers + 1> words{};
        std::array<std::ptrdiff_t, kNumbers + 1> start{};
        std::ptrdiff_t total = 0;
        for (int y = last + 1; y <= highest; ++y) {
            words[std::size_t(y)] = (holding[std::size_t(y)] + 63) / 64;
            start[std::size_t(y)] = total;
            total += (kNumbers - y) * words[std::size_t(y)];
        }
        m_columns.assign(std::size_t(total), 0);
        std::uint64_t *const bits = m_columns.data();
        std::array<int, kNumbers + 1> next{}; // the next bit of each y's columns
        for (std::size_t t = 0; t < n; ++t) {
            std::array<int, kNumbers> above;
            int m = 0;
            forEachAbove(list[t], last, [&](int d) { above[std::size_t(m++)] = d; });
            for (int i = 0; i < m && above[std::size_t(i)] <= highest; ++i) {
                const int y = above[std::size_t(i)];
                const int bitIndex = next[std::size_t(y)]++;
                // Word bitIndex / 64 of the column of number d in y's block is at row + d.
                const std::ptrdiff_t row = start[std::size_t(y)] + (bitIndex / 64) * (kNumbers - y) - (y + 1);
                const std::uint64_t bit = std::uint64_t(1) << (bitIndex % 64);
                for (int j = i + 1; j < m; ++j)
                    bits[row + above[std::size_t(j)]] |= bit;
            }
        }
        for (int y = last + 1; y <= highest; ++y) {
            if (m_stop.load(std::memory_order_relaxed))
                return;
            if (holding[std::size_t(y)] == 0)
                emitZeros(base, binomial(kNumbers - y, 2));
            else
                emitPairs(bits + start[std::size_t(y)], kNumbers - y, int(words[std::size_t(y)]), base);
            base += binomial(kNumbers - y, 2);
        }
    }

    void emitPairs(const std::uint64_t *columns, int count, int words, qint64 base)
    {
        m_block.resize(std::size_t(binomial(count, 2)));
        countSharedBits(columns, count, words, m_block.data());
        m_sink.take(base, m_block);
        m_done.fetch_add(qint64(m_block.size()), std::memory_order_relaxed);
    }

    void emitZeros(qint64 base, qint64 size)
    {
        m_sink.zeros(base, size);
        m_done.fetch_add(size, std::memory_order_relaxed);
    }

    const int m_k;
    Sink &m_sink;
    const std::atomic<bool> &m_stop;
    std::atomic<qint64> &m_done;
    std::vector<DrawMask> m_partDraws;
    // The draws holding a prefix and each next number, for the prefixes
    // that still lack two numbers (k = 5).
    std::array<std::array<std::vector<DrawMask>, kNumbers + 1>, kMaxPrefix - 2> m_buckets;
    std::vector<std::uint64_t> m_columns;
    std::vector<std::uint32_t> m_block;
};

int threadCount(int requested)
{
    if (requested > 0)
        return requested;
    return qBound(1, int(std::thread::hardware_concurrency()), 8);
}

// Part p holds the combinations starting with p + 1 (one part for pairs).
int partCount(int k)
{
    return k == 2 ? 1 : kNumbers - k + 1;
}

// Counts the parts on worker threads, each worker with a sink of its own
// from makeSink(); the sink hears beginPart(part) and endPart(part) around
// the counts of each part it is given, parts numbered from 0 in enumeration
// order.
template <class MakeSink>
bool countInParts(std::span<const NumberSet> draws, int k, const CountingOptions &options, MakeSink makeSink)
{
    const qint64 total = binomial(kNumbers, k);
    std::vector<DrawMask> masks;
    masks.reserve(draws.size());
    for (const NumberSet &set : draws)
        masks.push_back(toMask(set));

    const int parts = partCount(k);
    std::vector<qint64> partStart(std::size_t(parts), 0);
    for (int p = 1; p < parts; ++p)
        partStart[std::size_t(p)] = partStart[std::size_t(p - 1)] + binomial(kNumbers - p, k - 1);

    std::atomic<bool> stop{false};
    std::atomic<qint64> done{0};
    std::atomic<int> nextPart{0};
    auto work = [&] {
        auto sink = makeSink();
        PartCounter counter(k, sink, stop, done);
        while (!stop.load(std::memory_order_relaxed)) {
            const int part = nextPart.fetch_add(1);
            if (part >= parts)
                break;
            sink.beginPart(part);
            counter.countPart(k == 2 ? 0 : part + 1, masks, partStart[std::size_t(part)]);
            if (!stop.load(std::memory_order_relaxed))
                sink.endPart(part);
        }
    };
    return runOnWorkers(
        std::min(threadCount(options.threads), parts), work, stop, [&] { return done.load(); }, total,
        options.progress, options.interval);
}

bool isCountedSize(int k)
{
    return k >= 2 && k <= 2 + kMaxPrefix;
}

// Writes the counts into the whole table.
struct TableSink
{
    std::uint32_t *table;

    void beginPart(int) {}
    void take(qint64 first, std::span<const std::uint32_t> counts)
    {
        std::copy(counts.begin(), counts.end(), table + first);
    }
    void zeros(qint64, qint64) {} // the table starts at zero
    void endPart(int) {}
};

// The selector of the whole, fed with the parts' candidates in part order
// as the parts come in, in whatever order they are finished.
class PartMerger
{
public:
    PartMerger(int parts, int listLength)
        : m_waiting(std::size_t(parts))
        , m_whole(listLength)
    {
    }

    void add(int part, std::vector<RankedIndex> candidates)
    {
        std::lock_guard lock(m_mutex);
        m_waiting[std::size_t(part)] = std::move(candidates);
        for (; m_next < m_waiting.size() && m_waiting[m_next]; ++m_next) {
            m_whole.offer(*m_waiting[m_next]);
            m_waiting[m_next].reset();
        }
    }

    // The bounds of the parts added so far, which hold for every part not
    // added yet.
    RankingSelector::Bounds bounds()
    {
        std::lock_guard lock(m_mutex);
        return m_whole.bounds();
    }

    RankingLists takeLists() { return m_whole.takeLists(); }

private:
    std::mutex m_mutex;
    std::vector<std::optional<std::vector<RankedIndex>>> m_waiting;
    std::size_t m_next = 0;
    RankingSelector m_whole;
};

// One worker's selector, for the part it counts.
class RankingSink
{
public:
    RankingSink(PartMerger &merger, int listLength)
        : m_merger(merger)
        , m_selector(listLength)
    {
    }

    void beginPart(int) { m_selector.startWithin(m_merger.bounds()); }
    void take(qint64 first, std::span<const std::uint32_t> counts) { m_selector.offer(first, counts); }
    void zeros(qint64 first, qint64 n) { m_selector.offerZeros(first, n); }
    void endPart(int part) { m_merger.add(part, m_selector.takeCandidates()); }

private:
    PartMerger &m_merger;
    RankingSelector m_selector;
};

} // namespace

bool countCombinations(std::span<const NumberSet> draws, int k, std::vector<std::uint32_t> &counts,
                       const CountingOptions &options)
{
    if (!isCountedSize(k)) {
        counts.clear();
        return false;
    }
    counts.assign(std::size_t(binomial(kNumbers, k)), 0);
    return countInParts(draws, k, options, [&] { return TableSink{counts.data()}; });
}

std::optional<RankingLists> rankCombinations(std::span<const NumberSet> draws, int k, int listLength,
                                             const CountingOptions &options)
{
    if (!isCountedSize(k))
        return std::nullopt;
    PartMerger merger(partCount(k), listLength);
    if (!countInParts(draws, k, options, [&] { return RankingSink(merger, listLength); }))
        return std::nullopt;
    return merger.takeLists();
}

} // namespace vx
