#include "results/WinningNumberCapture.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// A draw in the order of the drawing, with numbers of one and two digits.
const QList<int> kDraw = {61, 3, 29, 14, 5, 70, 41, 9, 33, 20, 1, 57, 24, 36, 50, 19, 42, 28, 7, 60};

QString joined(const QList<int> &numbers, const QString &separator)
{
    QStringList texts;
    for (int n : numbers)
        texts.append(QString::number(n));
    return texts.join(separator);
}

QString draw(const QString &separator)
{
    return joined(kDraw, separator);
}

// "03", "07": as some pages write them.
QString drawInTwoDigits()
{
    QStringList texts;
    for (int n : kDraw)
        texts.append(u"%1"_s.arg(n, 2, 10, QChar(u'0')));
    return texts.join(u' ');
}

// The drawn numbers with the `index`th replaced by `number`.
QList<int> drawWith(qsizetype index, int number)
{
    QList<int> numbers = kDraw;
    numbers[index] = number;
    return numbers;
}

const QString kQuotaTable = u"Gewinnquoten\r\nKENO-Typ\tRichtige\tGewinner\tQuote\r\n"
                            u"10\t10\t0\t100.000,00 €\r\n10\t9\t3\t1.000,00 €\r\n9\t9\t1\t50.000,00 €\r\n"_s;

struct FilterCase
{
    const char *name;
    QString text;
    QList<int> fields; // what the fields show
    QString plus5;
    QString problem; // a part of the message; empty when the text holds the draw
};

void PrintTo(const FilterCase &c, std::ostream *os)
{
    *os << c.name;
}

class CaptureFilter : public testing::TestWithParam<FilterCase>
{
};

TEST_P(CaptureFilter, FindsTheDrawOrSaysWhyNot)
{
    const FilterCase &c = GetParam();
    const CaptureResult r = filterWinningNumbers(c.text);
    for (int k = 0; k < kCaptureFields; ++k)
        EXPECT_EQ(r.fields[std::size_t(k)], k < c.fields.size() ? QString::number(c.fields[k]) : QString())
            << "ez" << k + 1;
    EXPECT_EQ(r.plus5, c.plus5);
    if (c.problem.isEmpty()) {
        EXPECT_TRUE(r.complete()) << r.problem.toStdString();
    } else {
        EXPECT_FALSE(r.complete());
        EXPECT_TRUE(r.problem.contains(c.problem)) << r.problem.toStdString();
    }
    // Line ends of other systems read the same.
    QString crlf = c.text;
    crlf.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s);
    const CaptureResult again = filterWinningNumbers(crlf);
    EXPECT_EQ(again.fields, r.fields);
    EXPECT_EQ(again.plus5, r.plus5);
}

const QString kFewer = u"Im Text wurden nicht 20 verschiedene Zahlen von 1 bis 70 gefunden, sondern "_s;

// Texts as they come off results pages.
INSTANTIATE_TEST_SUITE_P(
    Pages, CaptureFilter,
    testing::Values(
        FilterCase{"DateHeading",
                   u"KENO Gewinnzahlen\r\nZiehung vom 31.12.2025\r\n"_s + draw(u", "_s) + u"\r\nPlus 5: 12345\r\n"_s,
                   kDraw,
                   u"12345"_s,
                   {}},
        FilterCase{"DateAndTime",
                   u"Ziehung vom Mittwoch, 7.1.26, 19:00 Uhr\n"_s + draw(u" "_s) + u"\nPLUS5 6 7 8 9 0"_s,
                   kDraw,
                   u"67890"_s,
                   {}},
        FilterCase{"DateInFrontOnTheSameLine", u"24.12.2025 "_s + draw(u" "_s), kDraw, {}, {}},
        FilterCase{"OtherDateForms", u"2025-12-31 | 31/12/2025 | 31.12. | 19:05:30\n"_s + draw(u" "_s), kDraw, {}, {}},
        FilterCase{"TwoLinesWithTabs",
                   u"Gewinnzahlen\tvom 31.12.2025\n"_s + joined(kDraw.first(10), u"\t"_s) + u"\n"_s
                       + joined(kDraw.sliced(10), u"\t"_s) + u"\nplus5-Gewinnzahl: 54321"_s,
                   kDraw,
                   u"54321"_s,
                   {}},
        // Three lines, none of them with the words: no Plus 5 number.
        FilterCase{"TwoLinesOfTenUnderAHeading",
                   u"KENO\n"_s + joined(kDraw.first(10), u" "_s) + u"\n"_s + joined(kDraw.sliced(10), u" "_s),
                   kDraw,
                   {},
                   {}},
        FilterCase{"OnePerLineThenThePlus5Line", draw(u"\n"_s) + u"\nPLUS5 6 7 8 9 0"_s, kDraw, u"67890"_s, {}},
        FilterCase{"Dashes", draw(u" - "_s), kDraw, {}, {}}, FilterCase{"MiddleDots", draw(u" · "_s), kDraw, {}, {}},
        FilterCase{"Bars", u"|"_s + draw(u"|"_s) + u"|"_s, kDraw, {}, {}},
        FilterCase{"Commas", draw(u","_s), kDraw, {}, {}}, FilterCase{"LeadingZeros", drawInTwoDigits(), kDraw, {}, {}},
        FilterCase{"Plus5OnTheSameLine", draw(u" "_s) + u" Plus 5: 12345"_s, kDraw, u"12345"_s, {}},
        FilterCase{"Plus5OnTheNextLine", draw(u", "_s) + u"\r\nPlus 5 —\r\n\r\n1 2 3 4 5\r\n"_s, kDraw, u"12345"_s, {}},
        FilterCase{"Plus5BeforeTheNumbers", u"PLUS5: 99566\nKENO: "_s + draw(u" "_s), kDraw, u"99566"_s, {}},
        // The 5 of the words is no number, and no digit of the Plus 5 number.
        FilterCase{
            "HeadingKenoUndPlus5", u"KENO und PLUS5\n"_s + draw(u" "_s) + u"\nPlus 5: 00042"_s, kDraw, u"00042"_s, {}},
        FilterCase{"QuotaTableBelow",
                   u"Gewinnzahlen vom 31.12.2025\r\n"_s + draw(u"\t"_s) + u"\r\nPlus 5\t12345\r\n"_s + kQuotaTable,
                   kDraw,
                   u"12345"_s,
                   {}},
        // A page's non-breaking and zero-width spaces, blank lines and
        // control characters are separators.
        FilterCase{"InvisibleCharacters",
                   u"\r\n  \r\nKENO\r\n\t\r\n\u00A0\u200B\r\n"_s + draw(u"\u00A0"_s)
                       + u"\r\n\x01\r\nplus5\u00A054321\r\n\r\n"_s,
                   kDraw,
                   u"54321"_s,
                   {}},
        // No draw: the fields show what was found.
        FilterCase{"NineteenNumbers", joined(kDraw.first(19), u" "_s) + u"\nPlus 5: 12345"_s, kDraw.first(19),
                   u"12345"_s, kFewer + u"nur 19."_s},
        FilterCase{"NineteenNumbersAboveAQuotaTable",
                   joined(kDraw.sliced(1), u" "_s) + u"\n"_s + kQuotaTable,
                   kDraw.sliced(1),
                   {},
                   kFewer + u"nur 19."_s},
        FilterCase{"ARepeatedNumber",
                   joined(drawWith(19, 14), u", "_s),
                   drawWith(19, 14),
                   {},
                   u"die 14 steht zweimal darin."_s},
        FilterCase{"NoDigitsAtAll", u"Keine Zahlen heute"_s, {}, {}, kFewer + u"keine."_s},
        FilterCase{"EmptyText", QString(), {}, {}, kFewer + u"keine."_s},
        // A number in front that no word parts from the draw: which twenty?
        FilterCase{"MoreThanTwentyTogether",
                   u"Ziehung Nr. 12\n"_s + draw(u" "_s),
                   QList<int>{12} + kDraw.first(19),
                   {},
                   u"mehr als 20 Zahlen"_s},
        FilterCase{"AWordBetween",
                   joined(kDraw.first(10), u", "_s) + u" und "_s + joined(kDraw.sliced(10), u", "_s),
                   kDraw.first(10),
                   {},
                   kFewer + u"nur 10."_s},
        // Other scripts' digits are no numbers and part them like a word.
        FilterCase{"OnlyAsciiDigits",
                   draw(u" "_s).replace(u"70"_s, u"7\uFF10"_s),
                   kDraw.sliced(6),
                   {},
                   kFewer + u"nur 14."_s}),
    [](const testing::TestParamInfo<FilterCase> &info) { return std::string(info.param.name); });

// The Plus 5 number is five digits after the words and never more, fewer or
// farther away; the draw stays.
INSTANTIATE_TEST_SUITE_P(
    Plus5, CaptureFilter,
    testing::Values(FilterCase{"SixDigits", draw(u" "_s) + u"\nPlus 5: 123456"_s, kDraw, {}, {}},
                    FilterCase{"FourSingleDigits", draw(u" "_s) + u"\nPlus 5: 1 2 3 4"_s, kDraw, {}, {}},
                    FilterCase{"SixSingleDigits", draw(u" "_s) + u"\nPlus 5: 1 2 3 4 5 6"_s, kDraw, {}, {}},
                    FilterCase{"FiveDigitsAndANumber", draw(u" "_s) + u"\nPlus 5: 12345 7"_s, kDraw, {}, {}},
                    FilterCase{"DigitsRunningOnFromThe5", draw(u" "_s) + u"\nPlus512345"_s, kDraw, {}, {}},
                    FilterCase{"TwoLinesFurther", draw(u" "_s) + u"\nPlus 5\nGewinnzahl\n12345"_s, kDraw, {}, {}},
                    FilterCase{
                        "DateBetween", draw(u" "_s) + u"\nPlus 5 vom 31.12.2025: 12345"_s, kDraw, u"12345"_s, {}},
                    FilterCase{"Hyphen", draw(u" "_s) + u"\nKENO-Plus-5–Zahl 24680"_s, kDraw, u"24680"_s, {}},
                    // The first words followed by a number give it.
                    FilterCase{"FirstGroupCounts",
                               u"KENO und Plus 5\n"_s + draw(u" "_s) + u"\nPlus 5: 11111\nPlus 5: 22222"_s,
                               kDraw,
                               u"11111"_s,
                               {}}),
    [](const testing::TestParamInfo<FilterCase> &info) { return std::string(info.param.name); });

// Pasting and leaving the text field filter only texts of more than 20
// characters, line breaks included.
TEST(CaptureFilter, FiltersAutomaticallyAboveTwentyCharacters)
{
    EXPECT_FALSE(filtersAutomatically(QString()));
    EXPECT_FALSE(filtersAutomatically(u"1 2 3 4 5 6 7 8 9 10"_s.leftJustified(20, u' ')));
    EXPECT_TRUE(filtersAutomatically(u"1 2 3 4 5 6 7 8 9 10 "_s));
    EXPECT_TRUE(filtersAutomatically(QString(u"\n"_s).repeated(21)));
}

struct ButtonCase
{
    QString text;
    std::optional<int> number;
};

class NumberButtonName : public testing::TestWithParam<ButtonCase>
{
};

TEST_P(NumberButtonName, NamesOnlyTheButtonsLot1ToLot70)
{
    EXPECT_EQ(numberButtonOf(GetParam().text), GetParam().number) << GetParam().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberButtonName,
                         testing::Values(ButtonCase{u"1"_s, 1}, ButtonCase{u"12"_s, 12}, ButtonCase{u"70"_s, 70},
                                         ButtonCase{u"07"_s, {}}, ButtonCase{u"0"_s, {}}, ButtonCase{u"71"_s, {}},
                                         ButtonCase{u"2025"_s, {}}, ButtonCase{u""_s, {}}, ButtonCase{u" 5"_s, {}},
                                         ButtonCase{u"+5"_s, {}}, ButtonCase{u"5a"_s, {}},
                                         ButtonCase{u"\uFF15"_s, {}}));

CaptureFieldTexts fieldsOf(const QStringList &texts)
{
    CaptureFieldTexts f;
    for (qsizetype i = 0; i < texts.size() && i < kCaptureFields; ++i)
        f[std::size_t(i)] = texts.at(i);
    return f;
}

QStringList textsOf(const QList<int> &numbers)
{
    return joined(numbers, u" "_s).split(u' ');
}

// The transfer marks twenty different numbers or none: a date's pieces, an
// empty field or a number twice (which would unmark it) stop it.
TEST(CaptureTransfer, TakesTwentyDifferentNumbersOrNone)
{
    const FieldNumbers whole = transferableNumbers(fieldsOf(textsOf(kDraw)));
    EXPECT_EQ(whole.numbers, kDraw);
    EXPECT_TRUE(whole.problem.isEmpty());

    const struct
    {
        QStringList texts;
        QString problem;
    } refused[] = {
        {textsOf(kDraw.first(19)), u"Feld 20 ist leer."_s},
        {QStringList{u"12"_s, u"07"_s, u"2025"_s} + textsOf(kDraw.first(17)), u"Feld 2 enthält „07“."_s},
        {textsOf(drawWith(19, 3)), u"die 3 steht zweimal darin."_s},
    };
    for (const auto &c : refused) {
        const FieldNumbers r = transferableNumbers(fieldsOf(c.texts));
        EXPECT_TRUE(r.numbers.isEmpty());
        EXPECT_EQ(r.problem,
                  u"In den Feldern wurden nicht 20 verschiedene Zahlen von 1 bis 70 gefunden: "_s + c.problem);
    }
}

} // namespace
