#include "analysis/CombinationSearch.h"

#include "AnalysisTestData.h"
#include "PlainAnalysis.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::test::drawOf;

namespace {

NumberSet setOf(std::initializer_list<int> numbers)
{
    NumberSet set;
    for (int n : numbers)
        set.insert(n);
    return set;
}

SearchRequest request(NumberSet selection, SearchMode mode, int size, int start, int end)
{
    SearchRequest r;
    r.selection = selection;
    r.mode = mode;
    r.size = size;
    r.start = start;
    r.end = end;
    return r;
}

std::vector<plain::SearchRow> rowsOf(const SearchResult &result)
{
    std::vector<plain::SearchRow> rows;
    for (int r = 0; r < result.rowCount(); ++r)
        rows.push_back({result.rows()[std::size_t(r)].drawOffset, result.hitSet(r)});
    return rows;
}

// Draw 0 holds 3, 7, 12 and 40; draw 1 only 3 and 7; draw 2 only 7, and its
// Plus 5 reads "7".
std::vector<TGewZahlen> threeDraws()
{
    return {drawOf({40, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 44564.0, u"01234"_s),
            drawOf({3, 7, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}, 44565.0, u"12345"_s),
            drawOf({50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 7}, 44566.0, u"7"_s)};
}

} // namespace

TEST(CombinationSearch, RefusalsInTheOrderTheWindowChecks)
{
    const NumberSet four = setOf({3, 7, 12, 40});
    NumberSet twentyOne;
    for (int n = 1; n <= 21; ++n)
        twentyOne.insert(n);
    struct Case
    {
        const char *name;
        SearchRequest request;
        SearchRefusal refusal;
    };
    const std::vector<Case> cases = {
        {"end before start", request(four, SearchMode::Occurrence, 0, 2, 1), SearchRefusal::Period},
        {"end outside", request(four, SearchMode::Occurrence, 0, 0, 3), SearchRefusal::Period},
        {"one draw", request(four, SearchMode::Occurrence, 0, 1, 1), SearchRefusal::None},
        {"21 numbers", request(twentyOne, SearchMode::Occurrence, 0, 0, 2), SearchRefusal::TooManyNumbers},
        {"one number", request(setOf({5}), SearchMode::Occurrence, 0, 0, 2), SearchRefusal::TooFewForOccurrence},
        {"two numbers", request(setOf({5, 6}), SearchMode::Occurrence, 0, 0, 2), SearchRefusal::None},
        {"no size", request(four, SearchMode::Combinations, -1, 0, 2), SearchRefusal::NoSize},
        {"one for combinations", request(setOf({5}), SearchMode::Combinations, 2, 0, 2),
         SearchRefusal::TooFewForCombinations},
        {"s = k", request(setOf({5, 6}), SearchMode::Combinations, 2, 0, 2), SearchRefusal::SizeNotBelowSelection},
        {"s = k + 1", request(setOf({5, 6, 7}), SearchMode::Combinations, 2, 0, 2), SearchRefusal::None},
    };
    for (const Case &c : cases) {
        const SearchResult result = runSearch(threeDraws(), c.request);
        EXPECT_EQ(result.refusal, c.refusal) << c.name;
        if (c.refusal != SearchRefusal::None) {
            EXPECT_EQ(result.rowCount(), 0) << c.name;
        }
    }
    EXPECT_EQ(searchRefusalMessage(SearchRefusal::SizeNotBelowSelection),
              u"Um Kombinationen bilden zu können, muss mindestens eine Zahl mehr als die Kombi-Größe gewählt "
              u"werden.\n\nIch breche erst einmal ab."_s);
    EXPECT_EQ(searchRefusalMessage(SearchRefusal::Period),
              u"Bitte korrigieren Sie die Angaben für den Auswertungszeitraum.\n\nIch breche erst einmal ab."_s);
}

TEST(CombinationSearch, SeveralCombinationsOfOneDrawGiveSeveralRows)
{
    const SearchResult result
        = runSearch(threeDraws(), request(setOf({3, 7, 12, 40}), SearchMode::Combinations, 2, 0, 2));
    ASSERT_EQ(result.rowCount(), 7);
    const QStringList expected = {u"3-7"_s, u"3-12"_s, u"3-40"_s, u"7-12"_s, u"7-40"_s, u"12-40"_s, u"3-7"_s};
    for (int r = 0; r < result.rowCount(); ++r)
        EXPECT_EQ(combinationText(result.hitNumbers(r)), expected.at(r)) << r;

    // Only the first row of a draw shows date and Plus 5.
    EXPECT_EQ(result.cellText(0, SearchResult::DateColumn), u"03.01.2022"_s);
    EXPECT_EQ(result.cellText(0, SearchResult::Plus5Column), u"01234"_s);
    EXPECT_EQ(result.cellText(1, SearchResult::DateColumn), QString());
    EXPECT_EQ(result.cellText(1, SearchResult::Plus5Column), QString());
    EXPECT_EQ(result.cellText(6, SearchResult::DateColumn), u"04.01.2022"_s);
    EXPECT_EQ(result.cellText(1, SearchResult::FirstNumberColumn), u"40"_s);
    EXPECT_EQ(result.drawIndex(6), 1);

    // Each row highlights its own combination; Plus 5 "01234" is no number.
    using Fill = SearchResult::CellFill;
    EXPECT_EQ(result.cellFill(1, SearchResult::FirstNumberColumn + 3), Fill::Hit);   // 3 in 3-12
    EXPECT_EQ(result.cellFill(1, SearchResult::FirstNumberColumn + 7), Fill::White); // 7 not in 3-12
    EXPECT_EQ(result.cellFill(1, SearchResult::FirstNumberColumn + 12), Fill::Hit);  // 12
    EXPECT_EQ(result.cellFill(0, SearchResult::Plus5Column), Fill::Plain);
    EXPECT_EQ(result.cellFill(6, SearchResult::Plus5Column), Fill::White); // 12345
    EXPECT_EQ(result.cellFill(0, SearchResult::DateColumn), Fill::Plain);

    EXPECT_EQ(result.infoText(false), u"Es wird nach dem Auftreten von 6 Zweier- Kombinationen aus 4 Zahlen gesucht"_s);
    EXPECT_EQ(result.infoText(true), u"Es wurde nach dem Auftreten von 6 Zweier- Kombinationen aus 4 Zahlen gesucht"_s);
    EXPECT_EQ(result.resultText(), u"Kombinationenhäufigkeit: 7"_s);
    EXPECT_EQ(result.headerText(), u"  Suchergebnis für 3 Ausspielungen:"_s);
}

TEST(CombinationSearch, OccurrenceSearchTextsAndHighlighting)
{
    const SearchResult found = runSearch(threeDraws(), request(setOf({3, 7}), SearchMode::Occurrence, 0, 0, 2));
    ASSERT_EQ(found.rowCount(), 2);
    EXPECT_EQ(found.cellText(1, SearchResult::DateColumn), u"04.01.2022"_s); // every row carries its date
    EXPECT_EQ(found.cellFill(1, SearchResult::FirstNumberColumn + 1), SearchResult::CellFill::Hit);
    EXPECT_EQ(found.resultText(), u"Kombinationshäufigkeit: 2"_s);
    EXPECT_EQ(found.infoText(true), u"Es wurde nach dem Auftreten einer Kombination aus 2 Zahlen gesucht"_s);

    // A stored Plus 5 that reads as a selected number is highlighted like any cell.
    const SearchResult plus5 = runSearch(threeDraws(), request(setOf({7, 50}), SearchMode::Occurrence, 0, 2, 2));
    ASSERT_EQ(plus5.rowCount(), 1);
    EXPECT_EQ(plus5.cellFill(0, SearchResult::Plus5Column), SearchResult::CellFill::Hit);
    const SearchResult none = runSearch(threeDraws(), request(setOf({3, 70}), SearchMode::Occurrence, 0, 0, 2));
    EXPECT_EQ(none.resultText(), u"Kombination ist nicht aufgetreten"_s);
    const SearchResult noCombination
        = runSearch(threeDraws(), request(setOf({60, 70, 12}), SearchMode::Combinations, 2, 0, 1));
    EXPECT_EQ(noCombination.rowCount(), 0);
    EXPECT_EQ(noCombination.resultText(), u"Keine der Kombinationen ist aufgetreten"_s);
}

TEST(CombinationSearch, CandidateCountInTheInfoTextHasThousandsSeparators)
{
    NumberSet twenty;
    for (int n = 1; n <= 20; ++n)
        twenty.insert(n);
    const SearchResult result = runSearch(threeDraws(), request(twenty, SearchMode::Combinations, 7, 0, 2));
    EXPECT_EQ(result.candidateCount(), 77520);
    EXPECT_EQ(result.infoText(false),
              u"Es wird nach dem Auftreten von 77.520 Siebener- Kombinationen aus 20 Zahlen gesucht"_s);
    // Draw 0 holds 1..19: C(19, 7) rows.
    EXPECT_EQ(result.rowCount(), 50388);
}

TEST(CombinationSearch, AgreesWithTestingEveryCandidateAgainstEveryDraw)
{
    struct Case
    {
        const char *name;
        std::vector<TGewZahlen> draws;
        int start, end;
        int pool;
    };
    const std::vector<TGewZahlen> csv = test::realDraws();
    ASSERT_FALSE(csv.empty());
    const std::vector<Case> cases = {{"csv", csv, 0, int(csv.size()) - 1, 70},
                                     {"random wide", test::randomDraws(300, 11), 20, 280, 70},
                                     {"random narrow", test::randomDraws(200, 12, 24), 0, 199, 24}};
    std::mt19937 random(77);
    for (const Case &c : cases) {
        for (int trial = 0; trial < 6; ++trial) {
            // From the numbers the draws use, so that there are many hits.
            std::vector<int> pool;
            for (int n = 1; n <= c.pool; ++n)
                pool.push_back(n);
            std::shuffle(pool.begin(), pool.end(), random);
            const int s = 3 + int(random() % 10);
            std::vector<int> selection(pool.begin(), pool.begin() + s);
            std::sort(selection.begin(), selection.end());
            NumberSet set;
            for (int n : selection)
                set.insert(n);
            const int k = 2 + int(random() % std::min(4, s - 2));
            SCOPED_TRACE(::testing::Message() << c.name << " s=" << selection.size() << " k=" << k);

            const SearchResult combos = runSearch(c.draws, request(set, SearchMode::Combinations, k, c.start, c.end));
            ASSERT_EQ(combos.refusal, SearchRefusal::None);
            EXPECT_EQ(rowsOf(combos), plain::search(c.draws, selection, k, c.start, c.end));

            const SearchResult occurrence = runSearch(c.draws, request(set, SearchMode::Occurrence, 0, c.start, c.end));
            EXPECT_EQ(rowsOf(occurrence), plain::search(c.draws, selection, 0, c.start, c.end));
        }
    }
}

TEST(CombinationSearch, ProgressCanStopTheSearch)
{
    const std::vector<TGewZahlen> draws = test::randomDraws(50, 3);
    qint64 lastTotal = 0;
    const SearchResult stopped
        = runSearch(draws, request(setOf({1, 2, 3}), SearchMode::Combinations, 2, 0, 49), [&](qint64, qint64 total) {
              lastTotal = total;
              return false;
          });
    EXPECT_TRUE(stopped.aborted);
    EXPECT_EQ(stopped.rowCount(), 0);
    EXPECT_EQ(lastTotal, 50);
}
