#pragma once

#include "analysis/ScatterScale.h"
#include "draws/DrawRecord.h"

#include <QString>

#include <array>
#include <vector>

namespace vx {

using NumberTable = std::array<int, 70>; // entry n - 1 for number n

// Frequencies and absences of the numbers 1..70 over the draws start..end
// (indices into the history, both included).
struct NumberStatistics
{
    int start = 0;
    int end = -1;
    NumberTable frequency{}; // draws of the period holding the number
    NumberTable absence{};   // draws since the number was last drawn; N if never
    int drawCount() const { return end - start + 1; }
};

// The statistics need a period of at least two draws inside the history.
bool isStatisticsPeriod(int start, int end, int historySize);

// Counts every number byte of every draw in start..end; bytes outside 1..70
// of a damaged record are not counted.
NumberTable countFrequencies(const std::vector<TGewZahlen> &draws, int start, int end);
// The frequencies of the `length` draws before a draw, counted as
// countFrequencies counts them. Moving on to a later draw takes out the
// draws that leave the window and adds those that enter it, instead of
// counting the window again.
class SlidingFrequencies
{
public:
    SlidingFrequencies(const std::vector<TGewZahlen> &draws, int length);
    // The window before draw d: draws max(0, d - length) .. d - 1.
    void moveTo(int d);
    const NumberTable &frequency() const { return m_counts; }

private:
    void add(int d, int sign);

    const std::vector<TGewZahlen> &m_draws;
    int m_length = 0;
    int m_first = 0; // first draw in the window
    int m_end = 0;   // first draw after it
    NumberTable m_counts{};
};
// For each number, the draws walked back from the end of the period until
// one holds it.
NumberTable countAbsences(const std::vector<TGewZahlen> &draws, int start, int end);
// Both tables for a valid period.
NumberStatistics computeNumberStatistics(const std::vector<TGewZahlen> &draws, int start, int end);

// The numbers in the order their panels are placed by a key table:
// descending key, ties in ascending number order. Entry s - 1 is the number
// in slot s.
NumberTable orderedPlacement(const NumberTable &keys);

enum class StatisticsView {
    ByNumber = 0,    // "...Nummern 1 - 70"
    ByFrequency = 1, // "...Häufigkeit absteigend"
    MostAbsent = 2,  // "...meist ausgeblieben "
};

inline constexpr int kNeutralColours = -1;

// What one slot of the 7 x 10 grid shows.
struct StatisticsSlot
{
    int number = 0;                    // text of PNummer<slot>
    int value = 0;                     // text of the value panel placed there
    int colourClass = kNeutralColours; // scatter class, or the window's standard colours
};

// Everything the statistics window shows for one view.
struct StatisticsViewLayout
{
    QString header;           // PTop1
    bool showScatter = false; // Gr3 and Panel1
    std::array<StatisticsSlot, 70> slots{};
};

StatisticsViewLayout layoutStatisticsView(StatisticsView view, const NumberStatistics &statistics,
                                          const ScatterScale &scale);

// "Der Auswertungszeitraum umfasst 100 Ausspielungen"
QString periodSummaryText(int drawCount);

} // namespace vx
