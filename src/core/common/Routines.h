#pragma once

#include <QString>

namespace vx {

// Nearest whole number, exact halves to the even neighbour.
double nearest(double x);

// True for texts like "5", "1.000" or "100.000": a positive whole number,
// optionally with German thousands separators. False for "0", "-5",
// "12,50", "--" and the empty text.
bool IstZahl(const QString &text);

// Number of ways to choose k of n, by cancelling numerators against
// denominators so that every result up to n = 70, k = 10 is exact.
// k = 0 and k = n give 1; k < 0 or k > n give 0.
double Binomialkoeffizient(int n, int k);

} // namespace vx
