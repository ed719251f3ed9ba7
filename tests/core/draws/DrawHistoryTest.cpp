/*
 * Tests the 40-byte TGewZahlen record format and the free functions built on it. These cover
 * decoding and encoding records, loading a history file into DrawHistory with its derived sets,
 * sorted rows and repeater counts, building period sets and listing draw dates. They also cover
 * writing the history file and reading a CSV import. Records are built byte by byte with
 * test::Bytes: the length-prefixed Plus 5 text at offset 0, two unused bytes at 6, the day as a
 * double at 8, twenty number bytes at 16 and four unused bytes at 36. Failed writes are checked to
 * leave both the old file and the records untouched.
 */
#include "draws/DrawHistory.h"
#include "draws/HistoryCsv.h"

#include "common/GermanFormat.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;

namespace {

// A record built byte by byte: Plus 5 "01234", 03.01.2022 (day 44564),
// numbers 1..20 in descending order, unused bytes 0xAA / 0xBB.
QByteArray handBuiltRecord()
{
    Bytes b(40);
    b.text(0, "01234").raw(6, {0xAA, 0xBB}).f64(8, 44564.0);
    for (int i = 0; i < 20; ++i)
        b.u8(16 + i, std::uint8_t(20 - i));
    b.raw(36, {0xBB, 0xCC, 0xDD, 0xEE});
    return b;
}

// Keeps duplicates exactly as given, which the derived-table test uses for a draw that holds a
// number twice.
TGewZahlen drawWith(std::initializer_list<int> numbers, double day = 44564.0)
{
    TGewZahlen d;
    int i = 0;
    for (int n : numbers)
        d.GZ[std::size_t(i++)] = std::uint8_t(n);
    d.datum = day;
    d.setPlus5Text(u"12345"_s);
    return d;
}

// Twenty consecutive numbers from first, with no Plus 5 text set.
TGewZahlen drawFrom(int first, double day)
{
    TGewZahlen d;
    for (int i = 0; i < 20; ++i)
        d.GZ[std::size_t(i)] = std::uint8_t(first + i);
    d.datum = day;
    return d;
}

} // namespace

TEST(DrawRecord, DecodesHandBuiltBytesFieldByField)
{
    const std::vector<TGewZahlen> draws = decodeDraws(handBuiltRecord());
    ASSERT_EQ(draws.size(), 1u);
    const TGewZahlen &d = draws.front();
    EXPECT_EQ(d.plus5Text(), u"01234"_s);
    EXPECT_EQ(dateText(d.datum), u"03.01.2022"_s);
    // GZ keeps the record's order: the first cell is 20 and the last is 1.
    EXPECT_EQ(d.GZ.front(), 20);
    EXPECT_EQ(d.GZ.back(), 1);
    EXPECT_EQ(d.unused1[0], 0xAA);
    EXPECT_EQ(d.unused2[3], 0xEE);
}

TEST(DrawRecord, EncodesBackToTheSameBytes)
{
    const QByteArray original = handBuiltRecord();
    // The round trip must restore every byte, the unused ones included.
    EXPECT_EQ(encodeDraws(decodeDraws(original)), original);
}

TEST(DrawRecord, PlusFiveLengthByteBeyondFiveIsClamped)
{
    // The length byte 9 is above five, so only the first five characters are read.
    const QByteArray bytes = Bytes(40).raw(0, {9, '1', '2', '3', '4', '5', '6', '7'});
    EXPECT_EQ(decodeDraws(bytes).front().plus5Text(), u"12345"_s);
}

TEST(DrawHistoryFile, TrailingPartialRecordIsIgnored)
{
    test::TempDataFolder dir;
    // Two 40-byte records plus 5 stray bytes make 85 bytes, and the partial third record is
    // dropped.
    QByteArray bytes = handBuiltRecord() + handBuiltRecord() + QByteArray(5, '\x7f'); // 85 bytes
    ASSERT_TRUE(test::writeBytes(dir.file(u"KenoZahlen.tpp"_s), bytes));
    DrawHistory history;
    ASSERT_TRUE(loadDrawHistory(dir.file(u"KenoZahlen.tpp"_s), history));
    EXPECT_EQ(history.size(), 2);
    EXPECT_EQ(history.sets.size(), 2u);
    // The repeater count is 0 for the first draw and 20 for the second, which is identical to it.
    EXPECT_EQ(history.repeaters, (std::vector<std::uint8_t>{0, 20}));
}

TEST(DrawHistoryFile, MissingOrEmptyFileGivesEmptyHistory)
{
    test::TempDataFolder dir;
    // Runs once with no file and once with an empty file; both must load successfully with no
    // draws and no tables.
    for (bool create : {false, true}) {
        const QString path = dir.file(u"KenoZahlen.tpp"_s);
        if (create) {
            ASSERT_TRUE(test::writeBytes(path, {}));
        }
        DrawHistory history;
        EXPECT_TRUE(loadDrawHistory(path, history));
        EXPECT_TRUE(history.isEmpty());
        EXPECT_TRUE(history.sets.empty() && history.sorted.empty() && history.repeaters.empty());
        EXPECT_TRUE(DatumListeFuellen(history.draws, 0).isEmpty());
    }
}

TEST(DerivedTables, RepeatedNumberGivesNineteenMembersAndTrailingZero)
{
    DrawHistory history;
    history.draws
        = {drawWith({5, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}), drawFrom(3, 44565.0)};
    // MengenBilden fills the sets and ZahlenSortieren the sorted rows, both from history.draws.
    MengenBilden(history);
    ZahlenSortieren(history);
    EXPECT_EQ(MengenAnzahl(history.sets[0]), 19);
    // The number 5 counts once, which leaves 19 distinct numbers, so sorting puts 19 in cell 18
    // and 0 in the last cell.
    EXPECT_EQ(history.sorted[0].GZ[18], 19);
    EXPECT_EQ(history.sorted[0].GZ[19], 0);
    // Draw 1 holds 3..22; draw 0 holds 1..19: shared 3..19 = 17.
    EXPECT_EQ(history.repeaters, (std::vector<std::uint8_t>{0, 17}));
}

TEST(DerivedTables, NumberSetUsesBitNOfByteNDiv8)
{
    NumberSet s;
    for (int n : {1, 8, 70})
        s.insert(n);
    const auto bytes = s.toBytes();
    // Number n sets bit n%8 of byte n/8: 1 gives 0x02 in byte 0, 8 gives 0x01 in byte 1 and 70
    // gives 0x40 in byte 8.
    EXPECT_EQ(bytes[0], 0x02);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(bytes[8], 0x40);
    EXPECT_EQ(MengenAnzahl(s), 3);
}

TEST(PeriodSets, BuildsExactlyExtraPlusOneSets)
{
    std::vector<TGewZahlen> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(drawFrom(1 + i, 44564.0 + i));
    PeriodSets period;
    // Start 1 with extra 2 gives three sets; the first matches draw 1 (2..21), so it holds 2 but
    // not 1.
    ASSERT_TRUE(ZeitraumBilden(draws, period, 1, 2));
    ASSERT_EQ(period.sets.size(), 3u);
    EXPECT_EQ(period.start, 1);
    EXPECT_TRUE(period.sets[0].contains(2) && !period.sets[0].contains(1));
    ASSERT_TRUE(ZeitraumBilden(draws, period, 4, 0));
    EXPECT_EQ(period.sets.size(), 1u);
    // Draw 4 holds 5..24.
    EXPECT_TRUE(period.sets[0].contains(24));
    // Negative extra keeps the previous sets; a range beyond the history is refused.
    ASSERT_TRUE(ZeitraumBilden(draws, period, 0, -1));
    EXPECT_EQ(period.sets.size(), 1u);
    // Start 3 with 2 extra would need draw 5, which lies beyond the five draws 0..4; a negative
    // start is refused too.
    EXPECT_FALSE(ZeitraumBilden(draws, period, 3, 2));
    EXPECT_FALSE(ZeitraumBilden(draws, period, -1, 0));
}

TEST(DateList, LeavesOutTheNewestKDraws)
{
    std::vector<TGewZahlen> draws = {drawFrom(1, 44564.0), drawFrom(1, 44565.0), drawFrom(1, 44566.0)};
    EXPECT_EQ(DatumListeFuellen(draws, 0), (QStringList{u"03.01.2022"_s, u"04.01.2022"_s, u"05.01.2022"_s}));
    EXPECT_EQ(DatumListeFuellen(draws, 1), (QStringList{u"03.01.2022"_s, u"04.01.2022"_s}));
    EXPECT_TRUE(DatumListeFuellen(draws, 3).isEmpty());
    // Leaving out as many draws as exist, or more, gives an empty list.
    EXPECT_TRUE(DatumListeFuellen(draws, 7).isEmpty());
}

TEST(WriteHistory, DatesComeFromTheListAndTheFileIsReplacedWhole)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"KenoZahlen.tpp"_s);
    std::vector<TGewZahlen> draws = {drawFrom(1, 0.0), drawFrom(2, 0.0)};
    QString error;
    // The listed dates override the records' day 0.0, both in the file and in the vector.
    ASSERT_TRUE(KenoZahlenSchreiben(path, draws, {u"03.01.2022"_s, u"04.01.2022"_s}, &error)) << error.toStdString();
    const QByteArray bytes = test::readBytes(path);
    ASSERT_EQ(bytes.size(), 80);
    // The second record starts at byte 40, so its day sits at bytes 48..55 and must be 44565.0.
    EXPECT_EQ(bytes.mid(48, 8), Bytes(8).f64(0, 44565.0).bytes());
    EXPECT_EQ(draws[1].datum, 44565.0);
}

TEST(WriteHistory, BadDateLeavesFileAndRecordsUntouched)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"KenoZahlen.tpp"_s);
    const QByteArray old = handBuiltRecord();
    ASSERT_TRUE(test::writeBytes(path, old));
    std::vector<TGewZahlen> draws = {drawFrom(1, 1.0), drawFrom(2, 2.0)};
    const std::vector<TGewZahlen> before = draws;
    // One list holds an impossible day and the other is one entry short; each must fail before the
    // file or the records change.
    for (const QStringList &dates : {QStringList{u"03.01.2022"_s, u"31.02.2022"_s}, QStringList{u"03.01.2022"_s}}) {
        QString error;
        EXPECT_FALSE(KenoZahlenSchreiben(path, draws, dates, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(test::readBytes(path), old);
        EXPECT_EQ(draws, before);
    }
}

// A history the readers would refuse is not written: one draw more than
// 16 MiB hold, and the message names the bound.
TEST(WriteHistory, AHistoryTooLargeToReadBackIsNotWritten)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"KenoZahlen.tpp"_s);
    const QByteArray old = handBuiltRecord();
    ASSERT_TRUE(test::writeBytes(path, old));
    // 16,777,216 / 40 gives 419430 whole records; one more makes 419431 × 40 = 16,777,240 bytes,
    // the first number in the message.
    const std::vector<TGewZahlen> fitting(std::size_t(kMaxHistoryFileSize / TGewZahlen::Size), drawFrom(1, 44564.0));
    std::vector<TGewZahlen> tooMany = fitting;
    tooMany.push_back(drawFrom(1, 44564.0));
    QString error;
    EXPECT_FALSE(writeDrawHistory(path, tooMany, &error));
    EXPECT_EQ(error, u"Zu groß zum Speichern: 16.777.240 Byte, gelesen werden höchstens 16.777.216 Byte"_s);
    EXPECT_EQ(test::readBytes(path), old);
    // The fitting history is written and must read back through KenoZahlenLesen with the same
    // count.
    EXPECT_TRUE(writeDrawHistory(path, fitting, &error)) << error.toStdString();
    DrawHistory back;
    ASSERT_TRUE(KenoZahlenLesen(path, back, &error)) << error.toStdString();
    EXPECT_EQ(back.draws.size(), fitting.size());
}

// A text that is to replace the history: the count of good draws before the
// first fault, and the fault, whether the reader or the check finds it.
TEST(DrawCsvImport, CountsTheGoodDrawsBeforeTheFirstFault)
{
    const QByteArray first = "03.01.2022;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;12345\n";
    // This line ends with an empty Plus 5 field, which the first case accepts.
    const QByteArray second = "04.01.2022;21;22;23;24;25;26;27;28;29;30;31;32;33;34;35;36;37;38;39;40;\n";
    struct Case
    {
        const char *name;
        QByteArray text;
        bool ok;
        qsizetype goodDraws;
        QString errorStart;
    };
    // Each case gives the input text, the expected success, the count of good draws and the
    // expected start of the error.
    const Case cases[] = {
        {"two good draws after a header", "Datum;Z1\n" + first + second, true, 2, {}},
        {"a bad number on line 3", "Datum\n" + first + "04.01.2022;71;2\n", false, 1, u"Zeile 3: "_s},
        {"no draws", "Datum;Z1\n", false, 0, u"Die Datei enthält keine Ziehungen."_s},
        {"dates not rising", second + first, false, 1, u"Ziehung 2 vom 03.01.2022: "_s},
        {"a draw from the far future", first + "31.12.9999;21;22;23;24;25;26;27;28;29;30;31;32;33;34;35;36;37;38;39;40;\n",
         false, 1, u"Ziehung 2 vom 31.12.9999: "_s},
        {"a number twice", first + "04.01.2022;1;1;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;\n", false, 1,
         u"Zeile 2: 2. Zahl: 1 kommt doppelt vor."_s},
    };
    for (const Case &c : cases) {
        const DrawCsvImport read = readDrawCsvImport(c.text);
        EXPECT_EQ(read.ok, c.ok) << c.name;
        EXPECT_EQ(read.goodDraws, c.goodDraws) << c.name;
        EXPECT_TRUE(read.error.startsWith(c.errorStart)) << c.name << ": " << read.error.toStdString();
        // draws is filled only when the whole import succeeds; on any fault it stays empty while
        // goodDraws still counts the draws before the fault.
        EXPECT_EQ(read.draws.size(), c.ok ? std::size_t(c.goodDraws) : 0u) << c.name;
    }
}
