#pragma once

#include "common/Fraction.h"

#include <QtGlobal>

#include <vector>

namespace vx {

// The exact chances and expected payouts of the games, from the program's
// own payout tables.
//
// KENO: of the numbers of an urn (1..70) some are drawn (20). A field of
// type t has h hits with the chance C(drawn, h) · C(rest, t − h) / C(urn, t),
// rest = urn − drawn. Plus 5: the draw's five digits are taken as uniform;
// the ticket's number matches in exactly m final digits with the chance
// (1/10)^m · 9/10 for m < 5, and in all five with (1/10)^5.
//
// Every chance and expectation is a Fraction; only the display rounds.
// Amounts are in cents.

inline constexpr qint64 kDefaultPlus5StakeCents = 75;

// The urn of the draws; KENO draws 20 of 70. Other urns serve checks by
// counting.
struct Urn
{
    int numbers = 70;
    int drawn = 20;
};

// One outcome of a play: its hit count (or matching Plus 5 digits), the
// chance of it and what it pays.
struct OutcomeChance
{
    int hits = 0;
    Fraction probability;
    qint64 payoutCents = 0;
};

// What one play of a game is worth on average.
struct GameExpectation
{
    qint64 stakeCents = 0;
    std::vector<OutcomeChance> outcomes; // by hit count, 0 first
    Fraction expectedCents;              // expected payout of one play

    // The expected payout in percent of the stake; 0 without a stake.
    Fraction returnPercent() const;
};

// The chance of `hits` hits for a field of `type` numbers; 0 outside
// 0 <= hits <= type <= urn.numbers.
Fraction hitProbability(int type, int hits, Urn urn = {});

// A field of KENO type 2..10 at stake code 1..4; other types or codes give
// an expectation without outcomes, stake and payout.
GameExpectation kenoExpectation(int type, int stakeCode, Urn urn = {});

// Plus 5 at the given stake per draw; outcomes 0..5 matching digits.
GameExpectation plus5Expectation(qint64 stakeCents = kDefaultPlus5StakeCents);

// How often each hit count 0..type is expected among `plays` plays of a
// field of that type (for "hits seen against expected").
std::vector<Fraction> expectedHitCounts(int type, qint64 plays);

} // namespace vx
