#include "cli/Cli.h"
#include "cli/CliRefusals.h"
#include "cli/CliRunner.h"

#include "common/Messages.h"
#include "evaluation/TicketEvaluation.h"
#include "support/TestSupport.h"
#include "support/TicketFixtures.h"
#include "tickets/TicketFile.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::ticketOf;

namespace {

const QString kHeader = u"Treffer;Wahrscheinlichkeit;Gewinn"_s;

} // namespace

TEST(CliExpect, TypesTwoAndTenAtOneEuro)
{
    const test::CliResult two = test::runTool({u"expect"_s, u"--type"_s, u"2"_s});
    ASSERT_EQ(two.code, 0) << two.err.toStdString();
    EXPECT_EQ(two.outLines(),
              (QStringList{kHeader, u"2;0,078674948240;2,00"_s, u"1;0,414078674948;0,00"_s, u"0;0,507246376812;0,00"_s,
                           u"Erwartung;0,1573;15,73"_s}));

    const test::CliResult ten = test::runTool({u"expect"_s, u"--type"_s, u"10"_s});
    ASSERT_EQ(ten.code, 0) << ten.err.toStdString();
    const QStringList lines = ten.outLines();
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.at(0), kHeader);
    EXPECT_EQ(lines.at(1), u"10;0,000000465727;100.000,00"_s);
    EXPECT_EQ(lines.at(5), u"6;0,022501452479;5,00"_s);
    EXPECT_EQ(lines.at(11), u"0;0,025894028283;2,00"_s);
    EXPECT_EQ(lines.at(12), u"Erwartung;0,4940;49,40"_s);
}

TEST(CliExpect, StakeCodesAndPlusFive)
{
    const QStringList ten = test::runTool({u"expect"_s, u"--type"_s, u"10"_s, u"--stake"_s, u"4"_s}).outLines();
    ASSERT_EQ(ten.size(), 13);
    EXPECT_EQ(ten.at(1), u"10;0,000000465727;1.000.000,00"_s);
    EXPECT_EQ(ten.at(12), u"Erwartung;4,9400;49,40"_s);

    const test::CliResult plus5 = test::runTool({u"expect"_s, u"--plus5"_s});
    ASSERT_EQ(plus5.code, 0) << plus5.err.toStdString();
    EXPECT_EQ(plus5.outLines(),
              (QStringList{kHeader, u"5;0,000010000000;5.000,00"_s, u"4;0,000090000000;500,00"_s,
                           u"3;0,000900000000;50,00"_s, u"2;0,009000000000;5,00"_s, u"1;0,090000000000;2,00"_s,
                           u"0;0,900000000000;0,00"_s, u"Erwartung;0,3650;48,67"_s}));
    for (const QString &euro : {u"1,00"_s, u"1.00"_s, u"1"_s})
        EXPECT_EQ(test::runTool({u"expect"_s, u"--plus5"_s, u"--plus5-stake"_s, euro}).outLines().last(),
                  u"Erwartung;0,3650;36,50"_s);
}

TEST(CliExpect, BadCallsAreRefused)
{
    const QStringList calls[] = {
        {u"expect"_s},
        {u"expect"_s, u"--type"_s, u"1"_s},
        {u"expect"_s, u"--type"_s, u"11"_s},
        {u"expect"_s, u"--type"_s, u"zehn"_s},
        {u"expect"_s, u"--type"_s, u"5"_s, u"--stake"_s, u"5"_s},
        {u"expect"_s, u"--type"_s, u"5"_s, u"--plus5"_s},
        {u"expect"_s, u"--type"_s, u"5"_s, u"--plus5-stake"_s, u"1"_s},
        {u"expect"_s, u"--plus5"_s, u"--stake"_s, u"1"_s},
        {u"expect"_s, u"--plus5"_s, u"--plus5-stake"_s, u"-0,75"_s},
        {u"expect"_s, u"--plus5"_s, u"--plus5-stake"_s, u"0,755"_s},
        {u"expect"_s, u"--type"_s, u"5"_s, u"5"_s},
    };
    for (const QStringList &call : calls) {
        const test::CliResult r = test::runTool(call);
        EXPECT_EQ(r.code, 2) << call.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << call.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(u"Aufruf: varnaplex-cli expect"_s)) << r.err.toStdString();
    }
    EXPECT_TRUE(test::runTool({u"expect"_s, u"--plus5"_s, u"--plus5-stake"_s, u"abc"_s})
                    .err.contains(u"--plus5-stake muss ein Betrag in Euro wie 0,75 sein"_s));
}

// The numbers come out in German form whatever the system's locale.
TEST(CliExpect, TheBuiltToolUnderAnEnglishLocale)
{
    const test::CliResult r
        = test::runBuiltTool(QStringLiteral(VARNAPLEX_CLI_PATH), {u"expect"_s, u"--type"_s, u"10"_s});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.outLines().at(1), u"10;0,000000465727;100.000,00"_s);
    EXPECT_EQ(r.outLines().last(), u"Erwartung;0,4940;49,40"_s);
}

namespace {

// 03.01.2022: 1..20, Plus 5 12345; 04.01.2022: 21..40, 99345; 05.01.2022: 41..60, 00000.
// "Plus5": type 2 at 1 euro, a field without type, type 3 at 5 euro, Plus 5 with 12345.
// "Ohne": type 4 at 1 euro, its Plus 5 number not played.
class CliBalance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::writeBytes(history,
                                     test::drawRecordBytes("12345", 44564.0, 1)
                                         + test::drawRecordBytes("99345", 44565.0, 21)
                                         + test::drawRecordBytes("00000", 44566.0, 41)));
        ASSERT_TRUE(test::writeBytes(
            plus5,
            encodeTicket(ticketOf({{1, 2, 1, {1, 2}}, {2, 0, 1, {3, 4}}, {3, 3, 3, {21, 22, 61}}}, "12345", true))));
        ASSERT_TRUE(test::writeBytes(without, encodeTicket(ticketOf({{1, 4, 1, {1, 2, 3, 70}}}, "12345", false))));
    }

    test::CliResult balance(const QStringList &args)
    {
        return test::runTool(QStringList{u"balance"_s, u"--history"_s, history} + args);
    }

    test::TempDataFolder folder;
    const QString history = folder.file(u"KenoZahlen.tpp"_s);
    const QString plus5 = folder.file(u"Plus5.qtk"_s);
    const QString without = folder.file(u"Ohne.qtk"_s);
};

} // namespace

TEST_F(CliBalance, OneLinePerDrawThenSumAndExpectation)
{
    const test::CliResult r = balance({u"--from"_s, u"03.01.2022"_s, u"--to"_s, u"05.01.2022"_s, plus5, without});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.outLines(),
              (QStringList{
                  u"Datum;Einsatz;Gewinn;Saldo"_s,
                  u"03.01.2022;7,75;5.004,00;4.996,25"_s,
                  u"04.01.2022;7,75;55,00;5.043,50"_s,
                  u"05.01.2022;7,75;0,00;5.035,75"_s,
                  u"Summe;23,25;5.059,00;5.035,75"_s,
                  u"Erwartung;23,25;10,65;-12,60"_s,
              }));
    EXPECT_TRUE(r.err.isEmpty());
}

TEST_F(CliBalance, OneDateAndTheirOwnPlusFiveStake)
{
    const test::CliResult one = balance({u"--from"_s, u"04.01.2022"_s, without});
    ASSERT_EQ(one.code, 0) << one.err.toStdString();
    EXPECT_EQ(one.outLines().mid(1, 2), (QStringList{u"04.01.2022;1,00;0,00;-1,00"_s, u"Summe;1,00;0,00;-1,00"_s}));
    EXPECT_EQ(one.outLines().size(), 4);

    for (const QString &euro : {u"1,25"_s, u"1.25"_s}) {
        const test::CliResult r = balance({u"--from"_s, u"03.01.2022"_s, u"--plus5-stake"_s, euro, plus5});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.outLines().at(1), u"03.01.2022;7,25;5.002,00;4.994,75"_s);
    }
}

TEST_F(CliBalance, RefusalsAndTheirExitCodes)
{
    const QString missing = folder.file(u"fehlt.qtk"_s);
    test::expectRefusals({u"balance"_s, u"--history"_s, history},
                         {
                             {"end before start",
                              {u"--from"_s, u"05.01.2022"_s, u"--to"_s, u"04.01.2022"_s, plus5},
                              1,
                              periodRefusalMessage()},
                             {"date without a draw", {u"--from"_s, u"01.01.2020"_s, plus5}, 1, u"01.01.2020"_s},
                             {"no ticket", {u"--from"_s, u"03.01.2022"_s}, 2, nothingToEvaluateMessage()},
                             {"unreadable ticket", {u"--from"_s, u"03.01.2022"_s, plus5, missing}, 2, missing},
                             {"bad Plus 5 stake",
                              {u"--from"_s, u"03.01.2022"_s, u"--plus5-stake"_s, u"-1"_s, plus5},
                              2,
                              u"--plus5-stake"_s},
                             {"no --from", {plus5}, 2, u"Aufruf: varnaplex-cli balance"_s},
                             {"no date", {u"--from"_s, u"3.1.22"_s, plus5}, 2, u"3.1.22"_s},
                         });
}
