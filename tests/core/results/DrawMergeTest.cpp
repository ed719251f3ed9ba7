#include "results/DrawMerge.h"
#include "common/Clock.h"
#include "common/GermanFormat.h"
#include "draws/DrawHistory.h"
#include "support/TestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::drawRecordBytes;

namespace {

constexpr double kFirstDay = 44564.0; // 03.01.2022
// The merge table runs on 14.04.2022: the server's 103rd draw (15.04.2022)
// is tomorrow's.
constexpr double kToday = kFirstDay + 101;

struct MergeCase
{
    const char *name;
    int local;             // draws in memory and in the local file
    QByteArray downloaded; // the server's file
    DrawMerge::Outcome outcome;
    int added;
    QString problem; // part of the fault
};

QByteArray withByte(QByteArray bytes, int offset, char value)
{
    bytes[offset] = value;
    return bytes;
}

std::vector<MergeCase> mergeCases()
{
    using O = DrawMerge::Outcome;
    const QByteArray server = test::dailyHistoryBytes(103, 7); // differs from the local draws at every place
    const int first = 100 * 40;                                // the first new record
    return {
        {"SameSize", 100, test::dailyHistoryBytes(100, 7), O::NothingNewer, 0, {}},
        {"Smaller", 100, test::dailyHistoryBytes(60), O::NothingNewer, 0, {}},
        {"ThreeNewer", 100, server, O::Merged, 3, {}},
        {"OneNewer", 100, test::dailyHistoryBytes(101), O::Merged, 1, {}},
        {"EmptyLocalHistory", 0, test::dailyHistoryBytes(3), O::Merged, 3, {}},
        {"EmptyPlus5IsNoFault", 100, withByte(server, first, 0), O::Merged, 3, {}},
        {"ThreeBytes", 100, QByteArray("abc"), O::BadDownload, 0, u"Dateiende: die letzten 3 Byte"_s},
        {"EmptyBody", 0, QByteArray(), O::NothingNewer, 0, {}},
        {"PartialRecord", 100, server + "xyz", O::BadDownload, 0,
         u"Dateiende: die letzten 3 Byte ergeben keine ganze Ziehung (40 Byte); die ganze Datei wird nicht übernommen"_s},
        {"NumberSeventyOne", 100, withByte(server, first + 16 + 40 + 5, 71), O::BadDownload, 0,
         u"Ziehung 102 vom 14.04.2022: Zahl 71 liegt nicht zwischen 1 und 70"_s},
        {"NumberZero", 100, withByte(server, first + 16, 0), O::BadDownload, 0,
         u"Ziehung 101 vom 13.04.2022: Zahl 0 liegt nicht"_s},
        {"RepeatedNumber", 100, withByte(server, first + 80 + 17, 9 + 1), O::BadDownload, 0,
         u"Ziehung 103 vom 15.04.2022: Zahl 10 kommt 2-mal vor"_s},
        {"Plus5FourDigits", 100, withByte(server, first, 4), O::BadDownload, 0, u"Plus 5 „1234“"_s},
        {"Plus5Letters", 100, withByte(server, first + 41, 'x'), O::BadDownload, 0, u"Plus 5 „x2345“"_s},
        // The first new draw is compared with the newest local one.
        {"DateOfTheNewestLocalDraw", 100,
         test::dailyHistoryBytes(100) + drawRecordBytes("12345", kFirstDay + 99, 1)
             + test::dailyHistoryBytes(102).mid(101 * 40),
         O::BadDownload, 0, u"Ziehung 101 vom 12.04.2022: Datum liegt nicht nach dem der vorigen Ziehung"_s},
        {"DateGoingBack", 100, server.left(first + 40) + drawRecordBytes("12345", kFirstDay, 1), O::BadDownload, 0,
         u"Ziehung 102 vom 03.01.2022: Datum liegt nicht nach"_s},
        // No draw from the future: it would block every real one behind it.
        {"DayAfterTomorrow", 100, test::dailyHistoryBytes(104), O::BadDownload, 0,
         u"Ziehung 104 vom 16.04.2022: Datum liegt nach morgen (15.04.2022)"_s},
        {"TheYear3000", 100, server.left(first + 80) + drawRecordBytes("12345", daysFromDate(QDate(3000, 1, 1)), 1),
         O::BadDownload, 0, u"Ziehung 103 vom 01.01.3000: Datum liegt nach morgen"_s},
        {"LastDayOfTheYear9999", 100, server.left(first) + drawRecordBytes("12345", 2958465.0, 1), O::BadDownload, 0,
         u"Ziehung 101 vom 31.12.9999: Datum liegt nach morgen"_s},
    };
}

class Merge : public ::testing::TestWithParam<MergeCase>
{
protected:
    void SetUp() override { setTodayForTesting(dateFromDays(kToday)); }
    void TearDown() override { setTodayForTesting({}); }
};

TEST_P(Merge, TakesOverOnlyCheckedNewerDraws)
{
    const MergeCase &c = GetParam();
    const QByteArray localBytes = test::dailyHistoryBytes(c.local);
    const std::vector<TGewZahlen> local = decodeDraws(localBytes);
    std::vector<TGewZahlen> draws = local;
    const DrawMerge merge = mergeDownloadedDraws(draws, localBytes.size(), c.downloaded);
    EXPECT_EQ(merge.outcome, c.outcome) << merge.problem.toStdString();
    EXPECT_EQ(merge.added, c.added);
    EXPECT_TRUE(merge.problem.contains(c.problem)) << merge.problem.toStdString();
    if (c.outcome != DrawMerge::Outcome::Merged) {
        EXPECT_EQ(draws, local);
        return;
    }
    // The local draws stay as they were, whatever the server holds at their places.
    ASSERT_EQ(draws.size(), local.size() + std::size_t(c.added));
    EXPECT_EQ(encodeDraws(draws), localBytes + c.downloaded.mid(localBytes.size()));
}

INSTANTIATE_TEST_SUITE_P(HandBuilt, Merge, ::testing::ValuesIn(mergeCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MergeSizes, TheLocalFileMustBeSmallerAndAMissingOneCountsAsMinusOne)
{
    // The memory holds 100 draws, but the file on disk already holds 101.
    std::vector<TGewZahlen> draws = decodeDraws(test::dailyHistoryBytes(100));
    EXPECT_EQ(mergeDownloadedDraws(draws, 101 * 40, test::dailyHistoryBytes(101)).outcome,
              DrawMerge::Outcome::NothingNewer);
    EXPECT_EQ(draws.size(), 100u);
    std::vector<TGewZahlen> none;
    const DrawMerge merge = mergeDownloadedDraws(none, -1, test::dailyHistoryBytes(2));
    EXPECT_EQ(merge.outcome, DrawMerge::Outcome::Merged);
    EXPECT_EQ(merge.added, 2);
}

TEST(MergeIntoFile, WritesTheGrownHistoryOrNothing)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"KenoZahlen.tpp"_s);
    const QByteArray local = test::dailyHistoryBytes(100);
    ASSERT_TRUE(test::writeBytes(path, local));
    std::vector<TGewZahlen> draws = decodeDraws(local);

    // Nothing newer and a damaged copy leave the file alone.
    for (const QByteArray &downloaded :
         {test::dailyHistoryBytes(100, 3), QByteArray(test::dailyHistoryBytes(103, 3) + "x")}) {
        EXPECT_NE(mergeIntoHistoryFile(path, draws, downloaded).outcome, DrawMerge::Outcome::Merged);
        EXPECT_EQ(test::readBytes(path), local);
        EXPECT_EQ(draws.size(), 100u);
    }

    const QByteArray server = test::dailyHistoryBytes(103, 3);
    const DrawMerge merge = mergeIntoHistoryFile(path, draws, server);
    EXPECT_EQ(merge.outcome, DrawMerge::Outcome::Merged);
    EXPECT_EQ(mergeOutcomeText(merge), u"3 neue Ziehungen übernommen"_s);
    EXPECT_EQ(test::readBytes(path), local + server.mid(local.size()));
    EXPECT_EQ(encodeDraws(draws), test::readBytes(path));
}

TEST(MergeIntoFile, AFailedWriteTakesNothingOver)
{
    test::TempDataFolder dir;
    // The history's place is a folder that cannot hold its temporary file.
    const QString path = dir.file(u"fehlt/KenoZahlen.tpp"_s);
    std::vector<TGewZahlen> draws = decodeDraws(test::dailyHistoryBytes(2));
    const DrawMerge merge = mergeIntoHistoryFile(path, draws, test::dailyHistoryBytes(5));
    EXPECT_EQ(merge.outcome, DrawMerge::Outcome::WriteFailed);
    EXPECT_FALSE(merge.problem.isEmpty());
    EXPECT_EQ(draws.size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(MergeText, SaysWhatHappened)
{
    EXPECT_EQ(mergeOutcomeText({DrawMerge::Outcome::Merged, 1, {}}), u"1 neue Ziehung übernommen"_s);
    EXPECT_EQ(mergeOutcomeText({DrawMerge::Outcome::Merged, 1234, {}}), u"1.234 neue Ziehungen übernommen"_s);
    EXPECT_EQ(mergeOutcomeText({}), u"Nichts aktuelleres online"_s);
    EXPECT_EQ(mergeOutcomeText({DrawMerge::Outcome::BadDownload, 0, u"Ziehung 3 …"_s}), u"Ziehung 3 …"_s);
}

} // namespace
