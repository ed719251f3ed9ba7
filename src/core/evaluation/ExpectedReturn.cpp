/*
 * Gives exact chances and expected payouts as Fractions. KENO chances come from binomial
 * coefficients of the urn, and Plus 5 chances come from one tenth per matching final digit. Each
 * expectation sums chance times payout over all outcomes, keeping every outcome for display.
 * expectedHitCounts scales the KENO chances by a number of plays for the balance's hit tallies.
 */
#include "evaluation/ExpectedReturn.h"

#include "common/Routines.h"
#include "draws/KenoRules.h"

namespace vx {

namespace {

constexpr int kPlus5Digits = 5;

// C(n, k) as a whole number; exact for every n <= 70, k <= 10 the urns need.
qint64 ways(int n, int k)
{
    return qint64(Binomialkoeffizient(n, k));
}

} // namespace

Fraction GameExpectation::returnPercent() const
{
    if (stakeCents <= 0)
        return {};
    return expectedCents * Fraction(100, stakeCents);
}

Fraction hitProbability(int type, int hits, Urn urn)
{
    // Out-of-range arguments give the default Fraction, 0.
    if (hits < 0 || hits > type || type > urn.numbers || urn.drawn > urn.numbers)
        return {};
    // The numerator product is formed as a WideInt before the division. For type 2 with 2 hits:
    // C(20,2)·C(50,0)/C(70,2) = 190/2415 = 38/483.
    return Fraction(WideInt(ways(urn.drawn, hits)) * ways(urn.numbers - urn.drawn, type - hits),
                    ways(urn.numbers, type));
}

GameExpectation kenoExpectation(int type, int stakeCode, Urn urn)
{
    GameExpectation e;
    // An invalid field gives stake 0, no outcomes and expectation 0.
    if (!isKenoType(type) || !isStakeCode(stakeCode) || type > urn.numbers)
        return e;
    e.stakeCents = stakeCents(stakeCode);
    for (int h = 0; h <= type; ++h) {
        OutcomeChance outcome;
        outcome.hits = h;
        outcome.probability = hitProbability(type, h, urn);
        outcome.payoutCents = kenoWinningsCents(type, h, stakeCode);
        e.expectedCents += outcome.probability * outcome.payoutCents;
        e.outcomes.push_back(outcome);
    }
    return e;
}

GameExpectation plus5Expectation(qint64 stakeCents)
{
    GameExpectation e;
    e.stakeCents = stakeCents;
    Fraction allBefore = 1; // (1/10)^m: the m final digits before match
    for (int m = 0; m <= kPlus5Digits; ++m) {
        OutcomeChance outcome;
        outcome.hits = m;
        // The next digit differs, unless all five matched.
        outcome.probability = m < kPlus5Digits ? allBefore * Fraction(9, 10) : allBefore;
        outcome.payoutCents = plus5WinningsCents(m);
        e.expectedCents += outcome.probability * outcome.payoutCents;
        e.outcomes.push_back(outcome);
        allBefore = allBefore * Fraction(1, 10);
    }
    return e;
}

std::vector<Fraction> expectedHitCounts(int type, qint64 plays)
{
    std::vector<Fraction> counts;
    if (!isKenoType(type))
        return counts;
    // Uses the default urn of 20 drawn out of 70.
    for (int h = 0; h <= type; ++h)
        counts.push_back(hitProbability(type, h) * plays);
    return counts;
}

} // namespace vx
