#include "cli/Cli.h"
#include "cli/CliRefusals.h"
#include "cli/CliRunner.h"
#include "draws/HistoryCsv.h"

#include "common/GermanFormat.h"
#include "common/Messages.h"
#include "draws/DrawHistory.h"
#include "draws/KenoRules.h"
#include "evaluation/TicketEvaluation.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTextStream>

#include <algorithm>
#include <initializer_list>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;

namespace {

const QString kHeader = u"Datum;Plus 5-Gew.;Feld;Keno-Typ;Treffer;Gewinn;Gesamtgewinn"_s;

struct CliRun
{
    int code = -1;
    QStringList out; // lines
    QString err;
};

CliRun runEvaluate(const QStringList &args)
{
    const test::CliResult r = test::runTool(QStringList{u"evaluate"_s} + args);
    return {r.code, r.outLines(), r.err};
}

struct FieldBytes
{
    int field;
    int type;
    int stakeCode;
    std::initializer_list<int> numbers;
};

// One 79-byte ticket record.
QByteArray ticketRecord(std::initializer_list<FieldBytes> fields, const char *plus5 = "", int mit = 0)
{
    Bytes b(79);
    for (const FieldBytes &f : fields) {
        b.u8(60 + f.field - 1, std::uint8_t(f.type)).u8(66 + f.field - 1, std::uint8_t(f.stakeCode));
        int i = 0;
        for (int n : f.numbers)
            b.u8((f.field - 1) * 10 + i++, std::uint8_t(n));
    }
    b.text(72, plus5).u8(78, std::uint8_t(mit));
    return b;
}

class CliEvaluate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 03.01.2022: 1..20, Plus 5 92345; 04.01.2022: 11..30, 12340; 05.01.2022: 21..40.
        ASSERT_TRUE(vx::test::writeBytes(history,
                                         test::drawRecordBytes("92345", 44564.0, 1)
                                             + test::drawRecordBytes("12340", 44565.0, 11)
                                             + test::drawRecordBytes("00000", 44566.0, 21)));
        ASSERT_TRUE(vx::test::writeBytes(monday, ticketRecord({{1, 3, 1, {1, 2, 3}}, {3, 2, 4, {5, 60}}}, "12345", 1)));
        ASSERT_TRUE(vx::test::writeBytes(other, ticketRecord({{2, 2, 1, {11, 12}}})));
    }

    vx::test::TempDataFolder folder;
    const QString history = folder.file(u"KenoZahlen.tpp"_s);
    const QString monday = folder.file(u"Montag.qtk"_s);
    const QString other = folder.file(u"zwei.Felder.qtk"_s);
};

} // namespace

TEST_F(CliEvaluate, SingleDatePrintsNameTitleHeaderAndTheCellTexts)
{
    const CliRun run = runEvaluate({u"--history"_s, history, u"--from"_s, u"03.01.2022"_s, monday});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    const QStringList expected = {
        u"# Montag"_s,          u"# Auswertung für den 03.01.2022"_s, kHeader, u"03.01.2022;500;1;3;3;16;516,00"_s,
        u";;3;2;1;--;516,00"_s,
    };
    EXPECT_EQ(run.out, expected);
    EXPECT_TRUE(run.err.isEmpty());
}

TEST_F(CliEvaluate, OnlyTheLastTicketWithoutAllEveryTicketWithAll)
{
    const QStringList range = {u"--history"_s, history, u"--from"_s, u"03.01.2022"_s, u"--to"_s, u"04.01.2022"_s};
    const QString title = u"# Auswertung für die Ausspielungen vom 03.01.2022 bis 04.01.2022"_s;

    const CliRun active = runEvaluate(range + QStringList{monday, other});
    EXPECT_EQ(active.code, 0);
    const QStringList expectedActive = {
        u"# zwei.Felder"_s, title, kHeader, u"03.01.2022;--;2;2;2;2;2,00"_s, u"04.01.2022;--;2;2;2;2;4,00"_s,
    };
    EXPECT_EQ(active.out, expectedActive);

    const CliRun all = runEvaluate(range + QStringList{u"--all"_s, monday, other});
    EXPECT_EQ(all.code, 0);
    ASSERT_EQ(all.out.size(), 3 + 4 + 3 + 2);
    EXPECT_EQ(all.out.mid(0, 3), (QStringList{u"# Montag"_s, title, kHeader}));
    EXPECT_EQ(all.out.at(5), u"04.01.2022;--;1;3;0;--;516,00"_s);
    EXPECT_EQ(all.out.mid(7), expectedActive);
}

TEST_F(CliEvaluate, RefusalsGiveAMessageAndNoOutput)
{
    const QString missing = folder.file(u"fehlt.qtk"_s);
    test::expectRefusals(
        {u"evaluate"_s},
        {
            {"date without a draw",
             {u"--history"_s, history, u"--from"_s, u"01.01.2020"_s, monday},
             1,
             u"01.01.2020"_s},
            {"end before start",
             {u"--history"_s, history, u"--from"_s, u"05.01.2022"_s, u"--to"_s, u"04.01.2022"_s, monday},
             1,
             periodRefusalMessage()},
            {"unreadable ticket", {u"--history"_s, history, u"--from"_s, u"03.01.2022"_s, monday, missing}, 2, missing},
            {"missing history",
             {u"--history"_s, folder.file(u"nix.tpp"_s), u"--from"_s, u"03.01.2022"_s, monday},
             2,
             u"nix.tpp"_s},
            {"no ticket", {u"--history"_s, history, u"--from"_s, u"03.01.2022"_s}, 2, nothingToEvaluateMessage()},
            {"no date", {u"--history"_s, history, u"--from"_s, u"3.1.22"_s, monday}, 2, u"3.1.22"_s},
            {"no --from", {u"--history"_s, history, monday}, 2, u"Aufruf"_s},
            {"unknown option",
             {u"--history"_s, history, u"--from"_s, u"03.01.2022"_s, u"--alle"_s, monday},
             2,
             u"--alle"_s},
        });
}

// The shipped draws of 2022 to 2025, evaluated as a whole.
TEST_F(CliEvaluate, RealHistoryAgreesWithAHitCountDoneByHand)
{
    std::vector<TGewZahlen> draws;
    QString error;
    ASSERT_TRUE(parseDrawCsv(vx::test::readBytes(vx::test::realDrawsCsvPath()), draws, error)) << error.toStdString();
    ASSERT_EQ(draws.size(), 1457u);
    const QString real = folder.file(u"echt.tpp"_s);
    ASSERT_TRUE(vx::test::writeBytes(real, encodeDraws(draws)));

    // Field 1: ten numbers all drawn on 03.01.2022; field 2: 1..5 at 5 euro
    // (3 and 5 drawn that day).
    const std::array<int, 10> ten = {3, 5, 8, 17, 18, 19, 21, 25, 27, 32};
    const std::array<int, 5> five = {1, 2, 3, 4, 5};
    const QString ticket = folder.file(u"Echt.qtk"_s);
    ASSERT_TRUE(vx::test::writeBytes(
        ticket, ticketRecord({{1, 10, 1, {3, 5, 8, 17, 18, 19, 21, 25, 27, 32}}, {2, 5, 3, {1, 2, 3, 4, 5}}})));

    qint64 total = 0;
    for (const TGewZahlen &d : draws) {
        const auto hitsOf = [&d](const auto &numbers) {
            return int(std::count_if(numbers.begin(), numbers.end(), [&d](int n) {
                return std::find(d.GZ.begin(), d.GZ.end(), std::uint8_t(n)) != d.GZ.end();
            }));
        };
        total += kenoQuota(10, hitsOf(ten)) * 1 + kenoQuota(5, hitsOf(five)) * 5;
    }

    const QString last = dateText(draws.back().datum);
    const CliRun run = runEvaluate({u"--history"_s, real, u"--from"_s, u"03.01.2022"_s, u"--to"_s, last, ticket});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    ASSERT_EQ(run.out.size(), 3 + 2 * 1457);
    EXPECT_EQ(run.out.at(0), u"# Echt"_s);
    EXPECT_EQ(run.out.at(1), u"# Auswertung für die Ausspielungen vom 03.01.2022 bis "_s + last);
    EXPECT_EQ(run.out.at(3), u"03.01.2022;--;1;10;10;100.000;100.000,00"_s);
    EXPECT_EQ(run.out.at(4), u";;2;5;2;--;100.000,00"_s);
    EXPECT_EQ(run.out.last().section(u';', 6), formatDecimal(double(total), 2));
}
