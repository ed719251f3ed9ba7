#include "cli/Cli.h"
#include "cli/CliRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;

namespace {

struct CliRun
{
    int code = -1;
    QStringList out; // lines
    QString err;
};

CliRun run(const QStringList &args)
{
    const test::CliResult r = test::runTool(args);
    return {r.code, r.outLines(), r.err};
}

// Output lines by their index.
void expectLines(const QStringList &out, std::initializer_list<std::pair<int, QString>> expected)
{
    for (const auto &[index, text] : expected) {
        ASSERT_LT(index, out.size());
        EXPECT_EQ(out.at(index), text) << "line " << index;
    }
}

// 03.01.2022: 1..20, Plus 5 01234; 04.01.2022: 21..40; 05.01.2022: 41..60.
class CliAnalysis : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_history = m_folder.file(u"KenoZahlen.tpp"_s);
        ASSERT_TRUE(test::writeBytes(m_history,
                                     test::drawRecordBytes("01234", 44564.0, 1) + test::drawRecordBytes("", 44565.0, 21)
                                         + test::drawRecordBytes("", 44566.0, 41)));
    }

    CliRun runWith(const QString &command, const QStringList &args)
    {
        return run(QStringList{command, u"--history"_s, m_history} + args);
    }

    test::TempDataFolder m_folder;
    QString m_history;
};

} // namespace

TEST_F(CliAnalysis, StatsListsEveryNumberAndTheScatterScale)
{
    const CliRun r = runWith(u"stats"_s, {});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    ASSERT_EQ(r.out.size(), 74);
    expectLines(r.out,
                {{0, u"Zahl;Häufigkeit;Ausgeblieben;Klasse"_s},
                 {1, u"1;1;2;3"_s},
                 {41, u"41;1;0;3"_s},
                 {61, u"61;0;3;3"_s},
                 {71, u"P;0,9"_s},
                 {72, u"T;4;3;2;0;0;0;-1"_s},
                 {73, u"Legende;> 3;3 - 3;2 - 2;0 - 1;irrelevant;irrelevant;irrelevant"_s}});

    const CliRun two = runWith(u"stats"_s, {u"--from"_s, u"04.01.2022"_s});
    ASSERT_EQ(two.code, 0);
    expectLines(two.out, {{1, u"1;0;2;3"_s}, {71, u"P;0,6"_s}});
}

TEST_F(CliAnalysis, RankPrintsPanelsTopsAndFlops)
{
    const CliRun r = runWith(u"rank"_s, {u"--k"_s, u"2"_s});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // Each draw holds 190 pairs: 570 pairs count 1, the rest 0.
    ASSERT_EQ(r.out.size(), 2 + 1 + 570 + 1 + 1000);
    expectLines(r.out,
                {{0, u"Erwartungswert: 0,24"_s},
                 {1, u"Prüfroutinen: 7.245"_s},
                 {2, u"Tops"_s},
                 {3, u"1;1-2;1"_s},
                 {572, u"570;59-60;1"_s},
                 {573, u"Flops"_s},
                 {574, u"1;69-70;0"_s}});
    EXPECT_TRUE(r.err.startsWith(u"Dauer: 0:00:0"_s)) << r.err.toStdString();
}

TEST_F(CliAnalysis, SearchPrintsOneLinePerHitAndTheResultText)
{
    const CliRun combos = runWith(u"search"_s, {u"--numbers"_s, u"40,7,3,12"_s, u"--k"_s, u"2"_s});
    ASSERT_EQ(combos.code, 0) << combos.err.toStdString();
    const QString numbers = u"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;"_s;
    EXPECT_EQ(combos.out,
              (QStringList{u"03.01.2022;01234;"_s + numbers + u"3-7"_s, u";;"_s + numbers + u"3-12"_s,
                           u";;"_s + numbers + u"7-12"_s, u"Kombinationenhäufigkeit: 3"_s}));

    const CliRun occurrence = runWith(u"search"_s, {u"--numbers"_s, u"21,40"_s});
    ASSERT_EQ(occurrence.code, 0);
    ASSERT_EQ(occurrence.out.size(), 2);
    EXPECT_TRUE(occurrence.out.at(0).startsWith(u"04.01.2022;;21;22;"_s));
    EXPECT_TRUE(occurrence.out.at(0).endsWith(u";40;21-40"_s));
    EXPECT_EQ(occurrence.out.at(1), u"Kombinationshäufigkeit: 1"_s);

    const CliRun none = runWith(u"search"_s, {u"--numbers"_s, u"1,70"_s, u"--to"_s, u"03.01.2022"_s});
    EXPECT_EQ(none.out, QStringList{u"Kombination ist nicht aufgetreten"_s});
}

TEST_F(CliAnalysis, RefusalsAndTheirExitCodes)
{
    struct Case
    {
        const char *name;
        QStringList args; // after the command and --history
        QString command;
        int code;
        QString message; // part of the error output
    };
    const QString stats = u"stats"_s;
    const QString rank = u"rank"_s;
    const QString search = u"search"_s;
    const std::vector<Case> cases = {
        {"no date", {u"--from"_s, u"3.1.22"_s}, stats, 2, u"kein Datum"_s},
        {"date without draw", {u"--to"_s, u"01.01.2022"_s}, stats, 1, u"keine Ausspielung"_s},
        {"one draw for the statistics",
         {u"--from"_s, u"04.01.2022"_s, u"--to"_s, u"04.01.2022"_s},
         stats,
         1,
         u"Bitte korrigieren Sie die Angaben für den Auswertungszeitraum."_s},
        {"unknown argument", {u"--bogus"_s}, stats, 2, u"Unbekanntes Argument: --bogus"_s},
        {"no size", {}, rank, 2, u"Aufruf: varnaplex-cli rank"_s},
        {"size 6", {u"--k"_s, u"6"_s}, rank, 2, u"--k muss eine Zahl von 2 bis 5 sein"_s},
        {"ranking backwards",
         {u"--k"_s, u"2"_s, u"--from"_s, u"05.01.2022"_s, u"--to"_s, u"03.01.2022"_s},
         rank,
         1,
         u"Bitte korrigieren"_s},
        {"no numbers", {}, search, 2, u"Aufruf: varnaplex-cli search"_s},
        {"number twice", {u"--numbers"_s, u"3,3"_s}, search, 2, u"doppelt"_s},
        {"number 71", {u"--numbers"_s, u"3,71"_s}, search, 2, u"keine Zahl von 1 bis 70"_s},
        {"size 11", {u"--numbers"_s, u"3,4,5"_s, u"--k"_s, u"11"_s}, search, 2, u"von 2 bis 10"_s},
        {"one number", {u"--numbers"_s, u"3"_s}, search, 1, u"mindestens zwei Zahlen"_s},
        {"s = k", {u"--numbers"_s, u"3,7"_s, u"--k"_s, u"2"_s}, search, 1, u"eine Zahl mehr"_s},
    };
    for (const Case &c : cases) {
        const CliRun r = runWith(c.command, c.args);
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_TRUE(r.err.contains(c.message)) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.name;
    }
}

TEST_F(CliAnalysis, MissingUnreadableAndEmptyHistories)
{
    const QString empty = m_folder.file(u"leer.tpp"_s);
    ASSERT_TRUE(test::writeBytes(empty, QByteArray()));
    QDir(m_folder.path()).mkdir(u"ordner.tpp"_s);
    struct Case
    {
        QString history;
        int code;
        QString message;
    };
    for (const Case &c :
         {Case{m_folder.file(u"fehlt.tpp"_s), 2, u"gibt es nicht"_s},
          Case{m_folder.file(u"ordner.tpp"_s), 2, u"kann nicht gelesen werden"_s}, Case{empty, 1, u"ist leer"_s}})
        for (const QStringList &command : {QStringList{u"stats"_s}, QStringList{u"rank"_s, u"--k"_s, u"2"_s},
                                           QStringList{u"search"_s, u"--numbers"_s, u"1,2,3"_s}}) {
            const CliRun r = run(command + QStringList{u"--history"_s, c.history});
            EXPECT_EQ(r.code, c.code) << command.join(u' ').toStdString() << " " << c.history.toStdString();
            EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        }
}

TEST(CliAnalysisHelp, CommandsAreListedWithTheirExitCodes)
{
    const QString help = cli::helpText();
    for (const QString &usage : {u"stats --history DATEI.tpp"_s, u"rank --history DATEI.tpp --k K"_s,
                                 u"search --history DATEI.tpp --numbers Z1,Z2,…"_s})
        EXPECT_TRUE(help.contains(usage)) << usage.toStdString();
    const CliRun r = run({u"rank"_s, u"--help"_s});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.join(u'\n').contains(u"Rückgabe 1:"_s));
}
