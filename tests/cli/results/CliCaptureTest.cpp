#include "cli/CliRunner.h"

#include "results/WinningNumberCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

using test::runTool;

// A results page as copied: a heading with the date (no digits in the
// heading here), the twenty numbers and the Plus 5 line.
const QByteArray kPage = "Gewinnzahlen vom Freitag\r\n"
                         "3, 5, 9, 14, 19, 20, 21, 24, 28, 29, 33, 34, 36, 41, 42, 50, 51, 57, 60, 61\r\n"
                         "Plus5: 99566\r\n";
const QString kPageFields = u"3;5;9;14;19;20;21;24;28;29;33;34;36;41;42;50;51;57;60;61\nPlus5;99566\n"_s;

TEST(CliCapture, PrintsTheTwentyFieldsAndThePlus5Number)
{
    test::TempDataFolder dir;
    const QString in = dir.file(u"seite.txt"_s);
    ASSERT_TRUE(test::writeBytes(in, "\xEF\xBB\xBF" + kPage));
    const test::CliResult r = runTool({u"capture"_s, in});
    EXPECT_EQ(r.code, cli::ExitOk) << r.err.toStdString();
    EXPECT_EQ(r.out, kPageFields);
    EXPECT_TRUE(r.err.isEmpty());
}

// A text in the old code page reads as Latin-1; the date of the heading is
// no number, nor is the 5 of "Plus 5"; without the words no Plus 5 number.
TEST(CliCapture, TakesNeitherTheDateNorThe5OfTheWords)
{
    test::TempDataFolder dir;
    const QString in = dir.file(u"seite.txt"_s);
    const QByteArray numbers = "3 5 9 14 19 20 21 24 28 29 33 34 36 41 42 50 51 57 60 61";
    ASSERT_TRUE(test::writeBytes(
        in, "Ziehung vom 31.12.2025 (Gew\xE4hlt)\r\n" + numbers + "\r\nPlus 5 f\xFCr heute: 12345\r\n"));
    const test::CliResult r = runTool({u"capture"_s, in});
    EXPECT_EQ(r.code, cli::ExitOk) << r.err.toStdString();
    const QString numberLine = kPageFields.first(kPageFields.indexOf(u'\n') + 1);
    EXPECT_EQ(r.out.toStdString(), QString(numberLine + u"Plus5;12345\n"_s).toStdString());

    ASSERT_TRUE(test::writeBytes(in, "KENO\r\n" + numbers + "\r\n"));
    const test::CliResult without = runTool({u"capture"_s, in});
    EXPECT_EQ(without.code, cli::ExitOk) << without.err.toStdString();
    EXPECT_EQ(without.out.toStdString(), QString(numberLine + u"Plus5;\n"_s).toStdString());
}

// A text without twenty different numbers prints nothing and says why.
TEST(CliCapture, RefusesATextWithoutTheDraw)
{
    test::TempDataFolder dir;
    const QString in = dir.file(u"seite.txt"_s);
    const struct
    {
        QByteArray text;
        QString message;
    } cases[] = {
        {"Gewinnzahlen vom 12.07.2025\r\n1 2 3\r\nPlus 5 f\xFCr heute", u"sondern nur 3."_s},
        {"3 5 9 14 19 20 21 24 28 29 33 34 36 41 42 50 51 57 60 3", u"die 3 steht zweimal darin."_s},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(test::writeBytes(in, c.text));
        const test::CliResult r = runTool({u"capture"_s, in});
        EXPECT_EQ(r.code, cli::ExitProblem);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.startsWith(u"Im Text wurden nicht 20 verschiedene Zahlen von 1 bis 70 gefunden"_s))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
}

TEST(CliCapture, ReadsTheStandardInputWithoutAFile)
{
    const test::CliResult r = test::runBuiltTool(QStringLiteral(VARNAPLEX_CLI_PATH), {u"capture"_s}, {}, kPage);
    EXPECT_EQ(r.code, cli::ExitOk) << r.err.toStdString();
    EXPECT_EQ(r.out, kPageFields);
    const test::CliResult dash
        = test::runBuiltTool(QStringLiteral(VARNAPLEX_CLI_PATH), {u"capture"_s, u"-"_s}, {}, kPage);
    EXPECT_EQ(dash.out, kPageFields);
}

TEST(CliCapture, RefusesBadUseAndUnreadableText)
{
    test::TempDataFolder dir;
    EXPECT_EQ(runTool({u"capture"_s, u"a.txt"_s, u"b.txt"_s}).code, cli::ExitFileError);
    EXPECT_EQ(runTool({u"capture"_s, u"--numbers"_s}).code, cli::ExitFileError);
    const test::CliResult missing = runTool({u"capture"_s, dir.file(u"fehlt.txt"_s)});
    EXPECT_EQ(missing.code, cli::ExitFileError);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains(u"gibt es nicht"_s)) << missing.err.toStdString();

    const QString large = dir.file(u"gross.txt"_s);
    ASSERT_TRUE(test::writeSparseFile(large, kMaxCaptureTextSize + 1));
    const test::CliResult tooLarge = runTool({u"capture"_s, large});
    EXPECT_EQ(tooLarge.code, cli::ExitFileError);
    EXPECT_TRUE(tooLarge.err.contains(u"Zu groß"_s)) << tooLarge.err.toStdString();
}

} // namespace
