#pragma once

#include "analysis/AnalysisSupport.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vx {

inline constexpr int kRankingListLength = 1000;
// The count an empty place of the Flops list starts with.
inline constexpr std::uint32_t kFlopsEmptyCount = 1000000;

struct RankedIndex
{
    qint64 index = 0; // position of the combination in the enumeration
    std::uint32_t count = 0;
    bool operator==(const RankedIndex &) const = default;
};

// The Tops and Flops of a table of counts in enumeration order, exactly as
// inserting the combinations one by one into two lists of the given length
// produces them:
// - a combination enters the Tops if its count is above the count at the
//   bottom of the Tops (0 while the list is not full), below the ones with
//   equal counts; so the Tops are the highest positive counts, earlier
//   combinations first among equals;
// - only a combination that did not enter the Tops is offered to the Flops;
//   it enters if its count is at most the count at the bottom of the Flops
//   (1000000 while not full), above the ones with equal counts; so the Flops
//   are the lowest counts among those offered, later combinations first.
struct RankingLists
{
    std::vector<RankedIndex> tops;  // highest first
    std::vector<RankedIndex> flops; // lowest first
};

// The pass checks `keepGoing` every few hundred thousand combinations and
// returns empty lists if it says stop.
RankingLists selectTopsAndFlops(std::span<const std::uint32_t> counts, int listLength,
                                const std::function<bool(qint64 done)> &keepGoing = {});

// The same lists, built while the combinations are offered in enumeration
// order, without holding their counts.
//
// A selector can also work on a stretch of the enumeration alone and hand on
// its candidates: the combinations of the stretch that can still reach a
// list when the stretches before it are known. A combination that did not
// enter the stretch's own Tops cannot enter the Tops of the whole, whose
// bottom is never lower; and the stretch's own Flops keep the lowest of the
// rest. So offering the candidates of consecutive stretches, stretch after
// stretch, to one selector gives exactly the lists of the whole.
class RankingSelector
{
public:
    explicit RankingSelector(int listLength);

    void offer(qint64 index, std::uint32_t count)
    {
        if (count > m_topsBottom || qint64(count) <= m_flopsLimit)
            place(index, count);
    }
    // The combinations firstIndex, firstIndex + 1, ...
    void offer(qint64 firstIndex, std::span<const std::uint32_t> counts);
    // `n` combinations from firstIndex on that no draw holds. Only the last
    // of them can reach the Flops, so this takes no longer for millions.
    void offerZeros(qint64 firstIndex, qint64 n);
    // Candidates in enumeration order, as offer() takes them.
    void offer(std::span<const RankedIndex> candidates);

    // What can still reach the lists: counts above topsBottom the Tops,
    // counts up to flopsLimit the Flops.
    struct Bounds
    {
        std::uint32_t topsBottom = 0;
        qint64 flopsLimit = kFlopsEmptyCount;
    };
    Bounds bounds() const { return {m_topsBottom, m_flopsLimit}; }
    // For a selector over a later stretch, before its first offer: the
    // bounds of the whole's lists so far, which only ever narrow. What cannot
    // reach the lists of the whole any more is not kept.
    void startWithin(Bounds whole);

    // Both end the selector's work.
    std::vector<RankedIndex> takeCandidates();
    RankingLists takeLists();

private:
    void place(qint64 index, std::uint32_t count);
    void enterTops(qint64 index, std::uint32_t count);
    void enterFlops(qint64 index, std::uint32_t count);
    void lowerFlopsCutoff();

    std::size_t m_length;
    // The Tops as a heap whose front is its bottom entry (lowest count, the
    // latest among equals), and every combination that ever entered them.
    std::vector<RankedIndex> m_tops;
    std::vector<RankedIndex> m_enteredTops;
    std::uint32_t m_topsFloor = 0;
    std::uint32_t m_topsBottom = 0; // the heap's bottom once full, at least the floor
    // The Flops: until they are full, whatever reaches them is kept in
    // m_below. Then m_flopsLimit is the highest count they keep (the cut-off): m_below
    // holds the ones below it, m_atCutoff the latest ones at it, as many as
    // there is room for, oldest first from m_atCutoffHead on (a ring).
    std::vector<RankedIndex> m_below;
    std::vector<RankedIndex> m_atCutoff;
    std::size_t m_atCutoffHead = 0;
    std::size_t m_atCutoffSize = 0;
    bool m_flopsFull = false;
    qint64 m_flopsLimit = kFlopsEmptyCount;
};

} // namespace vx
