#pragma once

#include "common/Fraction.h"
#include "draws/DrawRecord.h"
#include "evaluation/ExpectedReturn.h"
#include "tickets/TicketRecord.h"

#include <QString>

#include <optional>
#include <vector>

namespace vx {

// The player's balance: what a set of tickets would have cost and won over
// a period of draws, draw by draw, beside what the same tickets are
// expected to win on the same number of draws.
//
// A field is played when its type is 2..10 and its stake code 1..4; it
// costs its stake on every draw. A ticket with at least one played field
// takes part in Plus 5 when it plays Plus 5 with a five-digit number; that
// costs the Plus 5 stake on every draw. A ticket without a played field is
// not played at all, so neither its Plus 5 (as the evaluation shows no row
// for it). Winnings are those of the evaluation: the payout table for the
// hits of each played field, and the Plus 5 winnings of the matching final
// digits. Amounts are whole cents; expectations are exact fractions.

// One draw of the period.
struct BalanceDraw
{
    int drawIndex = 0; // into the history
    double date = 0.0;
    qint64 stakeCents = 0;         // stakes of all tickets on this draw
    qint64 kenoWinningsCents = 0;  // KENO winnings of all played fields
    qint64 plus5WinningsCents = 0; // Plus 5 winnings of all tickets
    qint64 balanceCents = 0;       // running: all winnings minus all stakes so far

    qint64 winningsCents() const { return kenoWinningsCents + plus5WinningsCents; }
};

// The hit counts of all played fields of one KENO type against the counts
// expected on as many plays.
struct HitCountTally
{
    int type = 0;
    qint64 plays = 0;               // played fields of this type times draws
    std::vector<qint64> seen;       // by hit count 0..type
    std::vector<Fraction> expected; // by hit count 0..type
};

struct BalanceResult
{
    QString message; // a refusal; nothing else is set then
    std::vector<BalanceDraw> draws;
    qint64 stakeCents = 0;
    qint64 winningsCents = 0;
    qint64 balanceCents = 0;
    qint64 plus5Plays = 0;           // tickets taking part in Plus 5 times draws
    Fraction expectedWinningsCents;  // for the same tickets and draws
    std::vector<HitCountTally> hits; // the types played, ascending

    bool ok() const { return message.isEmpty(); }
    // The stakes are the same whatever is drawn.
    qint64 expectedStakeCents() const { return stakeCents; }
    Fraction expectedBalanceCents() const { return expectedWinningsCents - Fraction(stakeCents); }
    // The expected running balance after the first `drawsDone` draws of the
    // period: every draw is expected to add the same.
    Fraction expectedBalanceAfterCents(qint64 drawsDone) const;
    // Winnings in percent of the stakes; nullopt without stakes.
    std::optional<Fraction> returnPercent() const;
    std::optional<Fraction> expectedReturnPercent() const;
};

// Whether a field counts: type 2..10 and stake code 1..4.
bool isPlayedField(int type, int stakeCode);
// Whether the ticket takes part in Plus 5 with a five-digit number.
bool playsPlus5WithNumber(const TSchein &ticket);

// The balance of the tickets over the draws start..end of the history. A
// period that is no period of the history is refused with the period
// message, an empty list of tickets with the message of the evaluation.
BalanceResult computeBalance(const std::vector<TGewZahlen> &draws, int start, int end,
                             const std::vector<TSchein> &tickets, qint64 plus5StakeCents = kDefaultPlus5StakeCents);

// The per-draw table: "Datum;Einsatz;Gewinn;Saldo", one line per draw,
// "Summe;…" and "Erwartung;<stakes>;<expected winnings>;<expected balance>";
// euro with two decimals in German format, each line ended by "\n".
QString balanceCsv(const BalanceResult &result);
// Writes that table to a file, replacing it only when the whole table was
// written; false with the reason, in German.
bool saveBalanceCsv(const QString &path, const BalanceResult &result, QString *errorString = nullptr);

} // namespace vx
