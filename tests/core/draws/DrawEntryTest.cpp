#include "draws/DrawEntry.h"

#include "common/GermanFormat.h"
#include "draws/DrawHistory.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

constexpr double kFirstDay = 44564.0;    // 03.01.2022
constexpr double kToday = kFirstDay + 2; // the day of the draw after the two stored ones

TGewZahlen drawOn(double day, int first)
{
    TGewZahlen d;
    for (int i = 0; i < 20; ++i)
        d.GZ[std::size_t(i)] = std::uint8_t(first + i);
    d.datum = day;
    d.setPlus5Text(u"12345"_s);
    return d;
}

NumberSet numbers(int first, int count)
{
    NumberSet set;
    for (int n = first; n < first + count; ++n)
        set.insert(n);
    return set;
}

const QString kIncompleteInput = u"Bitte komplettieren Sie zunächst Ihre Angaben. Sie müssen 20 Gewinnzahlen wählen "
                                 u"und die fünfstellige Zahl für Plus 5 eingeben.\n\nIch breche erst einmal ab."_s;

} // namespace

TEST(DrawEntry, NewDrawIsDatedAtOnce)
{
    const std::vector<TGewZahlen> two = {drawOn(kFirstDay, 1), drawOn(kFirstDay + 1, 2)};
    const NewDraw next = startNewDraw(two, false, 46000.0);
    ASSERT_TRUE(next.draw);
    EXPECT_EQ(dateText(next.draw->datum), u"05.01.2022"_s);
    EXPECT_FALSE(isCompleteDraw(*next.draw));
    EXPECT_TRUE(next.draw->plus5Text().isEmpty());

    const NewDraw first = startNewDraw({}, false, 46000.0);
    ASSERT_TRUE(first.draw);
    EXPECT_EQ(first.draw->datum, 46000.0);
}

TEST(DrawEntry, NewDrawIsRefusedUntilThePreviousOneIsComplete)
{
    const QString refusal
        = u"Bitte komplettieren Sie zunächst Ihre vorherigen Angaben.\n\nIch breche erst einmal ab."_s;
    std::vector<TGewZahlen> draws = {drawOn(kFirstDay, 1)};
    EXPECT_EQ(startNewDraw(draws, true, 0).message, refusal);
    draws.back().GZ[19] = 71; // a damaged newest record
    const NewDraw refused = startNewDraw(draws, false, 0);
    EXPECT_FALSE(refused.draw);
    EXPECT_EQ(refused.message, refusal);
}

// The new draw is dated the day after the newest; later than tomorrow it
// cannot have been drawn yet.
TEST(DrawEntry, NewDrawIsRefusedWhenLaterThanTomorrow)
{
    const std::vector<TGewZahlen> two = {drawOn(kFirstDay, 1), drawOn(kFirstDay + 1, 2)};
    struct Case
    {
        const char *name;
        double today;
        bool accepted;
    };
    const Case cases[] = {
        {"the draw of today", kFirstDay + 2, true},
        {"the draw of tomorrow", kFirstDay + 1, true},
        {"a day later", kFirstDay, false},
        {"a year later", kFirstDay - 365, false},
    };
    for (const Case &c : cases) {
        const NewDraw next = startNewDraw(two, false, c.today);
        EXPECT_EQ(next.draw.has_value(), c.accepted) << c.name;
        EXPECT_EQ(next.message,
                  c.accepted ? QString()
                             : u"Die Ziehung nach der vom 04.01.2022 hat noch nicht stattgefunden."
                               u"\n\nIch breche erst einmal ab."_s)
            << c.name;
    }
}

TEST(DrawEntry, InputNeedsTwentyNumbersAndFiveDigits)
{
    struct Case
    {
        const char *name;
        NumberSet numbers;
        QString plus5;
        bool accepted;
    };
    NumberSet withOutsider = numbers(1, 19);
    withOutsider.insert(71);
    const Case cases[] = {
        {"complete", numbers(1, 20), u"00042"_s, true},
        {"nineteen numbers", numbers(1, 19), u"00042"_s, false},
        {"twenty-one numbers", numbers(1, 21), u"00042"_s, false},
        {"a number outside 1..70", withOutsider, u"00042"_s, false},
        {"four digits", numbers(1, 20), u"0042"_s, false},
        {"a letter", numbers(1, 20), u"0042a"_s, false},
    };
    for (const Case &c : cases) {
        const std::optional<QString> refusal = checkDrawInput(c.numbers, c.plus5);
        EXPECT_EQ(!refusal, c.accepted) << c.name;
        if (refusal) {
            EXPECT_EQ(*refusal, kIncompleteInput) << c.name;
        }
    }
}

class DrawSaving : public ::testing::Test
{
protected:
    test::TempDataFolder folder;
    QString path = folder.file(u"KenoZahlen.tpp"_s);
    std::vector<TGewZahlen> draws = {drawOn(kFirstDay, 1), drawOn(kFirstDay + 1, 2)};

    void SetUp() override { ASSERT_TRUE(writeDrawHistory(path, draws)); }
    std::vector<TGewZahlen> stored() const
    {
        DrawHistory h;
        EXPECT_TRUE(KenoZahlenLesen(path, h));
        return h.draws;
    }
};

TEST_F(DrawSaving, PendingDrawIsAppendedWithItsNumbersAscending)
{
    const std::optional<TGewZahlen> pending = startNewDraw(draws, false, kToday).draw;
    const DrawSave saved = saveDraw(path, draws, pending, 2, numbers(51, 20), u"07007"_s);
    EXPECT_EQ(saved.outcome, DrawSaveOutcome::Appended);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(stored(), draws);
    EXPECT_EQ(dateText(draws[2].datum), u"05.01.2022"_s);
    EXPECT_EQ(draws[2].GZ.front(), 51);
    EXPECT_EQ(draws[2].GZ.back(), 70);
    EXPECT_EQ(draws[2].plus5Text(), u"07007"_s);
}

TEST_F(DrawSaving, CorrectionWhileADrawIsPendingWritesNoEmptyRecord)
{
    const std::optional<TGewZahlen> pending = startNewDraw(draws, false, kToday).draw;
    const DrawSave saved = saveDraw(path, draws, pending, 0, numbers(11, 20), u"11111"_s);
    EXPECT_EQ(saved.outcome, DrawSaveOutcome::Corrected);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(stored(), draws);
    EXPECT_EQ(draws[0].GZ.front(), 11);
    EXPECT_EQ(draws[0].datum, kFirstDay);
}

TEST_F(DrawSaving, RefusalsChangeNeitherMemoryNorFile)
{
    const QByteArray before = test::readBytes(path);
    const std::vector<TGewZahlen> original = draws;
    struct Case
    {
        const char *name;
        int index;
        bool pending;
        NumberSet numbers;
        QString message;
    };
    const Case cases[] = {
        {"incomplete input", 0, false, numbers(1, 19), kIncompleteInput},
        {"no chosen draw", -1, false, numbers(1, 20), QString()},
        {"beyond the history", 2, false, numbers(1, 20), QString()},
        {"beyond the pending draw", 3, true, numbers(1, 20), QString()},
    };
    for (const Case &c : cases) {
        const std::optional<TGewZahlen> pending
            = c.pending ? startNewDraw(draws, false, kToday).draw : std::optional<TGewZahlen>();
        const DrawSave saved = saveDraw(path, draws, pending, c.index, c.numbers, u"12345"_s);
        EXPECT_EQ(saved.outcome, DrawSaveOutcome::Refused) << c.name;
        EXPECT_EQ(saved.message, c.message) << c.name;
    }
    EXPECT_EQ(draws, original);
    EXPECT_EQ(test::readBytes(path), before);
}

TEST_F(DrawSaving, ADrawStoredWithoutPlus5IsCorrectedWithoutOne)
{
    draws[0].plus5 = {0, '7', '7', 0, 0, 0}; // no Plus 5 number, old bytes behind the length
    ASSERT_TRUE(writeDrawHistory(path, draws));
    const std::optional<TGewZahlen> pending = startNewDraw(draws, false, 0).draw;
    struct Case
    {
        const char *name;
        int index;
        QString plus5;
        DrawSaveOutcome outcome;
    };
    const Case cases[] = {
        {"a stored draw without Plus 5: digits stay incomplete", 0, u"123"_s, DrawSaveOutcome::Refused},
        {"a stored draw with Plus 5 keeps needing one", 1, QString(), DrawSaveOutcome::Refused},
        {"a new draw needs its Plus 5 number", 2, QString(), DrawSaveOutcome::Refused},
        {"a stored draw without Plus 5 stays without", 0, QString(), DrawSaveOutcome::Corrected},
    };
    for (const Case &c : cases) {
        const DrawSave saved = saveDraw(path, draws, pending, c.index, numbers(31, 20), c.plus5);
        EXPECT_EQ(saved.outcome, c.outcome) << c.name;
        if (saved.outcome == DrawSaveOutcome::Refused) {
            EXPECT_EQ(saved.message, kIncompleteInput) << c.name;
        }
    }
    EXPECT_EQ(stored(), draws);
    EXPECT_EQ(draws[0].GZ.front(), 31);
    EXPECT_EQ(draws[0].plus5, (std::array<std::uint8_t, 6>{0, '7', '7', 0, 0, 0}));
    EXPECT_EQ(draws[1].GZ.front(), 2);

    // Five digits give it one.
    EXPECT_EQ(saveDraw(path, draws, pending, 0, numbers(31, 20), u"01234"_s).outcome, DrawSaveOutcome::Corrected);
    EXPECT_EQ(stored()[0].plus5Text(), u"01234"_s);
}

TEST_F(DrawSaving, UnwritableFileKeepsThePendingDrawAndTheHistory)
{
    const std::vector<TGewZahlen> original = draws;
    const std::optional<TGewZahlen> pending = startNewDraw(draws, false, kToday).draw;
    const QString folderInstead = folder.file(u"Ordner"_s);
    ASSERT_TRUE(QDir().mkdir(folderInstead));
    const DrawSave saved = saveDraw(folderInstead, draws, pending, 2, numbers(1, 20), u"12345"_s);
    EXPECT_EQ(saved.outcome, DrawSaveOutcome::Refused);
    EXPECT_FALSE(saved.message.isEmpty());
    EXPECT_EQ(draws, original);
}

TEST(DrawPeriod, ValidPeriods)
{
    struct Case
    {
        int start, end, count;
        bool valid;
    };
    const Case cases[] = {{0, 0, 1, true},  {0, 2, 3, true},    {2, 1, 3, false}, {-1, 0, 3, false},
                          {0, 3, 3, false}, {-1, -1, 3, false}, {0, 0, 0, false}};
    for (const Case &c : cases)
        EXPECT_EQ(isValidPeriod(c.start, c.end, c.count), c.valid) << c.start << ".." << c.end << " of " << c.count;
}
