#pragma once

// Plain, obviously correct versions of the analysis algorithms, written
// step by step as the window's routines describe them: every combination
// against every draw, the two lists filled by walking up from the bottom.
// Slow; the engines in src/core/analysis must agree with them exactly.

#include "draws/DrawRecord.h"
#include "draws/NumberSet.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vx::plain {

std::array<int, 70> frequencies(const std::vector<TGewZahlen> &draws, int start, int end);
std::array<int, 70> absences(const std::vector<TGewZahlen> &draws, int start, int end);
// Slot s - 1 -> number: the largest key first, scanning numbers 1..70 for
// each key value from the maximum downwards.
std::array<int, 70> placement(const std::array<int, 70> &keys);
// T0..T6 exactly as computed from e and sigma, without any separation.
std::array<int, 7> thresholds(int drawCount);

struct SearchRow
{
    int drawOffset = 0;
    NumberSet hit;
    bool operator==(const SearchRow &) const = default;
};
// size 0: the occurrence search of the whole selection.
std::vector<SearchRow> search(const std::vector<TGewZahlen> &draws, const std::vector<int> &selection, int size,
                              int start, int end);

struct ListEntry
{
    std::int64_t index = -1; // -1: empty place
    std::uint32_t count = 0;
};
struct Lists
{
    std::vector<ListEntry> tops; // the places holding a combination, position 1 first
    std::vector<ListEntry> flops;
};
// Offers the combinations 0, 1, 2, ... with the given counts to the two
// lists one by one.
Lists insertOneByOne(const std::vector<std::uint32_t> &counts, int listLength);

// Every combination of `size` numbers of 1..70 in lexicographic order with
// the number of draws start..end containing it.
std::vector<std::vector<int>> combinations(int size);
std::vector<std::uint32_t> countByTesting(const std::vector<TGewZahlen> &draws, int start, int end, int size);

} // namespace vx::plain
