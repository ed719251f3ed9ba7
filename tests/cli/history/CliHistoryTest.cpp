#include "HistoryTestData.h"

#include "common/Clock.h"
#include "common/GermanFormat.h"

#include <QDir>
#include <QFile>

#include <limits>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx::test;

namespace {

const QString kHeader = u"date;n1;n2;n3;n4;n5;n6;n7;n8;n9;n10;n11;n12;n13;n14;n15;n16;n17;n18;n19;n20"_s;
const QString kExportHeader = u"Datum;Z1;Z2;Z3;Z4;Z5;Z6;Z7;Z8;Z9;Z10;Z11;Z12;Z13;Z14;Z15;Z16;Z17;Z18;Z19;Z20;Plus5"_s;

// The first draw's line with one field replaced: 0 = date, 1..20 the numbers.
QString firstLineWith(int field, const QString &value)
{
    QStringList fields = firstLine().split(u';');
    fields[field] = value;
    return fields.join(u';');
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// ---------------------------------------------------------------- import

struct BadCsvCase
{
    const char *name;
    QString csv;
    int line;       // 0: the message names no line
    QString reason; // part of the message
};

std::vector<BadCsvCase> badCsvCases()
{
    const QString h = kHeader + u'\n';
    const QString g = firstLine() + u'\n';
    return {
        {"ImpossibleDate", h + g + firstLineWith(0, u"31.02.2022"_s), 3, u"„31.02.2022“ ist kein Datum"_s},
        // A year before 1 would come back from an export as a date no import reads.
        {"YearBeforeOne", h + firstLineWith(0, u"01.01.-0001"_s), 2, u"„01.01.-0001“ ist kein Datum"_s},
        {"HugeDate", h + firstLineWith(0, QString(10'000'000, u'9')), 2, u"„"_s + QString(40, u'9') + u"…“ ist kein"_s},
        {"HugeNumber", h + firstLineWith(3, QString(10'000'000, u'x')), 2,
         u"3. Zahl: „"_s + QString(40, u'x') + u"…“ ist keine Zahl"_s},
        {"HugePlus5", h + firstLine() + u';' + QString(10'000'000, u'7'), 2,
         u"Plus 5 „"_s + QString(40, u'7') + u"…“ ist weder"_s},
        {"ShortDateWithoutHeader", firstLineWith(0, u"3.1.2022"_s) + u'\n' + g, 1, u"„3.1.2022“ ist kein Datum"_s},
        {"NineteenNumbers", h + firstLine().section(u';', 0, 19), 2, u"19 Zahlen statt 20"_s},
        {"ExtraField", h + firstLine() + u";12345;7"_s, 2, u"22 Felder nach dem Datum"_s},
        {"Seventyone", h + firstLineWith(5, u"71"_s), 2, u"5. Zahl: 71 liegt nicht zwischen 1 und 70"_s},
        {"Zero", h + g + firstLineWith(20, u"0"_s), 3, u"20. Zahl: 0 liegt nicht zwischen 1 und 70"_s},
        {"Letters", h + firstLineWith(3, u"1x"_s), 2, u"3. Zahl: „1x“ ist keine Zahl"_s},
        {"EmptyNumber", h + firstLineWith(20, QString()), 2, u"20. Zahl: „“ ist keine Zahl"_s},
        {"Negative", h + firstLineWith(1, u"-5"_s), 2, u"1. Zahl: „-5“ ist keine Zahl"_s},
        {"RepeatedNumber", h + firstLineWith(2, u"19"_s), 2, u"2. Zahl: 19 kommt doppelt vor"_s},
        {"Plus5FourDigits", h + firstLine() + u";1234"_s, 2, u"Plus 5 „1234“"_s},
        {"Plus5SixDigits", h + firstLine() + u";123456"_s, 2, u"Plus 5 „123456“"_s},
        {"Plus5NotDigits", h + firstLine() + u";12a45"_s, 2, u"Plus 5 „12a45“"_s},
        {"EmptyLineBetweenDraws", h + g + u'\n' + secondLine(), 3, u"leere Zeile"_s},
        {"HeaderOnly", h + u"\n\n"_s, 0, u"keine Ziehungen"_s},
        {"EmptyFile", QString(), 0, u"keine Ziehungen"_s},
    };
}

class ImportBadCsv : public ::testing::TestWithParam<BadCsvCase>
{
};

TEST_P(ImportBadCsv, StopsWithLineAndReasonAndWritesNothing)
{
    const BadCsvCase &c = GetParam();
    TempDataFolder dir;
    const QString in = dir.file(u"in.csv"_s);
    const QString existing = dir.file(u"old.tpp"_s);
    const QString fresh = dir.file(u"new.tpp"_s);
    const QByteArray old = recordBytes(kFirstDay, kSecondNumbers, "98765") + QByteArray(3, '\x7f');
    ASSERT_TRUE(writeBytes(in, utf8(c.csv)));
    ASSERT_TRUE(writeBytes(existing, old));

    for (const QString &out : {existing, fresh}) {
        const CliResult r = runTool({u"history"_s, u"import-csv"_s, in, out});
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains(c.reason)) << r.err.toStdString();
        if (c.line > 0)
            EXPECT_TRUE(r.err.contains(u"Zeile %1:"_s.arg(c.line))) << r.err.toStdString();
        else
            EXPECT_FALSE(r.err.contains(u"Zeile"_s)) << r.err.toStdString();
        EXPECT_LT(r.err.size(), 300) << "a message quotes a short piece of the field";
    }
    EXPECT_EQ(readBytes(existing), old);
    EXPECT_FALSE(QFile::exists(fresh));
}

INSTANTIATE_TEST_SUITE_P(EachReason, ImportBadCsv, ::testing::ValuesIn(badCsvCases()),
                         [](const auto &info) { return std::string(info.param.name); });

struct LayoutCase
{
    const char *name;
    QByteArray csv;
};

class ImportLayout : public ::testing::TestWithParam<LayoutCase>
{
};

// The same two draws, written in every accepted layout, give the same
// records: numbers in the order given, Plus 5 as given, unused bytes 0.
TEST_P(ImportLayout, GivesTheSameRecords)
{
    TempDataFolder dir;
    const QString in = dir.file(u"in.csv"_s);
    const QString out = dir.file(u"out.tpp"_s);
    ASSERT_TRUE(writeBytes(in, GetParam().csv));
    ASSERT_TRUE(writeBytes(out, QByteArray(400, 'x'))); // replaced whole

    const CliResult r = runTool({u"history"_s, u"import-csv"_s, in, out});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_EQ(readBytes(out),
              recordBytes(kFirstDay, kFirstNumbers, "01234") + recordBytes(kFirstDay + 1, kSecondNumbers));
}

std::vector<LayoutCase> layoutCases()
{
    const QByteArray h = utf8(kHeader);
    const QByteArray a = utf8(firstLine() + u";01234"_s);
    const QByteArray b = utf8(secondLine());
    const QByteArray bom = "\xEF\xBB\xBF";
    return {
        {"Header", h + '\n' + a + '\n' + b + '\n'},
        {"ExportHeaderAndEmptyPlus5", utf8(kExportHeader) + '\n' + a + '\n' + b + ";\n"},
        {"NoHeaderNoFinalNewline", a + '\n' + b},
        {"WindowsLineEnds", h + "\r\n" + a + "\r\n" + b + "\r\n\r\n"},
        {"TrailingEmptyLines", a + '\n' + b + "\n\n  \n\n"},
        {"ByteOrderMarkBeforeDraw", bom + a + '\n' + b + '\n'},
        {"ByteOrderMarkBeforeHeader", bom + h + '\n' + a + '\n' + b + '\n'},
    };
}

INSTANTIATE_TEST_SUITE_P(Accepted, ImportLayout, ::testing::ValuesIn(layoutCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// ------------------------------------------------------------ round trip

QStringList exportLines(const QString &tpp)
{
    const CliResult r = runTool({u"history"_s, u"export-csv"_s, tpp});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith(u'\n'));
    QStringList lines = r.out.split(u'\n');
    lines.removeLast(); // after the final "\n"
    return lines;
}

TEST(RoundTrip, ShippedHistoryComesBackLineForLine)
{
    TempDataFolder dir;
    const QString tpp = dir.file(u"KenoZahlen.tpp"_s);
    const CliResult r = runTool({u"history"_s, u"import-csv"_s, realDrawsCsvPath(), tpp});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(readBytes(tpp).size(), 1457 * 40);

    const QString original = QString::fromUtf8(readBytes(realDrawsCsvPath()));
    QStringList expected = original.split(u'\n');
    if (expected.last().isEmpty())
        expected.removeLast();
    ASSERT_EQ(expected.size(), 1458);
    ASSERT_EQ(expected.first(), kHeader);
    expected.first() = kExportHeader;
    for (qsizetype i = 1; i < expected.size(); ++i)
        expected[i] += u';'; // no Plus 5 in the shipped history

    const QStringList exported = exportLines(tpp);
    ASSERT_EQ(exported.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        ASSERT_EQ(exported.at(i), expected.at(i)) << "line " << i + 1;
}

TEST(RoundTrip, PlusFiveNumbersComeBackAsGiven)
{
    TempDataFolder dir;
    const QString csv = kExportHeader + u'\n' + firstLine() + u";00000\n"_s + secondLine() + u";\n"_s
        + firstLineWith(0, u"05.01.2022"_s) + u";01234\n"_s + firstLineWith(0, u"06.01.2022"_s) + u";99999\n"_s;
    ASSERT_TRUE(writeBytes(dir.file(u"in.csv"_s), utf8(csv)));
    ASSERT_EQ(runTool({u"history"_s, u"import-csv"_s, dir.file(u"in.csv"_s), dir.file(u"h.tpp"_s)}).code, 0);
    EXPECT_EQ(exportLines(dir.file(u"h.tpp"_s)).join(u'\n') + u'\n', csv);
}

TEST(Export, HandBuiltRecordsInFileOrder)
{
    TempDataFolder dir;
    // Newer draw first, a damaged number kept as it is, a trailing partial record.
    const QByteArray bytes = recordBytes(kFirstDay + 1, kSecondNumbers, "54321")
        + Bytes(40).f64(8, kFirstDay).u8(16, 71).u8(35, 200).bytes() + QByteArray(7, '\x01');
    ASSERT_TRUE(writeBytes(dir.file(u"h.tpp"_s), bytes));
    const QStringList lines = exportLines(dir.file(u"h.tpp"_s));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0), kExportHeader);
    EXPECT_EQ(lines.at(1), secondLine() + u";54321"_s);
    EXPECT_EQ(lines.at(2), u"03.01.2022;71;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;200;"_s);
}

// A damaged Plus 5 text must not break the line: a line break or ';' in it
// would give the export extra lines or fields.
TEST(Export, DamagedPlus5StaysInItsField)
{
    TempDataFolder dir;
    const QByteArray bytes
        = recordBytes(kFirstDay, kFirstNumbers, "1\n2;\x1b") + recordBytes(kFirstDay + 1, kSecondNumbers);
    ASSERT_TRUE(writeBytes(dir.file(u"h.tpp"_s), bytes));
    const QStringList lines = exportLines(dir.file(u"h.tpp"_s));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(1), firstLine() + u";1?2??"_s);
    EXPECT_EQ(lines.at(2), secondLine() + u';');
}

// ----------------------------------------------------------------- check

struct CheckCase
{
    const char *name;
    QByteArray first;
    QByteArray second;
    QStringList problems;
};

std::array<int, 20> firstNumbersWith(std::initializer_list<std::pair<int, int>> positionValues)
{
    std::array<int, 20> numbers = kFirstNumbers;
    for (auto [pos, value] : positionValues)
        numbers[std::size_t(pos)] = value;
    return numbers;
}

std::vector<CheckCase> checkCases()
{
    const QByteArray good1 = recordBytes(kFirstDay, kFirstNumbers);
    const QByteArray good2 = recordBytes(kFirstDay + 1, kSecondNumbers, "12345");
    const double day2 = kFirstDay + 1;
    const QString noDate = u"Ziehung 2 vom ??.??.????: Datum liegt nicht zwischen 01.01.0001 und 31.12.9999"_s;
    return {
        {"CleanWithAndWithoutPlus5", good1, good2, {}},
        {"OutOfRange",
         good1,
         recordBytes(day2, firstNumbersWith({{3, 71}})),
         {u"Ziehung 2 vom 04.01.2022: Zahl 71 liegt nicht zwischen 1 und 70"_s}},
        {"ZeroTwice",
         recordBytes(kFirstDay, firstNumbersWith({{18, 0}, {19, 0}})),
         good2,
         {u"Ziehung 1 vom 03.01.2022: Zahl 0 liegt nicht zwischen 1 und 70 (2-mal)"_s}},
        {"Repeated",
         good1,
         recordBytes(day2, firstNumbersWith({{1, 19}})),
         {u"Ziehung 2 vom 04.01.2022: Zahl 19 kommt 2-mal vor"_s}},
        {"Plus5FourDigits",
         good1,
         recordBytes(day2, kSecondNumbers, "1234"),
         {u"Ziehung 2 vom 04.01.2022: Plus 5 „1234“ hat nicht genau fünf Ziffern"_s}},
        {"Plus5NotDigits",
         good1,
         recordBytes(day2, kSecondNumbers, "1 345"),
         {u"Ziehung 2 vom 04.01.2022: Plus 5 „1 345“ hat nicht genau fünf Ziffern"_s}},
        {"Plus5ControlCharacters",
         good1,
         recordBytes(day2, kSecondNumbers, "\x1b[2J;"),
         {u"Ziehung 2 vom 04.01.2022: Plus 5 „?[2J?“ hat nicht genau fünf Ziffern"_s}},
        {"SameDate",
         good1,
         recordBytes(kFirstDay, kSecondNumbers),
         {u"Ziehung 2 vom 03.01.2022: Datum liegt nicht nach dem der vorigen Ziehung (03.01.2022)"_s}},
        {"EarlierDate",
         good1,
         recordBytes(kFirstDay - 365, kSecondNumbers),
         {u"Ziehung 2 vom 03.01.2021: Datum liegt nicht nach dem der vorigen Ziehung (03.01.2022)"_s}},
        {"SeveralInOneRecord",
         good1,
         recordBytes(kFirstDay, firstNumbersWith({{0, 99}, {2, 5}}), "123"),
         {u"Ziehung 2 vom 03.01.2022: Zahl 99 liegt nicht zwischen 1 und 70"_s,
          u"Ziehung 2 vom 03.01.2022: Zahl 5 kommt 2-mal vor"_s,
          u"Ziehung 2 vom 03.01.2022: Plus 5 „123“ hat nicht genau fünf Ziffern"_s,
          u"Ziehung 2 vom 03.01.2022: Datum liegt nicht nach dem der vorigen Ziehung (03.01.2022)"_s}},
        // Dates that dd.mm.yyyy cannot show: an export would write "??.??.????"
        // or a year no import reads. The order is judged between shown dates only.
        {"DateNotANumber", good1, recordBytes(std::numeric_limits<double>::quiet_NaN(), kSecondNumbers), {noDate}},
        {"DateInfinite", good1, recordBytes(std::numeric_limits<double>::infinity(), kSecondNumbers), {noDate}},
        {"DateInTheYear10000", good1, recordBytes(2958466.0, kSecondNumbers), {noDate}},
        {"DateBeforeTheYearOne", good1, recordBytes(-693594.0, kSecondNumbers), {noDate}},
        {"FirstDateNotShown",
         recordBytes(-1.0e12, kFirstNumbers),
         good2,
         {u"Ziehung 1 vom ??.??.????: Datum liegt nicht zwischen 01.01.0001 und 31.12.9999"_s}},
        // The last day that can be shown, and one day too far: no draw is
        // dated later than tomorrow (the table runs on 05.01.2022).
        {"LastDayOfTheYear9999",
         good1,
         recordBytes(2958465.0, kSecondNumbers),
         {u"Ziehung 2 vom 31.12.9999: Datum liegt nach morgen (06.01.2022)"_s}},
        {"DayAfterTomorrow",
         good1,
         recordBytes(kFirstDay + 4, kSecondNumbers),
         {u"Ziehung 2 vom 07.01.2022: Datum liegt nach morgen (06.01.2022)"_s}},
        // Readers ignore the bytes, but they are no draw.
        {"TrailingPartialRecord",
         good1 + good2,
         QByteArray(7, '\x01'),
         {u"Dateiende: die letzten 7 Byte ergeben keine ganze Ziehung (40 Byte) und werden nicht gelesen"_s}},
    };
}

class Check : public ::testing::TestWithParam<CheckCase>
{
protected:
    void SetUp() override { vx::setTodayForTesting(vx::dateFromDays(kFirstDay + 2)); }
    void TearDown() override { vx::setTodayForTesting({}); }
};

TEST_P(Check, ListsEveryProblemThenTheCount)
{
    const CheckCase &c = GetParam();
    TempDataFolder dir;
    ASSERT_TRUE(writeBytes(dir.file(u"h.tpp"_s), c.first + c.second));
    const CliResult r = runTool({u"history"_s, u"check"_s, dir.file(u"h.tpp"_s)});
    QString expected;
    for (const QString &p : c.problems)
        expected += p + u'\n';
    expected += u"2 draws, %1 problems\n"_s.arg(c.problems.size());
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.code, c.problems.isEmpty() ? 0 : 1);
    EXPECT_TRUE(r.err.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(HandBuilt, Check, ::testing::ValuesIn(checkCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Check, CountsInGermanFormatAndAcceptsAnEmptyFile)
{
    TempDataFolder dir;
    QByteArray bytes;
    for (int i = 0; i < 1234; ++i)
        bytes += recordBytes(kFirstDay + i, kFirstNumbers);
    ASSERT_TRUE(writeBytes(dir.file(u"big.tpp"_s), bytes));
    ASSERT_TRUE(writeBytes(dir.file(u"empty.tpp"_s), {}));
    EXPECT_EQ(runTool({u"history"_s, u"check"_s, dir.file(u"big.tpp"_s)}).out, u"1.234 draws, 0 problems\n"_s);
    const CliResult empty = runTool({u"history"_s, u"check"_s, dir.file(u"empty.tpp"_s)});
    EXPECT_EQ(empty.code, 0);
    EXPECT_EQ(empty.out, u"0 draws, 0 problems\n"_s);
}

// ----------------------------------------------------- files and usage

struct FailureCase
{
    const char *name;
    QStringList args; // "@" stands for the temporary folder
    QString reason;   // part of the message, if given
};

class FileOrUsageError : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(FileOrUsageError, ExitsWithTwoAndSaysWhy)
{
    TempDataFolder dir;
    ASSERT_TRUE(writeBytes(dir.file(u"good.csv"_s), utf8(firstLine())));
    ASSERT_TRUE(writeSparseFile(dir.file(u"huge.tpp"_s), kHugeFileSize));
    QStringList args = GetParam().args;
    for (QString &a : args)
        a.replace(u"@"_s, dir.path());
    const CliResult r = runTool(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_TRUE(r.err.contains(GetParam().reason)) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileOrUsageError,
    ::testing::Values(
        FailureCase{"ExportMissing", {u"history"_s, u"export-csv"_s, u"@missing.tpp"_s}},
        FailureCase{"CheckMissing", {u"history"_s, u"check"_s, u"@missing.tpp"_s}},
        FailureCase{"CheckFolder", {u"history"_s, u"check"_s, u"@"_s}, u": Das ist ein Ordner\n"_s},
        FailureCase{"ImportMissing", {u"history"_s, u"import-csv"_s, u"@no.csv"_s, u"@o.tpp"_s}},
        FailureCase{"ImportIntoMissingFolder",
                    {u"history"_s, u"import-csv"_s, u"@good.csv"_s, u"@no/such/o.tpp"_s},
                    u": Datei oder Ordner nicht gefunden\n"_s},
        // Refused before they are read into memory.
        FailureCase{"CheckHugeFile",
                    {u"history"_s, u"check"_s, u"@huge.tpp"_s},
                    u": Zu groß: 1.610.612.736 Byte, höchstens 16.777.216 Byte sind erlaubt\n"_s},
        FailureCase{"ExportDevZero", {u"history"_s, u"export-csv"_s, u"/dev/zero"_s}, u": Keine gewöhnliche Datei"_s},
        FailureCase{"ImportHugeFile",
                    {u"history"_s, u"import-csv"_s, u"@huge.tpp"_s, u"@o.tpp"_s},
                    u": Zu groß: 1.610.612.736 Byte, höchstens 67.108.864 Byte sind erlaubt\n"_s},
        FailureCase{"ImportDevZero",
                    {u"history"_s, u"import-csv"_s, u"/dev/zero"_s, u"@o.tpp"_s},
                    u": Zu groß: mehr als 67.108.864 Byte\n"_s},
        FailureCase{"ImportOneArgument", {u"history"_s, u"import-csv"_s, u"@good.csv"_s}},
        FailureCase{"CheckTwoArguments", {u"history"_s, u"check"_s, u"@a"_s, u"@b"_s}},
        FailureCase{"ExportNoArgument", {u"history"_s, u"export-csv"_s}},
        FailureCase{"MergeMissingLocal", {u"history"_s, u"merge"_s, u"@missing.tpp"_s, u"@huge.tpp"_s}},
        FailureCase{"MergeMissingDownload", {u"history"_s, u"merge"_s, u"@good.csv"_s, u"@missing.tpp"_s}},
        FailureCase{"MergeHugeDownload",
                    {u"history"_s, u"merge"_s, u"@good.csv"_s, u"@huge.tpp"_s},
                    u": Zu groß: 1.610.612.736 Byte, höchstens 16.777.216 Byte sind erlaubt\n"_s},
        FailureCase{"MergeOneArgument", {u"history"_s, u"merge"_s, u"@good.csv"_s}},
        FailureCase{"MergeUnknownOption",
                    {u"history"_s, u"merge"_s, u"--force"_s, u"@good.csv"_s, u"@good.csv"_s},
                    u"Unbekanntes Argument: --force"_s}),
    [](const auto &info) { return std::string(info.param.name); });

// The output file must not be the input: it would be replaced by binary
// records before anyone noticed.
TEST(ImportIntoItsOwnInput, IsRefusedWhateverPathLeadsToIt)
{
    TempDataFolder dir;
    const QString in = dir.file(u"in.csv"_s);
    const QByteArray csv = utf8(kHeader + u'\n' + firstLine() + u'\n');
    ASSERT_TRUE(writeBytes(in, csv));
    ASSERT_TRUE(QDir().mkpath(dir.file(u"sub"_s)));
    ASSERT_TRUE(QFile::link(in, dir.file(u"link.tpp"_s)));
    ASSERT_TRUE(writeHardLink(in, dir.file(u"hard.tpp"_s)));

    for (const QString &out : {in, dir.file(u"sub/../in.csv"_s), dir.file(u"link.tpp"_s), dir.file(u"hard.tpp"_s)}) {
        SCOPED_TRACE(out.toStdString());
        const CliResult r = runTool({u"history"_s, u"import-csv"_s, in, out});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err,
                  u"„"_s + out + u"“ ist die Eingabedatei „"_s + in
                      + u"“ selbst und würde überschrieben. Nichts geschrieben.\n"_s);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(readBytes(in), csv);
    }
    // A copy is another file.
    ASSERT_TRUE(writeBytes(dir.file(u"copy.csv"_s), csv));
    EXPECT_EQ(runTool({u"history"_s, u"import-csv"_s, in, dir.file(u"copy.csv"_s)}).code, 0);
}

TEST(Help, ExplainsEveryHistoryCommand)
{
    const CliResult all = runTool({u"--help"_s});
    EXPECT_EQ(all.code, 0);
    for (const QString &command :
         {u"history import-csv"_s, u"history export-csv"_s, u"history check"_s, u"history merge"_s}) {
        EXPECT_TRUE(all.out.contains(command)) << command.toStdString();
        const CliResult one = runTool(command.split(u' ') + QStringList{u"--help"_s});
        EXPECT_EQ(one.code, 0);
        EXPECT_TRUE(one.out.startsWith(command)) << one.out.toStdString();
    }
    EXPECT_TRUE(all.out.contains(u"Ein leeres Plus 5 ist kein Problem"_s));
}

} // namespace
