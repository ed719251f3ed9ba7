#include "evaluation/TicketEvaluation.h"

#include "common/Messages.h"
#include "draws/KenoRules.h"
#include "support/TicketFixtures.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

using Cells = std::array<QString, kResultColumnCount>;

// Twenty consecutive numbers from first, on the given day.
TGewZahlen draw(int first, double day, const QString &plus5)
{
    TGewZahlen d;
    for (int i = 0; i < 20; ++i)
        d.GZ[std::size_t(i)] = std::uint8_t(first + i);
    d.datum = day;
    d.setPlus5Text(plus5);
    return d;
}

// 03.01.2022: 1..20, Plus 5 92345; 04.01.2022: 11..30, 12340; 05.01.2022: 21..40, 00000.
std::vector<TGewZahlen> threeDraws()
{
    return {draw(1, 44564.0, u"92345"_s), draw(11, 44565.0, u"12340"_s), draw(21, 44566.0, u"00000"_s)};
}

EvaluationChoice single(int start, int activeTicket = 0)
{
    return {start, -1, false, activeTicket, false};
}

EvaluationChoice range(int start, int end, bool allTickets = false, int activeTicket = 0)
{
    return {start, end, true, activeTicket, allTickets};
}

std::vector<Cells> cellsOf(const std::vector<ResultRow> &rows)
{
    std::vector<Cells> cells;
    for (const ResultRow &row : rows)
        cells.push_back(row.cells);
    return cells;
}

} // namespace

TEST(TicketEvaluation, SingleDateShowsDateAndPlus5OnTheFirstRowOnly)
{
    // Field 1: 3 of 3 at 1 euro (16); field 3: 1 of 2 at 10 euro (nothing).
    // Plus 5 12345 against 92345: four final digits, 500 euro.
    const std::vector<EvaluationTicket> tickets
        = {{test::ticketOf({{1, 3, 1, {1, 2, 3}}, {3, 2, 4, {5, 60}}}, "12345", true), u"Montag"_s}};
    const EvaluationResult result = evaluateTickets(threeDraws(), tickets, single(0));

    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(result.periodTitle, u"Auswertung für den 03.01.2022"_s);
    EXPECT_TRUE(result.singleDraw);
    EXPECT_EQ(result.period.start, 0);
    ASSERT_EQ(result.period.sets.size(), 1u);
    ASSERT_EQ(result.tickets.size(), 1u);
    EXPECT_EQ(result.tickets[0].caption, u"Montag"_s);
    EXPECT_EQ(result.tickets[0].tabCaption, u"Montag (03.01.2022)"_s);

    const std::vector<ResultRow> &rows = result.tickets[0].rows;
    const std::vector<Cells> expected = {
        {u"03.01.2022"_s, u"500"_s, u"1"_s, u"3"_s, u"3"_s, u"16"_s, u"516,00"_s},
        {QString(), QString(), u"3"_s, u"2"_s, u"1"_s, u"--"_s, u"516,00"_s},
    };
    EXPECT_EQ(cellsOf(rows), expected);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].firstOfDraw);
    EXPECT_FALSE(rows[1].firstOfDraw);
    EXPECT_EQ(rows[0].plus5, 500);
    EXPECT_EQ(rows[0].plus5Class, 2);
    EXPECT_EQ(rows[1].plus5Class, 0);
    EXPECT_EQ(rows[0].winClass, 9); // type 3, 3 hits
    EXPECT_EQ(rows[1].winClass, 0); // "--" is never coloured
    EXPECT_EQ(rows[1].total, 516);
}

TEST(TicketEvaluation, RangeCountsEachDrawsPlus5OnTheRowOfTheFirstUsedField)
{
    // Field 1 unused. Field 2: 11, 12, 13, 70 at 2 euro; field 3: 1, 2 at 1 euro.
    const std::vector<EvaluationTicket> tickets
        = {{test::ticketOf({{2, 4, 2, {11, 12, 13, 70}}, {3, 2, 1, {1, 2}}}, "12340", true), u"Schein"_s}};
    const EvaluationResult result = evaluateTickets(threeDraws(), tickets, range(0, 1));

    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.periodTitle, u"Auswertung für die Ausspielungen vom 03.01.2022 bis 04.01.2022"_s);
    EXPECT_EQ(result.tickets.at(0).tabCaption, u"Schein (03.01.2022 bis 04.01.2022)"_s);
    EXPECT_FALSE(result.singleDraw);
    const std::vector<Cells> expected = {
        {u"03.01.2022"_s, u"--"_s, u"2"_s, u"4"_s, u"3"_s, u"4"_s, u"4,00"_s},
        {QString(), QString(), u"3"_s, u"2"_s, u"2"_s, u"2"_s, u"6,00"_s},
        {u"04.01.2022"_s, u"5000"_s, u"2"_s, u"4"_s, u"3"_s, u"4"_s, u"5.010,00"_s},
        {QString(), QString(), u"3"_s, u"2"_s, u"0"_s, u"--"_s, u"5.010,00"_s},
    };
    const std::vector<ResultRow> &rows = result.tickets.at(0).rows;
    EXPECT_EQ(cellsOf(rows), expected);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].drawIndex, 1);
    EXPECT_EQ(rows[2].plus5Class, 1);
    EXPECT_EQ(rows[2].total, 5010);
    EXPECT_EQ(rows[0].plus5Class, 0);
}

TEST(TicketEvaluation, BisWithStartEqualToEndIsOneDrawButNotASingleDateEvaluation)
{
    const std::vector<EvaluationTicket> tickets = {{test::ticketOf({{1, 2, 1, {11, 12}}}), u"A"_s}};
    const EvaluationResult result = evaluateTickets(threeDraws(), tickets, range(1, 1));

    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.periodTitle, u"Auswertung für den 04.01.2022"_s);
    EXPECT_FALSE(result.singleDraw);
    EXPECT_EQ(result.period.start, 1);
    EXPECT_EQ(result.period.sets.size(), 1u);
    ASSERT_EQ(result.tickets.at(0).rows.size(), 1u);
    EXPECT_EQ(result.tickets[0].rows[0].cells[ResultDate], u"04.01.2022"_s);
}

TEST(TicketEvaluation, RefusesWithTheRightMessageAndProducesNothing)
{
    const std::vector<EvaluationTicket> oneTicket = {{test::oneLineTicket(), u"A"_s}};
    struct Case
    {
        const char *what;
        bool withTicket;
        EvaluationChoice choice;
        QString message;
    };
    const Case cases[] = {
        {"no ticket loaded", false, single(0), nothingToEvaluateMessage()},
        {"end before start", true, range(2, 1), periodRefusalMessage()},
        {"no start entry", true, single(-1), periodRefusalMessage()},
        {"start beyond the history", true, single(3), periodRefusalMessage()},
        {"no end entry", true, range(0, -1), periodRefusalMessage()},
        {"end beyond the history", true, range(0, 3), periodRefusalMessage()},
        {"no start and no end entry", true, range(-1, -1), periodRefusalMessage()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const EvaluationResult result
            = evaluateTickets(threeDraws(), c.withTicket ? oneTicket : std::vector<EvaluationTicket>{}, c.choice);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.message, c.message);
        EXPECT_TRUE(result.tickets.empty());
        EXPECT_TRUE(result.period.sets.empty());
        EXPECT_TRUE(result.periodTitle.isEmpty());
    }
    EXPECT_EQ(nothingToEvaluateMessage(),
              u"Es gibt nichts auszuwerten. Bitte laden Sie zunächst eine Datei mit Tippreihen (Spielschein-Datei)."
              u"\n\nIch breche erst einmal ab."_s);
    EXPECT_EQ(periodRefusalMessage(),
              u"Bitte korrigieren Sie die Angaben für den Auswertungszeitraum.\n\nIch breche erst einmal ab."_s);
}

TEST(TicketEvaluation, EndEntryIsIgnoredWithoutBis)
{
    const std::vector<EvaluationTicket> tickets = {{test::oneLineTicket(), u"A"_s}};
    const EvaluationResult result = evaluateTickets(threeDraws(), tickets, {2, 0, false, 0, false});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.period.start, 2);
    EXPECT_EQ(result.period.sets.size(), 1u);
}

TEST(TicketEvaluation, EvaluatesTheActiveTicketOrAllInOrder)
{
    const std::vector<EvaluationTicket> tickets = {
        {test::oneLineTicket(), u"Erster"_s},
        {test::ticketOf({{1, 2, 1, {1, 2}}, {2, 2, 1, {3, 4}}}), u"Zweiter"_s},
        {test::oneLineTicket(), u"Dritter"_s},
    };
    const EvaluationResult active = evaluateTickets(threeDraws(), tickets, range(0, 1, false, 1));
    ASSERT_EQ(active.tickets.size(), 1u);
    EXPECT_EQ(active.tickets[0].ticketIndex, 1);
    EXPECT_EQ(active.tickets[0].caption, u"Zweiter"_s);
    EXPECT_EQ(active.tickets[0].rows.size(), 4u);

    const EvaluationResult all = evaluateTickets(threeDraws(), tickets, range(0, 1, true, 1));
    ASSERT_EQ(all.tickets.size(), 3u);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(all.tickets[std::size_t(c)].ticketIndex, c);
        EXPECT_EQ(all.tickets[std::size_t(c)].caption, tickets[std::size_t(c)].caption);
    }
    EXPECT_EQ(all.tickets[0].rows.size(), 2u);
    // Every result grid keeps a running total of its own.
    EXPECT_EQ(all.tickets[2].rows.back().total, all.tickets[0].rows.back().total);
}

TEST(TicketEvaluation, Plus5IsPaidOnlyToATicketThatPlaysWithFiveDigits)
{
    struct Case
    {
        const char *what;
        const char *number;
        std::uint8_t mit;
        int plus5;
    };
    // Draw 0 carries 92345.
    const Case cases[] = {
        {"not playing, same number", "92345", 0, 0},    {"playing, four characters", "2345", 1, 0},
        {"playing, all five digits", "92345", 1, 5000}, {"playing, four final digits", "12345", 1, 500},
        {"playing, last digit differs", "92344", 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<EvaluationTicket> tickets
            = {{test::ticketOf({{1, 2, 1, {69, 70}}}, c.number, c.mit != 0), u"A"_s}};
        const EvaluationResult result = evaluateTickets(threeDraws(), tickets, single(0));
        const ResultRow &row = result.tickets.at(0).rows.at(0);
        EXPECT_EQ(row.plus5, c.plus5);
        EXPECT_EQ(row.plus5Class, plus5Class(c.plus5));
        EXPECT_EQ(row.cells[ResultPlus5], c.plus5 ? QString::number(c.plus5) : u"--"_s);
        EXPECT_EQ(row.total, c.plus5);
    }
}

TEST(TicketEvaluation, TopWinIsGroupedAndInClassOne)
{
    const std::vector<EvaluationTicket> tickets
        = {{test::ticketOf({{1, 10, 4, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}}), u"A"_s}};
    const ResultRow row = evaluateTickets(threeDraws(), tickets, single(0)).tickets.at(0).rows.at(0);
    EXPECT_EQ(row.hits, 10);
    EXPECT_EQ(row.winnings, 1000000);
    EXPECT_EQ(row.cells[ResultWinnings], u"1.000.000"_s);
    EXPECT_EQ(row.cells[ResultTotal], u"1.000.000,00"_s);
    EXPECT_EQ(row.winClass, 1);
}

TEST(TicketEvaluation, RunningTotalGoesBeyondThirtyTwoBits)
{
    // 3,000 draws each paying 1,000,000: the total no longer fits an int.
    const std::vector<TGewZahlen> draws(3000, draw(1, 44564.0, u"00000"_s));
    const std::vector<EvaluationTicket> tickets
        = {{test::ticketOf({{1, 10, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}), u"A"_s}};
    const EvaluationResult result = evaluateTickets(draws, tickets, range(0, 2999));
    const ResultRow &last = result.tickets.at(0).rows.back();
    EXPECT_EQ(last.total, 3000000000LL);
    EXPECT_EQ(last.cells[ResultTotal], u"3.000.000.000,00"_s);
}

TEST(TicketEvaluation, DamagedTicketValuesNeverPayAndNeverReachIntoTheNextField)
{
    // Field 1 claims type 12: only its own ten bytes 1..10 count (field 2's
    // block holds 11, 12 but is not in use). Field 3 has stake code 7,
    // field 4 numbers outside 1..70, field 5 type 1 (one number).
    TSchein t = test::ticketOf({{1, 12, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                {3, 10, 7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                {4, 3, 1, {0, 71, 255}},
                                {5, 1, 4, {1}}});
    t.Z[10] = 11;
    t.Z[11] = 12;
    std::vector<TGewZahlen> draws = threeDraws();
    draws[0].GZ[19] = 0; // a draw with a zero byte, like an unsaved new record
    const EvaluationResult result = evaluateTickets(draws, {{t, u"kaputt"_s}}, single(0));

    const std::vector<Cells> expected = {
        {u"03.01.2022"_s, u"--"_s, u"1"_s, u"12"_s, u"10"_s, u"--"_s, u"0,00"_s},
        {QString(), QString(), u"3"_s, u"10"_s, u"10"_s, u"--"_s, u"0,00"_s},
        {QString(), QString(), u"4"_s, u"3"_s, u"0"_s, u"--"_s, u"0,00"_s},
        {QString(), QString(), u"5"_s, u"1"_s, u"1"_s, u"--"_s, u"0,00"_s},
    };
    const std::vector<ResultRow> &rows = result.tickets.at(0).rows;
    EXPECT_EQ(cellsOf(rows), expected);
    for (const ResultRow &row : rows)
        EXPECT_EQ(row.winClass, 0);

    // A ticket without any field in use gives an empty grid, Plus 5 included.
    const EvaluationResult empty
        = evaluateTickets(draws, {{test::ticketOf({}, "92345", true), u"leer"_s}}, range(0, 2));
    ASSERT_EQ(empty.tickets.size(), 1u);
    EXPECT_TRUE(empty.tickets[0].rows.empty());
}

TEST(ResultTable, CellTexts)
{
    struct Case
    {
        qint64 euro;
        const char16_t *plus5;
        const char16_t *winnings;
        const char16_t *total;
    };
    const Case cases[] = {
        {0, u"--", u"--", u"0,00"},
        {2, u"2", u"2", u"2,00"},
        {999, u"999", u"999", u"999,00"},
        {5000, u"5000", u"5.000", u"5.000,00"},
        {1234567, u"1234567", u"1.234.567", u"1.234.567,00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.euro);
        EXPECT_EQ(plus5CellText(int(c.euro)), QString::fromUtf16(c.plus5));
        EXPECT_EQ(winningsCellText(int(c.euro)), QString::fromUtf16(c.winnings));
        EXPECT_EQ(runningTotalText(c.euro), QString::fromUtf16(c.total));
    }
    EXPECT_EQ(runningTotalText(50000000000LL), u"50.000.000.000,00"_s);
}
