/*
 * Works out what tickets cost and win over a range of draws. First each ticket becomes a
 * PlayedTicket whose fields list their usable numbers and the payout for every hit count. Then
 * each draw in start..end is turned into flags by number, and each field's hits are the sum of the
 * flags of its numbers. Per-draw rows, a running balance and per-type hit tallies are collected
 * along the way. The expected winnings come from the per-draw expectation of ExpectedReturn times
 * the number of draws. balanceCsv formats the result, and saveBalanceCsv writes it atomically as
 * UTF-8.
 */
#include "evaluation/Balance.h"

#include "common/GermanFormat.h"
#include "common/Messages.h"
#include "common/SafeFile.h"
#include "draws/DrawHistory.h"
#include "draws/KenoRules.h"
#include "evaluation/TicketEvaluation.h"
#include "tickets/TicketFile.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace vx {

namespace {

// A field has at most 10 usable numbers, so hit counts run 0..10 and payoutCents needs 11 entries.
constexpr int kMostHits = kMaxKenoType;

// A played field with its payout for every hit count worked out once. Its
// numbers are those that can be hits, each once.
struct PlayedField
{
    int type = 0;
    qint64 stakeCents = 0;
    // Ascending, and only the first `count` entries are used.
    std::array<std::uint8_t, kMostHits> numbers{};
    int count = 0;
    std::array<qint64, kMostHits + 1> payoutCents{};
};

// The numbers of a draw as flags by number: a field's hits are the sum of
// the flags of its numbers, cheaper than a bit count on every processor.
using DrawnFlags = std::array<std::uint8_t, 256>;

DrawnFlags drawnFlags(const TGewZahlen &draw)
{
    DrawnFlags flags{};
    // The flags are indexed by a byte value, so any stored number 0..255 stays inside the 256
    // entries. A number drawn twice sets the same flag once.
    for (std::uint8_t n : draw.GZ)
        flags[n] = 1;
    return flags;
}

int hitsOf(const PlayedField &field, const DrawnFlags &drawn)
{
    int hits = 0;
    // Each number appears once in the field and each flag is 0 or 1, so hits never exceeds count
    // (at most 10). That keeps hits a valid index into payoutCents and seen.
    for (int i = 0; i < field.count; ++i)
        hits += drawn[field.numbers[std::size_t(i)]];
    return hits;
}

struct PlayedTicket
{
    std::vector<PlayedField> fields;
    bool plus5 = false;
    QString plus5Number;
    qint64 stakeCents = 0; // per draw, Plus 5 included
};

std::vector<PlayedTicket> prepareTickets(const std::vector<TSchein> &tickets, qint64 plus5StakeCents)
{
    std::vector<PlayedTicket> played;
    for (const TSchein &ticket : tickets) {
        PlayedTicket t;
        for (const TicketField &field : usedFields(ticket)) {
            // A field with a type or stake code out of range costs nothing and wins nothing.
            if (!isPlayedField(field.type, field.stakeCode))
                continue;
            PlayedField f;
            f.type = field.type;
            f.stakeCents = stakeCents(field.stakeCode);
            const NumberSet numbers = fieldNumberSet(field);
            // Only the numbers 1..70 are kept, at most 10 of them; a set with more members keeps
            // its lowest ten.
            for (int n = 1; n <= kHighestNumber && f.count < kMostHits; ++n)
                if (numbers.contains(n))
                    f.numbers[std::size_t(f.count++)] = std::uint8_t(n);
            // All 11 hit counts are filled; kenoWinningsCents gives 0 for counts above the type.
            for (int h = 0; h <= kMostHits; ++h)
                f.payoutCents[std::size_t(h)] = kenoWinningsCents(field.type, h, field.stakeCode);
            t.stakeCents += f.stakeCents;
            t.fields.push_back(f);
        }
        // Such a ticket is dropped before its Plus 5 is looked at, so its Plus 5 stake is never
        // charged.
        if (t.fields.empty())
            continue; // not played at all
        t.plus5 = playsPlus5WithNumber(ticket);
        if (t.plus5) {
            t.plus5Number = plus5Text(ticket);
            t.stakeCents += plus5StakeCents;
        }
        played.push_back(std::move(t));
    }
    return played;
}

std::optional<Fraction> percentOf(const Fraction &winningsCents, qint64 stakeCents)
{
    if (stakeCents <= 0)
        return std::nullopt;
    // For example, 1500 cents won on 2000 cents staked gives 1500 · 100/2000 = 75 percent.
    return winningsCents * Fraction(100, stakeCents);
}

} // namespace

bool isPlayedField(int type, int stakeCode)
{
    return isKenoType(type) && isStakeCode(stakeCode);
}

bool playsPlus5WithNumber(const TSchein &ticket)
{
    if (!playsPlus5(ticket))
        return false;
    const QString number = plus5Text(ticket);
    return number.size() == 5
        && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

Fraction BalanceResult::expectedBalanceAfterCents(qint64 drawsDone) const
{
    // An empty result, such as a refusal, expects 0.
    if (draws.empty())
        return {};
    // For example, an expected balance of −500 cents over 10 draws gives −200 after 4 draws.
    return expectedBalanceCents() * Fraction(drawsDone, qint64(draws.size()));
}

std::optional<Fraction> BalanceResult::returnPercent() const
{
    return percentOf(Fraction(winningsCents), stakeCents);
}

std::optional<Fraction> BalanceResult::expectedReturnPercent() const
{
    return percentOf(expectedWinningsCents, stakeCents);
}

BalanceResult computeBalance(const std::vector<TGewZahlen> &draws, int start, int end,
                             const std::vector<TSchein> &tickets, qint64 plus5StakeCents)
{
    BalanceResult result;
    // An empty ticket list is refused before the period is checked.
    if (tickets.empty()) {
        result.message = nothingToEvaluateMessage();
        return result;
    }
    if (!isValidPeriod(start, end, int(draws.size()))) {
        result.message = periodRefusalMessage();
        return result;
    }

    // This can be empty even with tickets, when none has a played field; rows with zero stakes and
    // winnings are still produced.
    const std::vector<PlayedTicket> played = prepareTickets(tickets, plus5StakeCents);
    qint64 stakePerDraw = 0;
    // Stakes in euro per draw by type, for the expectation; hits seen by
    // type and hit count.
    std::array<qint64, kMaxKenoType + 1> euroPerDrawByType{};
    std::array<qint64, kMaxKenoType + 1> fieldsByType{};
    std::array<std::array<qint64, kMostHits + 1>, kMaxKenoType + 1> seen{};
    int plus5Tickets = 0;
    for (const PlayedTicket &t : played) {
        stakePerDraw += t.stakeCents;
        plus5Tickets += t.plus5 ? 1 : 0;
        for (const PlayedField &f : t.fields) {
            // A field's stake is always a whole number of euro times 100, so this division is
            // exact.
            euroPerDrawByType[std::size_t(f.type)] += f.stakeCents / 100;
            ++fieldsByType[std::size_t(f.type)];
        }
    }

    result.draws.reserve(std::size_t(end - start + 1));
    qint64 balance = 0;
    for (int d = start; d <= end; ++d) {
        const TGewZahlen &draw = draws[std::size_t(d)];
        const DrawnFlags drawn = drawnFlags(draw);
        // The draw's Plus 5 text is fetched only when some ticket needs it.
        const QString drawPlus5 = plus5Tickets > 0 ? draw.plus5Text() : QString();
        BalanceDraw row;
        row.drawIndex = d;
        row.date = draw.datum;
        row.stakeCents = stakePerDraw;
        for (const PlayedTicket &t : played) {
            for (const PlayedField &f : t.fields) {
                const int hits = hitsOf(f, drawn);
                row.kenoWinningsCents += f.payoutCents[std::size_t(hits)];
                ++seen[std::size_t(f.type)][std::size_t(hits)];
            }
            if (t.plus5)
                row.plus5WinningsCents += plus5WinningsCents(Plus5Treffer(t.plus5Number, drawPlus5, true));
        }
        // Summed in whole cents, so the running balance stays exact.
        balance += row.winningsCents() - row.stakeCents;
        row.balanceCents = balance;
        result.winningsCents += row.winningsCents();
        result.draws.push_back(row);
    }

    const qint64 drawCount = end - start + 1;
    result.stakeCents = stakePerDraw * drawCount;
    result.balanceCents = balance;
    result.plus5Plays = plus5Tickets * drawCount;
    // Expected per draw: each type's stakes in euro times the expectation
    // of one euro on that type, and the Plus 5 expectation per ticket.
    Fraction expectedPerDraw = plus5Expectation(plus5StakeCents).expectedCents * plus5Tickets;
    for (int type = kMinKenoType; type <= kMaxKenoType; ++type) {
        const auto t = std::size_t(type);
        if (fieldsByType[t] == 0)
            continue;
        // The expectation is linear in the stake, so the expectation of one euro is multiplied by
        // the euros staked on this type. Two type-5 fields at 2 and 5 euro count as 7 times the
        // 1-euro expectation.
        expectedPerDraw += kenoExpectation(type, 1).expectedCents * euroPerDrawByType[t];
        HitCountTally tally;
        tally.type = type;
        tally.plays = fieldsByType[t] * drawCount;
        // The tally keeps only hit counts 0..type; higher counts cannot occur for this type.
        tally.seen.assign(seen[t].begin(), seen[t].begin() + type + 1);
        tally.expected = expectedHitCounts(type, tally.plays);
        result.hits.push_back(std::move(tally));
    }
    result.expectedWinningsCents = expectedPerDraw * drawCount;
    return result;
}

QString balanceCsv(const BalanceResult &result)
{
    QString text = u"Datum;Einsatz;Gewinn;Saldo\n"_s;
    for (const BalanceDraw &row : result.draws)
        text += dateText(row.date) + u';' + formatCents(row.stakeCents) + u';' + formatCents(row.winningsCents()) + u';'
            + formatCents(row.balanceCents) + u'\n';
    text += u"Summe;"_s + formatCents(result.stakeCents) + u';' + formatCents(result.winningsCents) + u';'
        + formatCents(result.balanceCents) + u'\n';
    // Expected stakes equal the actual ones, so only winnings and balance differ from the sum
    // line.
    text += u"Erwartung;"_s + formatCents(result.expectedStakeCents()) + u';'
        + formatCents(result.expectedWinningsCents) + u';' + formatCents(result.expectedBalanceCents()) + u'\n';
    return text;
}

bool saveBalanceCsv(const QString &path, const BalanceResult &result, QString *errorString)
{
    return writeFileAtomically(path, balanceCsv(result).toUtf8(), errorString);
}

} // namespace vx
