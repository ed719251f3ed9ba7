#include "tickets/TipLineImport.h"

#include "common/TextFile.h"
#include "tickets/TicketFile.h"

#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;

namespace {

QString shown(const QList<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &row : rows)
        lines.append(u'[' + row.join(u'|') + u']');
    return lines.join(u' ');
}

QList<QStringList> cellsOf(const QList<TipLine> &lines)
{
    QList<QStringList> rows;
    for (const TipLine &line : lines)
        rows.append(line.cells);
    return rows;
}

QList<TipLine> linesOf(const QString &text, int type = 10)
{
    return readTipLines(text, type);
}

// The files of a folder, by name.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Fourteen lines of type 3: line i holds i, i + 20, i + 40.
QList<TipLine> fourteenLines()
{
    QString text;
    for (int i = 1; i <= 14; ++i)
        text += u"%1 %2 %3\n"_s.arg(i).arg(i + 20).arg(i + 40);
    return readTipLines(text, 3);
}

} // namespace

// --- Reading ------------------------------------------------------------

struct ReadCase
{
    const char *name;
    QString text;
    int type;
    QList<QStringList> rows;
};

class TipLineReading : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(TipLineReading, GivesTheCellsOfEveryKeptLine)
{
    const ReadCase &c = GetParam();
    const QList<QStringList> rows = cellsOf(readTipLines(c.text, c.type));
    EXPECT_EQ(rows, c.rows) << shown(rows).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TipLineReading,
    ::testing::Values(
        ReadCase{"BlanksBetweenNumbers", u"1 2 3 4 5"_s, 5, {{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}}},
        ReadCase{"Semicolons", u"3;17;22"_s, 3, {{u"3"_s, u"17"_s, u"22"_s}}},
        ReadCase{"Commas", u"3,17,22"_s, 3, {{u"3"_s, u"17"_s, u"22"_s}}},
        ReadCase{"Tabs", u"3\t17\t22"_s, 3, {{u"3"_s, u"17"_s, u"22"_s}}},
        ReadCase{"RunsOfBlanks", u"3    17  22"_s, 3, {{u"3"_s, u"17"_s, u"22"_s}}},
        ReadCase{"BlanksAndControlsAtBothEnds", u" \t\x01 3 17\x02\t  "_s, 2, {{u"3"_s, u"17"_s}}},
        ReadCase{
            "EmptyAndBlankLinesAreDropped", u"\n1 2\n\n   \n\t\n3 4\n\n"_s, 2, {{u"1"_s, u"2"_s}, {u"3"_s, u"4"_s}}},
        ReadCase{"CrLfCrAndSeparatorCharacters",
                 u"1 2\r\n3 4\r5 6\u20287 8\u20299 10"_s,
                 2,
                 {{u"1"_s, u"2"_s}, {u"3"_s, u"4"_s}, {u"5"_s, u"6"_s}, {u"7"_s, u"8"_s}, {u"9"_s, u"10"_s}}},
        ReadCase{"NoBreakSpaceIsABlank", u"\u00A03\u00A0\u00A017\u00A0"_s, 2, {{u"3"_s, u"17"_s}}},
        ReadCase{"Type3DropsTheRest", u"5 6 7 8 9"_s, 3, {{u"5"_s, u"6"_s, u"7"_s}}},
        ReadCase{"ShortLineLeavesCellsEmpty", u"5 6 7"_s, 4, {{u"5"_s, u"6"_s, u"7"_s}}},
        ReadCase{"HyphensMakeOnePiece", u"1-2-3"_s, 3, {{u"1-2-3"_s}}},
        ReadCase{"DotsAndLettersStayInThePiece", u"1.5 x7"_s, 2, {{u"1.5"_s, u"x7"_s}}},
        ReadCase{"QuotesAreRemoved", u"\"5\";\"6\",\"\",\"7"_s, 4, {{u"5"_s, u"6"_s, QString(), u"\"7"_s}}},
        ReadCase{"QuotedCommaStillSplits", u"\"1,2\""_s, 2, {{u"\"1"_s, u"2\""_s}}},
        ReadCase{"EmptyPiecesAreOneBlank", u",5,,6,"_s, 10, {{u" "_s, u"5"_s, u" "_s, u"6"_s, u" "_s}}},
        ReadCase{"CommaAndBlankGiveAnEmptyPiece", u"3, 17; 22"_s, 5, {{u"3"_s, u" "_s, u"17"_s, u" "_s, u"22"_s}}},
        ReadCase{"TabBetweenBlanks", u"3 \t 17"_s, 4, {{u"3"_s, u" "_s, u" "_s, u"17"_s}}},
        ReadCase{"ControlCharactersAroundAPieceAreSkipped", u"3,\x01\x1f,\x02x\x03"_s, 3, {{u"3"_s, u" "_s, u"x"_s}}},
        ReadCase{"AtMostTenPieces",
                 u"1 2 3 4 5 6 7 8 9 10 11 12"_s,
                 10,
                 {{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}}},
        ReadCase{"OnlySeparators", u";;;"_s, 10, {{u" "_s, u" "_s, u" "_s, u" "_s}}},
        ReadCase{"NothingButBlanks", u"  \n\t\r\n "_s, 5, {}}, ReadCase{"EmptyText", QString(), 5, {}}),
    [](const ::testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

TEST(TipLineReading, LinesKeepTheirLineInTheText)
{
    const QList<TipLine> lines = linesOf(u"\n1 2\n\n  \n3 4\r\n\r\n5 6"_s, 2);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].textLine, 2);
    EXPECT_EQ(lines[1].textLine, 5);
    EXPECT_EQ(lines[2].textLine, 7);
}

// A line of nothing but commas is no list of millions of pieces.
TEST(TipLineReading, AHugeLineGivesTenPiecesAtMost)
{
    const QList<TipLine> lines = linesOf(QString(1000000, u','), 10);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].cells, QStringList(10, u" "_s));
}

// --- The integer conversion and the checks ---------------------------------

TEST(TipLineChecks, CellIntegerIsTheRunTimesConversion)
{
    const struct
    {
        QString cell;
        std::optional<int> value;
    } cases[] = {
        {u"5"_s, 5},
        {u"007"_s, 7},
        {u"   42"_s, 42},
        {u"+5"_s, 5},
        {u"-5"_s, -5},
        {u"2147483647"_s, 2147483647},
        {u"-2147483648"_s, std::numeric_limits<int>::min()},
        {u"2147483648"_s, std::nullopt},
        {u"99999999999999999999"_s, std::nullopt},
        {u"5 "_s, std::nullopt},
        {u"\t5"_s, std::nullopt},
        {QString(), std::nullopt},
        {u" "_s, std::nullopt},
        {u"-"_s, std::nullopt},
        {u"1-2-3"_s, std::nullopt},
        {u"5x"_s, std::nullopt},
        {u"\uFF15"_s, std::nullopt}, // a fullwidth 5
        {u"0x10"_s, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        EXPECT_EQ(cellInteger(c.cell), c.value);
    }
}

struct CheckCase
{
    const char *name;
    QString text;
    int type;
    QString message; // empty: the lines pass
    int textLine = 0;
};

class TipLineCheck : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(TipLineCheck, NamesTheFirstBadCell)
{
    const CheckCase &c = GetParam();
    const std::optional<TipLineProblem> problem = checkTipLines(readTipLines(c.text, c.type), c.type);
    if (c.message.isEmpty()) {
        EXPECT_FALSE(problem) << tipLineProblemText(*problem).toStdString();
        return;
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(tipLineProblemText(*problem), c.message);
    EXPECT_EQ(problem->textLine, c.textLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TipLineCheck,
    ::testing::Values(
        CheckCase{"GoodLines", u"1 2 3\n68 69 70\n 70;1;35 \n"_s, 3, QString()},
        CheckCase{"Type4WithThreeNumbers", u"5 6 7"_s, 4, u"Reihe 1, Spalte 4: '' ist kein gültiger Integerwert."_s, 1},
        CheckCase{"Hyphens", u"1-2-3"_s, 3, u"Reihe 1, Spalte 1: '1-2-3' ist kein gültiger Integerwert."_s, 1},
        CheckCase{"EmptyPiece", u"4,,5"_s, 3, u"Reihe 1, Spalte 2: ' ' ist kein gültiger Integerwert."_s, 1},
        CheckCase{"Word", u"1 2\n\nsieben 8"_s, 2, u"Reihe 2, Spalte 1: 'sieben' ist kein gültiger Integerwert."_s, 3},
        CheckCase{"LongCellIsCut", u"1 "_s + QString(60, u'9') + u"x"_s, 2,
                  u"Reihe 1, Spalte 2: '"_s + QString(40, u'9') + u"…' ist kein gültiger Integerwert."_s, 1},
        CheckCase{"ControlCharacterShownAsQuestionMark", u"1 \"2\x01\""_s, 2,
                  u"Reihe 1, Spalte 2: '2?' ist kein gültiger Integerwert."_s, 1},
        CheckCase{"Above70", u"1 2\n3 71"_s, 2, u"Reihe 2, Spalte 2: 71 liegt nicht zwischen 1 und 70."_s, 2},
        CheckCase{"Zero", u"0 5"_s, 2, u"Reihe 1, Spalte 1: 0 liegt nicht zwischen 1 und 70."_s, 1},
        CheckCase{"Negative", u"5 -5"_s, 2, u"Reihe 1, Spalte 2: -5 liegt nicht zwischen 1 und 70."_s, 1},
        CheckCase{"AboveAByte", u"5 300"_s, 2, u"Reihe 1, Spalte 2: 300 liegt nicht zwischen 1 und 70."_s, 1},
        CheckCase{"Repeated", u"5 6 7 6"_s, 4, u"Reihe 1, Spalte 4: 6 steht schon in Spalte 2."_s, 1},
        CheckCase{"RepeatedWithLeadingZero", u"5 05"_s, 2, u"Reihe 1, Spalte 2: 5 steht schon in Spalte 1."_s, 1},
        // Numbers after the type's columns are dropped, never checked.
        CheckCase{"DroppedPiecesAreNotChecked", u"1 2 3 99 x 3"_s, 3, QString()}),
    [](const ::testing::TestParamInfo<CheckCase> &info) { return std::string(info.param.name); });

// The check takes the type of the moment: lines read with type 5 and saved
// as type 3 pass, saved as type 6 they stop at the empty sixth cell.
TEST(TipLineChecks, TakeTheTypeAtTheMomentOfSaving)
{
    const QList<TipLine> lines = readTipLines(u"1 2 3 4 5 6"_s, 5);
    EXPECT_FALSE(checkTipLines(lines, 3));
    EXPECT_FALSE(checkTipLines(lines, 5));
    const std::optional<TipLineProblem> problem = checkTipLines(lines, 6);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->column, 6);
}

// --- The series plan -------------------------------------------------------

TEST(TipLineSeries, SixLinesPerFileTheLastTheRest)
{
    const struct
    {
        int lines;
        QList<int> perFile;
    } cases[] = {{0, {}}, {1, {1}}, {6, {6}}, {7, {6, 1}}, {12, {6, 6}}, {13, {6, 6, 1}}, {14, {6, 6, 2}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(seriesFileCount(c.lines), c.perFile.size());
        QList<int> perFile;
        for (int k = 1; k <= seriesFileCount(c.lines); ++k)
            perFile.append(seriesFileLineCount(c.lines, k));
        EXPECT_EQ(perFile, c.perFile);
        EXPECT_EQ(seriesFileLineCount(c.lines, seriesFileCount(c.lines) + 1), 0);
    }
}

TEST(TipLineSeries, NamesAreTheChosenNameWithoutExtensionAndANumber)
{
    const struct
    {
        QString chosen;
        QString first;
    } cases[] = {
        {u"/daten/Mai.qtk"_s, u"/daten/Mai-1.qtk"_s},     {u"/daten/Mai"_s, u"/daten/Mai-1.qtk"_s},
        {u"/daten/Mai.txt"_s, u"/daten/Mai-1.qtk"_s},     {u"/daten/Mai.2025.qtk"_s, u"/daten/Mai.2025-1.qtk"_s},
        {u"/daten.alt/Mai"_s, u"/daten.alt/Mai-1.qtk"_s}, {u"Mai.qtk"_s, u"Mai-1.qtk"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        EXPECT_EQ(seriesFilePath(seriesBase(c.chosen), 1), c.first);
    }
    EXPECT_EQ(seriesFiles(u"/daten/Mai.qtk"_s, 14),
              (QList<SeriesFile>{{u"/daten/Mai-1.qtk"_s, 6}, {u"/daten/Mai-2.qtk"_s, 6}, {u"/daten/Mai-3.qtk"_s, 2}}));
    EXPECT_EQ(seriesFilePath(u"/daten/Mai"_s, 12), u"/daten/Mai-12.qtk"_s);
}

// The example of the user's guide: 1 2 3 4 5, type 5, stake "2 €", saved as T.qtk.
TEST(TipLineSeries, OneLineGivesOneFileWithFieldOne)
{
    test::TempDataFolder dir;
    const SeriesSaveResult result = saveTipLineSeries(dir.file(u"T.qtk"_s), readTipLines(u"1 2 3 4 5"_s, 5), 5, 2);
    ASSERT_EQ(result.outcome, SeriesSaveResult::Outcome::Saved);
    EXPECT_EQ(result.files, (QList<SeriesFile>{{dir.file(u"T-1.qtk"_s), 1}}));
    EXPECT_EQ(filesIn(dir.path()), QStringList{u"T-1.qtk"_s});
    EXPECT_EQ(test::readBytes(dir.file(u"T-1.qtk"_s)), Bytes(79).raw(0, {1, 2, 3, 4, 5}).u8(60, 5).u8(66, 2).bytes());
}

TEST(TipLineSeries, FourteenLinesGiveThreeFilesTheLastWithTwoFields)
{
    test::TempDataFolder dir;
    const QList<TipLine> lines = fourteenLines();
    // An older file of the series' name is replaced without asking.
    ASSERT_TRUE(test::writeBytes(dir.file(u"Mai-3.qtk"_s), QByteArray(79, '\x07')));
    const SeriesSaveResult result = saveTipLineSeries(dir.file(u"Mai.qtk"_s), lines, 3, 4);
    ASSERT_EQ(result.outcome, SeriesSaveResult::Outcome::Saved);
    EXPECT_EQ(result.files, seriesFiles(dir.file(u"Mai.qtk"_s), 14));
    EXPECT_EQ(filesIn(dir.path()), (QStringList{u"Mai-1.qtk"_s, u"Mai-2.qtk"_s, u"Mai-3.qtk"_s}));

    // Lines 13 and 14 in fields 1 and 2, numbers in column order; fields 3 to 6 empty.
    EXPECT_EQ(test::readBytes(dir.file(u"Mai-3.qtk"_s)),
              Bytes(79).raw(0, {13, 33, 53}).raw(10, {14, 34, 54}).raw(60, {3, 3}).raw(66, {4, 4}).bytes());
    Bytes first(79);
    for (int f = 0; f < 6; ++f)
        first.raw(f * 10, {f + 1, f + 21, f + 41}).u8(60 + f, 3).u8(66 + f, 4);
    EXPECT_EQ(test::readBytes(dir.file(u"Mai-1.qtk"_s)), first.bytes());
    TSchein second;
    ASSERT_TRUE(ScheinLesen(dir.file(u"Mai-2.qtk"_s), second));
    EXPECT_EQ(usedFields(second).size(), 6);
    EXPECT_EQ(usedFields(second).last().numbers, (QList<int>{12, 32, 52}));
}

TEST(TipLineSeries, SevenLinesGiveTwoFilesTheSecondWithOneField)
{
    test::TempDataFolder dir;
    const QList<TipLine> lines = fourteenLines().first(7);
    ASSERT_EQ(saveTipLineSeries(dir.file(u"Juni.qtk"_s), lines, 3, 1).outcome, SeriesSaveResult::Outcome::Saved);
    EXPECT_EQ(filesIn(dir.path()), (QStringList{u"Juni-1.qtk"_s, u"Juni-2.qtk"_s}));
    EXPECT_EQ(test::readBytes(dir.file(u"Juni-2.qtk"_s)), Bytes(79).raw(0, {7, 27, 47}).u8(60, 3).u8(66, 1).bytes());
}

// Saving seven lines as "Mai" over an older series of three files and a
// stray fifth: Mai-1 and Mai-2 are replaced, Mai-3 and Mai-5 would stay
// beside the new series. Names that only look alike are no part of it.
TEST(TipLineSeries, NeighboursAreTheReplacedFilesAndTheOlderOnesBeyond)
{
    test::TempDataFolder dir;
    for (const QString &name : {u"Mai-1.qtk"_s, u"Mai-2.qtk"_s, u"Mai-3.qtk"_s, u"Mai-5.qtk"_s, u"Mai-05.qtk"_s,
                                u"Mai-x.qtk"_s, u"Mai-4.txt"_s, u"Maike-6.qtk"_s, u"Mai-7.qtk.bak"_s, u"Mai.qtk"_s})
        ASSERT_TRUE(test::writeBytes(dir.file(name), "alt"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"Mai-8.qtk"_s));

    const SeriesNeighbours neighbours = seriesNeighbours(dir.file(u"Mai.qtk"_s), 7);
    EXPECT_EQ(neighbours, (SeriesNeighbours{dir.file(u"Mai"_s), {1, 2}, {3, 5}}));
    EXPECT_EQ(seriesReplaceQuestion(neighbours),
              u"Mai-1.qtk … Mai-2.qtk gibt es schon. Ersetzen?\n\n"
              u"Mai-3.qtk, Mai-5.qtk aus einer älteren Reihe gleichen Namens bleiben neben der neuen Reihe stehen."_s);

    // Thirty lines fill five files: only Mai-4 is new, nothing stays beside.
    EXPECT_EQ(seriesNeighbours(dir.file(u"Mai"_s), 30), (SeriesNeighbours{dir.file(u"Mai"_s), {1, 2, 3, 5}, {}}));
    // A new name meets nothing.
    const SeriesNeighbours fresh = seriesNeighbours(dir.file(u"Juni.qtk"_s), 7);
    EXPECT_TRUE(fresh.replaced.isEmpty() && fresh.stale.isEmpty());
    EXPECT_TRUE(seriesReplaceQuestion(fresh).isEmpty());
    EXPECT_TRUE(staleSeriesFilesText(fresh).isEmpty());
}

TEST(TipLineSeries, NeighbourTextsNameRunsFromTheirFirstToTheirLastFile)
{
    const struct
    {
        QList<int> replaced;
        QList<int> stale;
        QString question;
        QString staleText;
    } cases[] = {
        {{2}, {}, u"Mai-2.qtk gibt es schon. Ersetzen?"_s, {}},
        {{1, 2, 3, 5}, {}, u"Mai-1.qtk … Mai-3.qtk, Mai-5.qtk gibt es schon. Ersetzen?"_s, {}},
        {{}, {3}, {}, u"Mai-3.qtk aus einer älteren Reihe gleichen Namens bleibt neben der neuen Reihe stehen."_s},
        {{1},
         {2, 3, 4},
         u"Mai-1.qtk gibt es schon. Ersetzen?\n\nMai-2.qtk … Mai-4.qtk aus einer älteren Reihe gleichen Namens "
         u"bleiben neben der neuen Reihe stehen."_s,
         u"Mai-2.qtk … Mai-4.qtk aus einer älteren Reihe gleichen Namens bleiben neben der neuen Reihe stehen."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.question.toStdString() + c.staleText.toStdString());
        const SeriesNeighbours neighbours{u"/daten/Mai"_s, c.replaced, c.stale};
        EXPECT_EQ(seriesReplaceQuestion(neighbours), c.question);
        EXPECT_EQ(staleSeriesFilesText(neighbours), c.staleText);
    }
}

// The numbers are stored in the order of the line, not sorted.
TEST(TipLineSeries, NumbersKeepTheOrderOfTheLine)
{
    const TSchein ticket = seriesTicket(readTipLines(u"70 3 41 \"9\""_s, 4), 1, 4, 3);
    EXPECT_EQ(encodeTicket(ticket), Bytes(79).raw(0, {70, 3, 41, 9}).u8(60, 4).u8(66, 3).bytes());
}

// The check runs before the first file: a bad thirteenth line leaves the
// folder as it was, older files of the series' names included.
TEST(TipLineSeries, ABadLineWritesNoFileAtAll)
{
    test::TempDataFolder dir;
    QList<TipLine> lines = fourteenLines();
    lines[12].cells[1] = u"71"_s;
    const QByteArray older(79, '\x07');
    ASSERT_TRUE(test::writeBytes(dir.file(u"Mai-1.qtk"_s), older));
    const SeriesSaveResult result = saveTipLineSeries(dir.file(u"Mai.qtk"_s), lines, 3, 1);
    EXPECT_EQ(result.outcome, SeriesSaveResult::Outcome::BadLine);
    ASSERT_TRUE(result.problem);
    EXPECT_EQ(tipLineProblemText(*result.problem), u"Reihe 13, Spalte 2: 71 liegt nicht zwischen 1 und 70."_s);
    EXPECT_TRUE(result.files.isEmpty());
    EXPECT_EQ(filesIn(dir.path()), QStringList{u"Mai-1.qtk"_s});
    EXPECT_EQ(test::readBytes(dir.file(u"Mai-1.qtk"_s)), older);
}

TEST(TipLineSeries, NoLinesWriteNothing)
{
    test::TempDataFolder dir;
    const SeriesSaveResult result = saveTipLineSeries(dir.file(u"Mai.qtk"_s), {}, 3, 1);
    EXPECT_EQ(result.outcome, SeriesSaveResult::Outcome::NoLines);
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

// When file 3 cannot be written, nothing of the series changes: the
// player's older Mai-1.qtk keeps its content, no Mai-2.qtk appears.
TEST(TipLineSeries, AFailedWriteLeavesEveryFileAsItWas)
{
    test::TempDataFolder dir;
    const QByteArray older = encodeTicket(TSchein{});
    ASSERT_TRUE(test::writeBytes(dir.file(u"Mai-1.qtk"_s), older));
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"Mai-3.qtk"_s)); // a folder in the way
    const SeriesSaveResult result = saveTipLineSeries(dir.file(u"Mai.qtk"_s), fourteenLines(), 3, 1);
    EXPECT_EQ(result.outcome, SeriesSaveResult::Outcome::WriteFailed);
    EXPECT_EQ(result.failedPath, dir.file(u"Mai-3.qtk"_s));
    EXPECT_TRUE(result.left.isEmpty());
    EXPECT_TRUE(result.files.isEmpty());
    EXPECT_EQ(filesIn(dir.path()), (QStringList{u"Mai-1.qtk"_s, u"Mai-3.qtk"_s}));
    EXPECT_EQ(test::readBytes(dir.file(u"Mai-1.qtk"_s)), older);
    EXPECT_EQ(seriesWriteFailureText(result),
              u"Die Datei „"_s + dir.file(u"Mai-3.qtk"_s)
                  + u"“ kann nicht geschrieben werden: Das ist ein Ordner.\n\n"
                    u"Keine Datei dieser Reihe wurde verändert."_s);
}

TEST(TipLineSeries, FailureTextNamesTheFilesThatCouldNotBePutBack)
{
    SeriesSaveResult result;
    result.outcome = SeriesSaveResult::Outcome::WriteFailed;
    result.failedPath = u"/d/Mai-3.qtk"_s;
    result.error = u"Kein Speicherplatz mehr auf dem Gerät"_s;
    result.left = {u"/d/Mai-1.qtk"_s, u"/d/Mai-2.qtk"_s};
    EXPECT_EQ(seriesWriteFailureText(result),
              u"Die Datei „/d/Mai-3.qtk“ kann nicht geschrieben werden: Kein Speicherplatz mehr auf dem Gerät.\n\n"
              u"Die schon geschriebenen Dateien dieser Reihe ließen sich nicht alle zurücksetzen; "
              u"verändert bleiben: Mai-1.qtk, Mai-2.qtk."_s);
}

// --- Text files --------------------------------------------------------------

TEST(TipTextFile, ByteOrderMarkOrUtf8OrLatin1)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"utf8", "3 17 \xC3\xA4", u"3 17 ä"_s},
        {"utf8 mark",
         "\xEF\xBB\xBF"
         "3;17",
         u"3;17"_s},
        {"utf8 mark alone", "\xEF\xBB\xBF", QString()},
        {"second mark stays",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "1",
         u"\uFEFF1"_s},
        {"utf16 le",
         QByteArray("\xFF\xFE"
                    "3\0 \0"
                    "1\0"
                    "7\0",
                    10),
         u"3 17"_s},
        {"utf16 be",
         QByteArray("\xFE\xFF\0"
                    "3\0\t\0"
                    "9",
                    8),
         u"3\t9"_s},
        {"utf16 odd byte",
         QByteArray("\xFF\xFE"
                    "5\0"
                    "6",
                    5),
         u"5\uFFFD"_s},
        {"latin1", "3 17 \xE4\r\n", u"3 17 ä\r\n"_s},
        {"cut utf8 is latin1", "5 \xC3", u"5 Ã"_s},
        {"empty", QByteArray(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeTextFile(c.bytes), c.text);
    }
}
