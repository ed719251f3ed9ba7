/*
 * Reference versions of the analysis routines, done the slow and direct way so the engines can be
 * checked against them. Each works on the inclusive draw range start..end and reports numbers
 * 1..70 in arrays with number n at index n - 1. frequencies counts raw bytes within 1..70, while
 * absences, search and countByTesting go through each draw's numberSet. The private choices helper
 * enumerates k-subsets with the last index running fastest and serves both search and
 * combinations. countByTesting walks combinations in that same lexicographic order, so its counts
 * line up with combinations(size).
 */
#include "PlainAnalysis.h"

#include <cmath>

namespace vx::plain {

std::array<int, 70> frequencies(const std::vector<TGewZahlen> &draws, int start, int end)
{
    // Value-initialised, so every number starts at zero.
    std::array<int, 70> count{};
    for (int d = start; d <= end; ++d)
        for (int j = 0; j < 20; ++j) {
            const int z = draws[std::size_t(d)].GZ[std::size_t(j)];
            // Bytes outside 1..70, such as 0 or 200, are skipped rather than counted.
            if (z >= 1 && z <= 70)
                count[std::size_t(z - 1)] = count[std::size_t(z - 1)] + 1;
        }
    return count;
}

std::array<int, 70> absences(const std::vector<TGewZahlen> &draws, int start, int end)
{
    std::array<int, 70> absence{};
    // The walk starts at the newest draw of the period; walked counts the draws passed before n
    // shows up.
    for (int n = 1; n <= 70; ++n) {
        int walked = 0;
        bool found = false;
        for (int d = end; d >= start; --d) {
            if (draws[std::size_t(d)].numberSet().contains(n)) {
                found = true;
                break;
            }
            ++walked;
        }
        // A number never seen gets the period length. With start 0 and end 2 that is 3, one more
        // than any found number can reach.
        absence[std::size_t(n - 1)] = found ? walked : end - start + 1;
    }
    return absence;
}

// Equal keys keep ascending number order. For example, keys with number 5 at 2 and every other
// number at 1 place 5 first, then 1, 2, 3, 4, 6 and so on.
std::array<int, 70> placement(const std::array<int, 70> &keys)
{
    std::array<int, 70> slots{};
    int m = 0;
    for (int key : keys)
        if (key > m)
            m = key;
    int s = 0;
    // Each number is placed in exactly the pass where m equals its key, so the loop ends once all
    // 70 slots are filled.
    while (s < 70) {
        for (int n = 1; n <= 70; ++n)
            if (keys[std::size_t(n - 1)] == m) {
                s = s + 1;
                slots[std::size_t(s - 1)] = n;
            }
        m = m - 1;
    }
    return slots;
}

std::array<int, 7> thresholds(int drawCount)
{
    // c is the total of numbers drawn and e the expected frequency of one number. sigma is the
    // binomial spread with p = 1/70, since 69/4900 = (1/70)(69/70).
    const double c = 20.0 * drawCount;
    const double e = c / 70.0;
    const double sigma = std::sqrt(c * 69.0 / 4900.0);
    std::array<int, 7> t{};
    // T0..T2 are e + 3, 2 and 1 sigma, and T3..T5 are e - 1, 2 and 3 sigma. For 100 draws e is
    // about 28.57 and sigma about 5.31, giving 44, 39, 34, 23, 18, 13.
    for (int i = 1; i <= 3; ++i) {
        t[std::size_t(3 - i)] = int(std::nearbyint(e + i * sigma));
        t[std::size_t(2 + i)] = int(std::nearbyint(e - i * sigma));
    }
    // Lower thresholds are floored at zero, and T6 = -1 lets every frequency reach the last class.
    for (int i = 3; i <= 5; ++i)
        if (t[std::size_t(i)] < 0)
            t[std::size_t(i)] = 0;
    t[6] = -1;
    return t;
}

namespace {

// Every choice of k of the values, the last index running fastest.
std::vector<std::vector<int>> choices(const std::vector<int> &values, int k)
{
    std::vector<std::vector<int>> result;
    std::vector<int> chosen;
    // The lambda receives itself as self in order to recurse. Each level only takes values after
    // the previous choice, so no value repeats and input order is kept.
    auto choose = [&](auto &self, std::size_t from) -> void {
        if (int(chosen.size()) == k) {
            result.push_back(chosen);
            return;
        }
        for (std::size_t i = from; i < values.size(); ++i) {
            chosen.push_back(values[i]);
            self(self, i + 1);
            chosen.pop_back();
        }
    };
    choose(choose, 0);
    return result;
}

NumberSet setOf(const std::vector<int> &numbers)
{
    NumberSet set;
    for (int n : numbers)
        set.insert(n);
    return set;
}

} // namespace

std::vector<SearchRow> search(const std::vector<TGewZahlen> &draws, const std::vector<int> &selection, int size,
                              int start, int end)
{
    std::vector<NumberSet> candidates;
    // Size 0 tests the selection as one whole set instead of its subsets.
    if (size == 0)
        candidates.push_back(setOf(selection));
    else
        for (const std::vector<int> &c : choices(selection, size))
            candidates.push_back(setOf(c));
    std::vector<SearchRow> rows;
    for (int d = start; d <= end; ++d) {
        const NumberSet drawn = draws[std::size_t(d)].numberSet();
        for (const NumberSet &candidate : candidates)
            if ((drawn & candidate) == candidate)
                rows.push_back({d - start, candidate});
    }
    return rows;
}

Lists insertOneByOne(const std::vector<std::uint32_t> &counts, int listLength)
{
    const int L = listLength;
    // Places 1..L; index 0 unused.
    std::vector<ListEntry> tops(std::size_t(L) + 1, ListEntry{-1, 0});
    // Empty Flops places carry 1000000, so a count of that size or more never enters the Flops.
    std::vector<ListEntry> flops(std::size_t(L) + 1, ListEntry{-1, 1000000});
    // Each index is offered once, in order. The Tops stay sorted by falling count and the Flops by
    // rising count.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::uint32_t count = counts[i];
        const ListEntry entry{std::int64_t(i), count};

        // Walking up from the bottom stops at the lowest place whose count is at least the new
        // one, so a newcomer goes below equal counts already listed.
        int p = L;
        while (p >= 1 && tops[std::size_t(p)].count < count)
            p = p - 1;
        bool entered = false;
        if (p < L) {
            const int position = p + 1;
            for (int q = L; q > position; --q)
                tops[std::size_t(q)] = tops[std::size_t(q - 1)];
            tops[std::size_t(position)] = entry;
            entered = true;
        }
        // Only a combination that stayed out of the Tops is offered to the Flops.
        if (!entered) {
            p = L;
            // This walk passes equal counts, so in the Flops a newcomer goes above older entries
            // of the same count. For example, counts 2 and 2 for indices 4 and 5 give Flops 5, 4.
            while (p >= 1 && flops[std::size_t(p)].count >= count)
                p = p - 1;
            if (p < L) {
                const int position = p + 1;
                for (int q = L; q > position; --q)
                    flops[std::size_t(q)] = flops[std::size_t(q - 1)];
                flops[std::size_t(position)] = entry;
            }
        }
    }
    Lists lists;
    // Places still holding index -1 are left out, and with listLength 0 both lists stay empty.
    for (int p = 1; p <= L; ++p) {
        if (tops[std::size_t(p)].index >= 0)
            lists.tops.push_back(tops[std::size_t(p)]);
        if (flops[std::size_t(p)].index >= 0)
            lists.flops.push_back(flops[std::size_t(p)]);
    }
    return lists;
}

std::vector<std::vector<int>> combinations(int size)
{
    std::vector<int> all;
    for (int n = 1; n <= 70; ++n)
        all.push_back(n);
    return choices(all, size);
}

std::vector<std::uint32_t> countByTesting(const std::vector<TGewZahlen> &draws, int start, int end, int size)
{
    std::vector<NumberSet> period;
    // Each draw is turned into a set once, before the combinations are tested against it.
    for (int d = start; d <= end; ++d)
        period.push_back(draws[std::size_t(d)].numberSet());
    std::vector<std::uint32_t> counts;
    // x1 < x2 < ... < xk, the last running fastest, each combination tested
    // against every draw.
    NumberSet combination;
    auto enumerate = [&](auto &self, int from, int left) -> void {
        if (left == 0) {
            std::uint32_t count = 0;
            for (const NumberSet &drawn : period)
                if ((drawn & combination) == combination)
                    ++count;
            counts.push_back(count);
            return;
        }
        // x stops at 70 - left + 1, so enough larger numbers remain for the places still open.
        for (int x = from; x <= 70 - left + 1; ++x) {
            combination.insert(x);
            self(self, x + 1, left - 1);
            // Removing x restores the combination for the next x at this level.
            combination.remove(x);
        }
    };
    enumerate(enumerate, 1, size);
    return counts;
}

} // namespace vx::plain
