#include "draws/DrawPatterns.h"

#include <algorithm>
#include <array>

namespace vx {

Rgb markingColour(MarkingRule rule, int number, int endDigit, const NumberSet *previous)
{
    if (!isKenoNumber(number))
        return kWhite;
    switch (rule) {
    case MarkingRule::EndDigit: return number % 10 == endDigit ? kMarkColour : kWhite;
    case MarkingRule::Repeaters: return previous && previous->contains(number) ? kMarkColour : kWhite;
    case MarkingRule::Halves: return number <= kHighestNumber / 2 ? kLowerHalfColour : kUpperHalfColour;
    }
    return kWhite;
}

Rgb runColour(int runCount)
{
    static constexpr std::array<Rgb, kMaxRunCount> kColours = {{
        {170, 255, 170},
        {0, 230, 0},
        {0, 83, 0},
        {192, 224, 250},
        {84, 170, 241},
        {14, 100, 171},
        {255, 145, 255},
        {255, 47, 255},
        {159, 0, 159},
        {255, 0, 0},
    }};
    return kColours[std::size_t(std::clamp(runCount, 1, kMaxRunCount) - 1)];
}

Rgb patternColour(int runLength)
{
    if (runLength <= 0)
        return kWhite;
    if (runLength == 1)
        return kFirstDrawColour;
    return runColour(runCount(runLength));
}

QChar patternDigit(int runLength)
{
    if (runLength <= 0)
        return u'0';
    if (runLength == 1)
        return u'F';
    const int count = runCount(runLength);
    return count < 10 ? QChar(u'0' + count) : QChar(u'A');
}

Rgb repeaterCountColour(int count)
{
    static constexpr std::array<Rgb, 12> kColours = {{
        {95, 95, 95},
        {136, 136, 136},
        {190, 190, 190},
        {224, 224, 224},
        {248, 248, 248},
        {255, 255, 255},
        {255, 255, 255},
        {255, 255, 255},
        {255, 255, 34},
        {234, 234, 0},
        {191, 191, 0},
        {159, 159, 0},
    }};
    if (count < 0)
        return kWhite;
    if (count >= int(kColours.size()))
        return {138, 138, 0};
    return kColours[std::size_t(count)];
}

std::uint32_t consecutiveRunLengths(const TGZsort &sorted)
{
    std::uint32_t lengths = 0;
    int run = 0;
    int previous = -1;
    for (std::uint8_t number : sorted.GZ) {
        if (number == 0)
            break;
        if (run > 0 && number != previous + 1) {
            lengths |= 1u << run; // the run before this number has ended
            run = 0;
        }
        ++run;
        previous = number;
    }
    if (run > 0)
        lengths |= 1u << run;
    return lengths;
}

TGZsort sortedNumbers(const NumberSet &numbers)
{
    TGZsort sorted;
    int pos = 0;
    for (int k = 1; k <= kHighestNumber && pos < kNumbersPerDraw; ++k)
        if (numbers.contains(k))
            sorted.GZ[std::size_t(pos++)] = std::uint8_t(k);
    return sorted;
}

DrawPatterns::DrawPatterns(const std::vector<TGewZahlen> &draws)
{
    append(draws);
}

void DrawPatterns::resize(std::size_t count)
{
    m_dates.resize(count);
    m_sorted.resize(count);
    m_sets.resize(count);
    m_repeaters.resize(count);
    m_numberRuns.resize(count * kHighestNumber);
    m_runLengths.resize(count);
}

void DrawPatterns::computeRow(const TGewZahlen &draw, std::size_t d)
{
    m_dates[d] = draw.datum;
    m_sets[d] = draw.numberSet();
    m_sorted[d] = sortedNumbers(m_sets[d]);
    // Every bit of the sets counts, also one a damaged record left outside 1..70.
    m_repeaters[d] = d > 0 ? std::uint8_t(m_sets[d].intersectionCount(m_sets[d - 1])) : 0;
    m_runLengths[d] = consecutiveRunLengths(m_sorted[d]);
    std::uint8_t *runs = m_numberRuns.data() + d * kHighestNumber;
    const std::uint8_t *before = d > 0 ? runs - kHighestNumber : nullptr;
    for (int n = 1; n <= kHighestNumber; ++n) {
        const int length = m_sets[d].contains(n) ? (before ? before[n - 1] : 0) + 1 : 0;
        runs[n - 1] = std::uint8_t(std::min(length, 255));
    }
}

void DrawPatterns::append(const std::vector<TGewZahlen> &draws)
{
    const std::size_t first = m_dates.size();
    if (draws.size() <= first)
        return;
    resize(draws.size());
    for (std::size_t d = first; d < draws.size(); ++d)
        computeRow(draws[d], d);
}

int DrawPatterns::correct(const std::vector<TGewZahlen> &draws, int index)
{
    const auto count = std::size_t(drawCount());
    if (index < 0 || std::size_t(index) >= count || draws.size() < count)
        return index;
    computeRow(draws[std::size_t(index)], std::size_t(index));
    // The next row's repeater count always changes with it; its runs, and
    // so the rows after it, only as far as they differ from before.
    std::size_t last = std::size_t(index);
    for (std::size_t d = last + 1; d < count; ++d) {
        const auto runs = m_numberRuns.begin() + std::ptrdiff_t(d * kHighestNumber);
        const std::vector<std::uint8_t> before(runs, runs + kHighestNumber);
        computeRow(draws[d], d);
        last = d;
        if (std::equal(before.begin(), before.end(), runs))
            break;
    }
    return int(last);
}

std::optional<int> DrawPatterns::repeaterCount(int draw) const
{
    if (draw <= 0)
        return std::nullopt;
    return int(m_repeaters[std::size_t(draw)]);
}

int DrawPatterns::runLength(int draw, int number) const
{
    if (!isKenoNumber(number))
        return 0;
    return m_numberRuns[std::size_t(draw) * kHighestNumber + std::size_t(number - 1)];
}

int DrawPatterns::shownRunLength(int draw, int number, PatternColouring colouring) const
{
    const int length = runLength(draw, number);
    return colouring == PatternColouring::DrawnOnly ? std::min(length, 1) : length;
}

QString DrawPatterns::patternDigits(int draw, PatternColouring colouring) const
{
    QString digits(kHighestNumber, u'0');
    for (int n = 1; n <= kHighestNumber; ++n)
        digits[n - 1] = patternDigit(shownRunLength(draw, n, colouring));
    return digits;
}

std::vector<int> DrawPatterns::Sondieren(int n) const
{
    std::vector<int> found;
    for (int d = 0; d < drawCount(); ++d)
        if (hasRunOfExactly(m_runLengths[std::size_t(d)], n))
            found.push_back(d);
    return found;
}

} // namespace vx
