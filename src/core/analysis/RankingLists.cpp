#include "analysis/RankingLists.h"

#include <algorithm>
#include <limits>

namespace vx {

namespace {

constexpr qint64 kCheckEvery = 1 << 18;

// Tops order: higher count first, earlier combination first among equals.
constexpr auto topsBefore = [](const RankedIndex &a, const RankedIndex &b) {
    return a.count > b.count || (a.count == b.count && a.index < b.index);
};

// Flops order: lower count first, later combination first among equals.
constexpr auto flopsBefore = [](const RankedIndex &a, const RankedIndex &b) {
    return a.count < b.count || (a.count == b.count && a.index > b.index);
};

constexpr auto indexBefore = [](const RankedIndex &a, const RankedIndex &b) { return a.index < b.index; };

} // namespace

RankingSelector::RankingSelector(int listLength)
    : m_length(std::size_t(std::max(listLength, 0)))
{
    if (m_length == 0) {
        m_topsBottom = std::numeric_limits<std::uint32_t>::max();
        m_flopsLimit = -1;
        return;
    }
    m_tops.reserve(m_length);
    m_below.reserve(m_length);
}

void RankingSelector::offer(qint64 firstIndex, std::span<const std::uint32_t> counts)
{
    // Most counts lie between the Flops' cut-off and the Tops' bottom and
    // reach neither list: runs of them are passed over at once.
    constexpr std::size_t kRun = 16;
    std::size_t i = 0;
    while (i + kRun <= counts.size()) {
        const qint64 lowest = m_flopsLimit + 1; // the lowest count passed over
        if (lowest <= qint64(m_topsBottom)) {
            const auto low = std::uint32_t(lowest);
            const std::uint32_t width = m_topsBottom - low;
            bool reaches = false;
            for (std::size_t j = 0; j < kRun; ++j)
                reaches |= std::uint32_t(counts[i + j] - low) > width;
            if (!reaches) {
                i += kRun;
                continue;
            }
        }
        for (const std::size_t end = i + kRun; i < end; ++i)
            offer(firstIndex + qint64(i), counts[i]);
    }
    for (; i < counts.size(); ++i)
        offer(firstIndex + qint64(i), counts[i]);
}

void RankingSelector::offerZeros(qint64 firstIndex, qint64 n)
{
    // Zeros never enter the Tops; among equal counts the Flops keep the
    // latest, so one list length of them is all that can stay.
    const qint64 kept = std::min(n, qint64(m_length));
    for (qint64 i = n - kept; i < n; ++i)
        offer(firstIndex + i, 0);
}

void RankingSelector::offer(std::span<const RankedIndex> candidates)
{
    for (const RankedIndex &c : candidates)
        offer(c.index, c.count);
}

void RankingSelector::startWithin(Bounds whole)
{
    m_topsFloor = std::max(m_topsFloor, whole.topsBottom);
    m_topsBottom = std::max(m_topsBottom, m_topsFloor);
    m_flopsLimit = std::min(m_flopsLimit, whole.flopsLimit);
}

void RankingSelector::place(qint64 index, std::uint32_t count)
{
    if (count > m_topsBottom)
        enterTops(index, count);
    else
        enterFlops(index, count);
}

void RankingSelector::enterTops(qint64 index, std::uint32_t count)
{
    if (m_tops.size() == m_length) {
        std::pop_heap(m_tops.begin(), m_tops.end(), topsBefore);
        m_tops.back() = {index, count};
    } else {
        m_tops.push_back({index, count});
    }
    std::push_heap(m_tops.begin(), m_tops.end(), topsBefore);
    if (m_tops.size() == m_length)
        m_topsBottom = std::max(m_tops.front().count, m_topsFloor);
    m_enteredTops.push_back({index, count});
}

void RankingSelector::enterFlops(qint64 index, std::uint32_t count)
{
    if (m_flopsFull && qint64(count) == m_flopsLimit) {
        // Room for L - |below| at the cut-off: the newest pushes out the oldest.
        if (m_atCutoffSize == m_length - m_below.size()) {
            m_atCutoffHead = (m_atCutoffHead + 1) % m_length;
            --m_atCutoffSize;
        }
        m_atCutoff[(m_atCutoffHead + m_atCutoffSize++) % m_length] = {index, count};
        return;
    }
    m_below.push_back({index, count});
    if (m_below.size() == m_length) {
        lowerFlopsCutoff();
    } else if (m_atCutoffSize > m_length - m_below.size()) {
        m_atCutoffHead = (m_atCutoffHead + 1) % m_length;
        --m_atCutoffSize;
    }
}

void RankingSelector::lowerFlopsCutoff()
{
    // The list is full of counts below the cut-off: the highest of them
    // becomes the cut-off, and the ones at it move to the ring, oldest first.
    m_flopsFull = true;
    std::uint32_t highest = 0;
    for (const RankedIndex &e : m_below)
        highest = std::max(highest, e.count);
    m_flopsLimit = highest;
    m_atCutoff.resize(m_length);
    m_atCutoffHead = 0;
    m_atCutoffSize = 0;
    auto kept = m_below.begin();
    for (const RankedIndex &e : m_below) {
        if (e.count == highest)
            m_atCutoff[m_atCutoffSize++] = e;
        else
            *kept++ = e;
    }
    m_below.erase(kept, m_below.end());
}

std::vector<RankedIndex> RankingSelector::takeCandidates()
{
    std::vector<RankedIndex> candidates = std::move(m_enteredTops);
    candidates.insert(candidates.end(), m_below.begin(), m_below.end());
    for (std::size_t i = 0; i < m_atCutoffSize; ++i)
        candidates.push_back(m_atCutoff[(m_atCutoffHead + i) % m_length]);
    std::sort(candidates.begin(), candidates.end(), indexBefore);
    *this = RankingSelector(int(m_length));
    return candidates;
}

RankingLists RankingSelector::takeLists()
{
    RankingLists lists;
    lists.tops = std::move(m_tops);
    std::sort(lists.tops.begin(), lists.tops.end(), topsBefore);
    lists.flops = std::move(m_below);
    for (std::size_t i = 0; i < m_atCutoffSize; ++i)
        lists.flops.push_back(m_atCutoff[(m_atCutoffHead + i) % m_length]);
    std::sort(lists.flops.begin(), lists.flops.end(), flopsBefore);
    *this = RankingSelector(int(m_length));
    return lists;
}

RankingLists selectTopsAndFlops(std::span<const std::uint32_t> counts, int listLength,
                                const std::function<bool(qint64 done)> &keepGoing)
{
    RankingSelector selector(listLength);
    const auto total = qint64(counts.size());
    for (qint64 first = 0; first < total; first += kCheckEvery) {
        if (keepGoing && !keepGoing(first))
            return {};
        selector.offer(first, counts.subspan(std::size_t(first), std::size_t(std::min(kCheckEvery, total - first))));
    }
    return selector.takeLists();
}

} // namespace vx
