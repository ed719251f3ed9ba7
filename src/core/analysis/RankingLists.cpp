#include "analysis/RankingLists.h"

#include <algorithm>

namespace vx {

namespace {

constexpr qint64 kCheckEvery = 1 << 18;

// Tops order: higher count first, earlier combination first among equals.
bool topsBefore(const RankedIndex &a, const RankedIndex &b)
{
    return a.count > b.count || (a.count == b.count && a.index < b.index);
}

} // namespace

RankingLists selectTopsAndFlops(std::span<const std::uint32_t> counts, int listLength,
                                const std::function<bool(qint64 done)> &keepGoing)
{
    RankingLists lists;
    if (listLength <= 0)
        return lists;
    const auto length = std::size_t(listLength);
    const auto total = qint64(counts.size());

    // Pass 1, in enumeration order: the Tops as a heap whose front is its
    // bottom entry (lowest count, the latest among equals), the combinations
    // that entered the Tops, and a histogram of the counts offered to the
    // Flops.
    std::vector<RankedIndex> &tops = lists.tops;
    tops.reserve(length);
    std::uint32_t topsBottom = 0;
    std::vector<qint64> enteredTops;
    std::vector<qint64> offeredPerCount;
    for (qint64 i = 0; i < total; ++i) {
        if ((i & (kCheckEvery - 1)) == 0 && keepGoing && !keepGoing(i))
            return {};
        const std::uint32_t c = counts[std::size_t(i)];
        if (c > topsBottom) {
            if (tops.size() == length) {
                std::pop_heap(tops.begin(), tops.end(), topsBefore);
                tops.back() = {i, c};
            } else {
                tops.push_back({i, c});
            }
            std::push_heap(tops.begin(), tops.end(), topsBefore);
            if (tops.size() == length)
                topsBottom = tops.front().count;
            enteredTops.push_back(i);
        } else if (c <= kFlopsEmptyCount) {
            if (c >= offeredPerCount.size())
                offeredPerCount.resize(std::size_t(c) + 1, 0);
            ++offeredPerCount[c];
        }
    }
    std::sort(tops.begin(), tops.end(), topsBefore);

    // The Flops end up as the `length` lowest offered counts, later
    // combinations first among equals: everything below a cut-off count and
    // the latest ones at the cut-off.
    qint64 below = 0;
    std::size_t cutoff = offeredPerCount.size();
    qint64 atCutoff = 0;
    for (std::size_t c = 0; c < offeredPerCount.size(); ++c) {
        if (below + offeredPerCount[c] >= qint64(length)) {
            cutoff = c;
            atCutoff = qint64(length) - below;
            break;
        }
        below += offeredPerCount[c];
    }
    const qint64 wanted = below + atCutoff;

    // Pass 2, backwards, so that the latest ones at the cut-off come first.
    std::vector<RankedIndex> &flops = lists.flops;
    flops.reserve(std::size_t(wanted));
    auto entered = enteredTops.rbegin();
    for (qint64 i = total - 1; i >= 0 && qint64(flops.size()) < wanted; --i) {
        if (((total - 1 - i) & (kCheckEvery - 1)) == 0 && keepGoing && !keepGoing(total))
            return {};
        if (entered != enteredTops.rend() && *entered == i) {
            ++entered;
            continue;
        }
        const std::uint32_t c = counts[std::size_t(i)];
        if (c < cutoff) {
            flops.push_back({i, c});
        } else if (c == cutoff && atCutoff > 0) {
            flops.push_back({i, c});
            --atCutoff;
        }
    }
    std::stable_sort(flops.begin(), flops.end(),
                     [](const RankedIndex &a, const RankedIndex &b) { return a.count < b.count; });
    return lists;
}

} // namespace vx
