/*
 * Checks the Tops and Flops selection, the combination index arithmetic and the combination
 * counter against the slow versions in PlainAnalysis. selectTopsAndFlops over a full count table
 * is matched with plain::insertOneByOne, and again with the same counts fed stretch by stretch
 * through RankingSelector objects. countCombinations is matched with testing every combination
 * against every draw and with counting each distinct draw's subsets. rankCombinations is matched
 * with selectTopsAndFlops over countCombinations' table. lexRank and lexUnrank tie each
 * combination to its index in that table.
 */
#include "analysis/RankingLists.h"
#include "analysis/CombinationCounter.h"
#include "analysis/CombinationIndex.h"
#include "common/WorkerThreads.h"

#include "AnalysisTestData.h"
#include "PlainAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

using namespace vx;

namespace {

// Copies each index and count unchanged, so the two results can be compared with operator==.
std::vector<RankedIndex> fromPlain(const std::vector<plain::ListEntry> &list)
{
    std::vector<RankedIndex> out;
    for (const plain::ListEntry &e : list)
        out.push_back({e.index, e.count});
    return out;
}

// The counts cut into stretches at the given places, each through a
// selector of its own that starts within the bounds of the whole so far and
// offers its runs of zeros at once; their candidates, stretch after
// stretch, through the selector of the whole.
RankingLists listsThroughStretches(const std::vector<std::uint32_t> &counts, int length, std::vector<std::size_t> cuts)
{
    // Adding the end closes the last stretch. After sorting, repeated cuts or a cut at 0 give
    // empty stretches, which must leave the result unchanged.
    cuts.push_back(counts.size());
    std::sort(cuts.begin(), cuts.end());
    RankingSelector whole(length);
    std::size_t from = 0;
    for (std::size_t to : cuts) {
        RankingSelector stretch(length);
        stretch.startWithin(whole.bounds());
        for (std::size_t i = from; i < to;) {
            std::size_t zeros = 0;
            // Measures the run of zeros starting at i, stopping at the stretch end so no run
            // crosses a cut.
            while (i + zeros < to && counts[i + zeros] == 0)
                ++zeros;
            if (zeros > 0) {
                stretch.offerZeros(qint64(i), qint64(zeros));
                i += zeros;
            } else {
                // A nonzero count goes in alone, as a span of one with its own index.
                stretch.offer(qint64(i), std::span(counts).subspan(i, 1));
                ++i;
            }
        }
        // Every stretch uses a fresh selector, and only its candidates, not its lists, reach the
        // whole.
        whole.offer(stretch.takeCandidates());
        from = to;
    }
    return whole.takeLists();
}

void expectSameAsInsertingOneByOne(const std::vector<std::uint32_t> &counts, int length, std::mt19937 &random)
{
    // The reference decides, and both the direct selection and the stretched one must equal it.
    const plain::Lists expected = plain::insertOneByOne(counts, length);
    const RankingLists lists = selectTopsAndFlops(counts, length);
    EXPECT_EQ(lists.tops, fromPlain(expected.tops));
    EXPECT_EQ(lists.flops, fromPlain(expected.flops));

    std::vector<std::size_t> cuts;
    // Six random cuts come from the shared engine. With no counts the modulo would divide by zero,
    // so no cuts are made then.
    for (int c = 0; c < 6 && !counts.empty(); ++c)
        cuts.push_back(random() % counts.size());
    const RankingLists stretched = listsThroughStretches(counts, length, cuts);
    EXPECT_EQ(stretched.tops, lists.tops) << "in stretches";
    EXPECT_EQ(stretched.flops, lists.flops) << "in stretches";
}

// Every combination's count by going through the k-subsets of each draw
// (of each different draw once, adding how often it is there).
std::vector<std::uint32_t> countBySubsets(const std::vector<NumberSet> &sets, int k)
{
    std::vector<std::pair<NumberSet, std::uint32_t>> different;
    for (const NumberSet &set : sets) {
        // A linear search for an equal set collapses identical draws into one entry with a repeat
        // count.
        auto same = std::find_if(different.begin(), different.end(), [&](const auto &d) { return d.first == set; });
        if (same == different.end())
            different.push_back({set, 1});
        else
            ++same->second;
    }
    // One slot per k-combination of 1..70, addressed by lexRank.
    std::vector<std::uint32_t> counts(std::size_t(binomial(70, k)), 0);
    for (const auto &[set, times] : different) {
        const std::vector<int> numbers = numbersOf(set);
        std::vector<int> subset;
        auto choose = [&](auto &self, std::size_t from) -> void {
            if (int(subset.size()) == k) {
                // Each subset of a distinct draw gains that draw's repeat count in one step,
                // rather than once per copy.
                counts[std::size_t(lexRank(subset))] += times;
                return;
            }
            for (std::size_t i = from; i < numbers.size(); ++i) {
                subset.push_back(numbers[i]);
                self(self, i + 1);
                subset.pop_back();
            }
        };
        choose(choose, 0);
    }
    return counts;
}

// One draw 300 times among a few others: its combinations count far past
// what a byte holds, and their draws fill several words of bits.
std::vector<NumberSet> repeatedDrawHistory()
{
    // The first of the 25 random draws is also among the others, so it occurs 301 times in all.
    const std::vector<TGewZahlen> others = test::randomDraws(25, 77);
    const NumberSet repeated = others.front().numberSet();
    std::vector<NumberSet> sets;
    for (int i = 0; i < 300; ++i)
        sets.push_back(repeated);
    for (const TGewZahlen &d : others)
        sets.push_back(d.numberSet());
    return sets;
}

} // namespace

TEST(RankingLists, AgreeWithInsertingOneByOne)
{
    struct Pattern
    {
        const char *name;
        std::function<std::uint32_t(std::size_t i, std::mt19937 &)> count;
    };
    // Count patterns by index. "rising" repeats each value three times, and "falling" repeats each
    // value twice downwards from 5000. "long runs of zeros" alternates blocks of 700 zeros with
    // small random counts. The last pattern puts 999999, 1000000 or 1000001 at every fifth index,
    // around the 1000000 that marks an empty Flops place.
    const std::vector<Pattern> patterns = {
        {"all zero", [](std::size_t, std::mt19937 &) { return 0u; }},
        {"few values", [](std::size_t, std::mt19937 &r) { return std::uint32_t(r() % 4); }},
        {"wide", [](std::size_t, std::mt19937 &r) { return std::uint32_t(r() % 1000); }},
        {"rising", [](std::size_t i, std::mt19937 &) { return std::uint32_t(i / 3); }},
        {"falling", [](std::size_t i, std::mt19937 &) { return std::uint32_t(5000 - i / 2); }},
        {"mostly zero", [](std::size_t, std::mt19937 &r) { return std::uint32_t(r() % 10 == 0 ? r() % 3 : 0); }},
        {"long runs of zeros", [](std::size_t i, std::mt19937 &r) { return std::uint32_t(i / 700 % 2 ? r() % 5 : 0); }},
        {"beyond the empty Flops count",
         [](std::size_t i, std::mt19937 &r) { return std::uint32_t(i % 5 == 0 ? 999999 + r() % 3 : r() % 2); }},
    };
    // One fixed seed serves all cases, so failures repeat. The engine also feeds the cuts, so the
    // cases depend on running in this order.
    std::mt19937 random(2024);
    for (const Pattern &p : patterns)
        for (int length : {0, 1, 3, 10, 100, 1000})
            for (std::size_t size : {std::size_t(0), std::size_t(5), std::size_t(50), std::size_t(3000)}) {
                SCOPED_TRACE(::testing::Message() << p.name << " L=" << length << " n=" << size);
                std::vector<std::uint32_t> counts(size);
                for (std::size_t i = 0; i < size; ++i)
                    counts[i] = p.count(i, random);
                expectSameAsInsertingOneByOne(counts, length, random);
            }
}

TEST(RankingLists, ACombinationThatEnteredTheTopsIsNeverOfferedToTheFlops)
{
    // 0 and 1 enter the Tops and are pushed out by 2 and 3; the Flops then
    // take 4 and 5 although 0 and 1 have lower counts.
    const RankingLists lists = selectTopsAndFlops(std::vector<std::uint32_t>{1, 1, 5, 5, 2, 2}, 2);
    EXPECT_EQ(lists.tops, (std::vector<RankedIndex>{{2, 5}, {3, 5}}));
    EXPECT_EQ(lists.flops, (std::vector<RankedIndex>{{5, 2}, {4, 2}}));
}

// Every zero enters the Flops at the top and pushes older ones down. So the Flops end up holding
// the last kRankingListLength indices, newest first.
TEST(RankingLists, AllZeroKeepsTheTopsEmptyAndTheLastCombinationsInTheFlops)
{
    const std::vector<std::uint32_t> counts(5000, 0);
    const RankingLists lists = selectTopsAndFlops(counts, kRankingListLength);
    EXPECT_TRUE(lists.tops.empty());
    ASSERT_EQ(lists.flops.size(), std::size_t(kRankingListLength));
    EXPECT_EQ(lists.flops.front().index, 4999);
    EXPECT_EQ(lists.flops.back().index, 4000);
}

TEST(CombinationIndex, BinomialsAreExactWhereTheyFitAndSaturateBeyond)
{
    // C(70, 5) is the number of slots a five-number count table needs.
    EXPECT_EQ(binomial(70, 5), 12103014);
    EXPECT_EQ(binomial(70, 20), 161884603662657876); // the largest a search enumerates
    // C(70, 35) lies past the qint64 range, so the result saturates at its maximum. Asking for 71
    // of 70 numbers gives 0.
    EXPECT_EQ(binomial(70, 35), std::numeric_limits<qint64>::max());
    EXPECT_EQ(binomial(70, 71), 0);
}

TEST(CombinationIndex, LexicographicRankRoundTrips)
{
    // For each size, the first combination 1..k must rank 0, and the last, 71 - k..70, must rank
    // C(70, k) - 1. For example, with k = 2 the pair 69-70 ranks 2414.
    for (int k = 1; k <= 5; ++k) {
        const qint64 total = binomial(70, k);
        std::vector<int> first(static_cast<std::size_t>(k)), last(static_cast<std::size_t>(k));
        for (int j = 0; j < k; ++j) {
            first[std::size_t(j)] = j + 1;
            last[std::size_t(j)] = 70 - k + 1 + j;
        }
        EXPECT_EQ(lexRank(first), 0);
        EXPECT_EQ(lexRank(last), total - 1);
        // Ranks are sampled at both ends and in between. Unranking must give ascending numbers
        // that rank back to the same value.
        for (qint64 r : {qint64(0), qint64(1), total / 3, total / 2 + 7, total - 2, total - 1}) {
            std::vector<int> numbers(static_cast<std::size_t>(k));
            lexUnrank(r, numbers);
            EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
            EXPECT_EQ(lexRank(numbers), r) << "k=" << k;
        }
    }
    // The successor of 1-2-70 is 1-3-4.
    std::vector<int> next(3);
    lexUnrank(lexRank(std::vector<int>{1, 2, 70}) + 1, next);
    EXPECT_EQ(next, (std::vector<int>{1, 3, 4}));
}

TEST(CombinationCounter, SizesOutsideTwoToFiveCountNothing)
{
    // One draw is enough, since every size here is refused before any counting.
    const std::vector<NumberSet> sets = {test::randomDraws(1, 7).front().numberSet()};
    for (int k : {-1, 0, 1, 6, 70}) {
        // The counts start non-empty so that the refusal is seen to clear them.
        std::vector<std::uint32_t> counts(3, 1);
        EXPECT_FALSE(countCombinations(sets, k, counts)) << k;
        EXPECT_TRUE(counts.empty()) << k;
    }
}

TEST(CombinationCounter, FewerThreadsThanAskedForGiveTheSameCounts)
{
    const std::vector<TGewZahlen> draws = test::randomDraws(60, 99);
    std::vector<NumberSet> sets;
    for (const TGewZahlen &d : draws)
        sets.push_back(d.numberSet());
    // Three-number counts by direct testing serve as the reference.
    const std::vector<std::uint32_t> expected = plain::countByTesting(draws, 0, 59, 3);
    // The system starts one of the three workers, or none at all.
    for (int allowed : {1, 0}) {
        // The limit is lifted again before the assertions, so a failing ASSERT cannot leave thread
        // starts limited for later tests.
        limitThreadStartsForTesting(allowed);
        CountingOptions options;
        options.threads = 3;
        std::vector<std::uint32_t> counts;
        const bool counted = countCombinations(sets, 3, counts, options);
        limitThreadStartsForTesting(-1);
        ASSERT_TRUE(counted) << allowed;
        EXPECT_TRUE(counts == expected) << allowed;
    }
}

TEST(CombinationCounter, CountsEqualTestingEveryCombinationAgainstEveryDraw)
{
    struct Case
    {
        int size;
        int draws;
        int pool;
    };
    // Narrow pools of 30 and 26 numbers make draws share many combinations, so counts grow and tie
    // often.
    for (const Case &c : {Case{2, 200, 70}, Case{3, 120, 30}, Case{4, 40, 70}, Case{4, 25, 26}, Case{5, 6, 70}}) {
        SCOPED_TRACE(::testing::Message() << "k=" << c.size << " N=" << c.draws << " pool=" << c.pool);
        // The seed depends on size and pool, for example 4 * 100 + 26 = 426, so each case gets its
        // own history.
        std::vector<TGewZahlen> draws = test::randomDraws(c.draws, std::uint32_t(c.size * 100 + c.pool), c.pool);
        draws.front().GZ[3] = 0; // damaged bytes count for nothing
        // 200 also lies outside 1..70, and the reference sees the same damaged draws through
        // numberSet.
        draws.back().GZ[5] = 200;
        std::vector<NumberSet> sets;
        for (const TGewZahlen &d : draws)
            sets.push_back(d.numberSet());
        const std::vector<std::uint32_t> expected = plain::countByTesting(draws, 0, c.draws - 1, c.size);
        for (int threads : {1, 2, 3}) {
            std::vector<std::uint32_t> counts;
            CountingOptions options;
            options.threads = threads;
            ASSERT_TRUE(countCombinations(sets, c.size, counts, options));
            ASSERT_TRUE(counts == expected) << "threads " << threads;
        }
    }
}

TEST(CombinationCounter, CountsFarBeyondOneByteAreExact)
{
    const std::vector<NumberSet> sets = repeatedDrawHistory();
    for (int k = 2; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const std::vector<std::uint32_t> expected = countBySubsets(sets, k);
        // Confirms the premise: the repeated draw's combinations reach at least 300.
        EXPECT_GE(*std::max_element(expected.begin(), expected.end()), 300u);
        for (int threads : {1, 3}) {
            CountingOptions options;
            options.threads = threads;
            std::vector<std::uint32_t> counts;
            ASSERT_TRUE(countCombinations(sets, k, counts, options));
            ASSERT_TRUE(counts == expected) << "threads " << threads;
        }
    }
}

TEST(CombinationCounter, RankingWithoutTheTableGivesTheListsOfTheTable)
{
    // The parts' lists merged against the lists of all counts at once, where
    // many counts tie (the repeated draw) and where they spread (random draws).
    const std::vector<TGewZahlen> draws = test::randomDraws(150, 31);
    std::vector<NumberSet> spread;
    for (const TGewZahlen &d : draws)
        spread.push_back(d.numberSet());
    for (const auto &[name, sets] : {std::pair{"repeated", repeatedDrawHistory()}, std::pair{"spread", spread}})
        for (int k = 2; k <= 5; ++k) {
            std::vector<std::uint32_t> counts;
            // The full table is counted once per size, and selectTopsAndFlops over it gives the
            // reference lists for each length.
            ASSERT_TRUE(countCombinations(sets, k, counts));
            for (int length : {1, 40, 1000}) {
                const RankingLists expected = selectTopsAndFlops(counts, length);
                for (int threads : {1, 3}) {
                    SCOPED_TRACE(::testing::Message() << name << " k=" << k << " L=" << length << " threads " << threads);
                    CountingOptions options;
                    options.threads = threads;
                    const std::optional<RankingLists> ranked = rankCombinations(sets, k, length, options);
                    ASSERT_TRUE(ranked.has_value());
                    EXPECT_EQ(ranked->tops, expected.tops);
                    EXPECT_EQ(ranked->flops, expected.flops);
                }
            }
        }
}
