#pragma once

#include "app/AppConstants.h"
#include "draws/DrawHistory.h"

#include <QChar>

#include <cstdint>
#include <optional>
#include <vector>

namespace vx {

// The patterns of the draw history that the history views colour: the
// marking rules of the marking view, the runs of the pattern view, the
// repeater counts and the search for runs of consecutive numbers.

// --- Marking view --------------------------------------------------------

enum class MarkingRule {
    EndDigit,  // numbers with the chosen last digit (0 marks 10, 20, ..., 70)
    Repeaters, // numbers drawn in the previous draw
    Halves,    // 1..35 and 36..70 in two colours
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kMarkColour{0, 255, 0};
inline constexpr Rgb kLowerHalfColour{255, 255, 196};
inline constexpr Rgb kUpperHalfColour{208, 232, 251};

// The background of a number in the marking view. previous is the number
// set of the draw before (none for the first draw, which gets no repeater
// marks). A cell without a number (0, left by a damaged record) stays white.
Rgb markingColour(MarkingRule rule, int number, int endDigit, const NumberSet *previous);

// --- Pattern view --------------------------------------------------------

// A number drawn in a draw but not in the one before.
inline constexpr Rgb kFirstDrawColour{240, 240, 0};
// Runs are coloured up to this count; longer runs keep its colour.
inline constexpr int kMaxRunCount = 10;

// The run length of a number at a draw is how many draws in a row, up to
// and including this one, hold it: 0 not drawn, 1 drawn anew, 2 and more a
// run. The run count the view shows is one less, at most 10.
constexpr int runCount(int runLength)
{
    return runLength < 2 ? 0 : (runLength - 1 < kMaxRunCount ? runLength - 1 : kMaxRunCount);
}
// Colour of run count 1..10.
Rgb runColour(int runCount);
// A number cell of the pattern view: white, the first-draw colour or the
// colour of its run count.
Rgb patternColour(int runLength);
// The same as one character: '0' not drawn, 'F' drawn anew, '1'..'9' and
// 'A' for the run counts 1..10.
QChar patternDigit(int runLength);
// How the number cells of a pattern grid are coloured: by their runs (all
// draws), or only whether the number was drawn (the draws a search found,
// which are not consecutive).
enum class PatternColouring { Runs, DrawnOnly };

// Colour of a repeater count 0..20 in the column "Wdh".
Rgb repeaterCountColour(int count);

// The lengths of the maximal runs of consecutive numbers of a sorted draw
// (a run ends where the next number is not one more): bit n is set when a
// run of exactly n numbers exists. The zeros that end a short draw end it.
std::uint32_t consecutiveRunLengths(const TGZsort &sorted);
// True when the draw holds a run of exactly n consecutive numbers.
inline bool hasRunOfExactly(std::uint32_t runLengths, int n)
{
    return n >= 1 && n <= 31 && (runLengths >> n & 1u);
}

// The smallest and largest run length the search offers.
inline constexpr int kMinSearchedRun = 3;
inline constexpr int kMaxSearchedRun = 20;

// The numbers 1..70 of a number set in ascending order, at most 20; the
// rest stay 0. Bits outside 1..70 (left by a damaged record) are skipped.
TGZsort sortedNumbers(const NumberSet &numbers);

// The draws of the history with what the views show of each, computed once
// per draw: row r of a view (from 0) is draw r. Appending draws computes
// only the new rows; a corrected draw recomputes the rows its runs reach.
class DrawPatterns
{
public:
    DrawPatterns() = default;
    explicit DrawPatterns(const std::vector<TGewZahlen> &draws);

    // Adds the rows of draws[drawCount()] .. draws.back(), which follow the
    // draws the rows were made of.
    void append(const std::vector<TGewZahlen> &draws);
    // Draw `index` of draws was corrected: recomputes its row and the rows
    // after it that its numbers reach. Returns the last row that may show
    // something else now (index itself, or a later one).
    int correct(const std::vector<TGewZahlen> &draws, int index);

    int drawCount() const { return int(m_dates.size()); }
    double date(int draw) const { return m_dates[std::size_t(draw)]; }
    const TGZsort &sorted(int draw) const { return m_sorted[std::size_t(draw)]; }
    const NumberSet &numbers(int draw) const { return m_sets[std::size_t(draw)]; }
    // Numbers shared with the previous draw; none for the first draw.
    std::optional<int> repeaterCount(int draw) const;
    // How many draws in a row up to this one hold the number (1..70);
    // counts beyond 255 stay at 255.
    int runLength(int draw, int number) const;
    std::uint32_t runLengths(int draw) const { return m_runLengths[std::size_t(draw)]; }
    // The run length a number's cell shows: its own, or 1 for every drawn
    // number when only the drawing counts.
    int shownRunLength(int draw, int number, PatternColouring colouring) const;
    // The 70 cells of a draw as characters (patternDigit), numbers 1..70.
    QString patternDigits(int draw, PatternColouring colouring) const;

    // Sondieren: the draws, oldest first, that hold a run of exactly n
    // consecutive numbers.
    std::vector<int> Sondieren(int n) const;

    bool operator==(const DrawPatterns &) const = default;

private:
    void resize(std::size_t count);
    // Row d from draw d and row d - 1.
    void computeRow(const TGewZahlen &draw, std::size_t d);

    std::vector<double> m_dates;
    std::vector<TGZsort> m_sorted;
    std::vector<NumberSet> m_sets;
    std::vector<std::uint8_t> m_repeaters;
    std::vector<std::uint8_t> m_numberRuns; // kHighestNumber per draw
    std::vector<std::uint32_t> m_runLengths;
};

} // namespace vx
