#include "analysis/CombinationSearch.h"

#include "app/AppConstants.h"
#include "common/GermanFormat.h"
#include "common/Routines.h"
#include "draws/DrawHistory.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace vx {

QString searchRefusalMessage(SearchRefusal refusal)
{
    switch (refusal) {
    case SearchRefusal::None: return {};
    case SearchRefusal::Period: return periodRefusalMessage();
    case SearchRefusal::TooManyNumbers:
        return withAbortNote(
            u"Bitte wählen Sie maximal zwanzig Zahlen über das Zahlenfeld, nach denen gesucht werden soll."_s);
    case SearchRefusal::TooFewForOccurrence:
        return withAbortNote(
            u"Bitte wählen Sie mindestens zwei Zahlen über das Zahlenfeld, nach denen gesucht werden soll."_s);
    case SearchRefusal::NoSize:
        return withAbortNote(u"Bitte wählen Sie noch die Größe der Kombinationen, nach denen gesucht werden soll."_s);
    case SearchRefusal::TooFewForCombinations:
        return withAbortNote(
            u"Um Kombinationen bilden zu können, sind über das Zahlenfeld mindestens drei Zahlen zu wählen."_s);
    case SearchRefusal::SizeNotBelowSelection:
        return withAbortNote(u"Um Kombinationen bilden zu können, muss mindestens eine Zahl mehr als die "
                             u"Kombi-Größe gewählt werden."_s);
    }
    return {};
}

SearchRefusal checkSearchRequest(const SearchRequest &request, int historySize)
{
    if (!isValidPeriod(request.start, request.end, historySize))
        return SearchRefusal::Period;
    const int s = int(numbersOf(request.selection).size());
    if (s > kMaxSelection)
        return SearchRefusal::TooManyNumbers;
    if (request.mode == SearchMode::Occurrence)
        return s <= 1 ? SearchRefusal::TooFewForOccurrence : SearchRefusal::None;
    if (request.size < kMinSearchSize || request.size > kMaxSearchSize)
        return SearchRefusal::NoSize;
    if (s < 2)
        return SearchRefusal::TooFewForCombinations;
    if (s < request.size + 1)
        return SearchRefusal::SizeNotBelowSelection;
    return SearchRefusal::None;
}

qint64 SearchResult::candidateCount() const
{
    if (m_mode == SearchMode::Occurrence)
        return 1;
    return qint64(Binomialkoeffizient(selectedCount(), m_size));
}

bool SearchResult::isFirstRowOfDraw(int row) const
{
    return row == 0 || m_rows[std::size_t(row - 1)].drawOffset != m_rows[std::size_t(row)].drawOffset;
}

NumberSet SearchResult::hitSet(int row) const
{
    NumberSet set;
    for (int n : hitNumbers(row))
        set.insert(n);
    return set;
}

std::vector<int> SearchResult::hitNumbers(int row) const
{
    std::vector<int> numbers;
    const std::uint32_t mask = m_rows[std::size_t(row)].hitMask;
    for (std::size_t i = 0; i < m_selected.size(); ++i)
        if (mask >> i & 1)
            numbers.push_back(m_selected[i]);
    return numbers;
}

QString SearchResult::columnHeader(int column)
{
    if (column == DateColumn)
        return u"Datum"_s;
    if (column == Plus5Column)
        return u"Plus 5"_s;
    return QString::number(column - FirstNumberColumn + 1);
}

QString SearchResult::drawCellText(const TGewZahlen &draw, int column)
{
    if (column == DateColumn)
        return dateText(draw.datum);
    if (column == Plus5Column)
        return draw.plus5Text();
    return QString::number(draw.GZ[std::size_t(column - FirstNumberColumn)]);
}

QString SearchResult::cellText(int row, int column) const
{
    if (column < FirstNumberColumn && !isFirstRowOfDraw(row))
        return QString();
    return drawCellText(m_draws[std::size_t(m_rows[std::size_t(row)].drawOffset)], column);
}

SearchResult::CellFill SearchResult::cellFill(int row, int column) const
{
    if (column == DateColumn)
        return CellFill::Plain;
    QString text = cellText(row, column);
    if (!IstZahl(text))
        return CellFill::Plain;
    text.remove(u'.');
    return hitSet(row).contains(text.toInt()) ? CellFill::Hit : CellFill::White;
}

namespace {

QString infoTextFor(SearchMode mode, int selectedCount, int size, bool finished)
{
    const QString lead = finished ? u"Es wurde nach dem Auftreten "_s : u"Es wird nach dem Auftreten "_s;
    const QString s = QString::number(selectedCount);
    if (mode == SearchMode::Occurrence)
        return lead + u"einer Kombination aus "_s + s + u" Zahlen gesucht"_s;
    return lead + u"von "_s + formatInteger(qint64(Binomialkoeffizient(selectedCount, size))) + u' '
        + kenoTypeWord(size) + u"er- Kombinationen aus "_s + s + u" Zahlen gesucht"_s;
}

} // namespace

QString searchInfoText(const SearchRequest &request)
{
    return infoTextFor(request.mode, MengenAnzahl(request.selection), request.size, false);
}

QString SearchResult::infoText(bool finished) const
{
    return infoTextFor(m_mode, selectedCount(), m_size, finished);
}

QString SearchResult::resultText() const
{
    const int h = rowCount();
    if (m_mode == SearchMode::Occurrence)
        return h == 0 ? u"Kombination ist nicht aufgetreten"_s : u"Kombinationshäufigkeit: "_s + QString::number(h);
    return h == 0 ? u"Keine der Kombinationen ist aufgetreten"_s : u"Kombinationenhäufigkeit: "_s + QString::number(h);
}

QString SearchResult::headerText() const
{
    return u"  Suchergebnis für "_s + QString::number(drawCount()) + u" Ausspielungen:"_s;
}

namespace {

// Appends one row per k-subset of the given selection positions, in
// lexicographic order of the positions.
void appendCombinationRows(std::vector<SearchResult::Row> &rows, std::int32_t offset, const int *positions, int m,
                           int k)
{
    std::array<int, kMaxSearchSize> idx{};
    for (int j = 0; j < k; ++j)
        idx[std::size_t(j)] = j;
    for (;;) {
        std::uint32_t mask = 0;
        for (int j = 0; j < k; ++j)
            mask |= std::uint32_t(1) << positions[idx[std::size_t(j)]];
        rows.push_back({offset, mask});
        int i = k - 1;
        while (i >= 0 && idx[std::size_t(i)] == m - k + i)
            --i;
        if (i < 0)
            return;
        ++idx[std::size_t(i)];
        for (int j = i + 1; j < k; ++j)
            idx[std::size_t(j)] = idx[std::size_t(j - 1)] + 1;
    }
}

} // namespace

SearchResult runSearch(const std::vector<TGewZahlen> &draws, const SearchRequest &request,
                       const ProgressCallback &progress)
{
    SearchResult result;
    result.m_mode = request.mode;
    result.m_size = request.mode == SearchMode::Combinations ? request.size : 0;
    result.m_start = request.start;
    result.m_selected = numbersOf(request.selection);
    result.refusal = checkSearchRequest(request, int(draws.size()));
    if (result.refusal != SearchRefusal::None)
        return result;

    result.m_draws.assign(draws.begin() + request.start, draws.begin() + request.end + 1);
    const int s = result.selectedCount();
    const int k = request.mode == SearchMode::Occurrence ? s : request.size;
    const int n = result.drawCount();
    ProgressPacer pacer(progress, kDefaultProgressInterval);
    std::array<int, kMaxSelection> positions{};
    for (int offset = 0; offset < n; ++offset) {
        if (!pacer.step(offset, n)) {
            result.aborted = true;
            result.m_rows.clear();
            return result;
        }
        const NumberSet drawn = result.m_draws[std::size_t(offset)].numberSet();
        int m = 0;
        for (int i = 0; i < s; ++i)
            if (drawn.contains(result.m_selected[std::size_t(i)]))
                positions[std::size_t(m++)] = i;
        if (m >= k)
            appendCombinationRows(result.m_rows, offset, positions.data(), m, k);
    }
    pacer.report(n, n);
    return result;
}

} // namespace vx
