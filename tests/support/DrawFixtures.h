#pragma once

#include "draws/DrawHistory.h"
#include "draws/DrawHistoryStore.h"

#include <vector>

namespace vx::test {

inline constexpr double kFirstDrawDay = 44564.0; // 03.01.2022

// Draw d of a short history: the numbers 1 + d .. 20 + d on the day
// kFirstDrawDay + d, Plus 5 "1234" + d.
inline TGewZahlen steppedDraw(int d)
{
    TGewZahlen r;
    for (int i = 0; i < 20; ++i)
        r.GZ[std::size_t(i)] = std::uint8_t(1 + d + i);
    r.datum = kFirstDrawDay + d;
    r.setPlus5Text(QStringLiteral("1234") + QString::number(d));
    return r;
}

// A draw of the given numbers (at most 20; the rest stay 0) on a day.
inline TGewZahlen drawOf(const std::vector<int> &numbers, double day)
{
    TGewZahlen d;
    for (std::size_t i = 0; i < numbers.size() && i < d.GZ.size(); ++i)
        d.GZ[i] = std::uint8_t(numbers[i]);
    d.datum = day;
    return d;
}

// The number set of a draw of these numbers (at most 20).
inline NumberSet numberSetOf(const std::vector<int> &numbers)
{
    return drawOf(numbers, 0).numberSet();
}

// The numbers first .. first + count - 1.
inline std::vector<int> numbersFrom(int first, int count = 20)
{
    std::vector<int> numbers;
    for (int n = first; n < first + count; ++n)
        numbers.push_back(n);
    return numbers;
}

// Number 7 in twelve draws in a row, its other numbers alternately from
// 11..29 and 31..49 (never twice in a row); then a draw of 51..70 without
// it; then 7 again.
inline std::vector<std::vector<int>> sevenInTwelveDrawsInARow()
{
    std::vector<std::vector<int>> draws;
    for (int i = 0; i < 12; ++i) {
        std::vector<int> numbers = numbersFrom(i % 2 == 0 ? 11 : 31, 19);
        numbers.push_back(7);
        draws.push_back(numbers);
    }
    draws.push_back(numbersFrom(51));
    std::vector<int> again = numbersFrom(11, 19);
    again.push_back(7);
    draws.push_back(again);
    return draws;
}

// Draws of the given numbers on consecutive days from 03.01.2022.
inline std::vector<TGewZahlen> drawsOf(const std::vector<std::vector<int>> &numbers)
{
    std::vector<TGewZahlen> draws;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        draws.push_back(drawOf(numbers[i], kFirstDrawDay + double(i)));
    return draws;
}

// Writes the draws as the history file at path and loads the store from it,
// as the start does.
inline bool loadStore(DrawHistoryStore &store, const QString &path, const std::vector<TGewZahlen> &draws)
{
    return writeDrawHistory(path, draws) && store.load(path);
}

} // namespace vx::test
