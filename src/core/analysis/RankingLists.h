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

} // namespace vx
