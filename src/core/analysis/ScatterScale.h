#pragma once

#include "app/AppConstants.h"

#include <QString>

#include <array>

namespace vx {

// The scatter of number frequencies around their expected value for a
// period of N draws: thresholds T0..T6 at 3, 2, 1 standard deviations above
// and 1, 2, 3 below the expected frequency, the seven scatter classes and
// their legend texts. Shared by the statistics and the tip generator.
//
// A frequency equal to T0 belongs to the top class 0, so the class of f is
// simply the first k with f >= Tk, and the legend reads "> T0 - 1" for class
// 0 and "T1 - (T0 - 1)" for class 1.
//
// For a single draw T1 and T2 both round to 1; the upper thresholds are then
// pushed apart upwards (T1 := T2 + 1, T0 := T1 + 1) so that every class
// keeps a range of its own and a number drawn once lands in class 2, which
// is where its distance from the expected value puts it.
struct ScatterScale
{
    static constexpr int ClassCount = 7;

    int drawCount = 0;
    double expected = 0.0; // expected frequency e = 20 N / 70
    double sigma = 0.0;
    std::array<int, ClassCount> thresholds{}; // T0..T6, T6 = -1
    std::array<QString, ClassCount> legend;   // S0..S6

    // Scatter class 0..6 of a frequency.
    int classOf(int frequency) const;
    // The expected frequency with one decimal place: "28,6".
    QString expectedText() const;
    // The text of the statistics window's expected-value panel: "P = 28,6".
    QString expectedPanelText() const;
};

// N >= 1 draws.
ScatterScale computeScatterScale(int drawCount);

// Background and font colour of the panels of a scatter class 0..6.
ClassColours scatterClassColours(int scatterClass);
// Legend panel PAbw1..PAbw7 shows class 7 - i: lowest class at the left.
constexpr int legendPanelClass(int panel)
{
    return ScatterScale::ClassCount - panel;
}

} // namespace vx
