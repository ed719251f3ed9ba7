#pragma once

#include "analysis/AnalysisSupport.h"
#include "draws/DrawRecord.h"
#include "draws/NumberSet.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vx {

inline constexpr int kMaxSelection = 20;
inline constexpr int kMinSearchSize = 2;
inline constexpr int kMaxSearchSize = 10;

enum class SearchMode {
    Occurrence,   // draws holding every selected number
    Combinations, // draws holding any k of the selected numbers, one row per combination
};

struct SearchRequest
{
    NumberSet selection;
    SearchMode mode = SearchMode::Occurrence;
    int size = 0; // combination size k, 2..10; < 2 means "not chosen"
    int start = 0;
    int end = -1;
};

enum class SearchRefusal {
    None,
    Period,                // end before start, or outside the history
    TooManyNumbers,        // more than twenty selected
    TooFewForOccurrence,   // occurrence search with fewer than two numbers
    NoSize,                // no combination size chosen
    TooFewForCombinations, // fewer than two numbers
    SizeNotBelowSelection, // not at least one number more than the size
};

// LInfo while the search of an accepted request runs.
QString searchInfoText(const SearchRequest &request);

// The message box text of a refusal, with its closing line.
QString searchRefusalMessage(SearchRefusal refusal);
// The checks in the order the window makes them.
SearchRefusal checkSearchRequest(const SearchRequest &request, int historySize);

// The rows of a search, compact: one draw offset and one mask per row; all
// texts are produced on demand. Rows come in history order, and within a
// draw in the enumeration order of the candidate combinations (choices of k
// of the ascending selected numbers, the last index running fastest).
class SearchResult
{
public:
    enum Column { DateColumn = 0, Plus5Column = 1, FirstNumberColumn = 2 };
    static constexpr int ColumnCount = 22;
    enum class CellFill { Plain, White, Hit };

    struct Row
    {
        std::int32_t drawOffset; // offset of the draw in the period
        std::uint32_t hitMask;   // bit i: the i-th smallest selected number is part of the hit
    };

    SearchRefusal refusal = SearchRefusal::None;
    bool aborted = false;

    SearchMode mode() const { return m_mode; }
    int size() const { return m_size; }
    int selectedCount() const { return int(m_selected.size()); }
    int drawCount() const { return int(m_draws.size()); }
    int start() const { return m_start; }
    // C(s, k) candidates in the combination search, 1 in the occurrence search.
    qint64 candidateCount() const;

    const std::vector<Row> &rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    int drawIndex(int row) const { return m_start + m_rows[std::size_t(row)].drawOffset; }
    // The first row of a draw carries its date and Plus 5.
    bool isFirstRowOfDraw(int row) const;
    NumberSet hitSet(int row) const;
    std::vector<int> hitNumbers(int row) const;

    static QString columnHeader(int column); // "Datum", "Plus 5", "1".."20"
    // A draw as a row of these columns: its date, its Plus 5 number as
    // stored (empty when it has none) and its 20 numbers in stored order.
    static QString drawCellText(const TGewZahlen &draw, int column);
    QString cellText(int row, int column) const;
    // Date cells are drawn plainly; any other cell whose text is a positive
    // whole number is the hit colour if that number is part of the row's hit
    // and white otherwise.
    CellFill cellFill(int row, int column) const;

    QString infoText(bool finished) const; // LInfo while searching / afterwards
    QString resultText() const;            // PErgebnis
    QString headerText() const;            // POben

private:
    friend SearchResult runSearch(const std::vector<TGewZahlen> &, const SearchRequest &, const ProgressCallback &);

    SearchMode m_mode = SearchMode::Occurrence;
    int m_size = 0;
    int m_start = 0;
    std::vector<int> m_selected;     // ascending
    std::vector<TGewZahlen> m_draws; // the period's draws
    std::vector<Row> m_rows;
};

// Runs a search over the draws of the request's period. A refused request
// returns at once with the refusal and no rows. The progress callback gets
// the offset of the draw about to be examined and the number of draws;
// returning false ends the search with no rows and `aborted` set.
SearchResult runSearch(const std::vector<TGewZahlen> &draws, const SearchRequest &request,
                       const ProgressCallback &progress = {});

} // namespace vx
