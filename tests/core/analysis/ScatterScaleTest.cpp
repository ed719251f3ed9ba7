/*
 * Checks computeScatterScale for a period of N draws: its thresholds T0..T6, the legend texts
 * S0..S6, the expected-value text, the class of a frequency and the class colours. The thresholds
 * are e plus and minus 1 to 3 sigma with e = 20N / 70, as in plain::thresholds, which the scale
 * must match from two draws on.
 */
#include "analysis/ScatterScale.h"

#include "PlainAnalysis.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// One period length with its expected thresholds, its legend and its expected-value text in German
// number format.
struct ScaleCase
{
    int drawCount;
    std::array<int, 7> thresholds;
    std::array<const char16_t *, 7> legend;
    const char16_t *expected;
};

class ScatterScaleCases : public ::testing::TestWithParam<ScaleCase>
{
};

} // namespace

TEST_P(ScatterScaleCases, ThresholdsLegendAndExpectedValue)
{
    const ScaleCase &c = GetParam();
    const ScatterScale s = computeScatterScale(c.drawCount);
    EXPECT_EQ(s.thresholds, c.thresholds);
    // In these cases, legend k spans T_k up to one below T_(k-1); for 100 draws S3 is 23 - 33. S0
    // is open upwards and S6 downwards.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(s.legend[std::size_t(k)], QString::fromUtf16(c.legend[std::size_t(k)])) << "S" << k;
    EXPECT_EQ(s.expectedPanelText(), QString::fromUtf16(c.expected));
}

// For 2 draws e is 40 / 70, about 0.57, shown as 0,6. There T4 and T5 repeat T3's 0, so their
// ranges are empty and S4..S6 read irrelevant. For 8400 draws e is exactly 2400 and sigma about
// 48.6.
INSTANTIATE_TEST_SUITE_P(
    Periods, ScatterScaleCases,
    ::testing::Values(ScaleCase{100,
                                {44, 39, 34, 23, 18, 13, -1},
                                {u"> 43", u"39 - 43", u"34 - 38", u"23 - 33", u"18 - 22", u"13 - 17", u"< 13"},
                                u"P = 28,6"},
                      ScaleCase{2,
                                {3, 2, 1, 0, 0, 0, -1},
                                {u"> 2", u"2 - 2", u"1 - 1", u"0 - 0", u"irrelevant", u"irrelevant", u"irrelevant"},
                                u"P = 0,6"},
                      // A single draw: T1 and T2 both round to 1 and are pushed apart upwards.
                      ScaleCase{1,
                                {3, 2, 1, 0, 0, 0, -1},
                                {u"> 2", u"2 - 2", u"1 - 1", u"0 - 0", u"irrelevant", u"irrelevant", u"irrelevant"},
                                u"P = 0,3"},
                      ScaleCase{8400,
                                {2546, 2497, 2449, 2351, 2303, 2254, -1},
                                {u"> 2545", u"2497 - 2545", u"2449 - 2496", u"2351 - 2448", u"2303 - 2350",
                                 u"2254 - 2302", u"< 2254"},
                                u"P = 2.400,0"}));

TEST(ScatterScale, ClassIsTheFirstThresholdReached)
{
    const ScatterScale s = computeScatterScale(100); // 44, 39, 34, 23, 18, 13
    // A frequency takes the first class whose threshold it reaches. 36 misses 44 and 39 but
    // reaches 34, so it falls in class 2. 12 reaches only T6 = -1.
    const std::vector<std::pair<int, int>> cases
        = {{200, 0}, {44, 0}, {43, 1}, {39, 1}, {38, 2}, {36, 2}, {34, 2}, {33, 3},
           {23, 3},  {22, 4}, {18, 4}, {17, 5}, {13, 5}, {12, 6}, {0, 6}};
    for (const auto &[frequency, scatterClass] : cases)
        EXPECT_EQ(s.classOf(frequency), scatterClass) << frequency;
    // A number drawn once in a single draw lies between e + sigma and e + 2 sigma.
    EXPECT_EQ(computeScatterScale(1).classOf(1), 2);
    EXPECT_EQ(computeScatterScale(1).classOf(0), 3);
}

TEST(ScatterScale, LowerLegendsBecomeIrrelevantForShortPeriods)
{
    for (int n = 2; n <= 60; ++n) {
        const ScatterScale s = computeScatterScale(n);
        // At 6 draws e - sigma and e - 2 sigma both end at 0, so S4 is the first empty range,
        // while at 7 draws T3 becomes 1. At 35 draws e - 3 sigma rounds to 1, so S6 stops being
        // irrelevant.
        const int irrelevantFrom = n <= 6 ? 4 : n <= 17 ? 5 : n <= 34 ? 6 : 7;
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(s.legend[std::size_t(k)] == u"irrelevant"_s, k >= irrelevantFrom) << "N " << n << " S" << k;
    }
}

TEST(ScatterScale, AgreesWithThePlainComputationFromTwoDrawsOn)
{
    // The separation of equal upper thresholds only ever acts for one draw.
    for (int n = 2; n <= 20000; ++n)
        ASSERT_EQ(computeScatterScale(n).thresholds, plain::thresholds(n)) << n;
}

TEST(ScatterScale, LegendPanelsRunFromTheLowestClass)
{
    // Panel 1 shows class 6 and panel 7 shows class 0.
    EXPECT_EQ(legendPanelClass(1), 6);
    EXPECT_EQ(legendPanelClass(7), 0);
    EXPECT_EQ(scatterClassColours(0).background, (Rgb{0, 64, 128}));
    EXPECT_EQ(scatterClassColours(3).text, (Rgb{0, 0, 0}));
    EXPECT_EQ(scatterClassColours(6).background, (Rgb{128, 0, 0}));
}
