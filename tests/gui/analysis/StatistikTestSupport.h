#pragma once

#include "analysis/NumberStatistics.h"
#include "app/AppConstants.h"
#include "app/AppStores.h"
#include "app/Folders.h"
#include "draws/DrawHistory.h"
#include "gui/analysis/StatisticsWindows.h"
#include "gui/analysis/TFStatistik1.h"
#include "gui/common/WindowRouter.h"
#include "gui/support/WindowTestEnvironment.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <vector>

namespace vx::test {

inline constexpr double kFirstDay = 44564.0; // 03.01.2022

// A draw dated kFirstDay + day holding exactly these numbers.
inline TGewZahlen drawOf(int day, const std::vector<int> &numbers)
{
    TGewZahlen r;
    for (std::size_t i = 0; i < numbers.size() && i < r.GZ.size(); ++i)
        r.GZ[i] = std::uint8_t(numbers[i]);
    r.datum = kFirstDay + day;
    r.setPlus5Text(QStringLiteral("12345"));
    return r;
}

// The numbers first .. first + 19.
inline std::vector<int> run20(int first)
{
    std::vector<int> n(20);
    std::iota(n.begin(), n.end(), first);
    return n;
}

// A history of draws.size() draws whose frequencies are exactly the given
// ones (they must add up to 20 per draw and none may exceed the draw count):
// every draw takes the 20 numbers with the most draws still to come.
inline std::vector<TGewZahlen> drawsWithFrequencies(NumberTable remaining, int drawCount)
{
    std::vector<TGewZahlen> draws;
    for (int d = 0; d < drawCount; ++d) {
        std::vector<int> order(70);
        std::iota(order.begin(), order.end(), 1);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return remaining[a - 1] > remaining[b - 1]; });
        order.resize(20);
        for (int n : order)
            --remaining[n - 1];
        draws.push_back(drawOf(d, order));
    }
    return draws;
}

// Any n draws: draw d holds 1 + d % 51 .. 20 + d % 51.
inline std::vector<TGewZahlen> plainDraws(int n)
{
    std::vector<TGewZahlen> draws;
    for (int d = 0; d < n; ++d)
        draws.push_back(drawOf(d, run20(1 + d % 51)));
    return draws;
}

// What every statistics window test runs in: an empty state, a temporary
// data folder, scripted dialogs and services, and both windows registered.
struct StatisticsTestEnvironment : WindowTestEnvironment
{
    StatisticsTestEnvironment() { registerStatisticsWindows(stores); }
};

} // namespace vx::test
