/*
 * Tests DrawPatterns, which derives per-draw and per-number run lengths and repeater counts from a
 * list of draws. Also tested are the digit and colour mappings that display these values, exact
 * runs of consecutive numbers within one draw and the marking rules. LiveDrawPatterns keeps a
 * DrawPatterns in step with a DrawHistoryStore through the store's signals. Incremental updates
 * from append, correct and the live object's reaction to saves, merges and loads are all compared
 * with operator== against a DrawPatterns built fresh from the same draws. Several tests read the
 * real draw history from a CSV fixture, which holds more than a thousand draws.
 */
#include "draws/DrawPatterns.h"
#include "draws/DrawHistoryStore.h"
#include "draws/LiveDrawPatterns.h"

#include "draws/HistoryCsv.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <cctype>
#include <initializer_list>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::drawOf;
using vx::test::drawsOf;
using vx::test::numberSetOf;
using vx::test::numbersFrom;

namespace {

// Fills cells from index 0 in the given order and leaves the later cells untouched.
TGZsort sortedOf(std::initializer_list<int> numbers)
{
    TGZsort s;
    std::size_t i = 0;
    for (int n : numbers)
        s.GZ[i++] = std::uint8_t(n);
    return s;
}

} // namespace

TEST(DrawPatterns, RunOfTwelveShowsFirstDrawThenRunCountsUpToTenAndAGapStartsAgain)
{
    // Going by the digits below, number 7 appears in draws 0..11, is missing from draw 12 and
    // returns in draw 13.
    const DrawPatterns patterns(drawsOf(test::sevenInTwelveDrawsInARow()));
    ASSERT_EQ(patterns.drawCount(), 14);
    QString digits;
    for (int d = 0; d < patterns.drawCount(); ++d)
        digits += patternDigit(patterns.runLength(d, 7));
    // A number newly drawn (runLength 1) shows as F, each further draw in a row counts up from 1,
    // and draws 10 and 11 both show A because the count stops at its top value.
    EXPECT_EQ(digits, u"F123456789AA0F"_s);

    // The colours of the same cells: first draw, run colours 1..10, 10 again.
    EXPECT_EQ(patternColour(patterns.runLength(0, 7)), kFirstDrawColour);
    for (int d = 1; d <= 10; ++d)
        EXPECT_EQ(patternColour(patterns.runLength(d, 7)), runColour(d)) << d;
    EXPECT_EQ(patternColour(patterns.runLength(11, 7)), (Rgb{255, 0, 0}));
    EXPECT_EQ(patternColour(patterns.runLength(12, 7)), kWhite);
    EXPECT_EQ(patternColour(patterns.runLength(13, 7)), kFirstDrawColour);
    // The alternating numbers are always drawn anew, or not at all.
    EXPECT_EQ(patterns.runLength(2, 11), 1);
    EXPECT_EQ(patterns.runLength(3, 11), 0);
    EXPECT_EQ(patterns.runLength(3, 31), 1);
}

TEST(DrawPatterns, RepeaterCountsAreNoneForTheFirstDrawAndTheSharedNumbersAfter)
{
    const DrawPatterns patterns(drawsOf(
        {numbersFrom(1, 20), numbersFrom(1, 20), numbersFrom(11, 20), numbersFrom(31, 20), numbersFrom(51, 20)}));
    // Counts of numbers shared with the previous draw: 1..20 twice gives 20, 11..30 after 1..20
    // gives 10, and disjoint ranges give 0; the first draw has no previous draw and so no count.
    const std::vector<std::optional<int>> expected = {std::nullopt, 20, 10, 0, 0};
    for (int d = 0; d < patterns.drawCount(); ++d)
        EXPECT_EQ(patterns.repeaterCount(d), expected[std::size_t(d)]) << d;
}

// The real draws of 2022..2025, as the history file holds them.
std::vector<TGewZahlen> realDraws()
{
    std::vector<TGewZahlen> draws;
    QString error;
    // EXPECT rather than ASSERT, because the function returns a value; a parse failure still fails
    // the test and also leaves a short list that fails the caller's size check.
    EXPECT_TRUE(parseDrawCsv(test::readBytes(test::realDrawsCsvPath()), draws, error)) << error.toStdString();
    return draws;
}

TEST(DrawPatterns, AppendingGivesTheRowsOfAFreshBuild)
{
    const std::vector<TGewZahlen> all = realDraws();
    ASSERT_GT(all.size(), 1000u);
    // Splits at the start, in runs of one and of many, and a draw appended
    // twice over adds nothing.
    for (std::size_t split : {std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(700), all.size() - 1}) {
        DrawPatterns grown(std::vector<TGewZahlen>(all.begin(), all.begin() + std::ptrdiff_t(split)));
        // Depending on end % 3 the step is either one draw or 97 draws, so appends of both sizes
        // are covered; each prefix is appended twice to check that the repeat adds nothing.
        for (std::size_t end = split + 1; end <= all.size(); end += end % 3 == 0 ? 1 : 97) {
            grown.append(std::vector<TGewZahlen>(all.begin(), all.begin() + std::ptrdiff_t(end)));
            grown.append(std::vector<TGewZahlen>(all.begin(), all.begin() + std::ptrdiff_t(end)));
        }
        // Appends the draws that the last large step went past.
        grown.append(all);
        EXPECT_TRUE(grown == DrawPatterns(all)) << "split at " << split;
    }
    EXPECT_EQ(DrawPatterns(std::vector<TGewZahlen>{}).drawCount(), 0);
}

TEST(DrawPatterns, CorrectingADrawGivesTheRowsOfAFreshBuild)
{
    std::vector<TGewZahlen> draws = realDraws();
    const int count = int(draws.size());
    DrawPatterns patterns(draws);
    // A number run through a long row of draws, cut and joined again; the
    // first, a middle and the newest draw; a draw that stays as it was.
    std::vector<int> seven = numbersFrom(1, 19);
    seven.push_back(70);
    const struct
    {
        int index;
        std::vector<int> numbers;
    } kCorrections[] = {
        {0, numbersFrom(51)}, {500, numbersFrom(1)}, {501, numbersFrom(1)}, {502, numbersFrom(1)},
        {501, numbersFrom(21)}, {501, numbersFrom(1)}, {count - 1, seven}, {count - 2, seven},
    };
    for (const auto &c : kCorrections) {
        // Each correction is written into draws first and then handed to correct with its index,
        // so the patterns must catch up with an already changed list.
        draws[std::size_t(c.index)] = drawOf(c.numbers, draws[std::size_t(c.index)].datum + 0.5);
        const DrawPatterns before = patterns;
        // correct returns the last row it recomputed.
        const int last = patterns.correct(draws, c.index);
        ASSERT_TRUE(patterns == DrawPatterns(draws)) << "draw " << c.index;
        // The named range reaches at least the next draw, whose runs and repeaters depend on the
        // corrected one; for the newest draw the bound is count - 1.
        EXPECT_GE(last, std::min(c.index + 1, count - 1));
        EXPECT_LT(last, count);
        // Rows before the corrected draw and after the last row named keep their contents.
        for (int d = 0; d < count; ++d) {
            // Rows outside the corrected draw through last must keep their digits exactly.
            if (d < c.index || d > last) {
                ASSERT_EQ(patterns.patternDigits(d, PatternColouring::Runs),
                          before.patternDigits(d, PatternColouring::Runs))
                    << d;
            }
        }
    }
    // Joining 1..20 through draws 500..502 reaches further than the next draw.
    EXPECT_GE(patterns.runLength(502, 1), 3);
}

struct RunCase
{
    const char *name;
    TGZsort sorted;
    std::vector<int> exactly; // run lengths 1..20 that the draw holds
};

class ConsecutiveRuns : public testing::TestWithParam<RunCase>
{
};

TEST_P(ConsecutiveRuns, AreFoundWithTheirExactLength)
{
    const RunCase &c = GetParam();
    // consecutiveRunLengths returns a bit mask of the run lengths found, and hasRunOfExactly tests
    // that mask for each n up to kMaxSearchedRun.
    const std::uint32_t lengths = consecutiveRunLengths(c.sorted);
    for (int n = 1; n <= kMaxSearchedRun; ++n) {
        // Every length not listed must be reported absent, which shows that a longer run does not
        // also set the shorter lengths.
        const bool expected = std::find(c.exactly.begin(), c.exactly.end(), n) != c.exactly.end();
        EXPECT_EQ(hasRunOfExactly(lengths, n), expected) << c.name << ": run of " << n;
    }
}

// In "only 5..8" each even number is a run of 1 and 5..8 counts only as 4; in the short draw the
// trailing 0 does not join the run 68..70.
INSTANTIATE_TEST_SUITE_P(
    DrawPatterns, ConsecutiveRuns,
    testing::Values(
        // A longer run does not count for a smaller length.
        RunCase{"only 5..8",
                sortedOf({5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40}),
                {1, 4}},
        RunCase{"3..5 and 30..33",
                sortedOf({3, 4, 5, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 31, 32, 33, 40, 42, 44}),
                {1, 3, 4}},
        RunCase{"twenty in a row",
                sortedOf({51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70}),
                {20}},
        RunCase{"run at the end",
                sortedOf({1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 68, 69, 70}),
                {1, 3}},
        // A draw that held a number twice has 19 numbers and a trailing 0.
        RunCase{
            "short draw", sortedOf({1, 2, 3, 10, 20, 30, 40, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 69, 70}), {1, 3}},
        RunCase{"empty", TGZsort{}, {}}),
    [](const testing::TestParamInfo<RunCase> &info) {
        // gtest parameter names may contain only letters, digits and underscores, so spaces and
        // dots become '_'; the cast to unsigned char keeps std::isalnum defined for negative char
        // values.
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(DrawPatterns, SondierenKeepsTheDrawsWithARunOfExactlyNInHistoryOrder)
{
    const std::vector<int> noRun = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39};
    const std::vector<int> runOf3 = {1, 2, 3, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39};
    const std::vector<int> runOf4 = {1, 3, 5, 6, 7, 8, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39};
    const DrawPatterns patterns(drawsOf({runOf3, noRun, runOf4, runOf3, numbersFrom(51, 20)}));
    // Sondieren(n) returns, in ascending order, the indices of the draws that hold a run of
    // exactly n; runOf3 stands at 0 and 3.
    EXPECT_EQ(patterns.Sondieren(3), (std::vector<int>{0, 3}));
    EXPECT_EQ(patterns.Sondieren(4), (std::vector<int>{2})); // 5..8 is no run of 3
    EXPECT_TRUE(patterns.Sondieren(5).empty());
    // 51..70 is one run of 20, so it holds no run of 19.
    EXPECT_EQ(patterns.Sondieren(20), (std::vector<int>{4}));
    EXPECT_TRUE(patterns.Sondieren(19).empty());
}

struct MarkingCase
{
    MarkingRule rule;
    int number;
    int endDigit;
    bool inPrevious;
    bool hasPrevious;
    Rgb expected;
};

class Marking : public testing::TestWithParam<MarkingCase>
{
};

TEST_P(Marking, ColoursANumberByTheChosenRule)
{
    const MarkingCase &c = GetParam();
    NumberSet previous;
    if (c.inPrevious)
        previous.insert(c.number);
    // previous is passed only when the case has a previous draw, and nullptr otherwise.
    EXPECT_EQ(markingColour(c.rule, c.number, c.endDigit, c.hasPrevious ? &previous : nullptr), c.expected);
}

// EndDigit marks numbers whose last digit equals endDigit, Repeaters marks numbers that are in the
// previous draw and needs that draw, and Halves colours 1..35 and 36..70 differently; in these
// cases only Repeaters depends on the previous draw.
INSTANTIATE_TEST_SUITE_P(DrawPatterns, Marking,
                         testing::Values(MarkingCase{MarkingRule::EndDigit, 23, 3, false, true, kMarkColour},
                                         MarkingCase{MarkingRule::EndDigit, 23, 2, true, true, kWhite},
                                         MarkingCase{MarkingRule::EndDigit, 70, 0, false, false, kMarkColour},
                                         MarkingCase{MarkingRule::EndDigit, 7, 0, false, false, kWhite},
                                         MarkingCase{MarkingRule::Repeaters, 23, 3, true, true, kMarkColour},
                                         MarkingCase{MarkingRule::Repeaters, 23, 3, false, true, kWhite},
                                         // The first row has no previous draw.
                                         MarkingCase{MarkingRule::Repeaters, 23, 3, false, false, kWhite},
                                         MarkingCase{MarkingRule::Halves, 1, 0, false, true, kLowerHalfColour},
                                         MarkingCase{MarkingRule::Halves, 35, 0, true, true, kLowerHalfColour},
                                         MarkingCase{MarkingRule::Halves, 36, 0, false, false, kUpperHalfColour},
                                         MarkingCase{MarkingRule::Halves, 70, 0, false, true, kUpperHalfColour},
                                         // An empty cell of a damaged draw is no number.
                                         MarkingCase{MarkingRule::EndDigit, 0, 0, false, true, kWhite},
                                         MarkingCase{MarkingRule::Halves, 0, 0, false, true, kWhite}));

TEST(DrawPatterns, EndDigitZeroMarksTheTens)
{
    std::vector<int> marked;
    for (int n = 1; n <= kHighestNumber; ++n)
        if (markingColour(MarkingRule::EndDigit, n, 0, nullptr) == kMarkColour)
            marked.push_back(n);
    // End digit 0 matches only the multiples of ten and none of the single-digit numbers.
    EXPECT_EQ(marked, (std::vector<int>{10, 20, 30, 40, 50, 60, 70}));
}

TEST(DrawPatterns, ColourTables)
{
    const Rgb runs[] = {{170, 255, 170}, {0, 230, 0},     {0, 83, 0},     {192, 224, 250}, {84, 170, 241},
                        {14, 100, 171},  {255, 145, 255}, {255, 47, 255}, {159, 0, 159},   {255, 0, 0}};
    // runColour(count) uses entry count - 1 for each count from 1 to kMaxRunCount.
    for (int count = 1; count <= kMaxRunCount; ++count)
        EXPECT_EQ(runColour(count), runs[count - 1]) << count;

    const Rgb repeaters[]
        = {{95, 95, 95},    {136, 136, 136}, {190, 190, 190}, {224, 224, 224}, {248, 248, 248}, {255, 255, 255},
           {255, 255, 255}, {255, 255, 255}, {255, 255, 34},  {234, 234, 0},   {191, 191, 0},   {159, 159, 0}};
    for (int count = 0; count <= 20; ++count)
        EXPECT_EQ(repeaterCountColour(count), count < 12 ? repeaters[count] : (Rgb{138, 138, 0})) << count;
}

TEST(LiveDrawPatterns, FollowTheStoreThroughSavesMergesAndLoads)
{
    test::TempDataFolder folder;
    const QString path = folder.file(u"KenoZahlen.tpp"_s);
    DrawHistoryStore store;
    ASSERT_TRUE(test::loadStore(store, path, drawsOf({numbersFrom(1), numbersFrom(2), numbersFrom(3)})));
    // LiveDrawPatterns builds its patterns from the store's current draws and then follows the
    // store's signals.
    LiveDrawPatterns live(store);
    QSignalSpy appended(&live, &LiveDrawPatterns::appended);
    QSignalSpy changed(&live, &LiveDrawPatterns::changed);
    QSignalSpy aboutToRebuild(&live, &LiveDrawPatterns::aboutToRebuild);
    QSignalSpy rebuilt(&live, &LiveDrawPatterns::rebuilt);
    const auto signalCount = [&] { return appended.size() + changed.size() + aboutToRebuild.size() + rebuilt.size(); };
    ASSERT_EQ(live.patterns().drawCount(), 3);

    // A corrected draw: its row and the next one, whose runs and repeaters change.
    ASSERT_EQ(store.saveDraw(1, numberSetOf(numbersFrom(41)), u"12345"_s).outcome, DrawSaveOutcome::Corrected);
    ASSERT_EQ(changed.size(), 1);
    // changed carries the first and last rows: the corrected draw 1 and draw 2, whose runs and
    // repeaters depend on it.
    EXPECT_EQ(changed.at(0), (QList<QVariant>{1, 2}));
    EXPECT_TRUE(live.patterns() == DrawPatterns(store.draws()));
    // Draw 2 now shares no number with the corrected draw 1.
    EXPECT_EQ(live.patterns().repeaterCount(2), 0);

    // The saved new draw is one new row.
    ASSERT_TRUE(store.startNewDraw(46000.0).draw);
    ASSERT_EQ(store.saveDraw(3, numberSetOf(numbersFrom(3)), u"12345"_s).outcome, DrawSaveOutcome::Appended);
    ASSERT_EQ(appended.size(), 1);
    EXPECT_EQ(appended.at(0), (QList<QVariant>{3, 1}));
    // Number 3 is in draws 2 and 3 but not in the corrected draw 1, so its run at draw 3 is 2.
    EXPECT_EQ(live.patterns().runLength(3, 3), 2);
    EXPECT_TRUE(live.patterns() == DrawPatterns(store.draws()));

    // Merged draws are new rows after it.
    std::vector<TGewZahlen> downloaded = store.draws();
    for (int d = 0; d < 2; ++d) {
        // Two more draws with draw 3's numbers on the following days are added to the stored list,
        // so the merge finds exactly two newer draws.
        downloaded.push_back(drawOf(numbersFrom(3), store.draws().back().datum + 1 + d));
        downloaded.back().setPlus5Text(u"12345"_s);
    }
    ASSERT_EQ(store.mergeDownloaded(encodeDraws(downloaded)).outcome, DrawMerge::Outcome::Merged);
    ASSERT_EQ(appended.size(), 2);
    EXPECT_EQ(appended.at(1), (QList<QVariant>{4, 2}));
    // Number 3 now runs through draws 2..5, a run of 4.
    EXPECT_EQ(live.patterns().runLength(5, 3), 4);
    EXPECT_TRUE(live.patterns() == DrawPatterns(store.draws()));

    // A loaded history rebuilds every row, announced before and after.
    ASSERT_TRUE(test::loadStore(store, path, drawsOf({numbersFrom(11)})));
    // A load emits aboutToRebuild before and rebuilt after the patterns change, once each.
    EXPECT_EQ(aboutToRebuild.size(), 1);
    EXPECT_EQ(rebuilt.size(), 1);
    EXPECT_EQ(live.patterns().drawCount(), 1);
    EXPECT_TRUE(live.patterns() == DrawPatterns(store.draws()));
    // Five signals in all: one changed, two appended and the pair around the rebuild.
    EXPECT_EQ(signalCount(), 5);

    // A refused save changes nothing and says nothing.
    EXPECT_EQ(store.saveDraw(0, numberSetOf(numbersFrom(1, 5)), u"12345"_s).outcome, DrawSaveOutcome::Refused);
    EXPECT_EQ(signalCount(), 5);
}
