#pragma once

#include "analysis/AnalysisSupport.h"
#include "draws/NumberSet.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

namespace vx {

// For every combination of k numbers out of 1..70 (k = 2..5), the number of
// the given draws that hold all of them; counts[i] belongs to the i-th
// combination of the lexicographic enumeration (see lexRank).
//
// Rather than testing every combination against every draw, the engine
// enumerates the k-subsets of each draw. It groups them by their first
// k - 2 numbers (the prefix): the draws holding a prefix are found by
// narrowing the draw list number by number, and their pairs above the
// prefix are counted straight into that prefix's block of the table, which
// is contiguous in enumeration order and small enough to stay in the cache.
// Blocks of different first numbers are counted by different threads; each
// block has exactly one writer, so the result does not depend on the
// threads.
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

} // namespace vx
