// Edge cases of the draw store that the program's start and the history
// tools rely on: damaged number bytes, appending on load, unreadable files
// and records written back with their unused bytes.

#include "draws/DrawHistory.h"
#include "draws/DrawPatterns.h"

#include "common/GermanFormat.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::Bytes;

namespace {

TGewZahlen drawOf(std::initializer_list<int> numbers, double day)
{
    TGewZahlen d;
    int i = 0;
    for (int n : numbers)
        d.GZ[std::size_t(i++)] = std::uint8_t(n);
    d.datum = day;
    return d;
}

} // namespace

TEST(DamagedNumbers, OwnBitsCountButAreNotSorted)
{
    // 0 and 200 are outside 1..70; 1..18 are ordinary numbers.
    const DrawPatterns patterns(
        {drawOf({200, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 44564.0),
         drawOf({0, 200, 1}, 44565.0)});
    const NumberSet &set = patterns.numbers(0);
    EXPECT_TRUE(set.contains(0) && set.contains(200));
    EXPECT_EQ(set.toBytes()[25], 0x01); // bit 200 mod 8 of byte 200 div 8
    EXPECT_EQ(MengenAnzahl(set), 20);
    // The sorted draw walks 1..70 only: 1..18, then zeros.
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(patterns.sorted(0).GZ[std::size_t(k)], k + 1);
    EXPECT_EQ(patterns.sorted(0).GZ[18], 0);
    EXPECT_EQ(patterns.sorted(0).GZ[19], 0);
    // Draw 1 holds 0 (18 times), 200 and 1: all three are shared with draw 0.
    EXPECT_EQ(patterns.repeaterCount(1), 3);
    EXPECT_EQ(patterns.sorted(1).GZ[0], 1);
    EXPECT_EQ(patterns.sorted(1).GZ[1], 0);
}

TEST(DrawHistoryFile, ReadingAppendsToTheDrawsInMemory)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"KenoZahlen.tpp"_s);
    ASSERT_TRUE(writeDrawHistory(path, {drawOf({5, 6}, 44565.0), drawOf({7, 8}, 44566.0)}));
    DrawHistory history;
    history.draws = {drawOf({1, 2}, 44564.0)};
    ASSERT_TRUE(KenoZahlenLesen(path, history));
    ASSERT_EQ(history.size(), 3);
    EXPECT_EQ(history.draws[0].GZ[0], 1);
    EXPECT_EQ(history.draws[2].GZ[0], 7);
}

TEST(DrawHistoryFile, UnreadableFileIsReportedAndLeavesNoDraws)
{
    test::TempDataFolder dir;
    DrawHistory history;
    QString error;
    EXPECT_FALSE(loadDrawHistory(dir.path(), history, &error)); // a folder, not a file
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(history.isEmpty());
}

TEST(WriteHistory, CarriesPlus5AndUnusedBytesAndChangesOnlyTheDate)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"KenoZahlen.tpp"_s);
    Bytes record(40);
    record.text(0, "0042").raw(5, {0x39, 0xA1, 0xA2}).f64(8, 1.0).raw(36, {0xB1, 0xB2, 0xB3, 0xB4});
    for (int i = 0; i < 20; ++i)
        record.u8(16 + i, std::uint8_t(70 - 3 * i));
    std::vector<TGewZahlen> draws = decodeDraws(record);
    ASSERT_TRUE(KenoZahlenSchreiben(path, draws, {u"29.12.2025"_s}));

    QByteArray expected = record;
    expected.replace(8, 8, Bytes(8).f64(0, 46020.0).bytes()); // 29.12.2025
    EXPECT_EQ(test::readBytes(path), expected);
    EXPECT_EQ(dateText(draws[0].datum), u"29.12.2025"_s);
}

TEST(DrawHistoryFile, FilesTooLargeForAHistoryAreRefusedUnread)
{
    test::TempDataFolder dir;
    const QString huge = dir.file(u"KenoZahlen.tpp"_s);
    const QString justAbove = dir.file(u"knapp.tpp"_s);
    ASSERT_TRUE(test::writeSparseFile(huge, test::kHugeFileSize));
    ASSERT_TRUE(test::writeSparseFile(justAbove, kMaxHistoryFileSize + TGewZahlen::Size));
    for (const QString &path : {huge, justAbove, u"/dev/zero"_s}) {
        SCOPED_TRACE(path.toStdString());
        DrawHistory history;
        QString error;
        EXPECT_FALSE(loadDrawHistory(path, history, &error));
        EXPECT_TRUE(error.startsWith(u"Zu groß"_s) || error.startsWith(u"Keine gewöhnliche Datei"_s))
            << error.toStdString();
        EXPECT_TRUE(history.isEmpty());
    }
}
