#include "cli/Cli.h"
#include "cli/CliRefusals.h"
#include "cli/CliRunner.h"

#include "analysis/LookBack.h"
#include "common/GermanFormat.h"
#include "common/Messages.h"
#include "draws/DrawHistory.h"
#include "support/TestSupport.h"

#include "AnalysisTestData.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// Forty random draws from 03.01.2022 to 11.02.2022.
class CliLookBack : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::writeBytes(m_history, encodeDraws(m_draws))); }

    test::CliResult lookBack(const QStringList &args)
    {
        return test::runTool(QStringList{u"lookback"_s, u"--history"_s, m_history} + args);
    }

    test::TempDataFolder m_folder;
    const QString m_history = m_folder.file(u"KenoZahlen.tpp"_s);
    const std::vector<TGewZahlen> m_draws = test::randomDraws(40, 99);
};

// 13.01.2022 is draw 10, 11.02.2022 draw 39.
const QStringList kPeriod = {u"--from"_s, u"13.01.2022"_s, u"--to"_s, u"11.02.2022"_s};

} // namespace

TEST_F(CliLookBack, OneLinePerSeedAndTheMeanOfUniformTips)
{
    const test::CliResult r = lookBack(
        kPeriod
        + QStringList{u"--type"_s, u"6"_s, u"--method"_s, u"2"_s, u"--lookback"_s, u"10"_s, u"--seeds"_s, u"3"_s});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();

    LookBackRequest request;
    request.type = 6;
    request.method = 2;
    request.lookBack = 10;
    request.start = 10;
    request.end = 39;
    request.seeds = 3;
    const LookBackResult expected = runLookBack(m_draws, request);
    ASSERT_EQ(expected.outcome, LookBackOutcome::Finished);
    QStringList lines;
    for (const LookBackRun &run : expected.runs)
        lines.append(QString::number(run.seed) + u";30,00;"_s + formatCents(run.winningsCents) + u';'
                     + formatCents(run.balanceCents));
    lines.append(u"Zufall;"_s + formatCents(expected.random.meanCents));
    EXPECT_EQ(r.outLines(), lines);
    EXPECT_TRUE(r.outLines().at(0).startsWith(u"1;30,00;"_s));
}

TEST_F(CliLookBack, AHundredSeedsUnlessToldOtherwise)
{
    const test::CliResult r
        = lookBack(kPeriod + QStringList{u"--type"_s, u"2"_s, u"--method"_s, u"3"_s, u"--lookback"_s, u"10"_s});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.outLines();
    ASSERT_EQ(lines.size(), 101);
    EXPECT_TRUE(lines.at(99).startsWith(u"100;30,00;"_s));
    EXPECT_TRUE(lines.at(100).startsWith(u"Zufall;"_s));
}

TEST_F(CliLookBack, RefusalsAndTheirExitCodes)
{
    const QStringList typeAndMethod = {u"--type"_s, u"5"_s, u"--method"_s, u"0"_s};
    test::expectRefusals(
        {u"lookback"_s, u"--history"_s, m_history},
        {
            {"too few draws before", kPeriod + typeAndMethod + QStringList{u"--lookback"_s, u"11"_s}, 1,
             u"Vor dem 13.01.2022 liegen nur 10 Ausspielungen"_s},
            {"end before start",
             QStringList{u"--from"_s, u"11.02.2022"_s, u"--to"_s, u"13.01.2022"_s} + typeAndMethod
                 + QStringList{u"--lookback"_s, u"5"_s},
             1, periodRefusalMessage()},
            {"no look back", kPeriod + typeAndMethod, 2, u"Aufruf: varnaplex-cli lookback"_s},
            {"no end", QStringList{u"--from"_s, u"13.01.2022"_s} + typeAndMethod + QStringList{u"--lookback"_s, u"5"_s},
             2, u"Aufruf: varnaplex-cli lookback"_s},
            {"type 11", kPeriod + QStringList{u"--type"_s, u"11"_s, u"--method"_s, u"0"_s, u"--lookback"_s, u"5"_s}, 2,
             u"--type muss eine Zahl von 2 bis 10 sein"_s},
            {"method 4", kPeriod + QStringList{u"--type"_s, u"5"_s, u"--method"_s, u"4"_s, u"--lookback"_s, u"5"_s}, 2,
             u"--method muss eine Zahl von 0 bis 3 sein"_s},
            {"look back 0", kPeriod + typeAndMethod + QStringList{u"--lookback"_s, u"0"_s}, 2, u"--lookback"_s},
            {"no seeds", kPeriod + typeAndMethod + QStringList{u"--lookback"_s, u"5"_s, u"--seeds"_s, u"0"_s}, 2,
             u"--seeds muss eine Zahl von 1 bis 10000 sein"_s},
            {"an operand", kPeriod + typeAndMethod + QStringList{u"--lookback"_s, u"5"_s, u"5:0"_s}, 2,
             u"Unbekanntes Argument"_s},
        });
}
