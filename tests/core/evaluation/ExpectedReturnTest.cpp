#include "evaluation/ExpectedReturn.h"

#include "draws/KenoRules.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

using namespace vx;

namespace {

std::vector<Fraction> chancesOf(const GameExpectation &e)
{
    std::vector<Fraction> chances;
    for (const OutcomeChance &o : e.outcomes)
        chances.push_back(o.probability);
    return chances;
}

// Calls visit(mask) for every set of k numbers out of 0..n-1 (n < 64), as bit masks.
template <typename Visit> void forEachSubset(int n, int k, Visit visit)
{
    if (k == 0) {
        visit(std::uint64_t(0));
        return;
    }
    std::uint64_t mask = (std::uint64_t(1) << k) - 1;
    const std::uint64_t end = std::uint64_t(1) << n;
    while (mask < end) {
        visit(mask);
        // The next mask with as many bits (Gosper's hack).
        const std::uint64_t lowest = mask & -mask;
        const std::uint64_t ripple = mask + lowest;
        mask = (((ripple ^ mask) >> 2) / lowest) | ripple;
    }
}

} // namespace

TEST(ExpectedReturn, ChancesOfTypesTwoAndTenAsComputedByHand)
{
    // Type 2: C(20,2) = 190, 20·50 = 1000, C(50,2) = 1225 of C(70,2) = 2415.
    const GameExpectation two = kenoExpectation(2, 1);
    EXPECT_EQ(chancesOf(two), (std::vector<Fraction>{Fraction(245, 483), Fraction(200, 483), Fraction(38, 483)}));
    // Only two hits pay, 2 euro: 2 · 38/483 euro.
    EXPECT_EQ(two.expectedCents, Fraction(7600, 483));

    // Type 10: all ten of C(20,10) = 184756, none of C(50,10) = 10272278170,
    // of C(70,10) = 396704524216.
    const GameExpectation ten = kenoExpectation(10, 1);
    ASSERT_EQ(ten.outcomes.size(), 11u);
    EXPECT_EQ(ten.outcomes[10].probability, Fraction(184756, 396704524216));
    EXPECT_EQ(ten.outcomes[0].probability, Fraction(10272278170, 396704524216));
    EXPECT_EQ(ten.outcomes[10].payoutCents, 10'000'000);
    EXPECT_EQ(ten.outcomes[0].payoutCents, 200);
    EXPECT_EQ(ten.outcomes[4].payoutCents, 0);
    EXPECT_EQ(ten.expectedCents, Fraction(4899275285500, 99176131054));
    EXPECT_EQ(ten.returnPercent(), Fraction(4899275285500, 99176131054));
}

TEST(ExpectedReturn, EveryTypesChancesAddUpToExactlyOne)
{
    for (int type = kMinKenoType; type <= kMaxKenoType; ++type) {
        Fraction sum;
        for (const Fraction &p : chancesOf(kenoExpectation(type, 1)))
            sum += p;
        EXPECT_EQ(sum, Fraction(1)) << "type " << type;
    }
    Fraction plus5;
    for (const Fraction &p : chancesOf(plus5Expectation()))
        plus5 += p;
    EXPECT_EQ(plus5, Fraction(1));
}

// Every field of types 2 to 4 on the real urn against one draw: by symmetry
// the counts of hits are those of every draw against one field.
TEST(ExpectedReturn, ChancesMatchACountOfEveryFieldOnTheRealUrn)
{
    const std::uint64_t drawn = (std::uint64_t(1) << 20) - 1; // numbers 0..19 of 0..62
    for (int type = 2; type <= 4; ++type) {
        std::vector<qint64> counts(std::size_t(type + 1), 0);
        qint64 fields = 0;
        // 70 numbers do not fit in one mask: split them into 0..62 and 63..69.
        for (int high = 0; high <= std::min(type, 7); ++high)
            forEachSubset(7, high, [&](std::uint64_t) {
                forEachSubset(63, type - high, [&](std::uint64_t low) {
                    ++counts[std::size_t(std::popcount(low & drawn))];
                    ++fields;
                });
            });
        const GameExpectation e = kenoExpectation(type, 1);
        for (int h = 0; h <= type; ++h)
            EXPECT_EQ(e.outcomes[std::size_t(h)].probability, Fraction(counts[std::size_t(h)], fields))
                << "type " << type << ", " << h << " hits";
    }
}

// Every draw of 7 out of an urn of 14 against the field 1..t: the average
// payout equals the expectation, for every type and its whole payout table.
TEST(ExpectedReturn, ExpectationMatchesACountOverASmallUrn)
{
    const Urn urn{14, 7};
    for (int type = kMinKenoType; type <= kMaxKenoType; ++type) {
        const std::uint64_t field = (std::uint64_t(1) << type) - 1;
        qint64 payout = 0;
        qint64 draws = 0;
        forEachSubset(urn.numbers, urn.drawn, [&](std::uint64_t draw) {
            payout += KenoGewinn(type, std::popcount(field & draw), 3) * 100;
            ++draws;
        });
        EXPECT_EQ(kenoExpectation(type, 3, urn).expectedCents, Fraction(payout, draws)) << "type " << type;
    }
}

TEST(ExpectedReturn, StakesScaleTheExpectationButNotTheReturn)
{
    const GameExpectation one = kenoExpectation(7, 1);
    const GameExpectation ten = kenoExpectation(7, 4);
    EXPECT_EQ(ten.stakeCents, 1000);
    EXPECT_EQ(ten.expectedCents, one.expectedCents * 10);
    EXPECT_EQ(ten.returnPercent(), one.returnPercent());
    for (const auto &[type, code] : {std::pair{1, 1}, {11, 1}, {5, 0}, {5, 5}}) {
        const GameExpectation none = kenoExpectation(type, code);
        EXPECT_TRUE(none.outcomes.empty()) << type << "/" << code;
        EXPECT_EQ(none.expectedCents, Fraction(0));
        EXPECT_EQ(none.returnPercent(), Fraction(0));
    }
}

TEST(ExpectedReturn, PlusFiveByMatchingFinalDigits)
{
    const GameExpectation e = plus5Expectation(75);
    EXPECT_EQ(chancesOf(e),
              (std::vector<Fraction>{Fraction(9, 10), Fraction(9, 100), Fraction(9, 1000), Fraction(9, 10000),
                                     Fraction(9, 100000), Fraction(1, 100000)}));
    // 2·0,09 + 5·0,009 + 50·0,0009 + 500·0,00009 + 5000·0,00001 = 0,365 euro.
    EXPECT_EQ(e.expectedCents, Fraction(73, 2));
    EXPECT_EQ(e.returnPercent(), Fraction(146, 3));
    EXPECT_EQ(plus5Expectation(100).returnPercent(), Fraction(73, 2));
}

TEST(ExpectedReturn, ExpectedHitCountsOverManyPlays)
{
    EXPECT_EQ(expectedHitCounts(2, 483), (std::vector<Fraction>{Fraction(245), Fraction(200), Fraction(38)}));
    EXPECT_EQ(expectedHitCounts(2, 1),
              (std::vector<Fraction>{Fraction(245, 483), Fraction(200, 483), Fraction(38, 483)}));
    EXPECT_TRUE(expectedHitCounts(11, 100).empty());
}
