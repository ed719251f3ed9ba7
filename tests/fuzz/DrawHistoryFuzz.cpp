// The draw history file "KenoZahlen.tpp": records, the tables derived from
// them, the patterns the history views show, and the
// command-line tool's export and check of any history file.
#include "FuzzSupport.h"

#include "draws/DrawCheck.h"
#include "draws/DrawHistory.h"
#include "draws/DrawPatterns.h"
#include "draws/HistoryCsv.h"
#include "draws/KenoRules.h"
#include "results/DrawMerge.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace vx;
using vx::fuzz::expect;

namespace {

// The tables derived from the draws: number set, sorted draw and repeater
// count of each.
void checkDerivedTables(const std::vector<TGewZahlen> &draws, const DrawPatterns &patterns)
{
    const std::size_t n = draws.size();
    expect(patterns.drawCount() == int(n), "one row per draw");
    expect(n == 0 || !patterns.repeaterCount(0), "the first draw repeats nothing");
    for (std::size_t i = 0; i < n; ++i) {
        const int d = int(i);
        const NumberSet &set = patterns.numbers(d);
        expect(set == draws[i].numberSet(), "the number set holds the draw's bytes");
        expect(i == 0 || patterns.repeaterCount(d) == set.intersectionCount(patterns.numbers(d - 1)),
               "the repeater count is the numbers shared with the draw before");
        expect(patterns.repeaterCount(d).value_or(0) <= kNumbersPerDraw, "a draw repeats at most 20 numbers");

        // The sorted draw: the set's members 1..70 ascending, then zeros.
        int members = 0;
        for (int k = 1; k <= kHighestNumber; ++k)
            members += set.contains(k) ? 1 : 0;
        const auto &sorted = patterns.sorted(d).GZ;
        const auto firstZero = std::find(sorted.begin(), sorted.end(), std::uint8_t(0));
        expect(firstZero - sorted.begin() == std::min(members, kNumbersPerDraw), "sorted draw lists every member");
        expect(std::all_of(firstZero, sorted.end(), [](std::uint8_t b) { return b == 0; }),
               "sorted draw ends in zeros only");
        expect(std::adjacent_find(sorted.begin(), firstZero, std::greater_equal<>()) == firstZero,
               "sorted draw ascends strictly");
        expect(std::all_of(sorted.begin(), firstZero, [&](std::uint8_t b) { return set.contains(b); }),
               "sorted draw holds members only");
    }
}

// The history views' tables: every run length follows from the number sets,
// and Sondieren keeps exactly the draws with a run of its length.
void checkPatterns(const DrawPatterns &patterns)
{
    for (int d = 0; d < patterns.drawCount(); ++d) {
        int drawn = 0;
        for (int n = 1; n <= kHighestNumber; ++n) {
            const int run = patterns.runLength(d, n);
            const bool inDraw = patterns.numbers(d).contains(n);
            expect(inDraw == (run > 0), "a number has a run exactly when it is drawn");
            if (inDraw)
                expect(run == std::min(255, (d > 0 ? patterns.runLength(d - 1, n) : 0) + 1),
                       "a run is one longer than the draw before");
            drawn += inDraw ? 1 : 0;
        }
        const QString digits = patterns.patternDigits(d, PatternColouring::Runs);
        expect(digits.size() == kHighestNumber && kHighestNumber - digits.count(u'0') == drawn,
               "one digit per number, 0 for the numbers not drawn");
        expect(patterns.patternDigits(d, PatternColouring::DrawnOnly).count(u'F') == drawn,
               "found draws show every drawn number as a first draw");
    }
    for (int n = kMinSearchedRun; n <= kMaxSearchedRun; ++n) {
        const std::vector<int> found = patterns.Sondieren(n);
        expect(std::is_sorted(found.begin(), found.end()), "found draws in history order");
        for (int d : found)
            expect(hasRunOfExactly(consecutiveRunLengths(patterns.sorted(d)), n),
                   "every found draw holds a run of the length");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);
    const std::vector<TGewZahlen> draws = decodeDraws(bytes);
    const qsizetype whole = bytes.size() / TGewZahlen::Size;
    expect(qsizetype(draws.size()) == whole, "one draw per whole record");
    expect(encodeDraws(draws) == bytes.first(whole * TGewZahlen::Size), "records encode back to their bytes");

    // The file as the program loads it at start.
    DrawHistory history;
    QString error;
    expect(loadDrawHistory(fuzz::writeScratchFile(u"KenoZahlen.tpp"_s, bytes), history, &error),
           "a readable history file loads");
    // Bytes, not values: a date may be NaN, which equals nothing.
    expect(encodeDraws(history.draws) == encodeDraws(draws), "the file loads the records it holds");
    const DrawPatterns patterns(history.draws);
    checkDerivedTables(history.draws, patterns);
    checkPatterns(patterns);
    // Draws appended later give the rows of a build over all of them (dates
    // aside, which may be NaN).
    DrawPatterns appended(
        std::vector<TGewZahlen>(history.draws.begin(), history.draws.begin() + history.size() / 2));
    appended.append(history.draws);
    bool sameRows = appended.drawCount() == patterns.drawCount();
    for (int d = 0; sameRows && d < patterns.drawCount(); ++d)
        sameRows = appended.patternDigits(d, PatternColouring::Runs) == patterns.patternDigits(d, PatternColouring::Runs)
            && appended.repeaterCount(d) == patterns.repeaterCount(d) && appended.sorted(d) == patterns.sorted(d);
    expect(sameRows, "appended rows follow the rows before them");

    PeriodSets period;
    if (!draws.empty()) {
        expect(ZeitraumBilden(draws, period, 0, int(draws.size()) - 1), "the whole history is a period");
        bool same = true;
        for (std::size_t i = 0; i < draws.size(); ++i)
            same = same && period.sets[i] == patterns.numbers(int(i));
        expect(same, "period sets match the number sets");
    }
    expect(DatumListeFuellen(draws, 0).size() == qsizetype(draws.size()), "one date per draw");

    // varnaplex-cli history export-csv and history check.
    const QString csv = formatDrawCsv(draws);
    expect(csv.count(u'\n') == qsizetype(draws.size()) + 1, "a header and one line per draw");
    for (const HistoryProblem &problem : findHistoryProblems(draws)) {
        expect(problem.record >= 1 && problem.record <= int(draws.size()), "problems name a record of the file");
        expect(!problemText(problem).isEmpty(), "problems are described");
    }

    // The input as the server's copy in an online update, against a local
    // history of its first half: only checked newer draws are taken over,
    // behind the local ones, which stay as they are.
    const std::vector<TGewZahlen> local = decodeDraws(bytes.left(whole / 2 * TGewZahlen::Size));
    std::vector<TGewZahlen> grown = local;
    const qint64 localSize = qint64(local.size()) * TGewZahlen::Size;
    const DrawMerge merge = mergeDownloadedDraws(grown, localSize, bytes);
    bool newDrawsPass = true;
    for (std::size_t i = local.size(); i < draws.size(); ++i)
        newDrawsPass = newDrawsPass && findDrawProblems(draws, i).empty();
    const bool expectMerge = bytes.size() % TGewZahlen::Size == 0 && draws.size() > local.size() && newDrawsPass;
    expect((merge.outcome == DrawMerge::Outcome::Merged) == expectMerge,
           "a merge takes exactly the checked newer draws");
    if (expectMerge) {
        expect(merge.added == int(draws.size() - local.size()), "every newer draw is taken over");
        expect(encodeDraws(grown) == bytes, "the local draws and the new ones follow each other");
    } else {
        expect(encodeDraws(grown) == encodeDraws(local), "a refused merge changes nothing");
    }
    return 0;
}
