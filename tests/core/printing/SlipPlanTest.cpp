#include "printing/SlipPlan.h"

#include "PrintingTestData.h"
#include "support/SlipFixtures.h"
#include "support/TicketFixtures.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::Literals::StringLiterals;
using namespace vx;

namespace {

// Six lines: line i has type 2, stake 1 € and the numbers i and i + 10.
QList<TipRow> sixLines()
{
    QList<TipRow> rows;
    for (int i = 1; i <= 6; ++i)
        rows.append({i, 2, 1, {i, i + 10}});
    return rows;
}

SlipRunSettings settings(int n, int first, int last)
{
    SlipRunSettings s;
    s.fieldsPerSlip = n;
    s.firstLine = first;
    s.lastLine = last;
    s.extras.plus5No.reset();
    return s;
}

SlipMark mark(int x, int y, MarkKind kind)
{
    return {x, y, u"x"_s, MarkColour::Navy, kind};
}

// The marks of one line in field p: stake 1 €, type 2, numbers i and i + 10.
QList<SlipMark> lineMarks(int p, int i)
{
    return {mark(1000 * p + 1, 3, MarkKind::Stake), mark(1000 * p + 2, 2, MarkKind::Type),
            mark(1000 * p + i, 1, MarkKind::Number), mark(1000 * p + i + 10, 1, MarkKind::Number)};
}

} // namespace

TEST(TipRows, OneLinePerFieldInUseWithItsAmount)
{
    TSchein ticket;
    ticket.kenotyp = {3, 0, 2, 0, 0, 1};
    ticket.einsatz = {4, 0, 0, 0, 0, 9};
    ticket.Z[0] = 70;
    ticket.Z[1] = 3;
    ticket.Z[2] = 41;
    ticket.Z[20] = 5;
    ticket.Z[21] = 6;
    ticket.Z[50] = 12;
    const QList<TipRow> rows = tipRowsFromTicket(ticket);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (TipRow{1, 3, 10, {70, 3, 41}}));
    EXPECT_EQ(rows[1], (TipRow{2, 2, 0, {5, 6}}));
    EXPECT_EQ(rows[2], (TipRow{3, 1, 0, {12}}));
}

TEST(SlipCount, LinesPerSlipRoundedUp)
{
    const struct
    {
        QString start;
        QString end;
        int n;
        std::optional<int> count;
    } cases[] = {
        {u"1"_s, u"6"_s, 5, 2},     {u"1"_s, u"6"_s, 6, 1},  {u"3"_s, u"3"_s, 5, 1},  {u"1"_s, u"5"_s, 5, 1},
        {u"1"_s, u"11"_s, 5, 3},    {u"1"_s, u"10"_s, 5, 2}, {u"4"_s, u"3"_s, 5, {}}, {QString(), u"3"_s, 5, {}},
        {u"1"_s, QString(), 5, {}}, {u"1"_s, u"6"_s, 0, {}}, {u"a"_s, u"4"_s, 5, 1},  {u"1"_s, u"9999"_s, 5, 2000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(slipCount(c.start, c.end, c.n), c.count) << c.start.toStdString() << "-" << c.end.toStdString();
}

TEST(RunLines, CompletesTheRangeAndRefusesAnEndBeforeTheStart)
{
    RunLines r = runLines(QString(), QString(), 6);
    EXPECT_TRUE(r.outcome.ok);
    EXPECT_EQ(r.first, 1);
    EXPECT_EQ(r.last, 6);
    EXPECT_EQ(r.startText, u"1"_s);
    EXPECT_EQ(r.endText, u"6"_s);
    r = runLines(u"0"_s, u"3"_s, 6);
    EXPECT_EQ(r.first, 1);
    EXPECT_EQ(r.last, 3);
    r = runLines(u"4"_s, u"3"_s, 6);
    EXPECT_EQ(r.outcome.message->text,
              u"Bitte prüfen Sie Start und Ende des Tippreihen-Ausdrucks.\n\nIch breche ab."_s);
    EXPECT_EQ(nothingToPrint({})->text, u"Es gibt nichts zu drucken, ich breche ab."_s);
    EXPECT_FALSE(nothingToPrint(sixLines()));
}

TEST(SlipPlan, FiveFieldsAndSixLinesGiveTwoSlips)
{
    const QList<PlannedSlip> slips = planSlips(test::namedSlipFormat(), sixLines(), settings(5, 1, 6));
    ASSERT_EQ(slips.size(), 2);
    EXPECT_EQ(slips[0].number, 1);
    EXPECT_EQ(slips[0].firstLine, 1);
    EXPECT_EQ(slips[0].lastLine, 5);
    QList<SlipMark> first;
    for (int p = 1; p <= 5; ++p)
        first += lineMarks(p, p);
    EXPECT_EQ(slips[0].marks, first);
    EXPECT_EQ(slips[1].number, 2);
    EXPECT_EQ(slips[1].firstLine, 6);
    EXPECT_EQ(slips[1].marks, lineMarks(1, 6));

    EXPECT_EQ(planSlips(test::namedSlipFormat(), sixLines(), settings(6, 1, 6)).size(), 1);
}

TEST(SlipPlan, OneLineRangePutsItsLineInFieldOne)
{
    const QList<PlannedSlip> slips = planSlips(test::namedSlipFormat(), sixLines(), settings(5, 3, 3));
    ASSERT_EQ(slips.size(), 1);
    EXPECT_EQ(slips[0].marks, lineMarks(1, 3));
}

TEST(SlipPlan, OneStakeMarksFieldOneWithTheStakeOfLineOne)
{
    QList<TipRow> rows = sixLines();
    rows[0].stakeEuro = 10; // line 1: 10 € → box 4
    rows[5].stakeEuro = 5;
    SlipRunSettings s = settings(5, 1, 6);
    s.oneStake = true;
    const QList<PlannedSlip> slips = planSlips(test::namedSlipFormat(), rows, s);
    ASSERT_EQ(slips.size(), 2);
    for (const PlannedSlip &slip : slips) {
        QList<SlipMark> stakes;
        for (const SlipMark &m : slip.marks)
            if (m.kind == MarkKind::Stake)
                stakes.append(m);
        EXPECT_EQ(stakes, QList<SlipMark>{mark(1004, 3, MarkKind::Stake)});
        EXPECT_EQ(slip.marks.last(), mark(1004, 3, MarkKind::Stake));
    }
}

TEST(SlipPlan, StakeAmountsTurnIntoTheirBoxes)
{
    const struct
    {
        int euro;
        std::optional<int> box;
    } cases[] = {{1, 1}, {2, 2}, {5, 3}, {10, 4}, {0, {}}};
    for (const auto &c : cases) {
        QList<TipRow> rows{{1, 2, c.euro, {1, 2}}};
        const QList<PlannedSlip> slips = planSlips(test::namedSlipFormat(), rows, settings(5, 1, 1));
        ASSERT_EQ(slips.size(), 1);
        const SlipMark &first = slips[0].marks.first();
        if (c.box)
            EXPECT_EQ(first, mark(1000 + *c.box, 3, MarkKind::Stake)) << c.euro;
        else
            EXPECT_EQ(first.kind, MarkKind::Type) << c.euro;
    }
}

TEST(SlipPlan, BoxesTheFormatLacksAreLeftOut)
{
    // Type 1 (one number beside a full field), numbers outside 1..70, a
    // type above 10 with ten numbers.
    QList<TipRow> rows{{1, 1, 1, {5}}, {2, 12, 2, {0, 71, 3, 4, 5, 6, 7, 8, 9, 10}}};
    const QList<PlannedSlip> slips = planSlips(test::namedSlipFormat(), rows, settings(5, 1, 2));
    ASSERT_EQ(slips.size(), 1);
    QList<SlipMark> expected{mark(1001, 3, MarkKind::Stake), mark(1005, 1, MarkKind::Number),
                             mark(2002, 3, MarkKind::Stake)};
    for (int n = 3; n <= 10; ++n)
        expected.append(mark(2000 + n, 1, MarkKind::Number));
    EXPECT_EQ(slips[0].marks, expected);
}

TEST(SlipPlan, ExtraBoxesSlipNumberAndCorrections)
{
    SlipExtraTexts texts;
    texts.plus5 = false; // "nein" at (908, 1982)
    texts.laufzeit = true;
    texts.joker = false; // "nein" empty: no Joker mark
    texts.jokerYes = {u"950"_s, u"1990"_s};
    texts.printNumber = true;
    texts.startNumber = u"7"_s;
    texts.firstColour = false;
    texts.horizontal = u"-15"_s;
    texts.vertical = u"-15"_s;
    SlipRunSettings s = settings(5, 1, 6);
    ASSERT_TRUE(slipExtrasFromTexts(texts, s.extras).ok);

    const QList<PlannedSlip> slips = planSlips(test::namedSlipFormat(), sixLines(), s);
    ASSERT_EQ(slips.size(), 2);
    const QList<SlipMark> tail{
        {893, 1967, u"x"_s, MarkColour::Navy, MarkKind::Extra},
        {387, 1967, u"x"_s, MarkColour::Navy, MarkKind::Extra},
    };
    EXPECT_EQ(slips[1].marks.mid(4, 2), tail);
    EXPECT_EQ(slips[1].marks.last(), (SlipMark{785, 785, u"8"_s, MarkColour::Yellow, MarkKind::SlipNumber}));
    EXPECT_EQ(slips[1].marks.first(), mark(986, -12, MarkKind::Stake)); // 1.5 mm left and up
    EXPECT_EQ(slips[0].number, 7);

    // Lines beyond the grid: no marks of their own, but the extras.
    s.lastLine = 9;
    const QList<PlannedSlip> beyond = planSlips(test::namedSlipFormat(), sixLines(), s);
    ASSERT_EQ(beyond.size(), 2);
    EXPECT_EQ(beyond[1].lastLine, 9);
    EXPECT_EQ(beyond[1].marks.size(), 4 + 3);

    texts.vertical = u"1-5"_s;
    EXPECT_EQ(slipExtrasFromTexts(texts, s.extras).message->text, u"'1-5' ist kein gültiger Integerwert"_s);
}

TEST(SlipPlan, FromAFormatForTheCommandLine)
{
    TDruckFormat f = test::namedSlipFormat();
    f.plus5Yes = {872, 1982};
    f.plus5No = {-1, -1};
    f.jokerYes = {950, 1990};
    f.ENrx = 800;
    f.ENry = 810;
    f.cbBlack = 1;
    f.Ehori = 5;
    const SlipExtras e = slipExtrasFromFormat(f, false, true, BoxPoint{402, 1982}, 3);
    EXPECT_FALSE(e.plus5No);
    EXPECT_EQ(e.jokerYes, (BoxPoint{950, 1990}));
    EXPECT_TRUE(e.laufzeit);
    EXPECT_TRUE(e.printNumber);
    EXPECT_EQ(e.firstNumber, 3);
    EXPECT_FALSE(e.yellowNumber);
    EXPECT_EQ(e.horizontal, 5);
    EXPECT_FALSE(slipExtrasFromFormat(f, false, false, std::nullopt, std::nullopt).printNumber);
}

TEST(TestSheet, LabelsEveryBoxOfTheFirstNFields)
{
    SlipExtras extras;
    extras.plus5Yes = BoxPoint{872, 1982};
    extras.horizontal = 10;
    const QList<TestSheetBox> boxes = testSheetBoxes(test::namedSlipFormat(), 5, extras);
    ASSERT_EQ(boxes.size(), 5 * (70 + 9 + 4) + 1);
    EXPECT_EQ(boxes[0], (TestSheetBox{1011, 1, u"1"_s}));
    EXPECT_EQ(boxes[70], (TestSheetBox{1012, 2, u"Typ 2"_s}));
    EXPECT_EQ(boxes[82], (TestSheetBox{1014, 3, u"10 €"_s}));
    EXPECT_EQ(boxes.last(), (TestSheetBox{882, 1982, u"Plus 5 ja"_s}));
}

// Coordinates and corrections of a damaged file may add up beyond int.
TEST(SlipPlan, CorrectionsBeyondTheRangeOfIntStayAtItsEnd)
{
    TDruckFormat f = test::namedSlipFormat();
    f.numbers[0][0] = {std::numeric_limits<int>::max() - 5, std::numeric_limits<int>::min() + 5};
    SlipRunSettings s = settings(5, 1, 1);
    s.extras.horizontal = 10;
    s.extras.vertical = -10;
    const QList<PlannedSlip> slips = planSlips(f, {{1, 2, 0, {1, 2}}}, s);
    ASSERT_EQ(slips.size(), 1);
    EXPECT_EQ(slips[0].marks.at(1),
              mark(std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), MarkKind::Number));
    const QList<TestSheetBox> sheet = testSheetBoxes(f, 1, s.extras);
    EXPECT_EQ(sheet.first().x, std::numeric_limits<int>::max());
}
