/*
 * Checks the per-number statistics of a draw period against the plain reference in PlainAnalysis
 * and against small hand-built histories. computeNumberStatistics yields frequency and absence
 * arrays for numbers 1..70 over the inclusive draw range start..end. orderedPlacement,
 * layoutStatisticsView and a ScatterScale from computeScatterScale turn those arrays into the
 * three views. isStatisticsPeriod decides which ranges may be analysed at all, and
 * periodSummaryText gives the caption.
 */
#include "analysis/NumberStatistics.h"

#include "AnalysisTestData.h"
#include "PlainAnalysis.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::drawOf;

namespace {

// A named period: the draw history and the inclusive first and last index of the draws analysed.
struct PeriodCase
{
    const char *name;
    std::vector<TGewZahlen> draws;
    int start;
    int end;
};

// Covers real draws, whole and cut, and random histories. It also includes a period of just two
// draws (indices 3 and 4 of ten), the smallest one isStatisticsPeriod accepts.
std::vector<PeriodCase> periodCases()
{
    std::vector<PeriodCase> cases;
    const std::vector<TGewZahlen> csv = test::realDraws();
    cases.push_back({"csv whole", csv, 0, int(csv.size()) - 1});
    cases.push_back({"csv middle", csv, 300, 420});
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        // A narrow pool leaves numbers never drawn and makes many ties.
        const int pool = seed == 1 ? 70 : 21 + int(seed);
        // Seed 1 draws from all 70 numbers, seeds 2 and 3 from pools of 23 and 24.
        cases.push_back({"random", test::randomDraws(40, seed, pool), 0, 39});
    }
    cases.push_back({"short", test::randomDraws(10, 9), 3, 4});
    return cases;
}

} // namespace

TEST(NumberStatistics, AgreesWithThePlainCountsAndPlacements)
{
    for (const PeriodCase &c : periodCases()) {
        SCOPED_TRACE(c.name);
        // An empty history would let the case pass without checking anything.
        ASSERT_FALSE(c.draws.empty());
        const NumberStatistics s = computeNumberStatistics(c.draws, c.start, c.end);
        EXPECT_EQ(s.frequency, plain::frequencies(c.draws, c.start, c.end));
        EXPECT_EQ(s.absence, plain::absences(c.draws, c.start, c.end));
        EXPECT_EQ(orderedPlacement(s.frequency), plain::placement(s.frequency));
        EXPECT_EQ(orderedPlacement(s.absence), plain::placement(s.absence));
        // Each draw adds 20 numbers, so the frequencies must sum to 20 times the period length.
        // This holds only while every draw in these histories carries 20 numbers within 1..70.
        EXPECT_EQ(std::accumulate(s.frequency.begin(), s.frequency.end(), 0), 20 * s.drawCount());
    }
}

// The draws are 1..20, then 21..39 with 5, then 41..60. So 5 is the only number drawn twice, and
// 40 and 61..70 are never drawn.
TEST(NumberStatistics, AbsenceCountsDrawsSinceLastSeen)
{
    std::vector<TGewZahlen> draws;
    draws.push_back(drawOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    draws.push_back(drawOf({21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 5}));
    draws.push_back(drawOf({41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}));
    const NumberStatistics s = computeNumberStatistics(draws, 0, 2);
    EXPECT_EQ(s.absence[41 - 1], 0); // in the last draw
    // 5 last appears in the middle draw, one draw before the end.
    EXPECT_EQ(s.absence[5 - 1], 1);
    // 1 is only in the first draw, two draws back.
    EXPECT_EQ(s.absence[1 - 1], 2);
    EXPECT_EQ(s.absence[70 - 1], 3); // never drawn: N

    // Never-drawn numbers lead view 2, in ascending order; ties in view 1 too.
    const StatisticsViewLayout absent = layoutStatisticsView(StatisticsView::MostAbsent, s, computeScatterScale(3));
    // The eleven never-drawn numbers, 40 and 61..70, fill slots 0 to 10, each with the full period
    // length 3 as value.
    const std::vector<int> firstSlots = {absent.slots[0].number, absent.slots[1].number, absent.slots[10].number};
    EXPECT_EQ(firstSlots, (std::vector<int>{40, 61, 70}));
    EXPECT_EQ(absent.slots[0].value, 3);
    const StatisticsViewLayout frequent = layoutStatisticsView(StatisticsView::ByFrequency, s, computeScatterScale(3));
    // 5 is the only number with frequency 2. The frequency-1 numbers follow from 1 upwards, and
    // the never-drawn ones close the list, 70 last.
    EXPECT_EQ(frequent.slots[0].number, 5);
    EXPECT_EQ(frequent.slots[1].number, 1);
    EXPECT_EQ(frequent.slots[69].number, 70);
}

// The bytes 0, 71 and 255 fall outside 1..70 and are skipped. Number 1 counts once per draw and 2
// once, which makes the total 3.
TEST(NumberStatistics, DamagedNumberBytesAreNotCounted)
{
    std::vector<TGewZahlen> draws = {drawOf({0, 71, 255, 1}), drawOf({1, 2})};
    const NumberStatistics s = computeNumberStatistics(draws, 0, 1);
    EXPECT_EQ(s.frequency[0], 2);
    EXPECT_EQ(s.frequency[1], 1);
    EXPECT_EQ(std::accumulate(s.frequency.begin(), s.frequency.end(), 0), 3);
}

// Only ranges with 0 <= start < end < size pass. A single draw, a reversed range, an empty
// history, an end past the last index and a negative start are all refused.
TEST(NumberStatistics, PeriodNeedsTwoDrawsInsideTheHistory)
{
    struct Case
    {
        int start, end, size;
        bool valid;
    };
    for (const Case &c : {Case{0, 1, 2, true}, Case{3, 3, 10, false}, Case{4, 3, 10, false}, Case{0, -1, 0, false},
                          Case{0, 10, 10, false}, Case{-1, 2, 10, false}})
        EXPECT_EQ(isStatisticsPeriod(c.start, c.end, c.size), c.valid) << c.start << ".." << c.end;
}

// A hundred random draws meet a scale built for the same period length, so each colour class must
// equal classOf of the number's frequency.
TEST(NumberStatistics, ViewsCarryHeaderScatterVisibilityAndColours)
{
    const std::vector<TGewZahlen> draws = test::randomDraws(100, 5);
    const NumberStatistics s = computeNumberStatistics(draws, 0, 99);
    const ScatterScale scale = computeScatterScale(100);

    const StatisticsViewLayout byNumber = layoutStatisticsView(StatisticsView::ByNumber, s, scale);
    EXPECT_EQ(byNumber.header, u"Häufigkeit für Zahlen 1 - 70"_s);
    EXPECT_TRUE(byNumber.showScatter);
    // By number: slot n - 1 holds number n with its own frequency.
    for (int n = 1; n <= 70; ++n) {
        const StatisticsSlot &slot = byNumber.slots[std::size_t(n - 1)];
        EXPECT_EQ(slot.number, n);
        EXPECT_EQ(slot.value, s.frequency[std::size_t(n - 1)]);
        EXPECT_EQ(slot.colourClass, scale.classOf(slot.value));
    }

    const StatisticsViewLayout byFrequency = layoutStatisticsView(StatisticsView::ByFrequency, s, scale);
    EXPECT_EQ(byFrequency.header, u"Häufigkeit absteigend"_s);
    for (const StatisticsSlot &slot : byFrequency.slots) // colours travel with the number
        EXPECT_EQ(slot.colourClass, scale.classOf(s.frequency[std::size_t(slot.number - 1)]));

    // The absence view shows no scatter and colours every slot neutrally, whatever its value.
    const StatisticsViewLayout absent = layoutStatisticsView(StatisticsView::MostAbsent, s, scale);
    EXPECT_EQ(absent.header, u"Ausgeblieben absteigend"_s);
    EXPECT_FALSE(absent.showScatter);
    for (const StatisticsSlot &slot : absent.slots)
        EXPECT_EQ(slot.colourClass, kNeutralColours);

    EXPECT_EQ(periodSummaryText(100), u"Der Auswertungszeitraum umfasst 100 Ausspielungen"_s);
}
