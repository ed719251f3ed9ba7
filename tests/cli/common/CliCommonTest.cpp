// What every command shares: its options and its output.

#include "cli/Cli.h"
#include "cli/CliRunner.h"

#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// 03.01.2022: 1..20; 04.01.2022: 21..40; 05.01.2022: 41..60; a ticket
// with one field of type 3.
class CliCommon : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::writeBytes(m_history,
                                     test::drawRecordBytes("01234", 44564.0, 1) + test::drawRecordBytes("", 44565.0, 21)
                                         + test::drawRecordBytes("", 44566.0, 41)));
        ASSERT_TRUE(test::writeBytes(m_ticket, test::Bytes(79).raw(0, {1, 2, 3}).u8(60, 3).u8(66, 1)));
        ASSERT_TRUE(test::writeBytes(m_csv, "03.01.2022;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20\n"));
    }

    // "H", "T" and "C" stand for the history, the ticket and the CSV text.
    QStringList withFiles(QStringList args) const
    {
        for (QString &a : args) {
            if (a == u"H"_s)
                a = m_history;
            else if (a == u"T"_s)
                a = m_ticket;
            else if (a == u"C"_s)
                a = m_csv;
        }
        return args;
    }

    test::TempDataFolder m_folder;
    QString m_history = m_folder.file(u"KenoZahlen.tpp"_s);
    QString m_ticket = m_folder.file(u"Schein.qtk"_s);
    QString m_csv = m_folder.file(u"ziehungen.csv"_s);
};

struct OptionCase
{
    const char *name;
    QStringList args;
    QString message; // a line of the error output
};

void PrintTo(const OptionCase &c, std::ostream *os)
{
    *os << c.name;
}

const QString kHuge(100'000, u'x');

const std::vector<OptionCase> kOptionCases = {
    {"FromTwice",
     {u"stats"_s, u"--history"_s, u"H"_s, u"--from"_s, u"03.01.2022"_s, u"--from"_s, u"04.01.2022"_s},
     u"Die Option --from ist mehrfach angegeben."_s},
    {"HistoryTwice",
     {u"rank"_s, u"--history"_s, u"H"_s, u"--k"_s, u"2"_s, u"--history"_s, u"H"_s},
     u"Die Option --history ist mehrfach angegeben."_s},
    {"AllTwice",
     {u"evaluate"_s, u"--history"_s, u"H"_s, u"--from"_s, u"03.01.2022"_s, u"--all"_s, u"--all"_s, u"T"_s},
     u"Die Option --all ist mehrfach angegeben."_s},
    {"ToAtTheEnd",
     {u"evaluate"_s, u"--history"_s, u"H"_s, u"--from"_s, u"03.01.2022"_s, u"T"_s, u"--to"_s},
     u"Nach der Option --to fehlt ihr Wert."_s},
    {"KAtTheEnd", {u"rank"_s, u"--history"_s, u"H"_s, u"--k"_s}, u"Nach der Option --k fehlt ihr Wert."_s},
    {"KFollowedByAnOption",
     {u"search"_s, u"--history"_s, u"H"_s, u"--numbers"_s, u"1,2,3"_s, u"--k"_s, u"--from"_s, u"03.01.2022"_s},
     u"Nach der Option --k fehlt ihr Wert."_s},
    {"HistoryAtTheEnd", {u"stats"_s, u"--history"_s}, u"Nach der Option --history fehlt ihr Wert."_s},
    {"HugeValue",
     {u"rank"_s, u"--history"_s, u"H"_s, u"--k"_s, kHuge},
     u"--k muss eine Zahl von 2 bis 5 sein, nicht „"_s + kHuge.left(40) + u"…“."_s},
    {"HugeNumbers",
     {u"search"_s, u"--history"_s, u"H"_s, u"--numbers"_s, u"1,"_s + kHuge},
     u"--numbers: „"_s + kHuge.left(40) + u"…“ ist keine Zahl von 1 bis 70."_s},
    {"HugeDate",
     {u"stats"_s, u"--history"_s, u"H"_s, u"--to"_s, kHuge},
     u"„"_s + kHuge.left(40) + u"…“ ist kein Datum der Form TT.MM.JJJJ."_s},
    {"HugeUnknownArgument",
     {u"stats"_s, u"--history"_s, u"H"_s, u"--"_s + kHuge},
     u"Unbekanntes Argument: --"_s + kHuge.left(38) + u"…"_s},
};

class CliOptions : public CliCommon, public ::testing::WithParamInterface<OptionCase>
{
};

TEST_P(CliOptions, SayWhatIsWrongWithAnOption)
{
    const OptionCase &c = GetParam();
    const test::CliResult r = test::runTool(withFiles(c.args));
    EXPECT_EQ(r.code, cli::ExitFileError);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.left(200).toStdString();
    EXPECT_TRUE(r.err.split(u'\n').contains(c.message)) << r.err.left(500).toStdString();
    EXPECT_LT(r.err.size(), 500);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliOptions, ::testing::ValuesIn(kOptionCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct OutputCase
{
    const char *name;
    QStringList args;
};

void PrintTo(const OutputCase &c, std::ostream *os)
{
    *os << c.name;
}

// Every command that writes to standard output: what does not arrive there
// ends the run with code 2 and a German reason, whatever the command found.
class CliOutput : public CliCommon, public ::testing::WithParamInterface<OutputCase>
{
};

TEST_P(CliOutput, AFullDiskIsAFailure)
{
    QFile full(u"/dev/full"_s);
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    QTextStream out(&full);
    QString errText;
    QTextStream err(&errText);
    cli::CliIo io{out, err};
    const int code = cli::runCli(withFiles(GetParam().args), io);
    err.flush();
    EXPECT_EQ(code, cli::ExitFileError);
    EXPECT_TRUE(
        errText.endsWith(u"Die Ausgabe kann nicht geschrieben werden: Kein Speicherplatz mehr auf dem Gerät\n"_s))
        << errText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, CliOutput,
    ::testing::Values(OutputCase{"Help", {u"--help"_s}}, OutputCase{"CommandHelp", {u"stats"_s, u"--help"_s}},
                      OutputCase{"ImportCsv", {u"history"_s, u"import-csv"_s, u"C"_s, u"H"_s}},
                      OutputCase{"ExportCsv", {u"history"_s, u"export-csv"_s, u"H"_s}},
                      OutputCase{"Check", {u"history"_s, u"check"_s, u"H"_s}},
                      OutputCase{"TicketShow", {u"ticket"_s, u"show"_s, u"T"_s}},
                      OutputCase{"Evaluate",
                                 {u"evaluate"_s, u"--history"_s, u"H"_s, u"--from"_s, u"03.01.2022"_s, u"T"_s}},
                      OutputCase{"Stats", {u"stats"_s, u"--history"_s, u"H"_s}},
                      OutputCase{"Rank", {u"rank"_s, u"--history"_s, u"H"_s, u"--k"_s, u"2"_s}},
                      OutputCase{"Search", {u"search"_s, u"--history"_s, u"H"_s, u"--numbers"_s, u"1,2,3"_s}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
