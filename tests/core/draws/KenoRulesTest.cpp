#include "draws/KenoRules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

struct PayoutCase
{
    int type, hits, stakeCode, euro, winClass;
};

class Payouts : public ::testing::TestWithParam<PayoutCase>
{
};

TEST_P(Payouts, MatchTheTables)
{
    const PayoutCase c = GetParam();
    EXPECT_EQ(KenoGewinn(c.type, c.hits, std::uint8_t(c.stakeCode)), c.euro);
    EXPECT_EQ(Gewinnklasse(c.type, c.hits), c.winClass);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, Payouts,
    ::testing::Values(PayoutCase{10, 0, 1, 2, 11}, PayoutCase{10, 0, 4, 20, 11}, PayoutCase{8, 0, 1, 1, 12},
                      PayoutCase{7, 0, 1, 0, 0}, PayoutCase{2, 1, 4, 0, 0}, PayoutCase{2, 2, 4, 20, 10},
                      PayoutCase{10, 10, 4, 1000000, 1}, PayoutCase{10, 8, 3, 500, 6}, PayoutCase{9, 9, 2, 100000, 2},
                      PayoutCase{8, 8, 1, 10000, 3}, PayoutCase{6, 3, 1, 1, 12}, PayoutCase{5, 2, 1, 0, 0},
                      PayoutCase{4, 2, 3, 5, 12}, PayoutCase{3, 3, 4, 160, 9}, PayoutCase{7, 5, 2, 24, 10},
                      PayoutCase{9, 7, 1, 20, 8}, PayoutCase{10, 4, 1, 0, 0}, PayoutCase{9, 4, 1, 0, 0},
                      // outside the tables: never paid, never looked up
                      PayoutCase{11, 0, 1, 0, 0}, PayoutCase{1, 1, 1, 0, 0}, PayoutCase{10, 11, 1, 0, 0},
                      PayoutCase{6, -1, 1, 0, 0}, PayoutCase{6, 6, 0, 0, 5}, PayoutCase{6, 6, 5, 0, 5},
                      PayoutCase{6, 6, 255, 0, 5}));

TEST(Stakes, CodesAmountsAndCaptions)
{
    EXPECT_EQ(stakeEuro(1), 1);
    EXPECT_EQ(stakeEuro(3), 5);
    EXPECT_EQ(stakeEuro(4), 10);
    EXPECT_EQ(stakeEuro(0), 0);
    EXPECT_EQ(stakeCaption(4), u"10 €"_s);
    const std::vector<std::pair<int, int>> amounts
        = {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}, {0, 0}, {11, 0}, {-1, 0}};
    for (auto [euro, code] : amounts)
        EXPECT_EQ(stakeCodeFromAmount(euro), code) << euro;
}

TEST(PlusFive, CountsMatchingFinalDigits)
{
    EXPECT_EQ(Plus5Treffer(u"12345"_s, u"92345"_s, true), 4);
    EXPECT_EQ(Plus5Treffer(u"12345"_s, u"12340"_s, true), 0);
    EXPECT_EQ(Plus5Treffer(u"12345"_s, u"12345"_s, true), 5);
    EXPECT_EQ(Plus5Treffer(u"12345"_s, u"12345"_s, false), 0);
    EXPECT_EQ(Plus5Treffer(u"2345"_s, u"12345"_s, true), 0);
    EXPECT_EQ(Plus5Treffer(u"12345"_s, u""_s, true), 0);
    EXPECT_EQ(Plus5Treffer(u"12345"_s, u"345"_s, true), 0);
    EXPECT_EQ(plus5Winnings(4), 500);
    EXPECT_EQ(plus5Class(5000), 1);
    EXPECT_EQ(plus5Class(2), 5);
    EXPECT_EQ(plus5Class(0), 0);
}
