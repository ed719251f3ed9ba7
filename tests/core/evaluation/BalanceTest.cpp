#include "evaluation/Balance.h"

#include "common/Messages.h"
#include "evaluation/TicketEvaluation.h"
#include "support/BalanceFixtures.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "support/TicketFixtures.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::drawWith;
using vx::test::threeDraws;
using vx::test::ticketOf;

namespace {

// Type 2 at 1 euro, a field without type, type 3 at 5 euro; Plus 5 with 12345.
TSchein plus5Ticket()
{
    return ticketOf({{1, 2, 1, {1, 2}}, {2, 0, 1, {3, 4}}, {3, 3, 3, {21, 22, 61}}}, "12345", true);
}

// Type 4 at 1 euro; its Plus 5 number is not played.
TSchein ticketWithoutPlus5()
{
    return ticketOf({{1, 4, 1, {1, 2, 3, 70}}}, "12345", false);
}

// No field that counts (no stake, no KENO type): not played, Plus 5 neither.
TSchein ticketWithoutPlayedField()
{
    return ticketOf({{1, 2, 0, {1, 2}}, {2, 11, 1, {1, 2}}}, "12345", true);
}

} // namespace

TEST(Balance, HandBuiltDrawsAndTickets)
{
    const BalanceResult r
        = computeBalance(threeDraws(), 0, 2, {plus5Ticket(), ticketWithoutPlus5(), ticketWithoutPlayedField()});
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    ASSERT_EQ(r.draws.size(), 3u);
    // Stakes per draw: 1 + 5 + 0,75 Plus 5, and 1. Draw 1: type 2 with two
    // hits 2, Plus 5 all five digits 5000, type 4 with three hits 2.
    // Draw 2: type 3 with two hits at 5 euro 5, Plus 5 345 matches 50.
    struct Row
    {
        qint64 stake, keno, plus5, balance;
    };
    const Row rows[] = {{775, 400, 500000, 499625}, {775, 500, 5000, 504350}, {775, 0, 0, 503575}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.draws[i].drawIndex, int(i));
        EXPECT_EQ(r.draws[i].stakeCents, rows[i].stake);
        EXPECT_EQ(r.draws[i].kenoWinningsCents, rows[i].keno);
        EXPECT_EQ(r.draws[i].plus5WinningsCents, rows[i].plus5);
        EXPECT_EQ(r.draws[i].balanceCents, rows[i].balance);
    }
    EXPECT_EQ(r.stakeCents, 2325);
    EXPECT_EQ(r.winningsCents, 505900);
    EXPECT_EQ(r.balanceCents, 503575);
    EXPECT_EQ(r.plus5Plays, 3);
    // Per draw, in euro per euro of stake: type 2 76/483, type 3 1387/2737,
    // type 4 90668/183379; Plus 5 73/200 euro. Together 390660601/110027400 euro.
    EXPECT_EQ(r.expectedWinningsCents, Fraction(390660601, 110027400) * 300);
    EXPECT_EQ(r.expectedBalanceCents(), Fraction(390660601, 110027400) * 300 - 2325);
    // The expected line of the chart grows by the same each draw.
    EXPECT_EQ(r.expectedBalanceAfterCents(0), Fraction(0));
    EXPECT_EQ(r.expectedBalanceAfterCents(1), Fraction(390660601, 110027400) * 100 - 775);
    EXPECT_EQ(r.expectedBalanceAfterCents(3), r.expectedBalanceCents());
    EXPECT_EQ(r.returnPercent(), Fraction(505900 * 100, 2325));

    ASSERT_EQ(r.hits.size(), 3u);
    const std::vector<std::vector<qint64>> seen = {{2, 0, 1}, {2, 0, 1, 0}, {2, 0, 0, 1, 0}};
    for (std::size_t t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(r.hits[t].type, int(t) + 2);
        EXPECT_EQ(r.hits[t].plays, 3);
        EXPECT_EQ(r.hits[t].seen, seen[t]);
        EXPECT_EQ(r.hits[t].expected, expectedHitCounts(int(t) + 2, 3));
    }
}

TEST(Balance, CsvTableAndItsFile)
{
    const BalanceResult r = computeBalance(threeDraws(), 0, 2, {plus5Ticket(), ticketWithoutPlus5()});
    const QString expected = u"Datum;Einsatz;Gewinn;Saldo\n"
                             u"03.01.2022;7,75;5.004,00;4.996,25\n"
                             u"04.01.2022;7,75;55,00;5.043,50\n"
                             u"05.01.2022;7,75;0,00;5.035,75\n"
                             u"Summe;23,25;5.059,00;5.035,75\n"
                             u"Erwartung;23,25;10,65;-12,60\n"_s;
    EXPECT_EQ(balanceCsv(r), expected);

    test::TempDataFolder folder;
    const QString path = folder.file(u"Bilanz.csv"_s);
    QString error;
    ASSERT_TRUE(saveBalanceCsv(path, r, &error)) << error.toStdString();
    EXPECT_EQ(test::readBytes(path), expected.toUtf8());
    // A folder in the way is refused with a reason.
    EXPECT_FALSE(saveBalanceCsv(folder.path(), r, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Balance, PlusFiveStakeAndItsNumber)
{
    // A higher Plus 5 stake costs more and is expected to win the same.
    const BalanceResult standard = computeBalance(threeDraws(), 1, 1, {plus5Ticket()});
    const BalanceResult dearer = computeBalance(threeDraws(), 1, 1, {plus5Ticket()}, 150);
    EXPECT_EQ(standard.stakeCents, 675);
    EXPECT_EQ(dearer.stakeCents, 750);
    EXPECT_EQ(dearer.winningsCents, standard.winningsCents);
    EXPECT_EQ(dearer.expectedWinningsCents, standard.expectedWinningsCents);

    struct Case
    {
        const char *number;
        bool plays;
        bool counts;
    };
    const Case cases[] = {{"12345", true, true},
                          {"12345", false, false},
                          {"1234", true, false},
                          {"12a45", true, false},
                          {"", true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const TSchein ticket = ticketOf({{1, 2, 1, {1, 2}}}, c.number, c.plays);
        EXPECT_EQ(playsPlus5WithNumber(ticket), c.counts);
        EXPECT_EQ(computeBalance(threeDraws(), 0, 0, {ticket}).stakeCents, c.counts ? 175 : 100);
    }
}

// The balance wins what the evaluation shows for the same ticket.
TEST(Balance, WinningsAgreeWithTheEvaluation)
{
    std::vector<TGewZahlen> draws;
    for (int d = 0; d < 60; ++d) {
        std::vector<int> numbers;
        for (int i = 0; i < 20; ++i)
            numbers.push_back((d * 7 + i * 11) % 70 + 1); // 11 and 70 share no divisor: 20 distinct numbers
        TGewZahlen draw = test::drawOf(numbers, test::kFirstDrawDay + d);
        draw.setPlus5Text(QString::number(10000 + d * 7919 % 90000));
        draws.push_back(draw);
    }
    draws[17].setPlus5Text(u"12345"_s);
    // Field 2 is damaged: a number twice and one beyond 70.
    const TSchein ticket = ticketOf({{1, 10, 2, {1, 12, 23, 34, 45, 56, 67, 8, 19, 30}},
                                     {2, 3, 1, {2, 2, 80}},
                                     {4, 5, 3, {2, 13, 24, 35, 46}},
                                     {6, 8, 4, {3, 14, 25, 36, 47, 58, 69, 10}}},
                                    "67345", true);
    PeriodSets period;
    ASSERT_TRUE(ZeitraumBilden(draws, period, 0, 59));
    const std::vector<ResultRow> rows = evaluateTicket(draws, period, ticket);
    const BalanceResult r = computeBalance(draws, 0, 59, {ticket});
    ASSERT_EQ(r.draws.size(), 60u);
    std::vector<qint64> perDraw(60, 0);
    for (const ResultRow &row : rows)
        perDraw[std::size_t(row.drawIndex)] += (row.winnings + row.plus5) * 100;
    for (std::size_t d = 0; d < 60; ++d)
        EXPECT_EQ(r.draws[d].winningsCents(), perDraw[d]) << "draw " << d;
    EXPECT_EQ(r.winningsCents, rows.back().total * 100);
    EXPECT_GT(r.winningsCents, 0);
    EXPECT_EQ(r.stakeCents, (2 + 1 + 5 + 10) * 100 * 60 + 75 * 60);
}

TEST(Balance, Refusals)
{
    EXPECT_EQ(computeBalance(threeDraws(), 0, 2, {}).message, nothingToEvaluateMessage());
    for (const auto &[start, end] : {std::pair{2, 1}, {-1, 0}, {0, 3}})
        EXPECT_EQ(computeBalance(threeDraws(), start, end, {plus5Ticket()}).message, periodRefusalMessage())
            << start << ".." << end;
    // Tickets without a played field make an empty but valid balance.
    const BalanceResult nothing = computeBalance(threeDraws(), 0, 2, {ticketWithoutPlayedField()});
    EXPECT_TRUE(nothing.ok());
    EXPECT_EQ(nothing.stakeCents, 0);
    EXPECT_EQ(nothing.winningsCents, 0);
    EXPECT_FALSE(nothing.returnPercent().has_value());
    EXPECT_TRUE(nothing.hits.empty());
}
