#pragma once

#include "analysis/AnalysisSupport.h"
#include "analysis/RankingLists.h"
#include "draws/NumberSet.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vx {

// For every combination of k numbers out of 1..70 (k = 2..5), the number of
// the given draws that hold all of them; counts[i] belongs to the i-th
// combination of the lexicographic enumeration (see lexRank).
//
// The engine never tests a combination against a draw. A combination is a
// prefix (its first k - 2 numbers) and a pair above it. The draws holding a
// prefix are found number by number: the draws of a shorter prefix go into
// one bucket per next number they hold. For a prefix the engine writes, for
// each number above it, the bit column "which of the prefix's draws hold
// this number", and the count of the prefix with the pair d < e is the
// number of bits the columns of d and e share; the columns of all prefixes
// that differ only in their last number are written in one pass over their
// draws. A prefix's pairs form a block of the enumeration small enough for
// the processor's cache, and blocks come in enumeration order: the counts
// are made in order, each exactly once, never added up draw by draw.
//
// The combinations of each first number (all pairs for k = 2) are one part
// of the work; parts are counted by different threads, and the result does
// not depend on the threads.
//
// The progress callback is called on the caller's thread about every
// `interval` with the combinations done so far out of C(70, k); returning
// false stops the work and the function returns false. A size k outside
// 2..5 counts nothing: counts is emptied and the result is false. When the
// system starts fewer threads than asked for, those that run share the
// work; when it starts none, the caller counts alone.
struct CountingOptions
{
    int threads = 0; // 0: one per processor core
    ProgressCallback progress;
    std::chrono::milliseconds interval = kDefaultProgressInterval;
};

bool countCombinations(std::span<const NumberSet> draws, int k, std::vector<std::uint32_t> &counts,
                       const CountingOptions &options = {});

// The Tops and Flops of those counts (see selectTopsAndFlops) without ever
// holding the table of C(70, k) counts: each part's counts go through a
// selector of its own as they are made, and the parts' candidates, in
// order, through one for the whole. Nothing when the work was stopped or k
// is outside 2..5.
std::optional<RankingLists> rankCombinations(std::span<const NumberSet> draws, int k, int listLength,
                                             const CountingOptions &options = {});

} // namespace vx
