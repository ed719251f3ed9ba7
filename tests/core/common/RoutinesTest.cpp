#include "common/Routines.h"
#include "common/BinaryIo.h"
#include "common/GermanFormat.h"
#include "common/SafeFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

TEST(IstZahl, AcceptsPositiveWholeNumbersWithGermanGrouping)
{
    for (const QString &yes : {u"5"_s, u"1.000"_s, u"100.000"_s, u"2147483647"_s})
        EXPECT_TRUE(IstZahl(yes)) << yes.toStdString();
    for (const QString &no :
         {u""_s, u"--"_s, u"0"_s, u"-5"_s, u"12,50"_s, u"."_s, u"05"_s, u"2147483648"_s, u"1a"_s, u"5 "_s, u"5\t"_s})
        EXPECT_FALSE(IstZahl(no)) << no.toStdString();
}

TEST(Binomialkoeffizient, ExactForEverythingTheProgramNeeds)
{
    EXPECT_EQ(Binomialkoeffizient(10, 3), 120.0);
    EXPECT_EQ(Binomialkoeffizient(10, 7), 120.0);
    EXPECT_EQ(Binomialkoeffizient(70, 5), 12103014.0);
    EXPECT_EQ(Binomialkoeffizient(70, 10), 396704524216.0);
    EXPECT_EQ(Binomialkoeffizient(20, 10), 184756.0);
    // Every coefficient up to n = 70 and k = 10 against Pascal's triangle.
    std::vector<std::vector<double>> pascal(71, std::vector<double>(71, 0.0));
    for (int n = 0; n <= 70; ++n) {
        pascal[n][0] = 1.0;
        for (int k = 1; k <= n; ++k)
            pascal[n][k] = pascal[n - 1][k - 1] + (k < n ? pascal[n - 1][k] : 0.0);
    }
    for (int n = 1; n <= 70; ++n)
        for (int k = 1; k < n && k <= 10; ++k)
            ASSERT_EQ(Binomialkoeffizient(n, k), pascal[n][k]) << n << " over " << k;
    // The ends, which the program never asks for, give 1; impossible choices 0.
    EXPECT_EQ(Binomialkoeffizient(7, 0), 1.0);
    EXPECT_EQ(Binomialkoeffizient(7, 7), 1.0);
    EXPECT_EQ(Binomialkoeffizient(7, 8), 0.0);
    EXPECT_EQ(Binomialkoeffizient(7, -1), 0.0);
}

TEST(Nearest, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(nearest(0.5), 0.0);
    EXPECT_EQ(nearest(1.5), 2.0);
    EXPECT_EQ(nearest(2.5), 2.0);
    EXPECT_EQ(nearest(-2.5), -2.0);
    EXPECT_EQ(nearest(2.6), 3.0);
}

TEST(Dates, DayCountsSince30December1899)
{
    EXPECT_EQ(dateText(0.0), u"30.12.1899"_s);
    EXPECT_EQ(dateText(44564.0), u"03.01.2022"_s);
    EXPECT_EQ(dateText(44564.75), u"03.01.2022"_s); // a time of day does not change the date
    EXPECT_EQ(parseDateText(u"29.02.2024"_s), 45351.0);
    EXPECT_EQ(parseDateText(u" 03.01.2022 "_s), 44564.0);
    for (const QString &bad : {u"29.02.2023"_s, u"3.1.2022"_s, u"2022-01-03"_s, u""_s, u"wählen..."_s})
        EXPECT_FALSE(parseDateText(bad).has_value()) << bad.toStdString();
    EXPECT_EQ(dateText(std::numeric_limits<double>::quiet_NaN()), u"??.??.????"_s);
}

// dd.mm.yyyy holds the years 1 to 9999: other days are neither shown as a
// date nor read from one, so every shown date reads back.
TEST(Dates, OnlyYearsOneToNineThousandNineHundredNinetyNine)
{
    const double first = -693593.0; // 01.01.0001
    const double last = 2958465.0;  // 31.12.9999
    EXPECT_EQ(dateText(first), u"01.01.0001"_s);
    EXPECT_EQ(dateText(last + 0.5), u"31.12.9999"_s);
    EXPECT_EQ(parseDateText(u"01.01.0001"_s), first);
    EXPECT_EQ(parseDateText(u"31.12.9999"_s), last);
    for (double outside : {first - 1, last + 1, 3.0e6, -1.0e300, std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(isShowableDate(outside)) << outside;
        EXPECT_EQ(dateText(outside), u"??.??.????"_s) << outside;
    }
    for (const QString &bad : {u"31.12.-0001"_s, u"01.01.-0044"_s, u"01.01.0000"_s, u"01.01.10000"_s})
        EXPECT_FALSE(parseDateText(bad).has_value()) << bad.toStdString();
}

TEST(MessageExcerpts, AShortPieceOfTheTextWithoutControlCharacters)
{
    EXPECT_EQ(quoted(u"12a45"_s), u"„12a45“"_s);
    const QString huge(10'000'000, u'x');
    EXPECT_EQ(quoted(huge), u"„"_s + QString(40, u'x') + u"…“"_s);
    EXPECT_EQ(excerpt(QString(40, u'y')), QString(40, u'y')); // at the limit: not cut
    EXPECT_EQ(excerpt(u"a\tb\x1b[31mc\r\n"_s), u"a?b?[31mc??"_s);
    // A character outside the 16-bit range is never cut in half.
    const QString emoji = QString(39, u'e') + QString::fromUcs4(U"\U0001F600") + u"z"_s;
    EXPECT_EQ(excerpt(emoji), QString(39, u'e') + u"…"_s);
}

// Qt reads "yyyy" with a sign; a year before 1 would not show again (as far
// back as -9999 it is even beyond what dateText shows at all).
TEST(Dates, EveryParsedDateShowsAsItsText)
{
    for (const QString &text : {u"01.01.0001"_s, u"29.02.2000"_s, u"31.12.9999"_s}) {
        const std::optional<double> day = parseDateText(text);
        ASSERT_TRUE(day.has_value()) << text.toStdString();
        EXPECT_EQ(dateText(*day), text);
    }
    for (const QString &bad : {u"01.01.-0001"_s, u"01.01.-9999"_s, u"01.01.0000"_s, u"01.01.+2022"_s})
        EXPECT_FALSE(parseDateText(bad).has_value()) << bad.toStdString();
}

TEST(GermanNumbers, GroupWithPointsAndSeparateDecimalsWithAComma)
{
    EXPECT_EQ(formatInteger(1234567), u"1.234.567"_s);
    EXPECT_EQ(formatInteger(999), u"999"_s);
    EXPECT_EQ(formatDecimal(1234.5, 2), u"1.234,50"_s);
    EXPECT_EQ(formatDecimal(78.666, 2), u"78,67"_s);
}

TEST(ShortStrings, LengthPrefixedLatin1)
{
    std::array<std::uint8_t, 6> field{};
    field.fill(0xEE);
    EXPECT_EQ(writeShortString(field, u"1234567"_s), 5); // cut to the capacity
    EXPECT_EQ(field, (std::array<std::uint8_t, 6>{5, '1', '2', '3', '4', '5'}));
    EXPECT_EQ(writeShortString(field, u"äb"_s), 2);
    EXPECT_EQ(field, (std::array<std::uint8_t, 6>{2, 0xE4, 'b', 0, 0, 0}));
    EXPECT_EQ(readShortString(field), u"äb"_s);
    field[0] = 200; // a damaged length never reads past the field
    EXPECT_EQ(readShortString(field).size(), 5);
}

TEST(SafeFile, AFailedWriteLeavesTheOldFile)
{
    test::TempDataFolder dir;
    const QString path = dir.file(u"data.bin"_s);
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    // A folder in the file's place cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(dir.file(u"folder"_s)));
    QString error;
    EXPECT_FALSE(writeFileAtomically(dir.file(u"folder"_s), "new", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(writeFileAtomically(dir.file(u"missing/data.bin"_s), "new", &error));
    EXPECT_EQ(test::readBytes(path), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"data.bin"_s}); // no temporary left behind
}
