#include "analysis/NumberStatistics.h"

#include "draws/DrawHistory.h"

#include <algorithm>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace vx {

bool isStatisticsPeriod(int start, int end, int historySize)
{
    // A statistics period spans at least two draws.
    return isValidPeriod(start, end, historySize) && start < end;
}

namespace {

// Adds (sign 1) or takes out (sign -1) the numbers of one draw.
void countDraw(NumberTable &counts, const TGewZahlen &draw, int sign)
{
    for (std::uint8_t z : draw.GZ)
        if (isKenoNumber(z))
            counts[z - 1] += sign;
}

} // namespace

NumberTable countFrequencies(const std::vector<TGewZahlen> &draws, int start, int end)
{
    NumberTable counts{};
    for (int d = start; d <= end; ++d)
        countDraw(counts, draws[std::size_t(d)], 1);
    return counts;
}

SlidingFrequencies::SlidingFrequencies(const std::vector<TGewZahlen> &draws, int length)
    : m_draws(draws)
    , m_length(std::max(length, 0))
{
}

void SlidingFrequencies::add(int d, int sign)
{
    countDraw(m_counts, m_draws[std::size_t(d)], sign);
}

void SlidingFrequencies::moveTo(int d)
{
    const int end = std::clamp(d, 0, int(m_draws.size()));
    const int first = std::max(end - m_length, 0);
    if (first < m_first || end < m_end || first >= m_end) {
        // Backwards or past the whole window: start from an empty one.
        m_counts.fill(0);
        m_first = m_end = first;
    }
    for (; m_first < first; ++m_first)
        add(m_first, -1);
    for (; m_end < end; ++m_end)
        add(m_end, 1);
}

NumberTable countAbsences(const std::vector<TGewZahlen> &draws, int start, int end)
{
    PeriodSets period;
    NumberTable absence{};
    if (!ZeitraumBilden(draws, period, start, end - start))
        return absence;
    const int n = int(period.sets.size());
    for (int number = 1; number <= 70; ++number) {
        int walked = 0;
        while (walked < n && !period.sets[std::size_t(n - 1 - walked)].contains(number))
            ++walked;
        absence[number - 1] = walked;
    }
    return absence;
}

NumberStatistics computeNumberStatistics(const std::vector<TGewZahlen> &draws, int start, int end)
{
    NumberStatistics s;
    s.start = start;
    s.end = end;
    s.frequency = countFrequencies(draws, start, end);
    s.absence = countAbsences(draws, start, end);
    return s;
}

NumberTable orderedPlacement(const NumberTable &keys)
{
    NumberTable order;
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a - 1] > keys[b - 1]; });
    return order;
}

StatisticsViewLayout layoutStatisticsView(StatisticsView view, const NumberStatistics &statistics,
                                          const ScatterScale &scale)
{
    StatisticsViewLayout layout;
    const bool byAbsence = view == StatisticsView::MostAbsent;
    const NumberTable &values = byAbsence ? statistics.absence : statistics.frequency;
    NumberTable order;
    switch (view) {
    case StatisticsView::ByNumber:
        layout.header = u"Häufigkeit für Zahlen 1 - 70"_s;
        std::iota(order.begin(), order.end(), 1);
        break;
    case StatisticsView::ByFrequency:
        layout.header = u"Häufigkeit absteigend"_s;
        order = orderedPlacement(values);
        break;
    case StatisticsView::MostAbsent:
        layout.header = u"Ausgeblieben absteigend"_s;
        order = orderedPlacement(values);
        break;
    }
    layout.showScatter = !byAbsence;
    for (std::size_t s = 0; s < order.size(); ++s) {
        const int number = order[s];
        StatisticsSlot &slot = layout.slots[s];
        slot.number = number;
        slot.value = values[std::size_t(number - 1)];
        slot.colourClass = byAbsence ? kNeutralColours : scale.classOf(statistics.frequency[std::size_t(number - 1)]);
    }
    return layout;
}

QString periodSummaryText(int drawCount)
{
    return u"Der Auswertungszeitraum umfasst "_s + QString::number(drawCount) + u" Ausspielungen"_s;
}

} // namespace vx
