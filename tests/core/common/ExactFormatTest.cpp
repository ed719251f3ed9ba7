#include "common/Fraction.h"
#include "common/GermanFormat.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

TEST(Fraction, StaysInLowestTermsWithAPositiveDenominator)
{
    const Fraction half(2, -4);
    EXPECT_EQ(half.numerator(), -1);
    EXPECT_EQ(half.denominator(), 2);
    EXPECT_EQ(Fraction(1, 3) + Fraction(1, 6), Fraction(1, 2));
    EXPECT_EQ(Fraction(1, 3) - Fraction(1, 2), Fraction(-1, 6));
    EXPECT_EQ(Fraction(6, 35) * Fraction(14, 9), Fraction(4, 15));
    EXPECT_EQ(Fraction(3, 4) / Fraction(-3, 8), Fraction(-2));
    EXPECT_LT(Fraction(-1, 3), Fraction(-1, 4));
    EXPECT_GT(Fraction(2, 3), Fraction(665, 998));
    // Denominators far beyond 64 bits are carried exactly.
    const Fraction tiny(1, WideInt(396704524216) * 396704524216);
    EXPECT_EQ(tiny * WideInt(396704524216) * WideInt(396704524216), Fraction(1));
}

TEST(Fraction, RoundsHalvesToTheEvenNeighbour)
{
    struct Case
    {
        Fraction value;
        int decimals;
        WideInt rounded;
    };
    const Case cases[] = {
        {Fraction(1, 8), 2, 12},   // 12,5 → 12
        {Fraction(3, 8), 2, 38},   // 37,5 → 38
        {Fraction(-1, 8), 2, -12}, // the same for negative values
        {Fraction(5, 2), 0, 2},         {Fraction(7, 2), 0, 4}, {Fraction(1249, 10000), 2, 12}, // below the half
        {Fraction(1251, 10000), 2, 13},                                                         // above it
        {Fraction(2, 3), 3, 667},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(c.value.roundedScaled(c.decimals) == c.rounded)
            << double(c.value.toDouble()) << " to " << c.decimals;
}

TEST(GermanFormat, ExactValuesWithGroupingAndDecimals)
{
    // 1,015 lies below its double; exactly it is a half and goes up to the even 2.
    EXPECT_EQ(formatExact(Fraction(1015, 1000), 2), u"1,02"_s);
    EXPECT_EQ(formatExact(Fraction(1025, 1000), 2), u"1,02"_s);
    EXPECT_EQ(formatExact(Fraction(184756, 396704524216), 12), u"0,000000465727"_s);
    EXPECT_EQ(formatExact(Fraction(123456789, 1), 0), u"123.456.789"_s);
    EXPECT_EQ(formatExact(Fraction(-1, 1000), 2), u"0,00"_s); // no sign on a value rounded to zero
    EXPECT_EQ(formatCents(123450), u"1.234,50"_s);
    EXPECT_EQ(formatCents(-20350), u"-203,50"_s);
    EXPECT_EQ(formatCents(5), u"0,05"_s);
    EXPECT_EQ(formatCents(Fraction(73, 2)), u"0,36"_s); // 36,5 cents, even neighbour below
}

TEST(GermanFormat, EuroAmountsAsTyped)
{
    struct Case
    {
        QString text;
        std::optional<qint64> cents;
    };
    const Case cases[] = {
        {u"0,75"_s, 75},     {u"0.75"_s, 75}, {u"2"_s, 200},    {u" 1,5 "_s, 150}, {u"1000000"_s, 100000000},
        {u"0"_s, 0},         {u""_s, {}},     {u"-0,75"_s, {}}, {u"0,755"_s, {}},  {u"1.234,50"_s, {}},
        {u"abc"_s, {}},      {u"0,7x"_s, {}}, {u"1e3"_s, {}},   {u",75"_s, {}},    {u"1000000,01"_s, {}},
        {u"99999999"_s, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseEuroCents(c.text), c.cents) << c.text.toStdString();
}
