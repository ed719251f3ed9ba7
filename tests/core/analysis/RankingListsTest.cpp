#include "analysis/RankingLists.h"
#include "analysis/CombinationCounter.h"
#include "analysis/CombinationIndex.h"
#include "common/WorkerThreads.h"

#include "AnalysisTestData.h"
#include "PlainAnalysis.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace vx;

namespace {

std::vector<RankedIndex> fromPlain(const std::vector<plain::ListEntry> &list)
{
    std::vector<RankedIndex> out;
    for (const plain::ListEntry &e : list)
        out.push_back({e.index, e.count});
    return out;
}

void expectSameAsInsertingOneByOne(const std::vector<std::uint32_t> &counts, int length)
{
    const RankingLists lists = selectTopsAndFlops(counts, length);
    const plain::Lists expected = plain::insertOneByOne(counts, length);
    EXPECT_EQ(lists.tops, fromPlain(expected.tops));
    EXPECT_EQ(lists.flops, fromPlain(expected.flops));
}

} // namespace

TEST(RankingLists, AgreeWithInsertingOneByOne)
{
    struct Pattern
    {
        const char *name;
        std::function<std::uint32_t(std::size_t i, std::mt19937 &)> count;
    };
    const std::vector<Pattern> patterns = {
        {"all zero", [](std::size_t, std::mt19937 &) { return 0u; }},
        {"few values", [](std::size_t, std::mt19937 &r) { return std::uint32_t(r() % 4); }},
        {"wide", [](std::size_t, std::mt19937 &r) { return std::uint32_t(r() % 1000); }},
        {"rising", [](std::size_t i, std::mt19937 &) { return std::uint32_t(i / 3); }},
        {"falling", [](std::size_t i, std::mt19937 &) { return std::uint32_t(5000 - i / 2); }},
        {"mostly zero", [](std::size_t, std::mt19937 &r) { return std::uint32_t(r() % 10 == 0 ? r() % 3 : 0); }},
        {"beyond the empty Flops count",
         [](std::size_t i, std::mt19937 &r) { return std::uint32_t(i % 5 == 0 ? 999999 + r() % 3 : r() % 2); }},
    };
    std::mt19937 random(2024);
    for (const Pattern &p : patterns)
        for (int length : {1, 3, 10, 100, 1000})
            for (std::size_t size : {std::size_t(0), std::size_t(5), std::size_t(50), std::size_t(3000)}) {
                SCOPED_TRACE(::testing::Message() << p.name << " L=" << length << " n=" << size);
                std::vector<std::uint32_t> counts(size);
                for (std::size_t i = 0; i < size; ++i)
                    counts[i] = p.count(i, random);
                expectSameAsInsertingOneByOne(counts, length);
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
    EXPECT_EQ(binomial(70, 5), 12103014);
    EXPECT_EQ(binomial(70, 20), 161884603662657876); // the largest a search enumerates
    EXPECT_EQ(binomial(70, 35), std::numeric_limits<qint64>::max());
    EXPECT_EQ(binomial(70, 71), 0);
}

TEST(CombinationIndex, LexicographicRankRoundTrips)
{
    for (int k = 1; k <= 5; ++k) {
        const qint64 total = binomial(70, k);
        std::vector<int> first(static_cast<std::size_t>(k)), last(static_cast<std::size_t>(k));
        for (int j = 0; j < k; ++j) {
            first[std::size_t(j)] = j + 1;
            last[std::size_t(j)] = 70 - k + 1 + j;
        }
        EXPECT_EQ(lexRank(first), 0);
        EXPECT_EQ(lexRank(last), total - 1);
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
    const std::vector<NumberSet> sets = {test::randomDraws(1, 7).front().numberSet()};
    for (int k : {-1, 0, 1, 6, 70}) {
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
    const std::vector<std::uint32_t> expected = plain::countByTesting(draws, 0, 59, 3);
    // The system starts one of the three workers, or none at all.
    for (int allowed : {1, 0}) {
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
    for (const Case &c : {Case{2, 200, 70}, Case{3, 120, 30}, Case{4, 40, 70}, Case{4, 25, 26}, Case{5, 6, 70}}) {
        SCOPED_TRACE(::testing::Message() << "k=" << c.size << " N=" << c.draws << " pool=" << c.pool);
        std::vector<TGewZahlen> draws = test::randomDraws(c.draws, std::uint32_t(c.size * 100 + c.pool), c.pool);
        draws.front().GZ[3] = 0; // damaged bytes count for nothing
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
