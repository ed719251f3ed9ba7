#include "analysis/LookBack.h"

#include "analysis/NumberStatistics.h"
#include "common/Messages.h"
#include "draws/KenoRules.h"

#include "AnalysisTestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// A pool of 30 numbers gives many equal frequencies, so the rankings'
// order of ties matters.
const std::vector<TGewZahlen> &history()
{
    static const std::vector<TGewZahlen> draws = test::randomDraws(80, 4711, 30);
    return draws;
}

LookBackRequest request(int type, int method, int lookBack, int start, int end, int seeds)
{
    LookBackRequest r;
    r.type = type;
    r.method = method;
    r.lookBack = lookBack;
    r.start = start;
    r.end = end;
    r.seeds = seeds;
    return r;
}

} // namespace

TEST(SlidingFrequencies, EqualTheCountOfTheWindowAfterEveryMove)
{
    std::vector<TGewZahlen> draws = history();
    draws[5].GZ[3] = 0; // damaged bytes are not counted
    draws[6].GZ[0] = 200;
    SlidingFrequencies window(draws, 4);
    // Forward one by one, the start of the history, a jump, backwards, the end.
    for (int d : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30, 31, 12, 13, 2, 80}) {
        window.moveTo(d);
        const int first = std::max(d - 4, 0);
        const NumberTable expected = d > 0 ? countFrequencies(draws, first, d - 1) : NumberTable{};
        EXPECT_EQ(window.frequency(), expected) << "before draw " << d;
    }
}

// Every tip of the look back is the tip the tip generator forms from the
// same window of draws with the same source of picks.
TEST(LookBack, TipsAreTheTipGeneratorsOnTheSameWindow)
{
    const int lookBack = 9;
    for (int method = 0; method < kTipMethodCount; ++method) {
        for (int type : {2, 5, 10}) {
            SCOPED_TRACE(testing::Message() << "method " << method << ", type " << type);
            LookBackRequest r = request(type, method, lookBack, 20, 79, 3);
            r.keepTips = true;
            const LookBackResult result = runLookBack(history(), r);
            ASSERT_EQ(result.outcome, LookBackOutcome::Finished) << result.message.toStdString();
            ASSERT_EQ(result.runs.size(), 3u);
            for (const LookBackRun &run : result.runs) {
                TipGenerator generator(seededRandomIndex(run.seed));
                ASSERT_EQ(run.tips.size(), 60u);
                for (int d = 20; d <= 79; ++d) {
                    generator.game(1) = TipGame{type, method};
                    generator.generate(countFrequencies(history(), d - lookBack, d - 1));
                    ASSERT_EQ(run.tips[std::size_t(d - 20)], generator.game(1).tipNumbers())
                        << "seed " << run.seed << ", draw " << d;
                }
            }
        }
    }
}

TEST(LookBack, BalancesAreTheTipsValuedOnTheirDraws)
{
    LookBackRequest r = request(6, 0, 15, 30, 79, 4);
    r.keepTips = true;
    r.stakeCode = 3;
    const LookBackResult result = runLookBack(history(), r);
    ASSERT_EQ(result.outcome, LookBackOutcome::Finished);
    std::vector<qint64> balances;
    for (const LookBackRun &run : result.runs) {
        qint64 winnings = 0;
        for (int d = 30; d <= 79; ++d) {
            const NumberSet drawn = history()[std::size_t(d)].numberSet();
            const std::vector<int> &tip = run.tips[std::size_t(d - 30)];
            const auto hits = std::count_if(tip.begin(), tip.end(), [&](int n) { return drawn.contains(n); });
            winnings += KenoGewinn(6, int(hits), 3) * 100;
        }
        EXPECT_EQ(run.stakeCents, 50 * 500);
        EXPECT_EQ(run.winningsCents, winnings);
        EXPECT_EQ(run.balanceCents, winnings - 50 * 500);
        balances.push_back(run.balanceCents);
    }
    EXPECT_EQ(result.method.meanCents, Fraction(std::accumulate(balances.begin(), balances.end(), qint64(0)), 4));
    // The chart's series ends in the sum of the final balances.
    ASSERT_EQ(result.methodBalanceSumsCents.size(), 50u);
    EXPECT_EQ(result.methodBalanceSumsCents.back(), std::accumulate(balances.begin(), balances.end(), qint64(0)));
    EXPECT_EQ(result.dates.front(), history()[30].datum);
}

// Tips "per Zufall" are uniform tips: with the same seeds both columns agree.
// Another method's uniform column does not depend on the method.
TEST(LookBack, UniformTipsRunBesideTheMethod)
{
    const LookBackResult random = runLookBack(history(), request(4, 3, 5, 10, 79, 5));
    const LookBackResult favourites = runLookBack(history(), request(4, 1, 5, 10, 79, 5));
    ASSERT_EQ(random.runs.size(), 5u);
    for (std::size_t s = 0; s < 5; ++s) {
        EXPECT_EQ(random.runs[s].balanceCents, random.runs[s].randomBalanceCents);
        EXPECT_EQ(favourites.runs[s].randomBalanceCents, random.runs[s].randomBalanceCents);
    }
    EXPECT_EQ(favourites.randomBalanceSumsCents, random.randomBalanceSumsCents);
}

TEST(LookBack, SpreadByNearestRank)
{
    std::vector<qint64> hundred(100);
    std::iota(hundred.begin(), hundred.end(), 1);
    std::reverse(hundred.begin(), hundred.end());
    const BalanceSpread h = spreadOf(hundred);
    EXPECT_EQ(h.meanCents, Fraction(101, 2));
    EXPECT_EQ(h.lowestCents, 1);
    EXPECT_EQ(h.highestCents, 100);
    EXPECT_EQ(h.percentile10Cents, 10);
    EXPECT_EQ(h.percentile90Cents, 90);

    const BalanceSpread three = spreadOf({900, -200, 500});
    EXPECT_EQ(three.meanCents, Fraction(400));
    EXPECT_EQ(three.percentile10Cents, -200); // the first of three holds a third
    EXPECT_EQ(three.percentile90Cents, 900);
    EXPECT_EQ(spreadOf({-300}).percentile90Cents, -300);
}

TEST(LookBack, RefusalsBeforeAnythingRuns)
{
    struct Case
    {
        const char *what;
        LookBackRequest request;
        QString message;
    };
    const Case cases[] = {
        {"type", request(11, 0, 5, 10, 20, 3), u"KENO-Typ"_s},
        {"method", request(5, 4, 5, 10, 20, 3), u"Tippbildung"_s},
        {"look back", request(5, 0, 0, 10, 20, 3), u"mindestens eine Ausspielung"_s},
        {"seeds", request(5, 0, 5, 10, 20, 0), u"Durchläufe"_s},
        {"end before start", request(5, 0, 5, 20, 10, 3), periodRefusalMessage()},
        {"beyond the history", request(5, 0, 5, 10, 80, 3), periodRefusalMessage()},
        {"too few draws before", request(5, 0, 11, 10, 20, 3),
         u"Vor dem 13.01.2022 liegen nur 10 Ausspielungen; für einen Rückblick über 11 Ausspielungen"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(lookBackRefusal(history(), c.request).contains(c.message))
            << lookBackRefusal(history(), c.request).toStdString();
        const LookBackResult result = runLookBack(history(), c.request);
        EXPECT_EQ(result.outcome, LookBackOutcome::Refused);
        EXPECT_TRUE(result.runs.empty());
    }
    EXPECT_TRUE(lookBackRefusal(history(), request(5, 0, 10, 10, 20, 3)).isEmpty());
}

// Any number of threads gives the same result.
TEST(LookBack, ThreadsShareTheSeeds)
{
    LookBackRequest r = request(7, 2, 12, 12, 79, 9);
    r.threads = 1;
    const LookBackResult one = runLookBack(history(), r);
    r.threads = 4;
    const LookBackResult four = runLookBack(history(), r);
    ASSERT_EQ(one.runs.size(), 9u);
    for (std::size_t s = 0; s < 9; ++s) {
        EXPECT_EQ(one.runs[s].seed, s + 1);
        EXPECT_EQ(four.runs[s].balanceCents, one.runs[s].balanceCents);
        EXPECT_EQ(four.runs[s].randomBalanceCents, one.runs[s].randomBalanceCents);
    }
    EXPECT_EQ(four.methodBalanceSumsCents, one.methodBalanceSumsCents);
    EXPECT_EQ(four.randomBalanceSumsCents, one.randomBalanceSumsCents);
}

TEST(LookBack, ReportsProgressAndStopsWhenAsked)
{
    // The real draws: long enough a run for progress reports.
    const std::vector<TGewZahlen> draws = test::realDraws();
    const int last = int(draws.size()) - 1;
    LookBackRequest r = request(10, 0, 100, 100, last, 100);
    r.progressInterval = std::chrono::milliseconds(1);
    const qint64 total = qint64(last - 99) * 100;
    qint64 lastDone = 0;
    r.progress = [&](qint64 done, qint64 all) {
        EXPECT_EQ(all, total);
        EXPECT_GE(done, lastDone);
        EXPECT_LE(done, total);
        lastDone = done;
        return true;
    };
    EXPECT_EQ(runLookBack(draws, r).outcome, LookBackOutcome::Finished);

    int calls = 0;
    r.progress = [&](qint64, qint64) {
        ++calls;
        return false;
    };
    const LookBackResult aborted = runLookBack(draws, r);
    EXPECT_EQ(aborted.outcome, LookBackOutcome::Aborted);
    EXPECT_EQ(calls, 1); // it stopped at the progress point that said no
    EXPECT_TRUE(aborted.runs.empty());
    EXPECT_TRUE(aborted.methodBalanceSumsCents.empty());
}
