#include "cli/Cli.h"
#include "cli/CliRunner.h"

#include "analysis/TipGenerator.h"
#include "draws/DrawHistory.h"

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
    const QString tips = u"tips"_s;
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
        {"no game", {u"--seed"_s, u"1"_s}, tips, 2, u"Aufruf: varnaplex-cli tips"_s},
        {"type 11", {u"11:0"_s}, tips, 2, u"„11:0“ ist keine Spielangabe TYP:ART"_s},
        {"type 1", {u"1:0"_s}, tips, 2, u"keine Spielangabe"_s},
        {"method 4", {u"5:4"_s}, tips, 2, u"keine Spielangabe"_s},
        {"no method", {u"5"_s}, tips, 2, u"keine Spielangabe"_s},
        {"not numbers", {u"a:b"_s}, tips, 2, u"keine Spielangabe"_s},
        {"seven games",
         {u"2:0"_s, u"2:0"_s, u"2:0"_s, u"2:0"_s, u"2:0"_s, u"2:0"_s, u"2:0"_s},
         tips,
         2,
         u"höchstens 6 Spiele"_s},
        {"seed no number", {u"--seed"_s, u"x1"_s, u"2:0"_s}, tips, 2, u"--seed muss eine ganze Zahl"_s},
        {"negative seed", {u"--seed"_s, u"-1"_s, u"2:0"_s}, tips, 2, u"nicht „-1“"_s},
        {"seed twice", {u"--seed"_s, u"1"_s, u"--seed"_s, u"2"_s, u"2:0"_s}, tips, 2, u"mehrfach"_s},
        {"tips backwards",
         {u"--from"_s, u"05.01.2022"_s, u"--to"_s, u"04.01.2022"_s, u"2:0"_s},
         tips,
         1,
         u"Bitte korrigieren Sie die Angaben für den Auswertungszeitraum."_s},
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
        for (const QStringList &command :
             {QStringList{u"stats"_s}, QStringList{u"rank"_s, u"--k"_s, u"2"_s},
              QStringList{u"search"_s, u"--numbers"_s, u"1,2,3"_s}, QStringList{u"tips"_s, u"2:0"_s}}) {
            const CliRun r = run(command + QStringList{u"--history"_s, c.history});
            EXPECT_EQ(r.code, c.code) << command.join(u' ').toStdString() << " " << c.history.toStdString();
            EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        }
}

TEST(CliAnalysisHelp, CommandsAreListedWithTheirExitCodes)
{
    const QString help = cli::helpText();
    for (const QString &usage :
         {u"stats --history DATEI.tpp"_s, u"rank --history DATEI.tpp --k K"_s,
          u"search --history DATEI.tpp --numbers Z1,Z2,…"_s,
          u"tips --history DATEI.tpp [--from TT.MM.JJJJ] [--to TT.MM.JJJJ] [--seed N] [--ranking] TYP:ART"_s})
        EXPECT_TRUE(help.contains(usage)) << usage.toStdString();
    const CliRun r = run({u"rank"_s, u"--help"_s});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.join(u'\n').contains(u"Rückgabe 1:"_s));
}

namespace {

// Three draws of 20 consecutive numbers from 1, 11 and 21: 11..30 twice,
// 1..10 and 31..40 once, 41..70 never.
class CliTips : public CliAnalysis
{
protected:
    void SetUp() override
    {
        CliAnalysis::SetUp();
        ASSERT_TRUE(test::writeBytes(m_history,
                                     test::drawRecordBytes("11111", 44564.0, 1) + test::drawRecordBytes("", 44565.0, 11)
                                         + test::drawRecordBytes("22222", 44566.0, 21)));
    }

    CliRun tips(const QStringList &args) { return runWith(u"tips"_s, args); }
};

QString joined(const std::vector<int> &numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts.append(QString::number(n));
    return texts.join(u';');
}

std::vector<int> numbersOfLine(const QString &line)
{
    std::vector<int> numbers;
    for (const QString &field : line.split(u';').mid(1))
        numbers.push_back(field.toInt());
    return numbers;
}

} // namespace

TEST_F(CliTips, PrintsTheWindowsTipsOneLinePerGame)
{
    const QStringList games{u"2:0"_s, u"10:1"_s, u"5:2"_s, u"3:3"_s};
    const CliRun r = tips(QStringList{u"--seed"_s, u"7"_s} + games);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    ASSERT_EQ(r.out.size(), 4);

    // The engine the window uses, with the same seed, gives the same tips.
    DrawHistory history;
    ASSERT_TRUE(KenoZahlenLesen(m_history, history));
    TipGenerator generator(seededRandomIndex(7));
    const int types[] = {2, 10, 5, 3};
    const int methods[] = {0, 1, 2, 3};
    for (int g = 1; g <= 4; ++g) {
        generator.game(g).type = types[g - 1];
        generator.game(g).method = methods[g - 1];
    }
    generator.generate(countFrequencies(history.draws, 0, 2));
    for (int g = 1; g <= 4; ++g)
        EXPECT_EQ(r.out.at(g - 1), u"Spiel "_s + QString::number(g) + u';' + joined(generator.game(g).tipNumbers()));

    // 2:0 holds the last remainder, 70; 10:1 the favourites 11..15.
    const std::vector<int> first = numbersOfLine(r.out.at(0));
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(first.back(), 70);
    const std::vector<int> second = numbersOfLine(r.out.at(1));
    EXPECT_EQ(second.size(), 10u);
    for (int n = 11; n <= 15; ++n)
        EXPECT_TRUE(std::binary_search(second.begin(), second.end(), n)) << n;
}

TEST_F(CliTips, SeedRepeatsThePicksAndRankingComesFirst)
{
    const QStringList games{u"10:3"_s, u"10:3"_s, u"7:2"_s};
    const CliRun a = tips(QStringList{u"--seed"_s, u"123"_s} + games);
    const CliRun b = tips(QStringList{u"--seed"_s, u"123"_s} + games);
    const CliRun other = tips(QStringList{u"--seed"_s, u"124"_s} + games);
    ASSERT_EQ(a.code, 0);
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, other.out);
    // Without a seed the clock seeds the picks: two runs differ.
    EXPECT_NE(tips(games).out, tips(games).out);

    const CliRun ranked = tips(QStringList{u"--seed"_s, u"123"_s, u"--ranking"_s} + games);
    ASSERT_EQ(ranked.code, 0);
    ASSERT_EQ(ranked.out.size(), 5);
    QStringList favourites{u"F"_s};
    QStringList remainders{u"R"_s};
    for (const int n : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 1,  2,  3,  4,
                        5,  6,  7,  8,  9,  10, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                        49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70})
        favourites.append(QString::number(n));
    for (qsizetype i = favourites.size() - 1; i >= 1; --i)
        remainders.append(favourites.at(i));
    EXPECT_EQ(ranked.out.at(0), favourites.join(u';'));
    EXPECT_EQ(ranked.out.at(1), remainders.join(u';'));
    EXPECT_EQ(ranked.out.mid(2), a.out);

    // A period of one draw is a period for the tips.
    const CliRun one = tips({u"--ranking"_s, u"--from"_s, u"04.01.2022"_s, u"--to"_s, u"04.01.2022"_s, u"2:1"_s});
    ASSERT_EQ(one.code, 0) << one.err.toStdString();
    EXPECT_TRUE(one.out.at(0).startsWith(u"F;11;12;"_s));
}
